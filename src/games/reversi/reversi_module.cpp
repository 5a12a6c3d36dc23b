/*
 * Registers reversi in the game catalog. It supplies a metadata record with its id, localisation
 * keys, board category, both the computer and two-player modes, four difficulties and search tags.
 * It also supplies three rule keys and factories that build the game view and the catalog icon
 * under a given parent.
 */
#include "games/reversi/reversi_module.h"

#include "games/reversi/ui/reversi_icon.h"
#include "games/reversi/ui/reversi_view.h"

namespace tolvaren {

const GameMetadata& ReversiModule::metadata() const {
    // Built on the first call and kept for the program's life, so every caller gets the same
    // reference.
    static const GameMetadata kMetadata{
        QStringLiteral("reversi"),
        QStringLiteral("gameReversiTitle"),
        QStringLiteral("gameReversiDesc"),
        GameCategory::board,
        GameEngineTier::plainCanvas,
        {GameMode::vsAi, GameMode::localMultiplayer},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/false,
        /*resumable=*/false,
        /*isFeatured=*/false,
        {QStringLiteral("reversi"), QStringLiteral("othello"), QStringLiteral("discs"), QStringLiteral("board"),
         QStringLiteral("strategy")},
    };
    return kMetadata;
}

QStringList ReversiModule::ruleKeys() const {
    return {QStringLiteral("gameReversiRule1"), QStringLiteral("gameReversiRule2"), QStringLiteral("gameReversiRule3")};
}

QWidget* ReversiModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    return new ReversiView(controller, parent);
}

// The int argument is unused here; the icon always draws at its own fixed size.
QWidget* ReversiModule::buildIcon(int, QWidget* parent) const {
    return new ReversiIcon(parent);
}

}  // namespace tolvaren
