#pragma once

#include "core/registry/game_difficulty.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace tolvaren {

// A place in a mahjong stack: column, row and layer (0 at the bottom).
struct MahjongPosition {
    int x = 0;
    int y = 0;
    int layer = 0;

    bool operator==(const MahjongPosition&) const = default;
};

// The stack of one difficulty: the positions in id order (layer by layer
// from the bottom, row by row from the top, left to right) and how many
// different symbols are dealt on it.
struct MahjongLayout {
    std::vector<MahjongPosition> positions;
    int symbolVariety = 0;
};

// The face of a symbol: its glyph and the glyph's colour (0xAARRGGBB).
struct MahjongSymbolFace {
    QString glyph;
    std::uint32_t argb = 0;
};

// The stacks and the symbol faces, read once from the game's data file
// (":/games/mahjong_solitaire.json"). A malformed entry is left out, so a
// broken file gives fewer positions or faces, never a crash.
class MahjongSolitaireData {
public:
    static const MahjongLayout& layout(GameDifficulty difficulty);
    static const std::vector<MahjongSymbolFace>& symbols();
};

}  // namespace tolvaren
