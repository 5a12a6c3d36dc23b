/*
 * Describes ludo to the game catalog: fixed metadata (board category, versus-AI only, four
 * difficulties, neither daily nor resumable), three rule text keys, and factories for the play
 * view and the icon.
 */
#include "games/ludo/ludo_module.h"

#include "games/ludo/ui/ludo_icon.h"
#include "games/ludo/ui/ludo_view.h"

namespace tolvaren {

const GameMetadata& LudoModule::metadata() const {
    // A function-local static is built once on first use, so the returned reference stays valid
    // for the program's lifetime.
    static const GameMetadata kMetadata{
        QStringLiteral("ludo"),
        QStringLiteral("gameLudoTitle"),
        QStringLiteral("gameLudoDesc"),
        GameCategory::board,
        GameEngineTier::plainCanvas,
        {GameMode::vsAi},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/false,
        /*resumable=*/false,
        /*isFeatured=*/false,
        {QStringLiteral("ludo"), QStringLiteral("dice"), QStringLiteral("race"), QStringLiteral("board"),
         QStringLiteral("classic")},
    };
    return kMetadata;
}

QStringList LudoModule::ruleKeys() const {
    return {QStringLiteral("gameLudoRule1"), QStringLiteral("gameLudoRule2"), QStringLiteral("gameLudoRule3")};
}

QWidget* LudoModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    return new LudoView(controller, parent);
}

// The requested size is ignored because LudoIcon is always 44 × 44.
QWidget* LudoModule::buildIcon(int, QWidget* parent) const {
    return new LudoIcon(parent);
}

}  // namespace tolvaren
