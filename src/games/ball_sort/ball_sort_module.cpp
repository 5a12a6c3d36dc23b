/*
 * Registers ball sort with the game catalog through one static metadata record (casual, plain
 * canvas, single player, four difficulties, daily and resumable), three rule keys, and factories
 * for the game view and the catalog icon.
 */
#include "games/ball_sort/ball_sort_module.h"

#include "games/ball_sort/ui/ball_sort_icon.h"
#include "games/ball_sort/ui/ball_sort_view.h"

namespace tolvaren {

const GameMetadata& BallSortModule::metadata() const {
    // Built on the first call and returned by reference afterwards; the fields are positional, so
    // the three flags carry their names inline.
    static const GameMetadata kMetadata{
        QStringLiteral("ball_sort"),
        QStringLiteral("gameBallSortTitle"),
        QStringLiteral("gameBallSortDesc"),
        GameCategory::casual,
        GameEngineTier::plainCanvas,
        {GameMode::singlePlayer},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/true,
        /*resumable=*/true,
        /*isFeatured=*/false,
        {QStringLiteral("ball"), QStringLiteral("sort"), QStringLiteral("color"), QStringLiteral("tubes"),
         QStringLiteral("puzzle")},
    };
    return kMetadata;
}

QStringList BallSortModule::ruleKeys() const {
    return {QStringLiteral("gameBallSortRule1"), QStringLiteral("gameBallSortRule2"),
            QStringLiteral("gameBallSortRule3")};
}

// With a parent given, Qt's parent takes ownership of the new view; with none, the caller must
// delete it.
QWidget* BallSortModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    return new BallSortView(controller, parent);
}

QWidget* BallSortModule::buildIcon(int size, QWidget* parent) const {
    return new BallSortIcon(size, parent);
}

}  // namespace tolvaren
