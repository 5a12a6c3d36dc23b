#pragma once

#include "core/registry/game_difficulty.h"

#include <QString>

namespace tolvaren {

// Values keep this order: the category index selects its label and the
// catalog's order of category pills.
enum class GameCategory { casual, puzzle, arcade, board, card, sports, word, brain, action, party };

// Catalog labels for how a game is meant to be drawn.
enum class GameEngineTier { plainCanvas, gameLoop, physicsLoop };

enum class GameMode { singlePlayer, vsAi, localMultiplayer };

// GameDifficulty (easy, normal, hard, expert) lives in game_difficulty.h.

enum class GameSessionStatus { playing, paused, won, lost, draw };

// Stored form: the value name alone ("board").
QString enumName(GameCategory value);
QString enumName(GameEngineTier value);
QString enumName(GameMode value);
QString enumName(GameDifficulty value);
QString enumName(GameSessionStatus value);

// Text form: type name, full stop, value name ("GameCategory.board").
QString enumText(GameCategory value);
QString enumText(GameEngineTier value);
QString enumText(GameMode value);
QString enumText(GameDifficulty value);
QString enumText(GameSessionStatus value);

}  // namespace tolvaren
