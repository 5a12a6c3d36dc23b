#pragma once

#include "games/common/kit/glyph_tile_icon.h"

namespace tolvaren {

// The catalog icon of whack-a-mole: a white mouse on a green diagonal gradient.
class WhackAMoleIcon : public GlyphTileIcon {
    Q_OBJECT

public:
    explicit WhackAMoleIcon(int size, QWidget* parent = nullptr);
};

}  // namespace tolvaren
