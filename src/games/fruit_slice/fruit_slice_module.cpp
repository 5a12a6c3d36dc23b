/*
 * Registers fruit slice with the game catalog: a static metadata record for a single-player arcade
 * game on the game-loop tier with four difficulties, three rule text keys, a factory for the
 * playing view and a glyph tile icon.
 */
#include "games/fruit_slice/fruit_slice_module.h"

#include "games/common/kit/glyph_tile_icon.h"
#include "games/fruit_slice/ui/fruit_slice_view.h"
#include "shared/rendering/color_shading.h"

namespace tolvaren {

const GameMetadata& FruitSliceModule::metadata() const {
    // Built once on the first call; the three named flags make the game daily-eligible, not
    // resumable and not featured.
    static const GameMetadata kMetadata{
        QStringLiteral("fruit_slice"),
        QStringLiteral("gameFruitSliceTitle"),
        QStringLiteral("gameFruitSliceDesc"),
        GameCategory::arcade,
        GameEngineTier::gameLoop,
        {GameMode::singlePlayer},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/true,
        /*resumable=*/false,
        /*isFeatured=*/false,
        {QStringLiteral("fruit"), QStringLiteral("slice"), QStringLiteral("swipe"), QStringLiteral("arcade"), QStringLiteral("action")},
    };
    return kMetadata;
}

QStringList FruitSliceModule::ruleKeys() const {
    return {QStringLiteral("gameFruitSliceRule1"), QStringLiteral("gameFruitSliceRule2"), QStringLiteral("gameFruitSliceRule3")};
}

QWidget* FruitSliceModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    return new FruitSliceView(controller, parent);
}

QWidget* FruitSliceModule::buildIcon(int size, QWidget* parent) const {
    // The tile blends red into amber along the points {0, 0} to {1, 1}, under the "content_cut"
    // glyph drawn in white.
    GlyphTileIcon::Style style{ColorShading::argb(0xFFEF4444), ColorShading::argb(0xFFF59E0B), {0, 0}, {1, 1},
                               QStringLiteral("content_cut"), Qt::white};
    return new GlyphTileIcon(size, style, parent);
}

}  // namespace tolvaren
