/*
 * Registers mini golf with the game catalog: its metadata, three rule keys, a factory for
 * MiniGolfView and one for the catalog icon. The icon is a GlyphTileIcon, given its gradient
 * colours, gradient direction, glyph name, glyph colour and glyph scale through its base
 * constructor. A 2 px rounded border is then drawn over the base's painting.
 */
#include "games/mini_golf/mini_golf_module.h"

#include "games/mini_golf/ui/mini_golf_view.h"
#include "shared/rendering/color_shading.h"

#include <QPainter>
#include <QPen>

namespace tolvaren {

const GameMetadata& MiniGolfModule::metadata() const {
    // Built once on the first call and returned by reference from then on.
    static const GameMetadata kMetadata{
        QStringLiteral("mini_golf"),
        QStringLiteral("gameMiniGolfTitle"),
        QStringLiteral("gameMiniGolfDesc"),
        GameCategory::sports,
        GameEngineTier::physicsLoop,
        {GameMode::singlePlayer},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/false,
        /*resumable=*/false,
        /*isFeatured=*/false,
        {QStringLiteral("golf"), QStringLiteral("putt"), QStringLiteral("course"), QStringLiteral("sports"),
         QStringLiteral("physics")},
    };
    return kMetadata;
}

QStringList MiniGolfModule::ruleKeys() const {
    return {QStringLiteral("gameMiniGolfRule1"), QStringLiteral("gameMiniGolfRule2"),
            QStringLiteral("gameMiniGolfRule3")};
}

QWidget* MiniGolfModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    return new MiniGolfView(controller, parent);
}

QWidget* MiniGolfModule::buildIcon(int size, QWidget* parent) const {
    return new MiniGolfIcon(size, parent);
}

MiniGolfIcon::MiniGolfIcon(int size, QWidget* parent)
    : GlyphTileIcon(size,
                    {ColorShading::argb(0xFF22C55E), ColorShading::argb(0xFF15803D), {0, 0}, {1, 1},
                     QStringLiteral("golf_course_rounded"), Qt::white, 25.52 / 44},
                    parent) {}

void MiniGolfIcon::paintEvent(QPaintEvent* event) {
    // The base paints the tile and glyph first, so the border lands on top.
    GlyphTileIcon::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(ColorShading::argb(0xFF0F172A), 2));
    p.setBrush(Qt::NoBrush);
    const double corner = kCornerScale * width();
    // Inset by 1 px so the 2 px pen stays inside the widget; the radius comes from the same
    // kCornerScale as the tile.
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), corner, corner);
}

}  // namespace tolvaren
