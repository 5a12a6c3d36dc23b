/*
 * Runs storage_crash_tool as a child process that records matches into a database in a temporary
 * folder and prints one number per line for each match it has acknowledged, kills it with SIGKILL,
 * then opens the folder in this process. It checks that SQLite integrity holds, that each
 * acknowledged number is present as a score in game_records, and that the summed play counts equal
 * the number of records. Each of the five rounds kills after a different count drawn from
 * SeededRandom.
 */
#include "core/random/seeded_random.h"
#include "core/storage/storage_fixture.h"
#include "support/test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>
#include <set>

namespace tolvaren::testing {
namespace {

// Looks beside the test binary, then in a tools folder one level up; an empty string means neither
// path is executable, which the test reports as a failure.
QString crashToolPath() {
    const QDir here(QCoreApplication::applicationDirPath());
    for (const auto& candidate : {here.filePath("storage_crash_tool"), here.filePath("../tools/storage_crash_tool")}) {
        if (QFileInfo(candidate).isExecutable()) {
            return candidate;
        }
    }
    return {};
}

// Kills the recording child with SIGKILL after a random number of
// acknowledged matches (or in the middle of the next one) and checks that the
// file is intact and holds every acknowledged match.
TEST(StorageCrash, KilledWriterLosesNoAcknowledgedMatch) {
    const QString tool = crashToolPath();
    ASSERT_FALSE(tool.isEmpty()) << "storage_crash_tool not found next to the test";
    SeededRandom random;
    for (int round = 0; round < 5; ++round) {
        QTemporaryDir folder;
        QProcess child;
        child.start(tool, {folder.path()});
        ASSERT_TRUE(child.waitForStarted());
        // At least 3 acknowledgements, plus a random offset from nextInt(40).
        const auto killAfter = 3 + random.nextInt(40);
        std::set<std::int64_t> acknowledged;
        QByteArray pending;
        // Output arrives in arbitrary chunks, so bytes collect in pending and only complete lines
        // are taken; a partial line waits for the next read.
        while (static_cast<std::int64_t>(acknowledged.size()) < killAfter) {
            // Thirty seconds without output fails the round and shows the child's error output.
            ASSERT_TRUE(child.waitForReadyRead(30'000)) << child.readAllStandardError().toStdString();
            pending += child.readAllStandardOutput();
            qsizetype newline = 0;
            while ((newline = pending.indexOf('\n')) >= 0) {
                acknowledged.insert(pending.left(newline).toLongLong());
                pending.remove(0, newline + 1);
            }
        }
        ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
        ASSERT_TRUE(child.waitForFinished(30'000));
        // Lines printed between the last read and the kill still count; split leaves the text
        // after the last newline as the final element, which removeLast drops.
        pending += child.readAllStandardOutput();
        auto lines = pending.split('\n');
        lines.removeLast();  // a line cut off by the kill was never acknowledged
        for (const auto& line : lines) {
            acknowledged.insert(line.toLongLong());
        }
        // A process ended by a signal reports CrashExit.
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);

        // A new AppDatabase on the same folder sees only what reached the file.
        AppDatabase database(folder.path());
        const auto check = database
                               .run<std::pair<std::string, std::set<std::int64_t>>>([](SqlConnection& connection) {
                                   std::set<std::int64_t> scores;
                                   for (const auto& row : connection.query("SELECT score FROM game_records")) {
                                       scores.insert(row.integer("score"));
                                   }
                                   const auto integrity = connection.queryOne("PRAGMA integrity_check");
                                   return std::make_pair(integrity->text("integrity_check"), scores);
                               })
                               .wait();
        EXPECT_EQ(check.first, "ok");
        // Extra rows beyond the acknowledged set are allowed; only the acknowledged ones must be
        // present, exactly once each.
        for (const auto sequence : acknowledged) {
            EXPECT_EQ(check.second.count(sequence), 1u) << "match " << sequence << " was lost";
        }
        GameStorage storage(database);
        std::int64_t plays = 0;
        // watchAllStats delivers its first value asynchronously, so the test waits for it before
        // summing.
        auto stats = storage.watchAllStats();
        ASSERT_TRUE(waitUntil([&] { return stats->hasValue(); }));
        for (const auto& stat : stats->value()) {
            plays += stat.playCount;
        }
        // The record and the statistics are written in one transaction.
        EXPECT_EQ(plays, static_cast<std::int64_t>(check.second.size()));
    }
}

}  // namespace
}  // namespace tolvaren::testing
