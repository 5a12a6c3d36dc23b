/*
 * Builds the list of fake game modules for the game-list galleries. Eighteen games come from a
 * table, and one word game is appended after them. Each entry is made by iconModule from an id, a
 * category and a pair of text keys. The returned vector keeps the table's row order, with the word
 * game last.
 */
#pragma once

// A catalog of fake games with real text keys in every category, for the
// galleries of the game lists.

#include "support/fake_catalog.h"

#include <vector>

namespace tolvaren::testing {

inline std::vector<GameModulePtr> galleryCatalog() {
    struct Game {
        const char* id;
        const char* name;
        GameCategory category;
    };
    // The puzzle, board, arcade, sports and casual categories each appear more than once, so every
    // category in the table is covered.
    const Game games[] = {
        {"game_2048", "game2048", GameCategory::puzzle},
        {"sudoku", "gameSudoku", GameCategory::puzzle},
        {"chess", "gameChess", GameCategory::board},
        {"solitaire", "gameSolitaire", GameCategory::card},
        {"snake", "gameSnake", GameCategory::arcade},
        {"penalty_kick", "gamePenaltyKick", GameCategory::sports},
        {"memory_match", "gameMemoryMatch", GameCategory::brain},
        {"space_shooter", "gameSpaceShooter", GameCategory::action},
        {"tap_battle", "gameTapBattle", GameCategory::party},
        {"bubble_shooter", "gameBubbleShooter", GameCategory::casual},
        {"water_sort", "gameWaterSort", GameCategory::puzzle},
        {"reversi", "gameReversi", GameCategory::board},
        {"dino_run", "gameDinoRun", GameCategory::arcade},
        {"block_puzzle", "gameBlockPuzzle", GameCategory::puzzle},
        {"fruit_merge", "gameFruitMerge", GameCategory::casual},
        {"minesweeper", "gameMinesweeper", GameCategory::puzzle},
        {"bowling", "gameBowling", GameCategory::sports},
        {"checkers", "gameCheckers", GameCategory::board},
    };
    std::vector<GameModulePtr> modules;
    for (const Game& game : games) {
        // Both text keys are built from the name column by adding a suffix. For example,
        // "gameChess" gives "gameChessTitle" and "gameChessDesc".
        modules.push_back(iconModule(game.id, game.category, false, QString(game.name) + "Title",
                                     QString(game.name) + "Desc"));
    }
    // This game's keys do not follow the Title/Desc suffix form, so it is pushed on its own. It is
    // the only entry in the word category.
    modules.push_back(iconModule("word_ladder", GameCategory::word, false, "pe_word_ladder_t", "pe_word_ladder_d"));
    return modules;
}

}  // namespace tolvaren::testing
