#pragma once

#include "games/families/casual/cluster_pop_engine.h"
#include "games/families/casual/drop_merge_engine.h"
#include "games/families/casual/launch_brick_engine.h"
#include "games/families/casual/triple_tile_engine.h"
#include "games/families/casual/tube_sort_engine.h"
#include "games/families/puzzle/lights_toggle_engine.h"
#include "games/families/puzzle/logic_grid_engine.h"
#include "games/families/puzzle/maze_path_engine.h"

#include <cstdint>
#include <optional>
#include <span>
#include <variant>

namespace tolvaren {

// The record a phase B entry's view plays with, one alternative per family.
using PhaseBConfig = std::variant<ClusterPopConfig, TripleTileConfig, TubeSortConfig, DropMergeConfig,
                                  LaunchBrickConfig, MazePathConfig, LightsToggleConfig, LogicGridConfig>;

// One phase B entry. An entry that plays with an earlier entry's builder
// names that entry in sharesBuilderOf and has no configuration of its own.
struct PhaseBEntry {
    const char* id;
    const char* group;
    std::uint32_t gradientFrom;
    std::uint32_t gradientTo;
    const char* icon;
    const char* sharesBuilderOf;
    std::optional<PhaseBConfig> config;
};

// The 81 entries in list order.
std::span<const PhaseBEntry> phaseBEntries();

// The configuration an entry's view is built with (its builder owner's for
// a shared builder); nullopt for an unknown id.
std::optional<PhaseBConfig> phaseBConfig(const char* id);

// The shared constant lists of the phase B records.
const std::vector<std::uint32_t>& phaseBPalette();
const std::vector<std::string>& phaseBSymbols();
const std::vector<std::string>& phaseBTierLabels();

}  // namespace tolvaren
