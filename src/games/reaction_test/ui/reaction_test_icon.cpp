/*
 * Builds the reaction test's catalog icon by filling a GlyphTileIcon style with two gradient
 * colours, a bolt glyph, its colour and a scale of 0.62. Fields not set here keep the style's
 * defaults.
 */
#include "games/reaction_test/ui/reaction_test_icon.h"

namespace tolvaren {
namespace {

GlyphTileIcon::Style iconStyle() {
    GlyphTileIcon::Style style;
    style.from = QColor::fromRgba(0xFF10B981);
    style.to = QColor::fromRgba(0xFF059669);
    style.glyph = QStringLiteral("bolt_rounded");
    style.glyphColor = QColor::fromRgba(0xFFFEF08A);
    style.glyphScale = 0.62;
    return style;
}

}  // namespace

ReactionTestIcon::ReactionTestIcon(int size, QWidget* parent) : GlyphTileIcon(size, iconStyle(), parent) {}

}  // namespace tolvaren
