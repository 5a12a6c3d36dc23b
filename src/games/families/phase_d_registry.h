#pragma once

#include "core/registry/game_module.h"
#include "games/families/phase_variants.h"
#include "games/families/tabletop/card_table_engine.h"
#include "games/families/tabletop/dice_board_engine.h"
#include "games/families/tabletop/strategy_board_engine.h"

#include <variant>
#include <vector>

namespace tolvaren {

// The board and card family variants (strategy board, dice board, card
// table), 89 modules in catalog order, built once from the variant table in
// the game resources and kept for the life of the application. Places 1 to
// 42 are board games, 43 to 89 card games. Three variants share the builder
// of an earlier one and play exactly like it.
const std::vector<GameModulePtr>& phaseDGameModules();

// The record a phase D variant's view plays with, one alternative per family.
using PhaseDConfig = std::variant<StrategyBoardConfig, DiceBoardConfig, CardTableConfig>;

// Every variant's record (a variant sharing a builder: its owner's), in
// list order, read anew from the variant table.
std::vector<PhaseVariantConfig<PhaseDConfig>> phaseDConfigs();

}  // namespace tolvaren
