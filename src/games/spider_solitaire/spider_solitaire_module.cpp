/*
 * Registers spider solitaire with the game catalog. It supplies a fixed metadata record, three
 * rule text keys, and factories for the playing view and the catalog icon. The module holds no
 * state, so each build call returns a new widget.
 */
#include "games/spider_solitaire/spider_solitaire_module.h"

#include "games/spider_solitaire/ui/spider_solitaire_icon.h"
#include "games/spider_solitaire/ui/spider_solitaire_view.h"

namespace tolvaren {

const GameMetadata& SpiderSolitaireModule::metadata() const {
    // Built once on the first call and returned by reference on every later call. The record is
    // single player only, offers all four difficulties, is daily eligible, is neither resumable
    // nor featured, and ends with its search tags.
    static const GameMetadata kMetadata{
        QStringLiteral("spider_solitaire"),
        QStringLiteral("gameSpiderSolitaireTitle"),
        QStringLiteral("gameSpiderSolitaireDesc"),
        GameCategory::card,
        GameEngineTier::plainCanvas,
        {GameMode::singlePlayer},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/true,
        /*resumable=*/false,
        /*isFeatured=*/false,
        {QStringLiteral("spider"), QStringLiteral("solitaire"), QStringLiteral("cards"), QStringLiteral("classic")},
    };
    return kMetadata;
}

QStringList SpiderSolitaireModule::ruleKeys() const {
    // These are localization keys rather than display text, so renaming one needs a matching entry
    // in the translations.
    return {QStringLiteral("gameSpiderSolitaireRule1"), QStringLiteral("gameSpiderSolitaireRule2"),
            QStringLiteral("gameSpiderSolitaireRule3")};
}

QWidget* SpiderSolitaireModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    // The view takes the session controller; with a non-null parent, Qt deletes the view together
    // with that parent.
    return new SpiderSolitaireView(controller, parent);
}

QWidget* SpiderSolitaireModule::buildIcon(int size, QWidget* parent) const {
    return new SpiderSolitaireIcon(size, parent);
}

}  // namespace tolvaren
