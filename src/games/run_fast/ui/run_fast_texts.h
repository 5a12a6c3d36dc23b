#pragma once

#include "games/common/rules/card_text_pairs.h"

namespace tolvaren {

// The built-in English / Chinese text pairs of run fast (the clear-table
// pill, reasons, advice and hints), read from the game's data file.
const CardTextPairs& runFastTexts();

}  // namespace tolvaren
