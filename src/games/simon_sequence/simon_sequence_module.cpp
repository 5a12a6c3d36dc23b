/*
 * Registers Simon with the game catalog: fixed metadata, three rule text keys, and factories that
 * build the game view and the catalog icon.
 */
#include "games/simon_sequence/simon_sequence_module.h"

#include "games/simon_sequence/ui/simon_view.h"
#include "games/simon_sequence/ui/simon_sequence_icon.h"

namespace tolvaren {

const GameMetadata& SimonSequenceModule::metadata() const {
    // The function-local static is built on the first call, and the same object is returned by
    // reference to every later caller.
    static const GameMetadata kMetadata{
        QStringLiteral("simon_sequence"),
        QStringLiteral("gameSimonTitle"),
        QStringLiteral("gameSimonDesc"),
        GameCategory::brain,
        GameEngineTier::plainCanvas,
        {GameMode::singlePlayer},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/true,
        /*resumable=*/false,
        /*isFeatured=*/true,
        {QStringLiteral("simon"), QStringLiteral("memory"), QStringLiteral("sequence"), QStringLiteral("西蒙记忆")},
    };
    return kMetadata;
}

QStringList SimonSequenceModule::ruleKeys() const {
    return {QStringLiteral("gameSimonRule1"), QStringLiteral("gameSimonRule2"), QStringLiteral("gameSimonRule3")};
}

// Each call builds a new view on the given session controller, with parent as its Qt parent.
QWidget* SimonSequenceModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    return new SimonView(controller, parent);
}

QWidget* SimonSequenceModule::buildIcon(int size, QWidget* parent) const {
    return new SimonSequenceIcon(size, parent);
}

}  // namespace tolvaren
