#pragma once

#include "core/registry/game_module.h"
#include "games/families/brain/brain_grid_engine.h"
#include "games/families/phase_variants.h"
#include "games/families/word/quiz_trivia_engine.h"
#include "games/families/word/word_guess_engine.h"

#include <QStringList>

#include <variant>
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

// The record a phase E variant's view plays with, one alternative per family.
using PhaseEConfig = std::variant<WordGuessConfig, QuizTriviaConfig, BrainGridConfig>;

// Every variant's record, in list order, read anew from the variant table.
std::vector<PhaseVariantConfig<PhaseEConfig>> phaseEConfigs();

}  // namespace tolvaren
