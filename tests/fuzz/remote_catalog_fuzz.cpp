// A remote catalog body, read by the ordered JSON parser and the snapshot
// decoder, then kept in the cache and read back.
//
// Holds for every input: nothing crashes; a parsed document written out and
// parsed again is the same document; a decoded snapshot survives the cache
// round trip (decode, encode, decode gives the same snapshot and the same
// text).

#include "core/remote/ordered_json_parser.h"
#include "core/remote/remote_catalog_snapshot.h"
#include "fuzz/fuzz_target.h"

#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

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
    }
    return 0;
}
