// Records matches in a loop into the database in the folder given as the
// first argument and prints the sequence number of each match (stored as its
// score) once recordMatchResult has returned. A crash test kills it at a
// random moment and checks that every printed match survived.
#include "core/storage/app_database.h"
#include "core/storage/game_storage.h"

#include <QCoreApplication>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: storage_crash_tool <folder>\n");
        return 2;
    }
    tolvaren::AppDatabase database(QString::fromLocal8Bit(argv[1]));
    tolvaren::GameStorage storage(database);
    for (std::int64_t sequence = 1;; ++sequence) {
        try {
            storage
                .recordMatchResult({.gameId = "game_" + std::to_string(sequence % 12),
                                    .difficulty = tolvaren::GameDifficulty::normal,
                                    .score = sequence,
                                    .durationMs = 1000,
                                    .result = sequence % 3 == 0 ? "won" : "lost"})
                .wait();
        } catch (const tolvaren::StorageError& error) {
            std::fprintf(stderr, "%s\n", error.what());
            return 1;
        }
        std::printf("%lld\n", static_cast<long long>(sequence));
        std::fflush(stdout);
    }
}
