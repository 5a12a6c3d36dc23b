/*
 * Registers mahjong solitaire with the game catalog. It supplies a fixed metadata record, three
 * rule text keys, and factories that build the playing view on a session controller and the icon
 * at a requested size.
 */
#include "games/mahjong_solitaire/mahjong_solitaire_module.h"

#include "games/mahjong_solitaire/ui/mahjong_solitaire_icon.h"
#include "games/mahjong_solitaire/ui/mahjong_solitaire_view.h"

namespace tolvaren {

const GameMetadata& MahjongSolitaireModule::metadata() const {
    // A function-local static, built once on the first call and returned by reference, so every
    // caller shares the one record.
    static const GameMetadata kMetadata{
        QStringLiteral("mahjong_solitaire"),
        QStringLiteral("gameMahjongTitle"),
        QStringLiteral("gameMahjongDesc"),
        GameCategory::card,
        GameEngineTier::plainCanvas,
        {GameMode::singlePlayer},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/true,
        /*resumable=*/false,
        /*isFeatured=*/true,
        {QStringLiteral("mahjong"), QStringLiteral("solitaire"), QStringLiteral("tiles"), QStringLiteral("match"),
         QStringLiteral("classic")},
    };
    return kMetadata;
}

QStringList MahjongSolitaireModule::ruleKeys() const {
    return {QStringLiteral("gameMahjongRule1"), QStringLiteral("gameMahjongRule2"),
            QStringLiteral("gameMahjongRule3")};
}

// The view gets the given parent, which owns and deletes it under Qt's parent rules.
QWidget* MahjongSolitaireModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    return new MahjongSolitaireView(controller, parent);
}

QWidget* MahjongSolitaireModule::buildIcon(int size, QWidget* parent) const {
    return new MahjongSolitaireIcon(size, parent);
}

}  // namespace tolvaren
