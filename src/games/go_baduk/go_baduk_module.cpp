/*
 * Registers Go in the game catalog. It supplies fixed metadata (vs-AI only, four difficulties,
 * daily-eligible, not resumable, featured, plus search keywords), three rule text keys, a factory
 * for GoBadukView and a glyph tile icon.
 */
#include "games/go_baduk/go_baduk_module.h"

#include "games/common/kit/glyph_tile_icon.h"
#include "games/go_baduk/ui/go_baduk_view.h"
#include "shared/rendering/color_shading.h"

namespace tolvaren {

const GameMetadata& GoBadukModule::metadata() const {
    // A function-local static, built once on first call and returned by reference for the rest of
    // the program.
    static const GameMetadata kMetadata{
        QStringLiteral("go_baduk"),
        QStringLiteral("gameGoBadukTitle"),
        QStringLiteral("gameGoBadukDesc"),
        GameCategory::board,
        GameEngineTier::plainCanvas,
        {GameMode::vsAi},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/true,
        /*resumable=*/false,
        /*isFeatured=*/true,
        {QStringLiteral("go"), QStringLiteral("baduk"), QStringLiteral("weiqi"), QStringLiteral("围棋"),
         QStringLiteral("board")},
    };
    return kMetadata;
}

QStringList GoBadukModule::ruleKeys() const {
    // These are text keys, not the displayed rule text.
    return {QStringLiteral("gameGoBadukRule1"), QStringLiteral("gameGoBadukRule2"), QStringLiteral("gameGoBadukRule3")};
}

QWidget* GoBadukModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    return new GoBadukView(controller, parent);
}

// The requested size is ignored and the icon is always built at 44; the glyph scale 24.64 / 44 is
// 0.56 of the side.
QWidget* GoBadukModule::buildIcon(int, QWidget* parent) const {
    // The gradient runs from the left edge to the right one.
    GlyphTileIcon::Style style{ColorShading::argb(0xFFD97706), ColorShading::argb(0xFF92400E), {0, 0}, {1, 0},
                               QStringLiteral("grid_on_rounded"), Qt::white, 24.64 / 44};
    return new GlyphTileIcon(44, style, parent);
}

}  // namespace tolvaren
