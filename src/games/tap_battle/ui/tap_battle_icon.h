#pragma once

#include "games/common/kit/glyph_tile_icon.h"

namespace tolvaren {

// The catalog icon of tap battle: a white pointing hand on a red-to-blue
// gradient from top to bottom.
class TapBattleIcon : public GlyphTileIcon {
    Q_OBJECT

public:
    explicit TapBattleIcon(int size, QWidget* parent = nullptr);
};

}  // namespace tolvaren
