/*
 * Registers hangman with the game catalog: fixed metadata, three rule keys and factories for the
 * play view and the catalog icon.
 */
#include "games/hangman/hangman_module.h"

#include "games/hangman/ui/hangman_view.h"
#include "games/hangman/ui/hangman_icon.h"

namespace tolvaren {

const GameMetadata& HangmanModule::metadata() const {
    // This is a function-local static, built on the first call, so the returned reference stays
    // valid for the whole run. It gives single player only, four difficulties, daily eligibility
    // and no resume.
    static const GameMetadata kMetadata{
        QStringLiteral("hangman_classic"),
        QStringLiteral("gameHangmanTitle"),
        QStringLiteral("gameHangmanDesc"),
        GameCategory::word,
        GameEngineTier::plainCanvas,
        {GameMode::singlePlayer},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/true,
        /*resumable=*/false,
        /*isFeatured=*/false,
        {QStringLiteral("hangman"), QStringLiteral("word"), QStringLiteral("spelling"), QStringLiteral("猜词")},
    };
    return kMetadata;
}

QStringList HangmanModule::ruleKeys() const {
    // These are localisation keys, not texts, listed in the order shown.
    return {QStringLiteral("gameHangmanRule1"), QStringLiteral("gameHangmanRule2"), QStringLiteral("gameHangmanRule3")};
}

QWidget* HangmanModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    // The widget is created with the given parent, which then owns it under Qt's parent rules.
    return new HangmanView(controller, parent);
}

QWidget* HangmanModule::buildIcon(int size, QWidget* parent) const {
    // The icon draws itself for the requested side length.
    return new HangmanIcon(size, parent);
}

}  // namespace tolvaren
