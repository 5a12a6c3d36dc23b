/*
 * Inline builders of the three family configs shared by the picture and view tests, choosing
 * colours and icon names by mode so that each mode draws its own way.
 */
#pragma once

// Records of the card table, dice board and strategy board families for the
// view and picture tests.

#include "games/families/tabletop/card_table_game.h"
#include "games/families/tabletop/dice_board_game.h"
#include "games/families/tabletop/strategy_board_game.h"

namespace tolvaren::testing {

inline CardTableConfig cardRecord(CardTableMode mode, int target = 600) {
    // Twenty-one gets one pair of colours and every other mode gets the other pair, while the
    // target is passed through unchanged.
    return CardTableConfig{mode, target, mode == CardTableMode::blackjack21 ? 0xFF064E3Bu : 0xFF2E1065u,
                           mode == CardTableMode::blackjack21 ? 0xFF15803Du : 0xFF7C3AEDu};
}

inline DiceBoardConfig diceRecord(int dice = 2, int target = 100) {
    return DiceBoardConfig{dice, target, 0xFFEC4899, "savings_rounded", "Roll Pig"};
}

inline StrategyBoardConfig strategyRecord(StrategyBoardMode mode, int size, int target) {
    StrategyBoardConfig config;
    config.size = size;
    // Outside connectN the line length is set to 0 whatever target is passed.
    config.connectTarget = mode == StrategyBoardMode::connectN ? target : 0;
    config.mode = mode;
    config.boardColor = mode == StrategyBoardMode::connectN ? 0xFF1E293B : 0xFF052E16;
    config.p1Color = 0xFFFFD740;
    config.p2Color = mode == StrategyBoardMode::connectN ? 0xFF40C4FF : 0xFFFF4081;
    // The first player's icon depends on the mode; the view test expects "linear_scale_rounded" as
    // the connect turn icon.
    config.p1Icon = mode == StrategyBoardMode::connectN ? "linear_scale_rounded" : "coronavirus_rounded";
    config.p2Icon = "circle_rounded";
    return config;
}

}  // namespace tolvaren::testing
