/*
 * Registers Pong with the game catalog. It returns one fixed metadata record, three rule text
 * keys, and factories for the playing view and the catalog icon. The record offers only the vs-AI
 * mode, with four difficulties, and marks the game as not daily-eligible, not resumable and not
 * featured.
 */
#include "games/pong/pong_module.h"

#include "games/pong/ui/pong_view.h"
#include "shared/rendering/color_shading.h"

namespace tolvaren {

// A function-local static is built on the first call and then returned by reference, so every
// caller shares the same record.
const GameMetadata& PongModule::metadata() const {
    static const GameMetadata kMetadata{
        QStringLiteral("pong"),
        QStringLiteral("gamePongTitle"),
        QStringLiteral("gamePongDesc"),
        GameCategory::sports,
        GameEngineTier::gameLoop,
        {GameMode::vsAi},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/false,
        /*resumable=*/false,
        /*isFeatured=*/false,
        {QStringLiteral("pong"), QStringLiteral("tennis"), QStringLiteral("paddle"), QStringLiteral("retro"),
         QStringLiteral("sports")},
    };
    return kMetadata;
}

QStringList PongModule::ruleKeys() const {
    return {QStringLiteral("gamePongRule1"), QStringLiteral("gamePongRule2"), QStringLiteral("gamePongRule3")};
}

// The controller goes to the view, and Qt parenting makes the parent widget its owner.
QWidget* PongModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    return new PongView(controller, parent);
}

QWidget* PongModule::buildIcon(int size, QWidget* parent) const {
    return new PongIcon(size, parent);
}

// The brace list fills GlyphTileIcon's style in declaration order, so reordering these values
// would assign them to the wrong style fields.
PongIcon::PongIcon(int size, QWidget* parent)
    : GlyphTileIcon(size,
                    {ColorShading::argb(0xFF0F172A), ColorShading::argb(0xFF334155), {0, 0}, {1, 1},
                     QStringLiteral("sports_tennis_rounded"), ColorShading::argb(0xFF38BDF8), 24.64 / 44},
                    parent) {}

}  // namespace tolvaren
