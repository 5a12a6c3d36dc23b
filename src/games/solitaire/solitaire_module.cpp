/*
 * Registers Klondike with the game catalog: fixed metadata, three rule text keys, and factories
 * that build the game view and the catalog icon.
 */
#include "games/solitaire/solitaire_module.h"

#include "games/solitaire/ui/solitaire_icon.h"
#include "games/solitaire/ui/solitaire_view.h"

namespace tolvaren {

const GameMetadata& SolitaireModule::metadata() const {
    // Built once on the first call and returned by reference after that; the four difficulties
    // listed are the ones cardsPerDraw splits into one-card and three-card draws.
    static const GameMetadata kMetadata{
        QStringLiteral("solitaire"),
        QStringLiteral("gameSolitaireTitle"),
        QStringLiteral("gameSolitaireDesc"),
        GameCategory::card,
        GameEngineTier::plainCanvas,
        {GameMode::singlePlayer},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/true,
        /*resumable=*/false,
        /*isFeatured=*/true,
        {QStringLiteral("solitaire"), QStringLiteral("klondike"), QStringLiteral("cards"), QStringLiteral("classic")},
    };
    return kMetadata;
}

QStringList SolitaireModule::ruleKeys() const {
    return {QStringLiteral("gameSolitaireRule1"), QStringLiteral("gameSolitaireRule2"),
            QStringLiteral("gameSolitaireRule3")};
}

QWidget* SolitaireModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    // The view is given the parent, so Qt's parent deletes it.
    return new SolitaireView(controller, parent);
}

// The size is ignored: SolitaireIcon is always kSize square.
QWidget* SolitaireModule::buildIcon(int, QWidget* parent) const {
    return new SolitaireIcon(parent);
}

}  // namespace tolvaren
