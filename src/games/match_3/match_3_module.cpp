/*
 * Registers the match-3 game with the registry. It gives a metadata object built once on the first
 * call and then shared by reference, three rule text keys, a Match3View bound to the session
 * controller, and a Match3Icon at the requested size.
 */
#include "games/match_3/match_3_module.h"

#include "games/match_3/ui/match_3_icon.h"
#include "games/match_3/ui/match_3_view.h"

namespace tolvaren {

const GameMetadata& Match3Module::metadata() const {
    // Offers a single-player mode with four difficulties. It is featured and eligible for the
    // daily challenge, but not resumable.
    static const GameMetadata kMetadata{
        QStringLiteral("match_3"),
        QStringLiteral("gameMatch3Title"),
        QStringLiteral("gameMatch3Desc"),
        GameCategory::casual,
        GameEngineTier::plainCanvas,
        {GameMode::singlePlayer},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/true,
        /*resumable=*/false,
        /*isFeatured=*/true,
        {QStringLiteral("match3"), QStringLiteral("gems"), QStringLiteral("swap"), QStringLiteral("cascade"),
         QStringLiteral("casual")},
    };
    return kMetadata;
}

QStringList Match3Module::ruleKeys() const {
    return {QStringLiteral("gameMatch3Rule1"), QStringLiteral("gameMatch3Rule2"), QStringLiteral("gameMatch3Rule3")};
}

QWidget* Match3Module::buildGame(QWidget* parent, GameSessionController* controller) const {
    return new Match3View(controller, parent);
}

QWidget* Match3Module::buildIcon(int size, QWidget* parent) const {
    return new Match3Icon(size, parent);
}

}  // namespace tolvaren
