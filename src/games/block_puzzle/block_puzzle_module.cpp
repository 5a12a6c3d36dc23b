/*
 * Registers block puzzle with the game registry: fixed metadata for a single-player casual game at
 * four difficulties that is daily-eligible, resumable and featured, three rule text keys, and
 * factories for the play view and the icon.
 */
#include "games/block_puzzle/block_puzzle_module.h"

#include "games/block_puzzle/ui/block_puzzle_icon.h"
#include "games/block_puzzle/ui/block_puzzle_view.h"

namespace tolvaren {

const GameMetadata& BlockPuzzleModule::metadata() const {
    // The metadata is built once on the first call and returned by reference, so every caller sees
    // the same object.
    static const GameMetadata kMetadata{
        QStringLiteral("block_puzzle"),
        QStringLiteral("gameBlockPuzzleTitle"),
        QStringLiteral("gameBlockPuzzleDesc"),
        GameCategory::casual,
        GameEngineTier::plainCanvas,
        {GameMode::singlePlayer},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/true,
        /*resumable=*/true,
        /*isFeatured=*/true,
        {QStringLiteral("block"), QStringLiteral("puzzle"), QStringLiteral("grid"), QStringLiteral("lines"),
         QStringLiteral("casual")},
    };
    return kMetadata;
}

QStringList BlockPuzzleModule::ruleKeys() const {
    return {QStringLiteral("gameBlockPuzzleRule1"), QStringLiteral("gameBlockPuzzleRule2"),
            QStringLiteral("gameBlockPuzzleRule3")};
}

QWidget* BlockPuzzleModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    // The view gets the session controller and is parented to `parent`, so Qt deletes it along
    // with the parent.
    return new BlockPuzzleView(controller, parent);
}

QWidget* BlockPuzzleModule::buildIcon(int size, QWidget* parent) const {
    return new BlockPuzzleIcon(size, parent);
}

}  // namespace tolvaren
