/*
 * Registers checkers in the game catalog: one shared metadata record offering play against the
 * computer or two players on one device at four difficulties, three rule text keys, and factories
 * that build the playing view on a session controller and the catalog icon.
 */
#include "games/checkers/checkers_module.h"

#include "games/checkers/ui/checkers_icon.h"
#include "games/checkers/ui/checkers_view.h"

namespace tolvaren {

const GameMetadata& CheckersModule::metadata() const {
    static const GameMetadata kMetadata{
        QStringLiteral("checkers"),
        QStringLiteral("gameCheckersTitle"),
        QStringLiteral("gameCheckersDesc"),
        GameCategory::board,
        GameEngineTier::plainCanvas,
        {GameMode::vsAi, GameMode::localMultiplayer},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/false,
        /*resumable=*/false,
        /*isFeatured=*/false,
        {QStringLiteral("checkers"), QStringLiteral("draughts"), QStringLiteral("board"),
         QStringLiteral("strategy"), QStringLiteral("classic")},
    };
    return kMetadata;
}

QStringList CheckersModule::ruleKeys() const {
    return {QStringLiteral("gameCheckersRule1"), QStringLiteral("gameCheckersRule2"), QStringLiteral("gameCheckersRule3")};
}

QWidget* CheckersModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    return new CheckersView(controller, parent);
}

// The int argument is ignored, so every call builds the same icon.
QWidget* CheckersModule::buildIcon(int, QWidget* parent) const {
    return new CheckersIcon(parent);
}

}  // namespace tolvaren
