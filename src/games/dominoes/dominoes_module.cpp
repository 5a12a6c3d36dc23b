/*
 * Supplies dominoes' GameModule entries: fixed metadata (against the computer only, four
 * difficulties, daily eligible, not resumable), three rule text keys, the view built for a session
 * and its icon widget. The metadata is a function-local static, built on the first call and
 * returned by reference after that.
 */
#include "games/dominoes/dominoes_module.h"

#include "games/dominoes/ui/dominoes_icon.h"
#include "games/dominoes/ui/dominoes_view.h"

namespace tolvaren {

const GameMetadata& DominoesModule::metadata() const {
    static const GameMetadata kMetadata{
        QStringLiteral("dominoes"),
        QStringLiteral("gameDominoesTitle"),
        QStringLiteral("gameDominoesDesc"),
        GameCategory::board,
        GameEngineTier::plainCanvas,
        {GameMode::vsAi},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/true,
        /*resumable=*/false,
        /*isFeatured=*/false,
        {QStringLiteral("dominoes"), QStringLiteral("tiles"), QStringLiteral("pips"), QStringLiteral("board"),
         QStringLiteral("classic")},
    };
    return kMetadata;
}

QStringList DominoesModule::ruleKeys() const {
    return {QStringLiteral("gameDominoesRule1"), QStringLiteral("gameDominoesRule2"), QStringLiteral("gameDominoesRule3")};
}

QWidget* DominoesModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    return new DominoesView(controller, parent);
}

// The requested size is unused here; DominoesIcon receives only the parent.
QWidget* DominoesModule::buildIcon(int, QWidget* parent) const {
    return new DominoesIcon(parent);
}

}  // namespace tolvaren
