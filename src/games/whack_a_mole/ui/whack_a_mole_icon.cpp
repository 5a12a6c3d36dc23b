/*
 * Builds the whack-a-mole catalog tile by passing GlyphTileIcon a fixed two-colour gradient, a
 * rodent glyph from the icon font and a glyph scale of 0.58.
 */
#include "games/whack_a_mole/ui/whack_a_mole_icon.h"

namespace tolvaren {
namespace {

GlyphTileIcon::Style iconStyle() {
    GlyphTileIcon::Style style;
    style.from = QColor::fromRgba(0xFF84CC16);
    style.to = QColor::fromRgba(0xFF15803D);
    style.glyph = QStringLiteral("pest_control_rodent_rounded");
    style.glyphScale = 0.58;
    return style;
}

}  // namespace

WhackAMoleIcon::WhackAMoleIcon(int size, QWidget* parent) : GlyphTileIcon(size, iconStyle(), parent) {}

}  // namespace tolvaren
