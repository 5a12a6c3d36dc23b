#pragma once

#include "core/registry/game_enums.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tolvaren {

// Immutable description of one game. Only the id, the two text keys, the
// category, the daily flag and the tags are read by the application; the
// rest is catalog data.
struct GameMetadata {
    QString id;              // snake_case, unique across the registry
    QString titleKey;        // text key of the title
    QString descriptionKey;  // text key of the description
    GameCategory category = GameCategory::casual;
    GameEngineTier engineTier = GameEngineTier::plainCanvas;
    QList<GameMode> supportedModes{GameMode::singlePlayer};
    QList<GameDifficulty> supportedDifficulties{GameDifficulty::easy, GameDifficulty::normal,
                                                GameDifficulty::hard, GameDifficulty::expert};
    bool dailyEligible = false;  // the game may be the daily challenge
    bool resumable = false;      // the game saves and restores a running game
    bool isFeatured = false;
    QStringList tags;  // search words
};

}  // namespace tolvaren
