/*
 * Draws the bubble shooter's board in layers: the cached sky and danger line, aiming dots while a
 * shot is possible, the grid, the flying bubble and the launcher. World units map to pixels
 * through the BoardBox's sx and sy. Colours come from a palette file read once into a static
 * table. Each colour's sphere is rendered once for the current radius and pixel ratio, then
 * blitted, and the launcher keeps its own pixmap. NextBubblePainter is a separate small widget
 * that draws one sphere directly.
 */
#include "games/bubble_shooter/ui/bubble_shooter_painter.h"

#include "core/theme/app_theme.h"
#include "games/bubble_shooter/logic/bubble_shooter_engine.h"
#include "games/common/kit/board_box.h"
#include "games/common/kit/board_pixmaps.h"
#include "shared/rendering/cartoon3d.h"
#include "shared/rendering/color_shading.h"

#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cmath>

// Resources of a static library are registered explicitly.
static void registerBubbleShooterResources() { Q_INIT_RESOURCE(bubble_shooter_palette); }

namespace tolvaren {
namespace {

constexpr quint32 kSkyTop = 0xFFE0F2FE;
// Bubbles are drawn at 94% of the cell radius, so touching neighbours show a small gap.
constexpr double kBubbleScale = 0.94;
constexpr double kLauncherScale = 0.96;
constexpr double kDotScale = 0.16;
constexpr double kMinDotRadius = 2.5;
// A sphere face's pixmap side per radius: room for the ground shadow.
constexpr double kFaceSide = 2.7;

// Lines of "<number> <ARGB hex> <name>"; index 0 stays transparent.
std::vector<QColor> loadPalette() {
    registerBubbleShooterResources();
    // Index 0 stays transparent so a colour number indexes the vector directly; if the file fails
    // to open, every colour draws transparent.
    std::vector<QColor> colors(1, QColor(Qt::transparent));
    QFile file(QStringLiteral(":/games/bubble_shooter_palette.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return colors;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        const QStringList fields = line.simplified().split(QLatin1Char(' '));
        bool numberOk = false;
        bool colorOk = false;
        const int number = fields.size() >= 2 ? fields[0].toInt(&numberOk) : -1;
        const quint32 argb = fields.size() >= 2 ? fields[1].toUInt(&colorOk, 16) : 0;
        // A line is kept only when its number equals the next free index, so entries must run 1,
        // 2, 3… in order; a duplicate is skipped, and after a gap only the missing number can
        // match.
        if (numberOk && colorOk && number == static_cast<int>(colors.size())) {
            colors.push_back(ColorShading::argb(argb));
        }
    }
    return colors;
}

}  // namespace

const std::vector<QColor>& BubbleShooterPainter::palette() {
    // A function-local static, so the file is read on the first call only.
    static const std::vector<QColor> kPalette = loadPalette();
    return kPalette;
}

QColor BubbleShooterPainter::colorOf(int color) {
    const auto& colors = palette();
    return color > 0 && color < static_cast<int>(colors.size()) ? colors[static_cast<std::size_t>(color)]
                                                                 : QColor(Qt::transparent);
}

void BubbleShooterPainter::dropCache() {
    background_.invalidate();
    faces_.fill(QPixmap());
    launcher_ = QPixmap();
    // -1 never equals a colour in play, so the next paint rebuilds the launcher pixmap.
    launcherColor_ = -1;
}

const QPixmap& BubbleShooterPainter::face(int color, double radius, qreal pixelRatio) {
    // Any change of radius or pixel ratio empties the whole cache, because every face was rendered
    // at the old values.
    if (radius != faceRadius_ || pixelRatio != faceRatio_) {
        faces_.fill(QPixmap());
        faceRadius_ = radius;
        faceRatio_ = pixelRatio;
    }
    QPixmap& pixmap = faces_[static_cast<std::size_t>(std::clamp(color, 0, 6))];
    if (pixmap.isNull()) {
        // The pixmap side is ceil(2.7 × radius); at radius 19.74 (0.94 × 21 at scale 1) that is
        // 54.
        pixmap = sphereFace(std::ceil(kFaceSide * radius), pixelRatio, colorOf(color), radius);
    }
    return pixmap;
}

void BubbleShooterPainter::paint(QPainter& painter, const BoardBox& box, const BubbleShooterEngine& engine) {
    using Engine = BubbleShooterEngine;
    const double sx = box.sx();
    const double sy = box.sy();
    const QSizeF size = box.boxRect().size();
    const QColor bottom = AppTheme::current().surfaceContainerHigh;
    // The cache key is the bottom colour's ARGB hex, so a theme change repaints; the danger line
    // sits at kDangerY = 36.4 × 11 = 400.4 world units, scaled by sy.
    background_.paint(painter, size.toSize(), bottom.name(QColor::HexArgb), [size, sy, bottom](QPainter& p) {
        QLinearGradient fill(0, 0, 0, size.height());
        fill.setColorAt(0.0, ColorShading::argb(kSkyTop));
        fill.setColorAt(1.0, bottom);
        p.fillRect(QRectF(QPointF(0, 0), size), fill);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(ColorShading::withAlpha(ColorShading::argb(0xFFEF4444), 0.45), 2.0));
        const double y = Engine::kDangerY * sy;
        p.drawLine(QPointF(0, y), QPointF(size.width(), y));
    });

    painter.setRenderHint(QPainter::Antialiasing, true);
    // Falls back to a ratio of 1 when the painter has no device.
    const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
    const auto at = [sx, sy](double x, double y) { return QPointF(x * sx, y * sy); };

    if (engine.canShoot()) {
        const auto ray = engine.computeAimRay();
        const double dot = std::max(kMinDotRadius, kDotScale * Engine::kRadius * sx);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ColorShading::withAlpha(colorOf(engine.currentColor()), 0.7));
        // Starts at index 2 and takes every other point, skipping the launcher point and spacing
        // dots 20 units apart.
        for (std::size_t i = 2; i < ray.size(); i += 2) {
            painter.drawEllipse(at(ray[i].first, ray[i].second), dot, dot);
        }
    }

    const double radius = kBubbleScale * Engine::kRadius * sx;
    const auto blit = [&](QPointF centre, int color) {
        if (color < 1 || color > 6) {
            return;
        }
        const QPixmap& pixmap = face(color, radius, ratio);
        // Centred by the device-independent size, so high-DPI pixmaps land at their logical size.
        const QSizeF side = pixmap.deviceIndependentSize();
        painter.drawPixmap(centre - QPointF(side.width() / 2, side.height() / 2), pixmap);
    };
    for (int row = 0; row < Engine::kRows; ++row) {
        for (int col = 0; col < Engine::kCols; ++col) {
            if (const int color = engine.cell(row, col); color != 0) {
                blit(at(engine.cellX(row, col), Engine::cellY(row)), color);
            }
        }
    }
    if (const auto& flying = engine.flying()) {
        blit(at(flying->x, flying->y), flying->color);
    }

    const double launcherRadius = kLauncherScale * Engine::kRadius * sx;
    // Rebuilt only when the colour, radius or pixel ratio changes.
    if (launcherColor_ != engine.currentColor() || launcherRadius_ != launcherRadius || launcherRatio_ != ratio) {
        launcherColor_ = engine.currentColor();
        launcherRadius_ = launcherRadius;
        launcherRatio_ = ratio;
        launcher_ = sphereFace(std::ceil(kFaceSide * launcherRadius), ratio, colorOf(launcherColor_), launcherRadius);
    }
    const QSizeF side = launcher_.deviceIndependentSize();
    painter.drawPixmap(at(Engine::kLauncherX, Engine::kLauncherY) - QPointF(side.width() / 2, side.height() / 2),
                       launcher_);
}

NextBubblePainter::NextBubblePainter(QWidget* parent) : QWidget(parent) {
    // Mouse events pass through to the chip beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    setFixedSize(24, 24);
}

void NextBubblePainter::setColor(int color) {
    if (color != color_) {
        color_ = color;
        update();
    }
}

void NextBubblePainter::paintEvent(QPaintEvent*) {
    if (color_ < 1) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // On the fixed 24-pixel widget this radius is 10.56.
    Cartoon3D::drawSphere(painter, QPointF(width() / 2.0, height() / 2.0), BubbleShooterPainter::colorOf(color_),
                          0.44 * width());
}

}  // namespace tolvaren
