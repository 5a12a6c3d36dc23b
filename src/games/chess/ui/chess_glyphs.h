#pragma once

#include "games/chess/logic/chess_engine.h"

#include <QString>

namespace tolvaren {

// The character that shows a piece, from the glyph table in the resources
// (one "colour type glyph" line per piece); empty for a piece the table lacks.
QString chessGlyph(ChessPiece piece);

// How many pieces the table names (12 when it is whole).
int chessGlyphCount();

}  // namespace tolvaren
