/*
 * Registers falling blocks in the catalog: its fixed metadata, three rule text keys, and factories
 * for the game view and its icon.
 */
#include "games/falling_blocks/falling_blocks_module.h"

#include "games/falling_blocks/ui/falling_blocks_icon.h"
#include "games/falling_blocks/ui/falling_blocks_view.h"

namespace tolvaren {

const GameMetadata& FallingBlocksModule::metadata() const {
    // Built once on first call; the unnamed fields follow the order of GameMetadata's members.
    static const GameMetadata kMetadata{
        QStringLiteral("falling_blocks"),
        QStringLiteral("gameFallingBlocksTitle"),
        QStringLiteral("gameFallingBlocksDesc"),
        GameCategory::arcade,
        GameEngineTier::gameLoop,
        {GameMode::singlePlayer},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/true,
        /*resumable=*/false,
        /*isFeatured=*/true,
        {QStringLiteral("blocks"), QStringLiteral("tetromino"), QStringLiteral("falling"), QStringLiteral("arcade"),
         QStringLiteral("classic")},
    };
    return kMetadata;
}

QStringList FallingBlocksModule::ruleKeys() const {
    return {QStringLiteral("gameFallingBlocksRule1"), QStringLiteral("gameFallingBlocksRule2"),
            QStringLiteral("gameFallingBlocksRule3")};
}

// Each call makes a new view for the given session controller and parent.
QWidget* FallingBlocksModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    return new FallingBlocksView(controller, parent);
}

QWidget* FallingBlocksModule::buildIcon(int size, QWidget* parent) const {
    return new FallingBlocksIcon(size, parent);
}

}  // namespace tolvaren
