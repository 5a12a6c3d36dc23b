/*
 * Registers flying bird with the catalog: fixed metadata for a single-player arcade game on the
 * game-loop tier, three rule text keys, a factory for the playing view and a glyph tile icon. The
 * metadata is a function-local static, so every call returns the same object.
 */
#include "games/flying_bird/flying_bird_module.h"

#include "games/common/kit/glyph_tile_icon.h"
#include "games/flying_bird/ui/flying_bird_view.h"
#include "shared/rendering/color_shading.h"

namespace tolvaren {

const GameMetadata& FlyingBirdModule::metadata() const {
    // Built on the first call and returned by reference afterwards; it offers all four
    // difficulties and is eligible for the daily game but not resumable.
    static const GameMetadata kMetadata{
        QStringLiteral("flying_bird"),
        QStringLiteral("gameFlyingBirdTitle"),
        QStringLiteral("gameFlyingBirdDesc"),
        GameCategory::arcade,
        GameEngineTier::gameLoop,
        {GameMode::singlePlayer},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/true,
        /*resumable=*/false,
        /*isFeatured=*/false,
        {QStringLiteral("bird"), QStringLiteral("flap"), QStringLiteral("pipes"), QStringLiteral("arcade"), QStringLiteral("endless")},
    };
    return kMetadata;
}

QStringList FlyingBirdModule::ruleKeys() const {
    return {QStringLiteral("gameFlyingBirdRule1"), QStringLiteral("gameFlyingBirdRule2"), QStringLiteral("gameFlyingBirdRule3")};
}

QWidget* FlyingBirdModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    return new FlyingBirdView(controller, parent);
}

QWidget* FlyingBirdModule::buildIcon(int size, QWidget* parent) const {
    GlyphTileIcon::Style style{ColorShading::argb(0xFF38BDF8), ColorShading::argb(0xFF0369A1), {0, 0}, {1, 1},
                               QStringLiteral("flutter_dash"), ColorShading::argb(0xFFFACC15)};
    return new GlyphTileIcon(size, style, parent);
}

}  // namespace tolvaren
