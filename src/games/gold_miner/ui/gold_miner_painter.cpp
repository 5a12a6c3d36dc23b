/*
 * Paints the gold miner field in field-fraction coordinates scaled to the box's pixel size. The
 * sky, the floor and the untaken items go into a PaintCache, keyed by a string that changes only
 * when an item is taken or a new mine is dealt, and by the size passed with it. The moving parts,
 * which are the rope, winch, claw and held item, are drawn fresh over that image on every paint.
 * The claw point is computed the same way as the engine's clawX and clawY.
 */
#include "games/gold_miner/ui/gold_miner_painter.h"

#include "games/common/kit/board_box.h"
#include "games/gold_miner/logic/gold_miner_engine.h"
#include "shared/rendering/cartoon3d.h"
#include "shared/rendering/color_shading.h"

#include <QPainter>

#include <cmath>

namespace tolvaren {
namespace {

constexpr quint32 kFloorTop = 0xFF78350F;
constexpr quint32 kFloorBottom = 0xFFB45309;
constexpr quint32 kSkyBottom = 0xFFBAE6FD;
constexpr quint32 kSkyTop = 0xFF0284C7;
constexpr quint32 kWinch = 0xFFFACC15;
constexpr quint32 kClaw = 0xFFE2E8F0;
// Gems are worth 220, gold 150 and stones 40, so only gems pass this threshold and are drawn as
// boxes.
constexpr int kGemValue = 200;

}  // namespace

void GoldMinerPainter::paint(QPainter& painter, const BoardBox& box, const GoldMinerEngine& engine) {
    const QSizeF field = box.boxRect().size();
    const double w = field.width();
    const double h = field.height();
    // The scene and the items still lying in the mine change only when an
    // item is taken or a new mine is dealt: painted once for each such state.
    QString key = QStringLiteral("gold_miner");
    // Each item adds its taken flag and its x written to 17 significant digits. A freshly dealt
    // mine almost surely gives new x values, and a catch flips one flag, so either case produces a
    // new key.
    for (const MinerItem& item : engine.items()) {
        key += item.taken ? QLatin1Char('-') : QLatin1Char('+');
        key += QString::number(item.x, 'g', 17);
    }
    // The field size is given with the key, and resizes also drop the cache through dropCache, so
    // the cached image is always repainted at the current size.
    scene_.paint(painter, field.toSize(), key, [&engine, field, w, h](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing, true);
        Cartoon3D::drawPerspectiveArena(p, field, ColorShading::argb(kFloorTop), ColorShading::argb(kFloorBottom),
                                        ColorShading::argb(kSkyBottom), ColorShading::argb(kSkyTop), kHorizon);
        for (const MinerItem& item : engine.items()) {
            if (item.taken) {
                continue;
            }
            const QPointF centre(item.x * w, item.y * h);
            const QColor color = ColorShading::argb(item.color);
            if (item.value >= kGemValue) {
                // The box size is scaled by width alone so the gem keeps its shape. At radius
                // 0.032 and 400 px wide, it is about 24 × 20 px.
                const double bw = 1.9 * item.radius * w;
                const double bh = 1.6 * item.radius * w;
                Cartoon3D::drawExtrudedBox(p, QRectF(centre.x() - bw / 2, centre.y() - bh / 2, bw, bh), color, 4, 6);
            } else {
                Cartoon3D::drawSphere(p, centre, color, item.radius * w);
            }
        }
    });

    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPointF winch(GoldMinerEngine::kWinchX * w, GoldMinerEngine::kWinchY * h);
    // Mirrors the engine's clawX and clawY, but in pixels: the x offset uses the width and the y
    // offset uses the height.
    const QPointF claw(winch.x() + std::sin(engine.angle()) * engine.ropeLength() * w,
                       winch.y() + std::cos(engine.angle()) * engine.ropeLength() * h);
    painter.setPen(QPen(ColorShading::argb(Cartoon3D::kNavy), kRopeWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(winch, claw);
    painter.setPen(Qt::NoPen);
    Cartoon3D::drawSphere(painter, winch, ColorShading::argb(kWinch), kWinchRadius);
    Cartoon3D::drawSphere(painter, claw, ColorShading::argb(kClaw), kClawRadius);
    if (const auto& held = engine.heldItem()) {
        // Drawn over the claw at 0.85 of its radius, so the claw's rim still shows around it.
        Cartoon3D::drawSphere(painter, claw, ColorShading::argb(held->color), 0.85 * held->radius * w);
    }
}

}  // namespace tolvaren
