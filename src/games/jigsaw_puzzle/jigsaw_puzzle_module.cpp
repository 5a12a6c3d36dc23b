/*
 * Registers the jigsaw puzzle through the GameModule interface: fixed metadata, three rule string
 * keys, and factories for the game view and its catalog icon.
 */
#include "games/jigsaw_puzzle/jigsaw_puzzle_module.h"

#include "games/jigsaw_puzzle/ui/jigsaw_puzzle_icon.h"
#include "games/jigsaw_puzzle/ui/jigsaw_puzzle_view.h"

namespace tolvaren {

const GameMetadata& JigsawPuzzleModule::metadata() const {
    // A function-local static, built on the first call and returned by reference after that.
    static const GameMetadata kMetadata{
        QStringLiteral("jigsaw_puzzle"),
        QStringLiteral("gameJigsawTitle"),
        QStringLiteral("gameJigsawDesc"),
        GameCategory::puzzle,
        GameEngineTier::plainCanvas,
        {GameMode::singlePlayer},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/true,
        /*resumable=*/false,
        /*isFeatured=*/false,
        {QStringLiteral("jigsaw"), QStringLiteral("puzzle"), QStringLiteral("art"), QStringLiteral("tiles"),
         QStringLiteral("relaxing")},
    };
    return kMetadata;
}

QStringList JigsawPuzzleModule::ruleKeys() const {
    return {QStringLiteral("gameJigsawRule1"), QStringLiteral("gameJigsawRule2"), QStringLiteral("gameJigsawRule3")};
}

QWidget* JigsawPuzzleModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    // The view is parented, so Qt deletes it together with its parent.
    return new JigsawPuzzleView(controller, parent);
}

QWidget* JigsawPuzzleModule::buildIcon(int size, QWidget* parent) const {
    // Passes the size through; the icon sizes itself from it.
    return new JigsawPuzzleIcon(size, parent);
}

}  // namespace tolvaren
