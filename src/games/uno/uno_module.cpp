/*
 * Registers Uno with the game catalogue: its metadata, three rule text keys, the game widget and
 * its tile icon.
 */
#include "games/uno/uno_module.h"

#include "games/common/kit/glyph_tile_icon.h"
#include "games/uno/ui/uno_view.h"
#include "shared/rendering/color_shading.h"

namespace tolvaren {

const GameMetadata& UnoModule::metadata() const {
    // Built once on the first call and returned by reference on every later call. The title,
    // description and rules are localisation keys, not display text.
    static const GameMetadata kMetadata{
        QStringLiteral("color_uno_cards"),
        QStringLiteral("gameUnoTitle"),
        QStringLiteral("gameUnoDesc"),
        GameCategory::card,
        GameEngineTier::plainCanvas,
        {GameMode::vsAi},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/true,
        /*resumable=*/false,
        /*isFeatured=*/true,
        {QStringLiteral("uno"), QStringLiteral("color"), QStringLiteral("cards"), QStringLiteral("party"),
         QStringLiteral("classic")},
    };
    return kMetadata;
}

QStringList UnoModule::ruleKeys() const {
    return {QStringLiteral("gameUnoRule1"), QStringLiteral("gameUnoRule2"), QStringLiteral("gameUnoRule3")};
}

QWidget* UnoModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    // Each call makes a new UnoView, which builds its own engine seeded from the controller.
    return new UnoView(controller, parent);
}

// A rounded square with a diagonal red-to-amber gradient and a white stacked
// card with the digit 4.
QWidget* UnoModule::buildIcon(int, QWidget* parent) const {
    GlyphTileIcon::Style style;
    style.from = ColorShading::argb(0xFFDC2626);
    style.to = ColorShading::argb(0xFFF59E0B);
    style.glyph = QStringLiteral("filter_4_rounded");
    style.glyphScale = 0.56;
    // The icon-size argument is ignored; the tile is always 44.
    return new GlyphTileIcon(44, style, parent);
}

}  // namespace tolvaren
