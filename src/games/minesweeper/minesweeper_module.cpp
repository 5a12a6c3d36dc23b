/*
 * Registers minesweeper with the game catalog: metadata built once on first use, three rule text
 * keys, and factories that create the game view and the icon under the given parent. The metadata
 * lists four difficulties, marks the game daily-eligible, featured and not resumable, and carries
 * search tags.
 */
#include "games/minesweeper/minesweeper_module.h"

#include "games/minesweeper/ui/minesweeper_icon.h"
#include "games/minesweeper/ui/minesweeper_view.h"

namespace tolvaren {

const GameMetadata& MinesweeperModule::metadata() const {
    // A function-local static is initialised once, on first call, so every caller gets a reference
    // to the same object.
    static const GameMetadata kMetadata{
        QStringLiteral("minesweeper"),
        QStringLiteral("gameMinesweeperTitle"),
        QStringLiteral("gameMinesweeperDesc"),
        GameCategory::puzzle,
        GameEngineTier::plainCanvas,
        {GameMode::singlePlayer},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/true,
        /*resumable=*/false,
        /*isFeatured=*/true,
        {QStringLiteral("minesweeper"), QStringLiteral("mines"), QStringLiteral("logic"), QStringLiteral("grid"),
         QStringLiteral("classic")},
    };
    return kMetadata;
}

QStringList MinesweeperModule::ruleKeys() const {
    return {QStringLiteral("gameMinesweeperRule1"), QStringLiteral("gameMinesweeperRule2"),
            QStringLiteral("gameMinesweeperRule3")};
}

QWidget* MinesweeperModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    // The controller is handed to the view unchanged; the parent takes ownership of the new
    // widget.
    return new MinesweeperView(controller, parent);
}

QWidget* MinesweeperModule::buildIcon(int size, QWidget* parent) const {
    return new MinesweeperIcon(size, parent);
}

}  // namespace tolvaren
