// A stored saved game, read as the storage hands it to a view and offered to
// the reader of every game that resumes.
//
// Holds for every input: nothing crashes; a payload that a reader takes is
// written out again in a form the same reader takes, and writing that out
// once more gives the same payload.

#include "core/storage/game_storage.h"
#include "fuzz/fuzz_target.h"
#include "games/arrow_puzzle/logic/arrow_puzzle_engine.h"
#include "games/ball_sort/logic/ball_sort_engine.h"
#include "games/block_puzzle/logic/block_puzzle_engine.h"
#include "games/common/rules/saved_game_reader.h"
#include "games/game_2048/logic/game_2048_engine.h"
#include "games/sliding_puzzle/logic/sliding_puzzle_engine.h"
#include "games/sudoku/logic/sudoku_engine.h"
#include "games/water_sort/logic/water_sort_engine.h"

#include <functional>
#include <optional>
#include <string>

namespace tolvaren::fuzz {
namespace {

// Reads a payload and writes the engine it gives back out; none when the
// reader refuses the payload. One line per resumable game.
using RoundTrip = std::function<std::optional<SavedGamePayload>(const SavedGamePayload&)>;

template <typename Engine>
RoundTrip through() {
    return [](const SavedGamePayload& payload) -> std::optional<SavedGamePayload> {
        const auto engine = Engine::fromJson(payload);
        if (!engine) {
            return std::nullopt;
        }
        return engine->toJson();
    };
}

// Readers that check the payload against the session's difficulty.
template <typename Engine>
RoundTrip through(GameDifficulty difficulty) {
    return [difficulty](const SavedGamePayload& payload) -> std::optional<SavedGamePayload> {
        const auto engine = Engine::fromJson(payload, difficulty);
        if (!engine) {
            return std::nullopt;
        }
        return engine->toJson();
    };
}

template <typename Engine>
void addAtEveryDifficulty(std::vector<RoundTrip>& table) {
    for (const auto difficulty :
         {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert}) {
        table.push_back(through<Engine>(difficulty));
    }
}

const std::vector<RoundTrip>& readers() {
    static const std::vector<RoundTrip> table = [] {
        std::vector<RoundTrip> all = {through<Game2048Engine>()};
        addAtEveryDifficulty<ArrowPuzzleEngine>(all);
        addAtEveryDifficulty<BallSortEngine>(all);
        addAtEveryDifficulty<BlockPuzzleEngine>(all);
        addAtEveryDifficulty<SlidingPuzzleEngine>(all);
        addAtEveryDifficulty<SudokuEngine>(all);
        addAtEveryDifficulty<WaterSortEngine>(all);
        return all;
    }();
    return table;
}

}  // namespace
}  // namespace tolvaren::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tolvaren;
    using namespace tolvaren::fuzz;
    const auto stored = GameStorage::decodeSavedPayload(std::string(reinterpret_cast<const char*>(data), size));
    if (!stored) {
        return 0;
    }
    const SavedGamePayload payload(*stored);
    for (const auto& roundTrip : readers()) {
        const auto written = roundTrip(payload);
        if (!written) {
            continue;
        }
        const auto again = roundTrip(*written);
        FUZZ_CHECK(again.has_value());
        FUZZ_CHECK(*again == *written);
    }
    return 0;
}
