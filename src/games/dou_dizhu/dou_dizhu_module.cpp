/*
 * Registers Dou Dizhu with the game catalog by supplying its metadata, its rule text keys, and
 * factories for the game view and its icon.
 */
#include "games/dou_dizhu/dou_dizhu_module.h"

#include "games/dou_dizhu/ui/dou_dizhu_icon.h"
#include "games/dou_dizhu/ui/dou_dizhu_view.h"

namespace tolvaren {

const GameMetadata& DouDizhuModule::metadata() const {
    // The metadata is a function-local static built on first use and returned by reference on
    // every later call.
    static const GameMetadata kMetadata{
        QStringLiteral("dou_dizhu"),
        QStringLiteral("gameDouDizhuTitle"),
        QStringLiteral("gameDouDizhuDesc"),
        GameCategory::card,
        GameEngineTier::plainCanvas,
        {GameMode::vsAi},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/true,
        /*resumable=*/false,
        /*isFeatured=*/true,
        {QStringLiteral("dou dizhu"), QStringLiteral("斗地主"), QStringLiteral("card"), QStringLiteral("landlord"),
         QStringLiteral("classic")},
    };
    return kMetadata;
}

QStringList DouDizhuModule::ruleKeys() const {
    return {QStringLiteral("gameDouDizhuRule1"), QStringLiteral("gameDouDizhuRule2"),
            QStringLiteral("gameDouDizhuRule3")};
}

QWidget* DouDizhuModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    return new DouDizhuView(controller, parent);
}

// The int argument is ignored, so the same icon is built for every value.
QWidget* DouDizhuModule::buildIcon(int, QWidget* parent) const {
    return new DouDizhuIcon(parent);
}

}  // namespace tolvaren
