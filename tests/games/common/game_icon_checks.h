#pragma once

#include "core/registry/game_module.h"
#include "games/common/kit/glyph_tile_icon.h"
#include "shared/rendering/icon_font.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace tolvaren {

// The module's icon is a 44 px glyph tile whose glyph the icon font has.
inline void expectGlyphTileIcon(const GameModule& module) {
    std::unique_ptr<QWidget> icon(module.buildIcon(44, nullptr));
    EXPECT_EQ(icon->size(), QSize(44, 44));
    auto* tile = qobject_cast<GlyphTileIcon*>(icon.get());
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(IconFont::has(tile->style().glyph));
}

}  // namespace tolvaren
