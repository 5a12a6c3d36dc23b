/*
 * Registers battleship with the game catalog: fixed metadata, three rule keys, a factory for the
 * view and a 44-px glyph tile icon.
 */
#include "games/battleship/battleship_module.h"

#include "games/battleship/ui/battleship_view.h"
#include "games/common/kit/glyph_tile_icon.h"
#include "shared/rendering/color_shading.h"

namespace tolvaren {

const GameMetadata& BattleshipModule::metadata() const {
    // The function-local static is built once on first call, so the returned reference stays valid
    // for the program's lifetime.
    static const GameMetadata kMetadata{
        QStringLiteral("battleship"),
        QStringLiteral("gameBattleshipTitle"),
        QStringLiteral("gameBattleshipDesc"),
        GameCategory::board,
        GameEngineTier::plainCanvas,
        {GameMode::singlePlayer},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/true,
        /*resumable=*/false,
        /*isFeatured=*/false,
        {QStringLiteral("battleship"), QStringLiteral("naval"), QStringLiteral("海战棋"), QStringLiteral("strategy")},
    };
    return kMetadata;
}

QStringList BattleshipModule::ruleKeys() const {
    return {QStringLiteral("gameBattleshipRule1"), QStringLiteral("gameBattleshipRule2"), QStringLiteral("gameBattleshipRule3")};
}

QWidget* BattleshipModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    // The new view takes `parent` as its Qt parent, which owns and deletes it.
    return new BattleshipView(controller, parent);
}

// The size argument is ignored, so the tile is always 44 px.
QWidget* BattleshipModule::buildIcon(int, QWidget* parent) const {
    // The gradient runs from the left edge to the right one.
    GlyphTileIcon::Style style{ColorShading::argb(0xFF0284C7), ColorShading::argb(0xFF1E3A8A), {0, 0}, {1, 0},
                               QStringLiteral("directions_boat_rounded"), Qt::white, 24.64 / 44};
    return new GlyphTileIcon(44, style, parent);
}

}  // namespace tolvaren
