/*
 * Supplies dino run's GameModule entries: fixed metadata (single player, four difficulties, daily
 * eligible, not resumable), three rule text keys, the view built for a session and a glyph tile
 * icon. The metadata is a function-local static, built on the first call and returned by reference
 * after that.
 */
#include "games/dino_run/dino_run_module.h"

#include "games/common/kit/glyph_tile_icon.h"
#include "games/dino_run/ui/dino_run_view.h"
#include "shared/rendering/color_shading.h"

namespace tolvaren {

const GameMetadata& DinoRunModule::metadata() const {
    static const GameMetadata kMetadata{
        QStringLiteral("dino_run"),
        QStringLiteral("gameDinoRunTitle"),
        QStringLiteral("gameDinoRunDesc"),
        GameCategory::arcade,
        GameEngineTier::gameLoop,
        {GameMode::singlePlayer},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/true,
        /*resumable=*/false,
        /*isFeatured=*/false,
        {QStringLiteral("dino"), QStringLiteral("runner"), QStringLiteral("jump"), QStringLiteral("endless"), QStringLiteral("arcade")},
    };
    return kMetadata;
}

QStringList DinoRunModule::ruleKeys() const {
    return {QStringLiteral("gameDinoRunRule1"), QStringLiteral("gameDinoRunRule2"), QStringLiteral("gameDinoRunRule3")};
}

QWidget* DinoRunModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    // The view gets the session and is parented to parent, so the caller's widget tree owns it.
    return new DinoRunView(controller, parent);
}

QWidget* DinoRunModule::buildIcon(int size, QWidget* parent) const {
    GlyphTileIcon::Style style{ColorShading::argb(0xFF4ADE80), ColorShading::argb(0xFF15803D), {0, 0}, {1, 1},
                               QStringLiteral("directions_run"), Qt::white};
    return new GlyphTileIcon(size, style, parent);
}

}  // namespace tolvaren
