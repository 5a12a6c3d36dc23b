/*
 * Registers the eight-ball game with the app. metadata() returns one static GameMetadata that is
 * built on the first call. ruleKeys lists three rule keys, and buildGame and buildIcon create the
 * view and icon widgets under the given parent, which as a Qt parent deletes them with itself.
 * EightBallIcon builds on a GlyphTileIcon tile with an empty glyph string, then draws its own
 * discs and numeral over that tile.
 */
#include "games/eight_ball/eight_ball_module.h"

#include "games/eight_ball/ui/eight_ball_view.h"
#include "shared/rendering/color_shading.h"

#include "shared/rendering/app_fonts.h"

#include <QPainter>

namespace tolvaren {

const GameMetadata& EightBallModule::metadata() const {
    // The static is built once, so every caller gets a reference to the same object, and that
    // reference stays valid for the program's lifetime.
    static const GameMetadata kMetadata{
        QStringLiteral("eight_ball"),
        QStringLiteral("gameEightBallTitle"),
        QStringLiteral("gameEightBallDesc"),
        GameCategory::sports,
        GameEngineTier::physicsLoop,
        {GameMode::singlePlayer},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/false,
        /*resumable=*/false,
        /*isFeatured=*/true,
        {QStringLiteral("billiards"), QStringLiteral("pool"), QStringLiteral("8ball"), QStringLiteral("sports"),
         QStringLiteral("physics")},
    };
    return kMetadata;
}

QStringList EightBallModule::ruleKeys() const {
    return {QStringLiteral("gameEightBallRule1"), QStringLiteral("gameEightBallRule2"),
            QStringLiteral("gameEightBallRule3")};
}

// The returned widget belongs to parent; if parent is null, the caller owns it.
QWidget* EightBallModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    return new EightBallView(controller, parent);
}

QWidget* EightBallModule::buildIcon(int size, QWidget* parent) const {
    return new EightBallIcon(size, parent);
}

// The glyph string is empty, so the base class paints only the tile, and the ball comes from
// paintEvent below.
EightBallIcon::EightBallIcon(int size, QWidget* parent)
    : GlyphTileIcon(size,
                    {ColorShading::argb(0xFF059669), ColorShading::argb(0xFF065F46), {0, 0}, {1, 1}, QString(),
                     Qt::white, 0},
                    parent) {}

void EightBallIcon::paintEvent(QPaintEvent* event) {
    // The base tile is painted first so that the discs land on top of it.
    GlyphTileIcon::paintEvent(event);
    const double side = width();
    const QPointF centre(side / 2, side / 2);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(ColorShading::argb(0xFF0F172A));
    // All sizes scale with the width, which also serves as the height. For a 64-pixel icon the
    // dark disc has radius 19.84, the white disc 9.6, and the font size is 12.8.
    p.drawEllipse(centre, 0.31 * side, 0.31 * side);
    p.setBrush(Qt::white);
    p.drawEllipse(centre, 0.15 * side, 0.15 * side);
    p.setFont(AppFonts::font(0.2 * side, 900));
    p.setPen(Qt::black);
    // The text is centred in the whole square, which shares its centre with both discs.
    p.drawText(QRectF(0, 0, side, side), Qt::AlignCenter, QStringLiteral("8"));
}

}  // namespace tolvaren
