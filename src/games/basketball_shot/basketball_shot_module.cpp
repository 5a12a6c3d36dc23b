/*
 * Registers basketball shot with the catalog: static metadata (sports, physics loop, single
 * player, four difficulties, neither daily nor resumable), three rule keys, a factory for the game
 * view, and an icon built as a glyph tile.
 */
#include "games/basketball_shot/basketball_shot_module.h"

#include "games/basketball_shot/ui/basketball_shot_view.h"
#include "shared/rendering/color_shading.h"


namespace tolvaren {

const GameMetadata& BasketballShotModule::metadata() const {
    // Built once on the first call, then the same record is returned; the flags mark the game as
    // outside daily sessions and without a save.
    static const GameMetadata kMetadata{
        QStringLiteral("basketball_shot"),
        QStringLiteral("gameBasketballTitle"),
        QStringLiteral("gameBasketballDesc"),
        GameCategory::sports,
        GameEngineTier::physicsLoop,
        {GameMode::singlePlayer},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/false,
        /*resumable=*/false,
        /*isFeatured=*/false,
        {QStringLiteral("basketball"), QStringLiteral("hoop"), QStringLiteral("shot"), QStringLiteral("sports"),
         QStringLiteral("arcade")},
    };
    return kMetadata;
}

QStringList BasketballShotModule::ruleKeys() const {
    return {QStringLiteral("gameBasketballRule1"), QStringLiteral("gameBasketballRule2"),
            QStringLiteral("gameBasketballRule3")};
}

QWidget* BasketballShotModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    // With a parent given, Qt's parent owns the view; with none, the caller must delete it.
    return new BasketballShotView(controller, parent);
}

QWidget* BasketballShotModule::buildIcon(int size, QWidget* parent) const {
    return new BasketballShotIcon(size, parent);
}

// The icon passes two oranges, the points {0, 0} and {1, 1}, the glyph name, white, and 26.4 / 44,
// which is 0.6, written as a design value over the 44 px catalog size.
BasketballShotIcon::BasketballShotIcon(int size, QWidget* parent)
    : GlyphTileIcon(size,
                    {ColorShading::argb(0xFFF97316), ColorShading::argb(0xFFEA580C), {0, 0}, {1, 1},
                     QStringLiteral("sports_basketball_rounded"), Qt::white, 26.4 / 44},
                    parent) {}

}  // namespace tolvaren
