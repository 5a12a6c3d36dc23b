#pragma once

#include "core/registry/game_module.h"

#include <vector>

namespace tolvaren {

// The action and party family variants (wave shooter, tower defense, party
// duel in both of its modes), 100 modules in catalog order, built once from
// the variant table in the game resources and kept for the life of the
// application. Places 1 to 50 are action games, 51 to 100 party games.
const std::vector<GameModulePtr>& phaseFGameModules();

}  // namespace tolvaren
