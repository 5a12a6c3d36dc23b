/*
 * Registers tic-tac-toe with the game catalog: fixed metadata naming the vs-AI and local
 * two-player modes, four difficulties and search words, three rule text keys, and builders for the
 * play view and the catalog icon.
 */
#include "games/tic_tac_toe/tic_tac_toe_module.h"

#include "games/tic_tac_toe/ui/tic_tac_toe_icon.h"
#include "games/tic_tac_toe/ui/tic_tac_toe_view.h"

namespace tolvaren {

// A function-local static, built on the first call and returned by reference to every later
// caller.
const GameMetadata& TicTacToeModule::metadata() const {
    static const GameMetadata kMetadata{
        QStringLiteral("tic_tac_toe"),
        QStringLiteral("gameTicTacToeTitle"),
        QStringLiteral("gameTicTacToeDesc"),
        GameCategory::board,
        GameEngineTier::plainCanvas,
        {GameMode::vsAi, GameMode::localMultiplayer},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/false,
        /*resumable=*/false,
        /*isFeatured=*/false,
        {QStringLiteral("tic tac toe"), QStringLiteral("xo"), QStringLiteral("minimax"),
         QStringLiteral("board"), QStringLiteral("classic")},
    };
    return kMetadata;
}

QStringList TicTacToeModule::ruleKeys() const {
    return {QStringLiteral("gameTicTacToeRule1"), QStringLiteral("gameTicTacToeRule2"), QStringLiteral("gameTicTacToeRule3")};
}

QWidget* TicTacToeModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    return new TicTacToeView(controller, parent);
}

// The integer argument is ignored; the icon always has the same fixed size.
QWidget* TicTacToeModule::buildIcon(int, QWidget* parent) const {
    return new TicTacToeIcon(parent);
}

}  // namespace tolvaren
