/*
 * Registers the screw puzzle with the game catalog. It provides fixed metadata (id, text keys,
 * category, the four difficulties and search tags), three rule text keys, and factories for the
 * playable view and the catalog icon.
 */
#include "games/screw_puzzle/screw_puzzle_module.h"

#include "games/screw_puzzle/ui/screw_puzzle_icon.h"
#include "games/screw_puzzle/ui/screw_puzzle_view.h"

namespace tolvaren {

const GameMetadata& ScrewPuzzleModule::metadata() const {
    // Built once, on the first call, and then shared by every caller.
    static const GameMetadata kMetadata{
        QStringLiteral("screw_puzzle"),
        QStringLiteral("gameScrewPuzzleTitle"),
        QStringLiteral("gameScrewPuzzleDesc"),
        GameCategory::casual,
        GameEngineTier::plainCanvas,
        {GameMode::singlePlayer},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/true,
        /*resumable=*/false,
        /*isFeatured=*/true,
        {QStringLiteral("screw"), QStringLiteral("bolts"), QStringLiteral("plates"), QStringLiteral("puzzle"),
         QStringLiteral("logic")},
    };
    return kMetadata;
}

QStringList ScrewPuzzleModule::ruleKeys() const {
    return {QStringLiteral("gameScrewPuzzleRule1"), QStringLiteral("gameScrewPuzzleRule2"), QStringLiteral("gameScrewPuzzleRule3")};
}

// The controller is passed on to the view, and the new widget is parented to parent.
QWidget* ScrewPuzzleModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    return new ScrewPuzzleView(controller, parent);
}

QWidget* ScrewPuzzleModule::buildIcon(int size, QWidget* parent) const {
    return new ScrewPuzzleIcon(size, parent);
}

}  // namespace tolvaren
