/*
 * Registers sokoban with the game catalog. metadata() builds one static descriptor on its first
 * call and returns it afterwards. ruleKeys() names three rule text keys. The builders return a new
 * SokobanView tied to the session controller and a SokobanIcon of the requested size, each
 * parented to the given widget.
 */
#include "games/sokoban/sokoban_module.h"

#include "games/sokoban/ui/sokoban_icon.h"
#include "games/sokoban/ui/sokoban_view.h"

namespace tolvaren {

const GameMetadata& SokobanModule::metadata() const {
    // A function-local static, so the returned reference stays valid for the rest of the program.
    static const GameMetadata kMetadata{
        QStringLiteral("sokoban"),
        QStringLiteral("gameSokobanTitle"),
        QStringLiteral("gameSokobanDesc"),
        GameCategory::puzzle,
        GameEngineTier::plainCanvas,
        {GameMode::singlePlayer},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/false,
        /*resumable=*/false,
        /*isFeatured=*/false,
        {QStringLiteral("sokoban"), QStringLiteral("boxes"), QStringLiteral("warehouse"), QStringLiteral("logic"),
         QStringLiteral("classic")},
    };
    return kMetadata;
}

QStringList SokobanModule::ruleKeys() const {
    return {QStringLiteral("gameSokobanRule1"), QStringLiteral("gameSokobanRule2"), QStringLiteral("gameSokobanRule3")};
}

QWidget* SokobanModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    return new SokobanView(controller, parent);
}

QWidget* SokobanModule::buildIcon(int size, QWidget* parent) const {
    return new SokobanIcon(size, parent);
}

}  // namespace tolvaren
