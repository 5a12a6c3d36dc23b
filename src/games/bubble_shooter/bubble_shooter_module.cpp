/*
 * Registers bubble shooter with the game catalog. It returns one static metadata record and three
 * rule text keys, and builds new game and icon widgets on request.
 */
#include "games/bubble_shooter/bubble_shooter_module.h"

#include "games/bubble_shooter/ui/bubble_shooter_icon.h"
#include "games/bubble_shooter/ui/bubble_shooter_view.h"

namespace tolvaren {

const GameMetadata& BubbleShooterModule::metadata() const {
    // Built once on the first call; the game is marked daily eligible but not resumable.
    static const GameMetadata kMetadata{
        QStringLiteral("bubble_shooter"),
        QStringLiteral("gameBubbleShooterTitle"),
        QStringLiteral("gameBubbleShooterDesc"),
        GameCategory::casual,
        GameEngineTier::gameLoop,
        {GameMode::singlePlayer},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/true,
        /*resumable=*/false,
        /*isFeatured=*/true,
        {QStringLiteral("bubble"), QStringLiteral("shooter"), QStringLiteral("aim"), QStringLiteral("match"),
         QStringLiteral("arcade")},
    };
    return kMetadata;
}

QStringList BubbleShooterModule::ruleKeys() const {
    return {QStringLiteral("gameBubbleShooterRule1"), QStringLiteral("gameBubbleShooterRule2"),
            QStringLiteral("gameBubbleShooterRule3")};
}

QWidget* BubbleShooterModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    // When parent is set, Qt ownership deletes the new view along with the parent.
    return new BubbleShooterView(controller, parent);
}

QWidget* BubbleShooterModule::buildIcon(int size, QWidget* parent) const {
    return new BubbleShooterIcon(size, parent);
}

}  // namespace tolvaren
