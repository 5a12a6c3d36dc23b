/*
 * Registers the space shooter with the game catalog: fixed metadata, the three rule text keys, and
 * factories for the playing view and the catalog icon. The metadata is built once, on the first
 * call, and the same object is returned afterwards.
 */
#include "games/space_shooter/space_shooter_module.h"

#include "games/space_shooter/ui/space_shooter_view.h"
#include "shared/rendering/color_shading.h"

namespace tolvaren {

const GameMetadata& SpaceShooterModule::metadata() const {
    // A function-local static, so the returned reference stays valid for the program's whole life.
    static const GameMetadata kMetadata{
        QStringLiteral("space_shooter"),
        QStringLiteral("gameSpaceShooterTitle"),
        QStringLiteral("gameSpaceShooterDesc"),
        GameCategory::arcade,
        GameEngineTier::gameLoop,
        {GameMode::singlePlayer},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/true,
        /*resumable=*/false,
        /*isFeatured=*/false,
        {QStringLiteral("space"), QStringLiteral("shooter"), QStringLiteral("laser"), QStringLiteral("arcade"),
         QStringLiteral("waves")},
    };
    return kMetadata;
}

QStringList SpaceShooterModule::ruleKeys() const {
    return {QStringLiteral("gameSpaceShooterRule1"), QStringLiteral("gameSpaceShooterRule2"),
            QStringLiteral("gameSpaceShooterRule3")};
}

// The new view gets `parent` as its Qt parent, which then owns it.
QWidget* SpaceShooterModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    return new SpaceShooterView(controller, parent);
}

QWidget* SpaceShooterModule::buildIcon(int size, QWidget* parent) const {
    return new SpaceShooterIcon(size, parent);
}

// All look values go straight to GlyphTileIcon; this class adds no behaviour of its own.
SpaceShooterIcon::SpaceShooterIcon(int size, QWidget* parent)
    : GlyphTileIcon(size,
                    {ColorShading::argb(0xFF0F172A), ColorShading::argb(0xFF4F46E5), {0, 0}, {1, 1},
                     QStringLiteral("rocket_launch_rounded"), ColorShading::argb(0xFF38BDF8), 24.64 / 44},
                    parent) {}

}  // namespace tolvaren
