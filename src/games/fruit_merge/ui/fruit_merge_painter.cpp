/*
 * Draws the fruit box and the next-fruit badge. paint lays down the cached background first: the
 * gradient, the light strip and the danger dashes. Next come the guide line and held fruit, but
 * only while a drop is allowed, then every body as a per-tier face pixmap centred on its scaled
 * world position, and last the frame. The faces are cached for one scale and one device pixel
 * ratio, and a change to either wipes all ten. dropCache clears both caches, and the view calls it
 * when the box is rebuilt.
 */
#include "games/fruit_merge/ui/fruit_merge_painter.h"

#include "core/theme/app_theme.h"
#include "games/common/kit/board_box.h"
#include "games/common/kit/board_pixmaps.h"
#include "games/fruit_merge/logic/fruit_merge_engine.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/cartoon3d.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/emoji_font.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tolvaren {
namespace {

constexpr quint32 kNavy = 0xFF0F172A;
constexpr quint32 kBoxTop = 0xFFFFFBEB;
constexpr quint32 kBoxBottom = 0xFFFEF3C7;
constexpr quint32 kDangerRed = 0xFFEF4444;
constexpr double kShadowScale = 0.75;
// A fruit face's pixmap side per radius: room for the ground shadow.
constexpr double kFaceSide = 2.5;
constexpr double kDashLength = 7;
constexpr double kDashPeriod = 14;
constexpr double kDashInset = 8;
constexpr double kFrameRadius = 18;

}  // namespace

// An out-of-range tier, which is every tier when the table is empty, comes out transparent.
QColor FruitMergePainter::colorOf(int tier) {
    const auto& tiers = FruitMergeEngine::tiers();
    if (tier < 0 || tier >= static_cast<int>(tiers.size())) {
        return QColor(Qt::transparent);
    }
    return ColorShading::argb(tiers[static_cast<std::size_t>(tier)].color);
}

void FruitMergePainter::dropCache() {
    background_.invalidate();
    faces_.fill(QPixmap());
}

const QPixmap& FruitMergePainter::face(int tier, double scale, qreal pixelRatio) {
    // Each face was rasterised at the old scale or pixel ratio, so any change to either drops all
    // ten.
    if (scale != faceScale_ || pixelRatio != faceRatio_) {
        faces_.fill(QPixmap());
        faceScale_ = scale;
        faceRatio_ = pixelRatio;
    }
    QPixmap& pixmap = faces_[static_cast<std::size_t>(std::clamp(tier, 0, FruitMergeEngine::kTopTier))];
    if (pixmap.isNull()) {
        const double radius = FruitMergeEngine::radiusOf(tier) * scale;
        // The side is 2.5 radii, rounded up: a 20-unit fruit at scale 1.5 has radius 30 and gets a
        // 75-pixel square.
        const double side = std::ceil(kFaceSide * radius);
        pixmap = blankBoardPixmap(QSizeF(side, side), pixelRatio);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing, true);
        const QPointF centre(side / 2, side / 2);
        Cartoon3D::drawSphere(p, centre, colorOf(tier), radius, SpherePattern::glossy, std::nullopt, kShadowScale);
        p.setPen(Qt::NoPen);
        p.setBrush(ColorShading::argb(kNavy));
        // The eye radius is 9% of the fruit radius, but never below 1.6, so small fruits keep
        // visible eyes.
        const double eye = std::max(1.6, 0.09 * radius);
        p.drawEllipse(centre + QPointF(-0.24 * radius, -0.02 * radius), eye, eye);
        p.drawEllipse(centre + QPointF(0.24 * radius, -0.02 * radius), eye, eye);
    }
    return pixmap;
}

void FruitMergePainter::paint(QPainter& painter, const BoardBox& box, const FruitMergeEngine& engine) {
    const double s = box.sx();
    const QSizeF size = box.boxRect().size();
    // The box with the danger dashes, drawn again when their colour moves
    // with the danger time.
    const QColor outline = AppTheme::current().outlineVariant;
    const QColor dashes =
        ColorShading::lerp(outline, ColorShading::argb(kDangerRed), 0.35 + 0.65 * engine.dangerProgress());
    const double dangerY = FruitMergeEngine::kDangerLine * s;
    // The dash colour's rgba number keys the cache, so the background is repainted only when that
    // colour or the size changes.
    background_.paint(painter, size.toSize(), QString::number(dashes.rgba()), [&](QPainter& p) {
        QLinearGradient fill(0, 0, 0, size.height());
        fill.setColorAt(0.0, ColorShading::argb(kBoxTop));
        fill.setColorAt(1.0, ColorShading::argb(kBoxBottom));
        p.fillRect(QRectF(QPointF(0, 0), size), fill);
        // A translucent white strip from 4% to 9% of the box width.
        p.fillRect(QRectF(0.04 * size.width(), 0, 0.05 * size.width(), size.height()),
                   ColorShading::withAlpha(Qt::white, 0.35));
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(dashes, 2.0, Qt::SolidLine, Qt::FlatCap));
        // Dash length, period and inset are in pixels, while the dash height is the danger line
        // scaled into the box.
        for (double x = kDashInset; x < size.width() - kDashInset; x += kDashPeriod) {
            p.drawLine(QPointF(x, dangerY), QPointF(x + kDashLength, dangerY));
        }
    });

    painter.setRenderHint(QPainter::Antialiasing, true);
    // Uses a ratio of 1 when the painter has no device.
    const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
    const auto blit = [&](double x, double y, int tier) {
        const QPixmap& pixmap = face(tier, s, ratio);
        const QSizeF side = pixmap.deviceIndependentSize();
        // deviceIndependentSize undoes the pixel ratio, so the pixmap is centred on the scaled
        // world point.
        painter.drawPixmap(QPointF(x * s - side.width() / 2, y * s - side.height() / 2), pixmap);
    };
    // Shown under the same conditions in which drop() succeeds: not game over and no cooldown.
    if (!engine.gameOver() && engine.dropCooldown() <= 0) {
        painter.setPen(QPen(ColorShading::withAlpha(outline, 0.45), 1.5));
        painter.drawLine(QPointF(engine.aimX() * s, FruitMergeEngine::kDropY * s),
                         QPointF(engine.aimX() * s, size.height()));
        blit(engine.aimX(), FruitMergeEngine::kDropY, engine.currentTier());
    }
    for (const FruitBody& body : engine.bodies()) {
        blit(body.x, body.y, body.tier);
    }

    painter.setPen(QPen(outline, 2.5));
    painter.setBrush(Qt::NoBrush);
    // Inset by half the 2.5 pen width, so the whole stroke stays inside the box.
    painter.drawRoundedRect(QRectF(QPointF(0, 0), size).adjusted(1.25, 1.25, -1.25, -1.25), kFrameRadius,
                            kFrameRadius);
}

NextFruitBadge::NextFruitBadge(QWidget* parent) : QWidget(parent) {
    // The badge is decoration only; clicks go through to the chip beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    setFixedSize(28, 28);
}

void NextFruitBadge::setTier(int tier) {
    // Repaints only on a real change of tier.
    if (tier != tier_) {
        tier_ = tier;
        update();
    }
}

void NextFruitBadge::paintEvent(QPaintEvent*) {
    const auto& tiers = FruitMergeEngine::tiers();
    // Draws nothing for the initial -1 or any tier outside the table.
    if (tier_ < 0 || tier_ >= static_cast<int>(tiers.size())) {
        return;
    }
    QPainter painter(this);
    // The tier number keys the cached picture, so each symbol's glyph is laid out once per tier.
    picture_.paint(painter, size(), QString::number(tier_), [this, &tiers](QPainter& badge) {
        badge.setRenderHint(QPainter::Antialiasing, true);
        badge.setPen(QPen(ColorShading::argb(kNavy), 1.8));
        badge.setBrush(FruitMergePainter::colorOf(tier_));
        badge.drawEllipse(QRectF(rect()).adjusted(0.9, 0.9, -0.9, -0.9));
        badge.setFont(withEmojiFallback(AppFonts::font(15, 400)));
        badge.drawText(rect(), Qt::AlignCenter, QString::fromStdString(tiers[static_cast<std::size_t>(tier_)].symbol));
    });
}

}  // namespace tolvaren
