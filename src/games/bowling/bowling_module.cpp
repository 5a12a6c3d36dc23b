/*
 * Describes bowling to the game registry through fixed metadata, three rule text keys, and
 * factories that create the game view and the catalog icon under a parent the caller supplies.
 */
#include "games/bowling/bowling_module.h"

#include "games/bowling/ui/bowling_view.h"
#include "shared/rendering/color_shading.h"


namespace tolvaren {

const GameMetadata& BowlingModule::metadata() const {
    // Built once on the first call and returned by reference; the game is single-player across
    // four difficulties and is neither daily-eligible nor resumable.
    static const GameMetadata kMetadata{
        QStringLiteral("bowling"),
        QStringLiteral("gameBowlingTitle"),
        QStringLiteral("gameBowlingDesc"),
        GameCategory::sports,
        GameEngineTier::physicsLoop,
        {GameMode::singlePlayer},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/false,
        /*resumable=*/false,
        /*isFeatured=*/false,
        {QStringLiteral("bowling"), QStringLiteral("pins"), QStringLiteral("strike"), QStringLiteral("sports")},
    };
    return kMetadata;
}

QStringList BowlingModule::ruleKeys() const {
    return {QStringLiteral("gameBowlingRule1"), QStringLiteral("gameBowlingRule2"),
            QStringLiteral("gameBowlingRule3")};
}

QWidget* BowlingModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    return new BowlingView(controller, parent);
}

QWidget* BowlingModule::buildIcon(int size, QWidget* parent) const {
    return new BowlingIcon(size, parent);
}

// The glyph ratio 24.64 / 44 is written against the 44 px design side and comes to 0.56.
BowlingIcon::BowlingIcon(int size, QWidget* parent)
    : GlyphTileIcon(size,
                    {ColorShading::argb(0xFF4F46E5), ColorShading::argb(0xFF1E1B4B), {0, 0}, {1, 1},
                     QStringLiteral("sports_baseball_rounded"), Qt::white, 24.64 / 44},
                    parent) {}

}  // namespace tolvaren
