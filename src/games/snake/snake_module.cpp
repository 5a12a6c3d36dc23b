/*
 * Registers snake with the game catalog. metadata() builds one static descriptor on its first call
 * and returns that same object afterwards. ruleKeys() names three rule text keys. The two builders
 * return a new SnakeView tied to the session controller and a SnakeIcon of the requested size,
 * each parented to the given widget.
 */
#include "games/snake/snake_module.h"

#include "games/snake/ui/snake_icon.h"
#include "games/snake/ui/snake_view.h"

namespace tolvaren {

const GameMetadata& SnakeModule::metadata() const {
    // A function-local static, so the returned reference stays valid for the rest of the program.
    static const GameMetadata kMetadata{
        QStringLiteral("snake"),
        QStringLiteral("gameSnakeTitle"),
        QStringLiteral("gameSnakeDesc"),
        GameCategory::arcade,
        GameEngineTier::gameLoop,
        {GameMode::singlePlayer},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/true,
        /*resumable=*/false,
        /*isFeatured=*/true,
        {QStringLiteral("snake"), QStringLiteral("arcade"), QStringLiteral("retro"), QStringLiteral("classic")},
    };
    return kMetadata;
}

QStringList SnakeModule::ruleKeys() const {
    return {QStringLiteral("gameSnakeRule1"), QStringLiteral("gameSnakeRule2"), QStringLiteral("gameSnakeRule3")};
}

QWidget* SnakeModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    return new SnakeView(controller, parent);
}

QWidget* SnakeModule::buildIcon(int size, QWidget* parent) const {
    return new SnakeIcon(size, parent);
}

}  // namespace tolvaren
