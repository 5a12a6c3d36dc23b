#pragma once

#include "core/registry/game_module.h"

#include <vector>

namespace tolvaren {

// The board and card family variants (strategy board, dice board, card
// table), 89 modules in catalog order, built once from the variant table in
// the game resources and kept for the life of the application. Places 1 to
// 42 are board games, 43 to 89 card games. Three variants share the builder
// of an earlier one and play exactly like it.
const std::vector<GameModulePtr>& phaseDGameModules();

}  // namespace tolvaren
