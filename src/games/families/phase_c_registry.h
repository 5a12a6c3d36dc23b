#pragma once

#include "core/registry/game_module.h"
#include "games/families/arcade/ball_rally_engine.h"
#include "games/families/arcade/lane_dodge_engine.h"
#include "games/families/arcade/target_aim_engine.h"
#include "games/families/arcade/timing_tap_engine.h"
#include "games/families/phase_variants.h"

#include <variant>
#include <vector>

namespace tolvaren {

// The arcade and sports family variants (ball rally, lane dodge, target aim,
// timing tap), 80 modules in catalog order, built once from the variant
// table in the game resources and kept for the life of the application.
// Each has a builder of its own that makes its family view with a new record
// of the variant's values.
const std::vector<GameModulePtr>& phaseCGameModules();

// The record a phase C variant's view plays with, one alternative per family.
using PhaseCConfig = std::variant<LaneDodgeConfig, TimingTapConfig, BallRallyConfig, TargetAimConfig>;

// Every variant's record, in list order, read anew from the variant table.
std::vector<PhaseVariantConfig<PhaseCConfig>> phaseCConfigs();

}  // namespace tolvaren
