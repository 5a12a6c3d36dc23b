#pragma once

#include "core/registry/game_module.h"

#include <vector>

namespace tolvaren {

// The arcade and sports family variants (ball rally, lane dodge, target aim,
// timing tap), 80 modules in catalog order, built once from the variant
// table in the game resources and kept for the life of the application.
// Each has a builder of its own that makes its family view with a new record
// of the variant's values.
const std::vector<GameModulePtr>& phaseCGameModules();

}  // namespace tolvaren
