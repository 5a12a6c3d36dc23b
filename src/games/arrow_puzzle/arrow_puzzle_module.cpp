/*
 * Registers the arrow puzzle with the game catalog: its metadata, its rule text keys, and
 * factories for the playing view and the catalog icon.
 */
#include "games/arrow_puzzle/arrow_puzzle_module.h"

#include "games/arrow_puzzle/ui/arrow_puzzle_icon.h"
#include "games/arrow_puzzle/ui/arrow_puzzle_view.h"

namespace tolvaren {

const GameMetadata& ArrowPuzzleModule::metadata() const {
    // Built once on the first call and shared by every later call. The title, description and rule
    // strings are localization keys, not display text.
    static const GameMetadata kMetadata{
        QStringLiteral("arrow_puzzle"),
        QStringLiteral("gameArrowPuzzleTitle"),
        QStringLiteral("gameArrowPuzzleDesc"),
        GameCategory::casual,
        GameEngineTier::plainCanvas,
        {GameMode::singlePlayer},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/true,
        /*resumable=*/true,
        /*isFeatured=*/true,
        {QStringLiteral("arrow"), QStringLiteral("puzzle"), QStringLiteral("logic"), QStringLiteral("tap"),
         QStringLiteral("clear")},
    };
    return kMetadata;
}

QStringList ArrowPuzzleModule::ruleKeys() const {
    return {QStringLiteral("gameArrowPuzzleRule1"), QStringLiteral("gameArrowPuzzleRule2"),
            QStringLiteral("gameArrowPuzzleRule3")};
}

// Each call makes a new view, which the session controller drives; ownership follows the Qt
// parent.
QWidget* ArrowPuzzleModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    return new ArrowPuzzleView(controller, parent);
}

QWidget* ArrowPuzzleModule::buildIcon(int size, QWidget* parent) const {
    return new ArrowPuzzleIcon(size, parent);
}

}  // namespace tolvaren
