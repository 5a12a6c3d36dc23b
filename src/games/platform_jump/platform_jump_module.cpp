/*
 * Registers platform jump in the catalog. It is an arcade game run by the game loop tier: single
 * player, four difficulties, eligible for the daily challenge and not resumable. Its metadata is a
 * function-local static built once, on the first call. The rules are three localization keys.
 * buildGame makes a PlatformJumpView bound to the controller, and buildIcon builds a plain
 * GlyphTileIcon from a style with no dedicated icon class.
 */
#include "games/platform_jump/platform_jump_module.h"

#include "games/common/kit/glyph_tile_icon.h"
#include "games/platform_jump/ui/platform_jump_view.h"
#include "shared/rendering/color_shading.h"

namespace tolvaren {

const GameMetadata& PlatformJumpModule::metadata() const {
    static const GameMetadata kMetadata{
        QStringLiteral("platform_jump"),
        QStringLiteral("gamePlatformJumpTitle"),
        QStringLiteral("gamePlatformJumpDesc"),
        GameCategory::arcade,
        GameEngineTier::gameLoop,
        {GameMode::singlePlayer},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/true,
        /*resumable=*/false,
        /*isFeatured=*/false,
        {QStringLiteral("jump"), QStringLiteral("platform"), QStringLiteral("climb"), QStringLiteral("arcade"), QStringLiteral("endless")},
    };
    return kMetadata;
}

QStringList PlatformJumpModule::ruleKeys() const {
    return {QStringLiteral("gamePlatformJumpRule1"), QStringLiteral("gamePlatformJumpRule2"), QStringLiteral("gamePlatformJumpRule3")};
}

QWidget* PlatformJumpModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    return new PlatformJumpView(controller, parent);
}

QWidget* PlatformJumpModule::buildIcon(int size, QWidget* parent) const {
    // The style lists two colours, the points {0, 0} and {1, 1}, the glyph and its colour. Members
    // after the glyph colour take the style's default values.
    GlyphTileIcon::Style style{ColorShading::argb(0xFF14B8A6), ColorShading::argb(0xFF2563EB), {0, 0}, {1, 1},
                               QStringLiteral("arrow_circle_up"), Qt::white};
    return new GlyphTileIcon(size, style, parent);
}

}  // namespace tolvaren
