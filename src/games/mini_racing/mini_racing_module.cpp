/*
 * Registers mini racing with the game catalog: its metadata entry, three rule text keys, the view
 * that plays a session and the catalog icon widget.
 */
#include "games/mini_racing/mini_racing_module.h"

#include "games/common/kit/glyph_tile_icon.h"
#include "games/mini_racing/ui/mini_racing_view.h"
#include "shared/rendering/color_shading.h"

namespace tolvaren {

const GameMetadata& MiniRacingModule::metadata() const {
    // Built once on the first call and returned by reference after that. The fields are positional
    // in GameMetadata order, and the labelled booleans set daily eligibility, no resume and
    // featured.
    static const GameMetadata kMetadata{
        QStringLiteral("mini_racing"),
        QStringLiteral("gameMiniRacingTitle"),
        QStringLiteral("gameMiniRacingDesc"),
        GameCategory::sports,
        GameEngineTier::gameLoop,
        {GameMode::singlePlayer},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/true,
        /*resumable=*/false,
        /*isFeatured=*/true,
        {QStringLiteral("racing"), QStringLiteral("cars"), QStringLiteral("lanes"), QStringLiteral("speed"), QStringLiteral("sports")},
    };
    return kMetadata;
}

QStringList MiniRacingModule::ruleKeys() const {
    return {QStringLiteral("gameMiniRacingRule1"), QStringLiteral("gameMiniRacingRule2"), QStringLiteral("gameMiniRacingRule3")};
}

QWidget* MiniRacingModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    // A new view on each call; when a parent is given, Qt parenting owns and deletes it.
    return new MiniRacingView(controller, parent);
}

QWidget* MiniRacingModule::buildIcon(int size, QWidget* parent) const {
    // The style fields are positional in GlyphTileIcon::Style, and the glyph is named by its
    // icon-font key.
    GlyphTileIcon::Style style{ColorShading::argb(0xFFEF4444), ColorShading::argb(0xFF334155), {0, 0}, {1, 1},
                               QStringLiteral("sports_motorsports"), Qt::white};
    return new GlyphTileIcon(size, style, parent);
}

}  // namespace tolvaren
