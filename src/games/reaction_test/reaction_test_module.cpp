/*
 * Registers the reaction test with the game catalog. It returns one static metadata record (single
 * player, four difficulties, plain-canvas tier, not daily-eligible, not resumable, not featured),
 * three rule text keys, and factories that create the test view and its icon.
 */
#include "games/reaction_test/reaction_test_module.h"

#include "games/reaction_test/ui/reaction_test_icon.h"
#include "games/reaction_test/ui/reaction_test_view.h"

namespace tolvaren {

const GameMetadata& ReactionTestModule::metadata() const {
    // Built once on first use and shared by reference afterwards.
    static const GameMetadata kMetadata{
        QStringLiteral("reaction_test"),
        QStringLiteral("gameReactionTestTitle"),
        QStringLiteral("gameReactionTestDesc"),
        GameCategory::sports,
        GameEngineTier::plainCanvas,
        {GameMode::singlePlayer},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/false,
        /*resumable=*/false,
        /*isFeatured=*/false,
        {QStringLiteral("reaction"), QStringLiteral("reflex"), QStringLiteral("speed"), QStringLiteral("ms"),
         QStringLiteral("test")},
    };
    return kMetadata;
}

QStringList ReactionTestModule::ruleKeys() const {
    return {QStringLiteral("gameReactionTestRule1"), QStringLiteral("gameReactionTestRule2"),
            QStringLiteral("gameReactionTestRule3")};
}

QWidget* ReactionTestModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    // The parent widget becomes the owner of the view it is given.
    return new ReactionTestView(controller, parent);
}

QWidget* ReactionTestModule::buildIcon(int size, QWidget* parent) const {
    return new ReactionTestIcon(size, parent);
}

}  // namespace tolvaren
