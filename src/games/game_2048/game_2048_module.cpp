/*
 * Registers 2048 with the game registry: a metadata record, three rule keys, and factories that
 * build the playable view and the icon under a given parent.
 */
#include "games/game_2048/game_2048_module.h"

#include "games/game_2048/ui/game_2048_icon.h"
#include "games/game_2048/ui/game_2048_view.h"

namespace tolvaren {

const GameMetadata& Game2048Module::metadata() const {
    // Built once on the first call; callers get a reference to this function-local static, valid
    // for the rest of the program.
    static const GameMetadata kMetadata{
        QStringLiteral("game_2048"),
        QStringLiteral("game2048Title"),
        QStringLiteral("game2048Desc"),
        GameCategory::puzzle,
        GameEngineTier::plainCanvas,
        {GameMode::singlePlayer},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/true,
        /*resumable=*/true,
        /*isFeatured=*/true,
        {QStringLiteral("2048"), QStringLiteral("numbers"), QStringLiteral("merge"), QStringLiteral("grid"),
         QStringLiteral("classic")},
    };
    return kMetadata;
}

QStringList Game2048Module::ruleKeys() const {
    return {QStringLiteral("game2048Rule1"), QStringLiteral("game2048Rule2"), QStringLiteral("game2048Rule3")};
}

QWidget* Game2048Module::buildGame(QWidget* parent, GameSessionController* controller) const {
    // The widget is created under parent, which as its QWidget parent deletes it along with
    // itself.
    return new Game2048View(controller, parent);
}

QWidget* Game2048Module::buildIcon(int size, QWidget* parent) const {
    return new Game2048Icon(size, parent);
}

}  // namespace tolvaren
