/*
 * Registers the sliding puzzle with the game catalog: a metadata record built once and shared, the
 * localization keys of its three rules, and factories that create the playing view and the catalog
 * icon as new widgets under the given parent.
 */
#include "games/sliding_puzzle/sliding_puzzle_module.h"

#include "games/sliding_puzzle/ui/sliding_puzzle_icon.h"
#include "games/sliding_puzzle/ui/sliding_puzzle_view.h"

namespace tolvaren {

const GameMetadata& SlidingPuzzleModule::metadata() const {
    // A function-local static, built on the first call; every later call returns a reference to
    // the same record, valid for the rest of the program.
    static const GameMetadata kMetadata{
        QStringLiteral("sliding_puzzle"),
        QStringLiteral("gameSlidingPuzzleTitle"),
        QStringLiteral("gameSlidingPuzzleDesc"),
        GameCategory::puzzle,
        GameEngineTier::plainCanvas,
        {GameMode::singlePlayer},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/true,
        /*resumable=*/true,
        /*isFeatured=*/false,
        {QStringLiteral("sliding"), QStringLiteral("15puzzle"), QStringLiteral("numbers"), QStringLiteral("grid"),
         QStringLiteral("classic")},
    };
    return kMetadata;
}

QStringList SlidingPuzzleModule::ruleKeys() const {
    return {QStringLiteral("gameSlidingPuzzleRule1"), QStringLiteral("gameSlidingPuzzleRule2"),
            QStringLiteral("gameSlidingPuzzleRule3")};
}

// The view passes `parent` on to QWidget, so the widget is deleted along with that parent.
QWidget* SlidingPuzzleModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    return new SlidingPuzzleView(controller, parent);
}

QWidget* SlidingPuzzleModule::buildIcon(int size, QWidget* parent) const {
    return new SlidingPuzzleIcon(size, parent);
}

}  // namespace tolvaren
