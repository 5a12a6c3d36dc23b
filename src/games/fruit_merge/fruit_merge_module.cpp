/*
 * Registers fruit merge with the game catalog: one static metadata record, three rule text keys,
 * and factories that build the playing view and its catalog icon.
 */
#include "games/fruit_merge/fruit_merge_module.h"

#include "games/fruit_merge/ui/fruit_merge_icon.h"
#include "games/fruit_merge/ui/fruit_merge_view.h"

namespace tolvaren {

const GameMetadata& FruitMergeModule::metadata() const {
    // Built on the first call and then returned by reference for the rest of the program; the
    // three named flags make the game daily-eligible, not resumable and featured.
    static const GameMetadata kMetadata{
        QStringLiteral("fruit_merge"),
        QStringLiteral("gameFruitMergeTitle"),
        QStringLiteral("gameFruitMergeDesc"),
        GameCategory::casual,
        GameEngineTier::physicsLoop,
        {GameMode::singlePlayer},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/true,
        /*resumable=*/false,
        /*isFeatured=*/true,
        {QStringLiteral("fruit"), QStringLiteral("merge"), QStringLiteral("suika"), QStringLiteral("physics"),
         QStringLiteral("drop")},
    };
    return kMetadata;
}

QStringList FruitMergeModule::ruleKeys() const {
    return {QStringLiteral("gameFruitMergeRule1"), QStringLiteral("gameFruitMergeRule2"),
            QStringLiteral("gameFruitMergeRule3")};
}

// Each call makes a new widget handed to parent, so ownership follows Qt's parent rules, and the
// caller owns it when parent is null.
QWidget* FruitMergeModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    return new FruitMergeView(controller, parent);
}

QWidget* FruitMergeModule::buildIcon(int size, QWidget* parent) const {
    return new FruitMergeIcon(size, parent);
}

}  // namespace tolvaren
