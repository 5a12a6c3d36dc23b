/*
 * Describes xiangqi to the game catalogue. It provides metadata built once on the first call,
 * three rule text keys, and factories for the game view and the icon.
 */
#include "games/xiangqi/xiangqi_module.h"

#include "games/xiangqi/ui/xiangqi_icon.h"
#include "games/xiangqi/ui/xiangqi_view.h"

namespace tolvaren {

const GameMetadata& XiangqiModule::metadata() const {
    // Local multiplayer is listed although the view has only the game against the computer.
    static const GameMetadata kMetadata{
        QStringLiteral("xiangqi_chess"),
        QStringLiteral("gameXiangqiTitle"),
        QStringLiteral("gameXiangqiDesc"),
        GameCategory::board,
        GameEngineTier::plainCanvas,
        {GameMode::vsAi, GameMode::localMultiplayer},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/true,
        /*resumable=*/false,
        /*isFeatured=*/true,
        {QStringLiteral("xiangqi"), QStringLiteral("chinese chess"), QStringLiteral("中国象棋"),
         QStringLiteral("board"), QStringLiteral("strategy")},
    };
    return kMetadata;
}

QStringList XiangqiModule::ruleKeys() const {
    return {QStringLiteral("gameXiangqiRule1"), QStringLiteral("gameXiangqiRule2"),
            QStringLiteral("gameXiangqiRule3")};
}

QWidget* XiangqiModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    return new XiangqiView(controller, parent);
}

// The size argument is ignored, because the icon always has its fixed size.
QWidget* XiangqiModule::buildIcon(int, QWidget* parent) const {
    return new XiangqiIcon(parent);
}

}  // namespace tolvaren
