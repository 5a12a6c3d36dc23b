// A remote catalog body, read by the ordered JSON parser and the snapshot
// decoder, then kept in the cache and read back.
//
// Holds for every input: nothing crashes; a parsed document written out and
// parsed again is the same document; a decoded snapshot survives the cache
// round trip (decode, encode, decode gives the same snapshot and the same
// text); every game's family settings read from its config end within
// their rows' ranges.

#include "core/remote/ordered_json_parser.h"
#include "core/remote/remote_family_factory.h"
#include "core/remote/remote_catalog_snapshot.h"
#include "fuzz/fuzz_target.h"

#include <cmath>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

namespace {

// Reads every field of the game's family the way its builder does.
void checkFamilySettings(const tolvaren::RemoteGameSpec& spec) {
    using namespace tolvaren;
    const std::optional<RemoteFamilySettings> settings = RemoteFamilyFactory::settingsOf(spec);
    const bool built = RemoteFamilyFactory::buildModule(spec) != nullptr;
    FUZZ_CHECK(settings.has_value() || !built);
    if (!settings) return;
    const RemoteFamilyReader read = settings->reader();
    for (const RemoteFieldRow& row : settings->fields->rows) {
        switch (row.reading) {
        case RemoteFieldReading::integer: {
            const int value = read.integer(row.field);
            FUZZ_CHECK(value >= row.min && value <= row.max);
            break;
        }
        case RemoteFieldReading::real: {
            const double value = read.real(row.field);
            FUZZ_CHECK(std::isfinite(value) && value >= row.min && value <= row.max);
            break;
        }
        case RemoteFieldReading::mode:
            FUZZ_CHECK(settings->mode >= 0 && settings->mode < row.values.size());
            break;
        case RemoteFieldReading::mazeSize:
            FUZZ_CHECK(settings->mazeSize % 2 == 1 && settings->mazeSize >= 7 && settings->mazeSize <= 15);
            break;
        case RemoteFieldReading::text:
            FUZZ_CHECK(!read.text(row.field).isEmpty());
            break;
        case RemoteFieldReading::textList:
            FUZZ_CHECK(!read.texts(row.field).isEmpty());
            break;
        case RemoteFieldReading::icon:
            FUZZ_CHECK(!read.icon(row.field).isEmpty());
            break;
        case RemoteFieldReading::flag:
            read.flag(row.field);
            break;
        case RemoteFieldReading::colour:
            read.colour(row.field);
            break;
        default:
            break;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tolvaren;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    if (const auto document = parseOrderedJson(bytes)) {
        const auto again = parseOrderedJson(document->dump());
        FUZZ_CHECK(again.has_value());
        FUZZ_CHECK(*again == *document);
    }

    const auto snapshot = RemoteCatalogSnapshot::tryDecodeUtf8(bytes);
    if (snapshot) {
        const QString cached = snapshot->encode();
        const auto restored = RemoteCatalogSnapshot::tryDecode(cached);
        FUZZ_CHECK(restored.has_value());
        FUZZ_CHECK(*restored == *snapshot);
        FUZZ_CHECK(restored->encode() == cached);
        for (const RemoteGameSpec& spec : snapshot->games) {
            checkFamilySettings(spec);
        }
    }
    return 0;
}
