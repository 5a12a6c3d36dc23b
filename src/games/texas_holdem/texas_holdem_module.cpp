/*
 * Registers Texas hold'em with the game catalog: fixed metadata, three rule keys, and factories
 * for the play view and the catalog icon.
 */
#include "games/texas_holdem/texas_holdem_module.h"

#include "games/texas_holdem/ui/texas_holdem_icon.h"
#include "games/texas_holdem/ui/texas_holdem_view.h"

namespace tolvaren {

const GameMetadata& TexasHoldemModule::metadata() const {
    // Built once, on the first call; every call returns the same instance.
    static const GameMetadata kMetadata{
        QStringLiteral("texas_holdem_offline"),
        QStringLiteral("gameTexasHoldemTitle"),
        QStringLiteral("gameTexasHoldemDesc"),
        GameCategory::card,
        GameEngineTier::plainCanvas,
        {GameMode::vsAi},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/true,
        /*resumable=*/false,
        /*isFeatured=*/true,
        {QStringLiteral("texas holdem"), QStringLiteral("poker"), QStringLiteral("德州扑克"), QStringLiteral("cards")},
    };
    return kMetadata;
}

QStringList TexasHoldemModule::ruleKeys() const {
    return {QStringLiteral("gameTexasHoldemRule1"), QStringLiteral("gameTexasHoldemRule2"),
            QStringLiteral("gameTexasHoldemRule3")};
}

// The view is created as a Qt child of the parent, which owns it, and gets the session controller
// for its seed, level and result reporting.
QWidget* TexasHoldemModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    return new TexasHoldemView(controller, parent);
}

// The integer argument is unused; the icon has one fixed size.
QWidget* TexasHoldemModule::buildIcon(int, QWidget* parent) const {
    return new TexasHoldemIcon(parent);
}

}  // namespace tolvaren
