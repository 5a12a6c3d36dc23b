/*
 * Supplies the GameModule overrides for whack-a-mole: fixed catalog metadata, three localization
 * keys for its rules, a WhackAMoleView bound to the session controller as the game widget and a
 * WhackAMoleIcon as its tile.
 */
#include "games/whack_a_mole/whack_a_mole_module.h"

#include "games/whack_a_mole/ui/whack_a_mole_icon.h"
#include "games/whack_a_mole/ui/whack_a_mole_view.h"

namespace tolvaren {

const GameMetadata& WhackAMoleModule::metadata() const {
    // A function-local static built on the first call, so every call returns a reference to the
    // same object.
    static const GameMetadata kMetadata{
        QStringLiteral("whack_a_mole"),
        QStringLiteral("gameWhackAMoleTitle"),
        QStringLiteral("gameWhackAMoleDesc"),
        GameCategory::arcade,
        GameEngineTier::plainCanvas,
        {GameMode::singlePlayer},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/true,
        /*resumable=*/false,
        /*isFeatured=*/false,
        {QStringLiteral("whack"), QStringLiteral("mole"), QStringLiteral("tap"), QStringLiteral("reflex"),
         QStringLiteral("arcade")},
    };
    return kMetadata;
}

QStringList WhackAMoleModule::ruleKeys() const {
    return {QStringLiteral("gameWhackAMoleRule1"), QStringLiteral("gameWhackAMoleRule2"),
            QStringLiteral("gameWhackAMoleRule3")};
}

QWidget* WhackAMoleModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    // No ticker is passed, so the view gets a null FrameTicker.
    return new WhackAMoleView(controller, parent);
}

QWidget* WhackAMoleModule::buildIcon(int size, QWidget* parent) const {
    return new WhackAMoleIcon(size, parent);
}

}  // namespace tolvaren
