/*
 * Registers the one-line puzzle with the game catalog through the GameModule interface: static
 * metadata, rule string keys, and factories for the game view and its icon. The metadata is built
 * once in a function-local static and returned by reference.
 */
#include "games/one_line_puzzle/one_line_puzzle_module.h"

#include "games/one_line_puzzle/ui/one_line_puzzle_icon.h"
#include "games/one_line_puzzle/ui/one_line_puzzle_view.h"

namespace tolvaren {

const GameMetadata& OneLinePuzzleModule::metadata() const {
    // All four difficulties are listed, matching the engine's four figures.
    static const GameMetadata kMetadata{
        QStringLiteral("one_line_puzzle"),
        QStringLiteral("gameOneLineTitle"),
        QStringLiteral("gameOneLineDesc"),
        GameCategory::puzzle,
        GameEngineTier::plainCanvas,
        {GameMode::singlePlayer},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/false,
        /*resumable=*/false,
        /*isFeatured=*/false,
        {QStringLiteral("one line"), QStringLiteral("euler"), QStringLiteral("stroke"), QStringLiteral("graph"),
         QStringLiteral("puzzle")},
    };
    return kMetadata;
}

QStringList OneLinePuzzleModule::ruleKeys() const {
    return {QStringLiteral("gameOneLineRule1"), QStringLiteral("gameOneLineRule2"), QStringLiteral("gameOneLineRule3")};
}

QWidget* OneLinePuzzleModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    // The view is given parent as its Qt parent, which deletes it along with itself when non-null.
    return new OneLinePuzzleView(controller, parent);
}

QWidget* OneLinePuzzleModule::buildIcon(int size, QWidget* parent) const {
    return new OneLinePuzzleIcon(size, parent);
}

}  // namespace tolvaren
