// A stored saved game, read as the storage hands it to a view and offered to
// the reader of every game that resumes.
//
// Holds for every input: nothing crashes; a payload that a reader takes is
// written out again in a form the same reader takes, and writing that out
// once more gives the same payload.

#include "core/storage/game_storage.h"
#include "fuzz/fuzz_target.h"
#include "games/common/saved_game_reader.h"
#include "games/game_2048/logic/game_2048_engine.h"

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

const std::vector<RoundTrip>& readers() {
    static const std::vector<RoundTrip> table = {
        through<Game2048Engine>(),
    };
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
