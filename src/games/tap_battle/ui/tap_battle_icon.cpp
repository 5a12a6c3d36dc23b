/*
 * Builds the tap battle icon as a GlyphTileIcon from a fixed style: a top-to-bottom gradient under
 * a hand glyph at 0.58 scale.
 */
#include "games/tap_battle/ui/tap_battle_icon.h"

namespace tolvaren {
namespace {

GlyphTileIcon::Style iconStyle() {
    GlyphTileIcon::Style style;
    style.from = QColor::fromRgba(0xFFEF4444);
    style.to = QColor::fromRgba(0xFF3B82F6);
    style.start = QPointF(0, 0);
    style.end = QPointF(0, 1);
    style.glyph = QStringLiteral("touch_app_rounded");
    style.glyphScale = 0.58;
    return style;
}

}  // namespace

TapBattleIcon::TapBattleIcon(int size, QWidget* parent) : GlyphTileIcon(size, iconStyle(), parent) {}

}  // namespace tolvaren
