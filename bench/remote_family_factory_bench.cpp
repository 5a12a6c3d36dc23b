/*
 * Times RemoteFamilyFactory::buildModule over 1,000 remote game specs that cycle through eleven
 * family names. The specs are built once, before the timing; each iteration builds a module from
 * every spec in turn, and the specs counter reports how many are built in one iteration.
 */
#include "core/remote/remote_family_factory.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// 1,000 remote games spread over the families with a view, each with a
// configuration of a few keys, colours, an icon alias, a badge and tags.
std::vector<tolvaren::RemoteGameSpec> remoteSpecs() {
    // Spec i takes family i % 11, so specs 0, 11 and 22 all get cluster_pop; since 1,000 = 11 × 90
    // + 10, the first ten families get 91 specs each and word_guess gets 90.
    const char* const families[] = {"cluster_pop", "triple_tile",   "tube_sort",  "drop_merge",
                                    "launch_brick", "maze_path",    "lights_toggle", "logic_grid",
                                    "brain_grid",  "quiz_trivia",   "word_guess"};
    std::vector<tolvaren::RemoteGameSpec> specs;
    // Reserving the full count means the thousand push_backs never reallocate the vector.
    specs.reserve(1000);
    for (int i = 0; i < 1000; ++i) {
        tolvaren::RemoteGameSpec spec;
        spec.id = QStringLiteral("remote_%1").arg(i);
        spec.family = QString::fromLatin1(families[i % std::size(families)]);
        // The same configuration serves every spec, whatever its family, with keys for several
        // families side by side.
        spec.config = Json{{"rows", 9},         {"cols", "7"},       {"size", 10},
                           {"mode", "nQueens"}, {"topic", "binaryHex"}, {"wordBank", {"APPLE", "MANGO"}},
                           {"targetScore", 900}, {"labels", {"a", "b", "c"}}};
        spec.accentColors = {0xFF3B82F6u, 0xFF6366F1u, 0xFF10B981u};
        spec.iconKey = QStringLiteral(" Rocket ");
        spec.badgeText = QStringLiteral("NEW");
        spec.tags = {QStringLiteral("arcade"), QStringLiteral("new")};
        specs.push_back(std::move(spec));
    }
    return specs;
}

void BM_BuildModule1000Specs(benchmark::State& state) {
    const std::vector<tolvaren::RemoteGameSpec> specs = remoteSpecs();
    for (auto _ : state) {
        for (const tolvaren::RemoteGameSpec& spec : specs) {
            benchmark::DoNotOptimize(tolvaren::RemoteFamilyFactory::buildModule(spec));
        }
    }
    state.counters["specs"] = static_cast<double>(specs.size());
}
BENCHMARK(BM_BuildModule1000Specs)->Unit(benchmark::kMillisecond);

}  // namespace
