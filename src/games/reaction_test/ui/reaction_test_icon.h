#pragma once

#include "games/common/kit/glyph_tile_icon.h"

namespace tolvaren {

// The catalog icon of the reaction test: a pale yellow lightning bolt on a
// green diagonal gradient.
class ReactionTestIcon : public GlyphTileIcon {
    Q_OBJECT

public:
    explicit ReactionTestIcon(int size, QWidget* parent = nullptr);
};

}  // namespace tolvaren
