/*
 * Builds the configs that the casual family tests share, for triple tile, tube sort, drop merge
 * and launch brick, with defaults that each test overrides by argument. Every config takes the
 * same eight-colour palette from familyPalette, so colour checks in different tests agree.
 * casualMetadata and casualModule wrap a view builder into a FamilyGameModule with fixed keys,
 * colours and icon, so the harnesses can open any test view the way a catalog module is opened;
 * the builder is passed on unchanged.
 */
#pragma once

// Records of the triple tile, tube sort, drop merge and launch brick
// families as the catalog variants give them, and modules of test records.

#include "games/families/casual/drop_merge_game.h"
#include "games/families/casual/launch_brick_game.h"
#include "games/families/casual/triple_tile_game.h"
#include "games/families/casual/tube_sort_game.h"
#include "games/families/family_game_module.h"

#include <functional>
#include <memory>

namespace tolvaren::testing {

// Eight ARGB colours in a fixed order; DropMergeLookTest relies on it, with tier 1 taking the
// first, tier 8 the last, and tier 9 wrapping back to the first.
inline std::vector<std::uint32_t> familyPalette() {
    return {0xFFEF4444, 0xFF3B82F6, 0xFF10B981, 0xFFF59E0B, 0xFF8B5CF6, 0xFFEC4899, 0xFF06B6D4, 0xFFF97316};
}

// Nine symbol names are given though the default count is 8, so a record built with nine symbols,
// as in the picture test, still has a name for each.
inline TripleTileConfig tripleRecord(int symbols = 8, int group = 3, int sets = 2) {
    TripleTileConfig config;
    config.symbolCount = symbols;
    config.matchGroupSize = group;
    config.setsPerSymbol = sets;
    config.symbols = {"star_rounded", "favorite_rounded", "diamond_rounded", "bolt_rounded", "eco_rounded",
                      "pets_rounded", "cake_rounded",     "cookie_rounded",  "public_rounded"};
    config.palette = familyPalette();
    return config;
}

// Defaults are five colours of capacity 4 and two empty tubes; `square` only switches the slot
// shape.
inline TubeSortConfig tubeRecord(int colours = 5, int capacity = 4, int empty = 2, bool square = false) {
    TubeSortConfig config;
    config.colorCount = colours;
    config.capacity = capacity;
    config.emptyTubes = empty;
    config.palette = familyPalette();
    config.icon = "savings_rounded";
    config.isSquareSlot = square;
    return config;
}

// Eleven labels cover tiers beyond the default target tier 7; DropMergeLookTest swaps in a shorter
// list to test wrapping.
inline DropMergeConfig dropRecord(int rows = 6, int cols = 5, int target = 7, bool shoot = false) {
    DropMergeConfig config;
    config.rows = rows;
    config.cols = cols;
    config.targetTier = target;
    config.palette = familyPalette();
    config.labels = {"2", "4", "8", "16", "32", "64", "128", "256", "512", "1024", "2048"};
    config.shootFromBottom = shoot;
    return config;
}

// The launch brick record differs from the others: it carries an accent colour rather than the
// shared palette.
inline LaunchBrickConfig brickRecord(int cols = 5, int rows = 7, int target = 1200) {
    LaunchBrickConfig config;
    config.cols = cols;
    config.rows = rows;
    config.targetScore = target;
    config.accentColor = 0xFF6366F1;
    config.icon = "rocket_launch_rounded";
    config.actionLabel = "Launch Balls";
    return config;
}

// The title and description keys come from the id, for example "drop_view" gives "pb_drop_view_t"
// and "pb_drop_view_d"; every test module is daily eligible and not resumable.
inline GameMetadata casualMetadata(const QString& id) {
    return GameMetadata{id,
                        QStringLiteral("pb_") + id + QStringLiteral("_t"),
                        QStringLiteral("pb_") + id + QStringLiteral("_d"),
                        GameCategory::casual,
                        GameEngineTier::plainCanvas,
                        {GameMode::singlePlayer},
                        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
                        /*dailyEligible=*/true,
                        /*resumable=*/false,
                        /*isFeatured=*/false,
                        {}};
}

// A module of test records whose builder is `build`.
inline std::shared_ptr<FamilyGameModule> casualModule(
    const QString& id, std::function<QWidget*(QWidget*, GameSessionController*)> build) {
    // The module is held by shared_ptr, and `build` is moved in, so the caller's function object
    // is not used again.
    return std::make_shared<FamilyGameModule>(
        casualMetadata(id),
        QStringList{QStringLiteral("pb_casual_r1"), QStringLiteral("pb_casual_r2"), QStringLiteral("pb_casual_r3")},
        std::vector<QColor>{QColor(0x63, 0x66, 0xF1), QColor(0x8B, 0x5C, 0xF6)}, QStringLiteral("star_rounded"),
        std::nullopt, std::move(build));
}

}  // namespace tolvaren::testing
