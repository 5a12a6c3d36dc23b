/*
 * Measures the remote catalog code on large inputs: decoding a catalog of about 1 MiB and encoding
 * it again, and the ordered JSON parser on text nested 100,000 deep and on objects with many
 * members, next to the library's own parse. catalogText and wideObject build each input once,
 * before the timed loop, so every iteration times only the decode, encode or parse call.
 */
#include "core/remote/ordered_json_parser.h"
#include "core/remote/remote_catalog_snapshot.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <string>

namespace {

// Each locale becomes one entry in every game's i18n object, so a single game adds thirty titles,
// descriptions and rule lists to the text.
const char* const kLocales[30] = {"en", "zh", "zh_Hant", "ja", "ko", "de", "fr", "es", "it", "pt",
                                  "pt_BR", "ru", "uk", "pl", "nl", "sv", "da", "nb", "fi", "tr",
                                  "ar", "he", "hi", "th", "vi", "id", "ms", "cs", "hu", "ro"};

// A catalog of remote games, each with texts in 30 languages, grown to about
// `targetBytes` of JSON text.
std::string catalogText(std::size_t targetBytes) {
    // A fixed header with the catalog's version fields, id lists and level overrides, ending by
    // opening the games array that the loop fills.
    std::string text = R"({"version":12,"updated_at":"2026-03-01T00:00:00Z","min_app_version":"1.2.0",)"
                       R"("featured_ids":["remote_0","remote_1"],"disabled_ids":["sudoku","pb_maze_3"],)"
                       R"("level_overrides":{"remote_0":{"1":{"seed_offset":7},"2":{"target_score":900}}},"games":[)";
    // The loop stops at the first game that brings the size to targetBytes or more, so the text
    // ends a little over the target; with 1 << 20 that is just past 1,048,576 bytes before the
    // closing brackets.
    for (int game = 0; text.size() < targetBytes; ++game) {
        if (game > 0) text += ',';
        const std::string id = "remote_" + std::to_string(game);
        text += R"({"id":")" + id + R"(","family":"cluster_pop","category":"puzzle","icon":"star_rounded",)"
                R"("accent_colors":["#FF3B82F6","#6366F1"],"is_featured":false,"tags":["new","colour"],)"
                R"("config":{"rows":9,"cols":7,"colors":5,"speed":1.25,"palette":["#112233","#445566"]},"i18n":{)";
        for (int l = 0; l < 30; ++l) {
            if (l > 0) text += ',';
            const std::string locale = kLocales[l];
            text += "\"" + locale + R"(":{"title":"Bubble garden )" + locale + R"(","description":"Pop groups of )"
                    R"(matching colours before the board fills up )" + locale + R"(","rules":["Tap a group of two or more.",)"
                    R"("Bigger groups score more.","Clear the board for a bonus."]})";
        }
        // Closes the game's i18n object and then the game object itself.
        text += "}}";
    }
    // Closes the games array and the root object.
    return text + "]}";
}

void BM_TryDecodeCatalog1MiB(benchmark::State& state) {
    const QString text = QString::fromStdString(catalogText(1 << 20));
    std::size_t games = 0;
    for (auto _ : state) {
        const auto snapshot = tolvaren::RemoteCatalogSnapshot::tryDecode(text);
        // The count from the last decode is kept for the games counter.
        games = static_cast<std::size_t>(snapshot->games.size());
        benchmark::DoNotOptimize(snapshot);
    }
    state.counters["games"] = static_cast<double>(games);
    state.counters["KiB"] = static_cast<double>(text.toUtf8().size()) / 1024.0;
    // The byte count comes from the UTF-8 form of the text; the generated text is all ASCII, so it
    // equals the length of catalogText's result.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * text.toUtf8().size());
}
BENCHMARK(BM_TryDecodeCatalog1MiB)->Unit(benchmark::kMillisecond);

void BM_EncodeCatalog1MiB(benchmark::State& state) {
    // Decoded once, outside the loop, so only encode is timed.
    const auto snapshot = tolvaren::RemoteCatalogSnapshot::tryDecode(QString::fromStdString(catalogText(1 << 20)));
    for (auto _ : state) benchmark::DoNotOptimize(snapshot->encode());
}
BENCHMARK(BM_EncodeCatalog1MiB)->Unit(benchmark::kMillisecond);

void BM_ParseNested100k(benchmark::State& state) {
    std::string text;
    // Every pass opens one more object with key k; after the value 1, the same number of closing
    // braces follows, so two passes would give {"k":{"k":1}}.
    for (int i = 0; i < 100000; ++i) text += R"({"k":)";
    text += "1" + std::string(100000, '}');
    for (auto _ : state) benchmark::DoNotOptimize(tolvaren::parseOrderedJson(text));
}
BENCHMARK(BM_ParseNested100k)->Unit(benchmark::kMillisecond);

std::string wideObject(int members) {
    std::string text = "{";
    for (int i = 0; i < members; ++i) {
        if (i > 0) text += ',';
        // Keys run k0, k1, … and values cycle through 0 to 9; member 12, for example, is "k12":2.
        text += "\"k" + std::to_string(i) + "\":" + std::to_string(i % 10);
    }
    return text + "}";
}

void BM_ParseWideObject(benchmark::State& state) {
    const std::string text = wideObject(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(tolvaren::parseOrderedJson(text));
    state.counters["MiB"] = static_cast<double>(text.size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_ParseWideObject)->Arg(20000)->Arg(400000)->Unit(benchmark::kMillisecond);

// The library's own parse for comparison; its cost grows with the square of
// an object's width, so it is measured on a narrower object only.
void BM_LibraryParseWideObject(benchmark::State& state) {
    const std::string text = wideObject(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::ordered_json::parse(text));
}
BENCHMARK(BM_LibraryParseWideObject)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
