/*
 * Registers penalty kick in the game catalog. The metadata is built once, on the first call, as a
 * function-local static, and every caller gets a reference to that same object. The rules are
 * three localization keys. The two factories build a new PenaltyKickView bound to the session
 * controller, and a PenaltyKickIcon. Each new widget is handed the given parent, which takes
 * ownership of it.
 */
#include "games/penalty_kick/penalty_kick_module.h"

#include "games/penalty_kick/ui/penalty_kick_view.h"
#include "shared/rendering/color_shading.h"


namespace tolvaren {

const GameMetadata& PenaltyKickModule::metadata() const {
    // The static is initialised once and lives for the whole program, so returning a reference to
    // it is sound.
    static const GameMetadata kMetadata{
        QStringLiteral("penalty_kick"),
        QStringLiteral("gamePenaltyKickTitle"),
        QStringLiteral("gamePenaltyKickDesc"),
        GameCategory::sports,
        GameEngineTier::plainCanvas,
        {GameMode::singlePlayer},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/true,
        /*resumable=*/false,
        /*isFeatured=*/false,
        {QStringLiteral("soccer"), QStringLiteral("football"), QStringLiteral("penalty"),
         QStringLiteral("sports")},
    };
    return kMetadata;
}

QStringList PenaltyKickModule::ruleKeys() const {
    return {QStringLiteral("gamePenaltyKickRule1"), QStringLiteral("gamePenaltyKickRule2"),
            QStringLiteral("gamePenaltyKickRule3")};
}

QWidget* PenaltyKickModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    return new PenaltyKickView(controller, parent);
}

QWidget* PenaltyKickModule::buildIcon(int size, QWidget* parent) const {
    return new PenaltyKickIcon(size, parent);
}

// The style passes two green shades, the points {0, 0} and {1, 1}, the football glyph in white,
// and a last value of 26.4 / 44 = 0.6.
PenaltyKickIcon::PenaltyKickIcon(int size, QWidget* parent)
    : GlyphTileIcon(size,
                    {ColorShading::argb(0xFF16A34A), ColorShading::argb(0xFF15803D), {0, 0}, {1, 1},
                     QStringLiteral("sports_soccer_rounded"), Qt::white, 26.4 / 44},
                    parent) {}

}  // namespace tolvaren
