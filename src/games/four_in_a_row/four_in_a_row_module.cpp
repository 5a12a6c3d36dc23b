/*
 * Registers four in a row with the catalog. The metadata is for a board game offering play against
 * the computer or two local players at all four difficulties. The module also provides three rule
 * text keys, a factory for the playing view and the icon widget. The metadata is a function-local
 * static built on first use.
 */
#include "games/four_in_a_row/four_in_a_row_module.h"

#include "games/four_in_a_row/ui/four_in_a_row_icon.h"
#include "games/four_in_a_row/ui/four_in_a_row_view.h"

namespace tolvaren {

const GameMetadata& FourInARowModule::metadata() const {
    static const GameMetadata kMetadata{
        QStringLiteral("four_in_a_row"),
        QStringLiteral("gameFourInARowTitle"),
        QStringLiteral("gameFourInARowDesc"),
        GameCategory::board,
        GameEngineTier::plainCanvas,
        {GameMode::vsAi, GameMode::localMultiplayer},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/false,
        /*resumable=*/false,
        /*isFeatured=*/false,
        {QStringLiteral("connect4"), QStringLiteral("four"), QStringLiteral("discs"), QStringLiteral("board"),
         QStringLiteral("classic")},
    };
    return kMetadata;
}

QStringList FourInARowModule::ruleKeys() const {
    return {QStringLiteral("gameFourInARowRule1"), QStringLiteral("gameFourInARowRule2"), QStringLiteral("gameFourInARowRule3")};
}

QWidget* FourInARowModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    return new FourInARowView(controller, parent);
}

// The requested size is ignored; FourInARowIcon fixes its own 44 × 44 size.
QWidget* FourInARowModule::buildIcon(int, QWidget* parent) const {
    return new FourInARowIcon(parent);
}

}  // namespace tolvaren
