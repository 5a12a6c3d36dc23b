#pragma once

#include "core/registry/game_module.h"

#include <vector>

namespace tolvaren {

// The 81 casual and puzzle family variants in list order, built once at the
// first call.
const std::vector<GameModulePtr>& phaseBGameModules();

// A fresh copy of the list (phaseBGameModules keeps the first one).
std::vector<GameModulePtr> buildPhaseBGameModules();

}  // namespace tolvaren
