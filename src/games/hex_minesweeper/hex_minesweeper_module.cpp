/*
 * Registers hex minesweeper with the game catalog: fixed metadata, three rule keys and factories
 * for the play view and the catalog icon.
 */
#include "games/hex_minesweeper/hex_minesweeper_module.h"

#include "games/hex_minesweeper/ui/hex_mines_view.h"
#include "games/hex_minesweeper/ui/hex_minesweeper_icon.h"

namespace tolvaren {

const GameMetadata& HexMinesweeperModule::metadata() const {
    // This function-local static is built once on the first call. It sets the puzzle category,
    // single player only, four difficulties, daily eligibility and no resume or featuring.
    static const GameMetadata kMetadata{
        QStringLiteral("hex_minesweeper"),
        QStringLiteral("gameHexMinesTitle"),
        QStringLiteral("gameHexMinesDesc"),
        GameCategory::puzzle,
        GameEngineTier::plainCanvas,
        {GameMode::singlePlayer},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/true,
        /*resumable=*/false,
        /*isFeatured=*/false,
        {QStringLiteral("hex"), QStringLiteral("minesweeper"), QStringLiteral("puzzle"),
         QStringLiteral("六边形扫雷")},
    };
    return kMetadata;
}

QStringList HexMinesweeperModule::ruleKeys() const {
    // These are localisation keys for the rules, listed in the order shown.
    return {QStringLiteral("gameHexMinesRule1"), QStringLiteral("gameHexMinesRule2"),
            QStringLiteral("gameHexMinesRule3")};
}

QWidget* HexMinesweeperModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    // The new view is given the parent, which owns it under Qt's parent rules. The controller is
    // passed through unchanged.
    return new HexMinesView(controller, parent);
}

QWidget* HexMinesweeperModule::buildIcon(int size, QWidget* parent) const {
    // The icon draws itself for the requested side length.
    return new HexMinesweeperIcon(size, parent);
}

}  // namespace tolvaren
