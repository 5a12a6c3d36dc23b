/*
 * Supplies air hockey's fixed metadata and rule keys, builds its playing view around the given
 * session controller, and builds its catalog icon.
 */
#include "games/air_hockey/air_hockey_module.h"

#include "games/air_hockey/ui/air_hockey_view.h"
#include "shared/rendering/color_shading.h"

namespace tolvaren {

const GameMetadata& AirHockeyModule::metadata() const {
    // Built once on the first call and kept for the program's life, so the returned reference
    // stays valid; the game is offered only against the computer, on four difficulties, is neither
    // daily-eligible nor resumable, and is featured.
    static const GameMetadata kMetadata{
        QStringLiteral("air_hockey"),
        QStringLiteral("gameAirHockeyTitle"),
        QStringLiteral("gameAirHockeyDesc"),
        GameCategory::sports,
        GameEngineTier::physicsLoop,
        {GameMode::vsAi},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/false,
        /*resumable=*/false,
        /*isFeatured=*/true,
        {QStringLiteral("air hockey"), QStringLiteral("puck"), QStringLiteral("mallet"), QStringLiteral("sports"),
         QStringLiteral("action")},
    };
    return kMetadata;
}

QStringList AirHockeyModule::ruleKeys() const {
    return {QStringLiteral("gameAirHockeyRule1"), QStringLiteral("gameAirHockeyRule2"),
            QStringLiteral("gameAirHockeyRule3")};
}

QWidget* AirHockeyModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    return new AirHockeyView(controller, parent);
}

QWidget* AirHockeyModule::buildIcon(int size, QWidget* parent) const {
    return new AirHockeyIcon(size, parent);
}

// Both tile colours are given as ARGB values passed through ColorShading::argb, and the glyph is
// drawn in white.
AirHockeyIcon::AirHockeyIcon(int size, QWidget* parent)
    : GlyphTileIcon(size,
                    {ColorShading::argb(0xFF0EA5E9), ColorShading::argb(0xFF2563EB), {0, 0}, {1, 1},
                     QStringLiteral("sports_hockey_rounded"), Qt::white, 25.52 / 44},
                    parent) {}

}  // namespace tolvaren
