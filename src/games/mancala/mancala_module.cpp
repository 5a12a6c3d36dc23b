/*
 * Registers the Kalah mancala game with the registry. It supplies the game's metadata, its three
 * rule text keys, the game widget and the menu tile icon. The metadata object is built once on the
 * first call and shared by reference after that. The game widget is a MancalaView bound to the
 * session controller it is given.
 */
#include "games/mancala/mancala_module.h"

#include "games/common/kit/glyph_tile_icon.h"
#include "games/mancala/ui/mancala_view.h"
#include "shared/rendering/color_shading.h"

namespace tolvaren {

const GameMetadata& MancalaModule::metadata() const {
    // A function-local static, so every call returns the same object. It offers only the vsAi mode
    // and is eligible for the daily challenge but not resumable.
    static const GameMetadata kMetadata{
        QStringLiteral("mancala_kalah"),
        QStringLiteral("gameMancalaTitle"),
        QStringLiteral("gameMancalaDesc"),
        GameCategory::board,
        GameEngineTier::plainCanvas,
        {GameMode::vsAi},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/true,
        /*resumable=*/false,
        /*isFeatured=*/false,
        {QStringLiteral("mancala"), QStringLiteral("kalah"), QStringLiteral("播棋"), QStringLiteral("board"),
         QStringLiteral("classic")},
    };
    return kMetadata;
}

QStringList MancalaModule::ruleKeys() const {
    return {QStringLiteral("gameMancalaRule1"), QStringLiteral("gameMancalaRule2"), QStringLiteral("gameMancalaRule3")};
}

QWidget* MancalaModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    return new MancalaView(controller, parent);
}

// The tile is built at a fixed side of 44, whatever size is requested. The two gradient points are
// given as fractions of the tile.
QWidget* MancalaModule::buildIcon(int, QWidget* parent) const {
    // The gradient runs from the left edge to the right one.
    GlyphTileIcon::Style style{ColorShading::argb(0xFFB45309), ColorShading::argb(0xFFD97706), {0, 0}, {1, 0},
                               QStringLiteral("grain_rounded"), Qt::white, 24.64 / 44};
    return new GlyphTileIcon(44, style, parent);
}

}  // namespace tolvaren
