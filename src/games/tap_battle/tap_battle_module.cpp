/*
 * Describes tap battle to the catalog and builds its widgets. The description holds fixed
 * metadata, three rule keys and factories for the game view and the icon.
 */
#include "games/tap_battle/tap_battle_module.h"

#include "games/tap_battle/ui/tap_battle_icon.h"
#include "games/tap_battle/ui/tap_battle_view.h"

namespace tolvaren {

const GameMetadata& TapBattleModule::metadata() const {
    // Built once on first use and returned by reference. The game has two modes and four
    // difficulties, and is neither daily-eligible nor resumable.
    static const GameMetadata kMetadata{
        QStringLiteral("tap_battle"),
        QStringLiteral("gameTapBattleTitle"),
        QStringLiteral("gameTapBattleDesc"),
        GameCategory::sports,
        GameEngineTier::plainCanvas,
        {GameMode::vsAi, GameMode::localMultiplayer},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/false,
        /*resumable=*/false,
        /*isFeatured=*/false,
        {QStringLiteral("tap"), QStringLiteral("battle"), QStringLiteral("2player"), QStringLiteral("multitouch"),
         QStringLiteral("reflex")},
    };
    return kMetadata;
}

QStringList TapBattleModule::ruleKeys() const {
    return {QStringLiteral("gameTapBattleRule1"), QStringLiteral("gameTapBattleRule2"),
            QStringLiteral("gameTapBattleRule3")};
}

// Each call makes a new view, parented to parent.
QWidget* TapBattleModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    return new TapBattleView(controller, parent);
}

QWidget* TapBattleModule::buildIcon(int size, QWidget* parent) const {
    return new TapBattleIcon(size, parent);
}

}  // namespace tolvaren
