#pragma once

#include "core/registry/game_module.h"

#include <QStringList>

#include <vector>

namespace tolvaren {

// The word banks shared by the word guess variants.
const QStringList& fiveLetterWords();
const QStringList& sixLetterWords();

// The word and brain family variants (word guess, quiz trivia, brain grid),
// 100 modules in catalog order, built once from the variant table in the
// game resources and kept for the life of the application. Places 1 to 50
// are word games, 51 to 100 brain games.
const std::vector<GameModulePtr>& phaseEGameModules();

}  // namespace tolvaren
