/*
 * Registers chess in the game catalog as a featured board game: one shared metadata record
 * offering play against the computer or two players on one device at four difficulties, three rule
 * text keys, and factories for the playing view and the catalog icon.
 */
#include "games/chess/chess_module.h"

#include "games/chess/ui/chess_icon.h"
#include "games/chess/ui/chess_view.h"

namespace tolvaren {

const GameMetadata& ChessModule::metadata() const {
    static const GameMetadata kMetadata{
        QStringLiteral("chess"),
        QStringLiteral("gameChessTitle"),
        QStringLiteral("gameChessDesc"),
        GameCategory::board,
        GameEngineTier::plainCanvas,
        {GameMode::vsAi, GameMode::localMultiplayer},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/false,
        /*resumable=*/false,
        /*isFeatured=*/true,
        {QStringLiteral("chess"), QStringLiteral("strategy"), QStringLiteral("board"), QStringLiteral("ai"),
         QStringLiteral("classic")},
    };
    return kMetadata;
}

QStringList ChessModule::ruleKeys() const {
    return {QStringLiteral("gameChessRule1"), QStringLiteral("gameChessRule2"), QStringLiteral("gameChessRule3")};
}

QWidget* ChessModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    return new ChessView(controller, parent);
}

// The int argument is ignored, so every call builds the same icon.
QWidget* ChessModule::buildIcon(int, QWidget* parent) const {
    return new ChessIcon(parent);
}

}  // namespace tolvaren
