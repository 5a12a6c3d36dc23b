/*
 * Registers gomoku with the game registry. It provides static metadata for a featured board game
 * against the computer or for two local players, with four difficulties, that is neither
 * daily-eligible nor resumable. It also provides three rule text keys and factories for the game
 * view and the icon.
 */
#include "games/gomoku/gomoku_module.h"

#include "games/gomoku/ui/gomoku_icon.h"
#include "games/gomoku/ui/gomoku_view.h"

namespace tolvaren {

const GameMetadata& GomokuModule::metadata() const {
    // A function-local static, built once on first use; every caller gets a reference to the same
    // object.
    static const GameMetadata kMetadata{
        QStringLiteral("gomoku"),
        QStringLiteral("gameGomokuTitle"),
        QStringLiteral("gameGomokuDesc"),
        GameCategory::board,
        GameEngineTier::plainCanvas,
        {GameMode::vsAi, GameMode::localMultiplayer},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/false,
        /*resumable=*/false,
        /*isFeatured=*/true,
        {QStringLiteral("gomoku"), QStringLiteral("five in a row"), QStringLiteral("board"),
         QStringLiteral("strategy"), QStringLiteral("ai")},
    };
    return kMetadata;
}

QStringList GomokuModule::ruleKeys() const {
    return {QStringLiteral("gameGomokuRule1"), QStringLiteral("gameGomokuRule2"), QStringLiteral("gameGomokuRule3")};
}

QWidget* GomokuModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    return new GomokuView(controller, parent);
}

// The requested size is ignored, since the icon widget sets its own fixed size.
QWidget* GomokuModule::buildIcon(int, QWidget* parent) const {
    return new GomokuIcon(parent);
}

}  // namespace tolvaren
