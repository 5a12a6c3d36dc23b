/*
 * Lays out a centred square board, caches its frame in a pixmap and hands the inner square to
 * NumberConnectPainter for the grid, numbers and paths. A resize drops the pixmap and the
 * painter's caches, and a palette change drops the pixmap and refreshes the grid colour. setEngine
 * swaps the engine and drops the painter's caches.
 */
#include "games/number_connect/ui/number_connect_board.h"

#include "core/theme/app_theme.h"
#include "games/number_connect/logic/number_connect_engine.h"
#include "shared/rendering/color_shading.h"
#include "shared/widgets/cartoon_board3d.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>

namespace tolvaren {

NumberConnectBoard::NumberConnectBoard(QWidget* parent) : QWidget(parent) {
    // Mouse events fall through to the widget underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    frame_.setFrameColor(ColorShading::argb(kFrameColor));
    frame_.setSurfaceColor(ColorShading::argb(kSurfaceColor));
    frame_.setRadius(22);
    frame_.setPadding(QMarginsF(kPadding, kPadding, kPadding, kPadding));
    painter_.setGridColor(gridColor());
}

void NumberConnectBoard::setEngine(const NumberConnectEngine* engine) {
    engine_ = engine;
    painter_.setEngine(engine);
    painter_.dropCaches();
    update();
}

int NumberConnectBoard::side() const {
    // The side is the smaller of the width and the height minus the shadow strip, and never below
    // 0 on tiny widgets.
    return std::max(0, std::min(width(), height() - static_cast<int>(CartoonBoard3D::kShadow)));
}

void NumberConnectBoard::layoutArea() {
    const int s = side();
    const QRectF surface = CartoonBoardLook::surfaceRect(QRectF(0, 0, s, s + CartoonBoard3D::kShadow))
                               .adjusted(kPadding, kPadding, -kPadding, -kPadding);
    const double area = std::max(0.0, std::min(surface.width(), surface.height()));
    // The surface is computed for a square at x 0, so the corner adds the centring offset (width -
    // s) / 2. The area is the largest square inside the padded surface, centred on it.
    const QPointF corner((width() - s) / 2.0 + surface.center().x() - area / 2,
                         surface.center().y() - area / 2);
    area_ = QRectF(corner, QSizeF(area, area));
}

QColor NumberConnectBoard::gridColor() const {
    return AppTheme::current().outlineVariant;
}

const QPixmap& NumberConnectBoard::framePixmap(qreal pixelRatio) {
    // Reused unless it is null or was drawn for another pixel ratio; resizes and palette changes
    // reset it to null.
    if (!framePixmap_.isNull() && framePixmap_.devicePixelRatio() == pixelRatio) {
        return framePixmap_;
    }
    framePixmap_ = QPixmap(size() * pixelRatio);
    framePixmap_.setDevicePixelRatio(pixelRatio);
    framePixmap_.fill(Qt::transparent);
    QPainter painter(&framePixmap_);
    const int s = side();
    // The frame rectangle is the square plus the shadow strip below it, centred horizontally.
    frame_.paint(painter, QRectF((width() - s) / 2, 0, s, s + static_cast<int>(CartoonBoard3D::kShadow)), palette());
    return framePixmap_;
}

void NumberConnectBoard::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Runs before the next paint reads area_.
    layoutArea();
    framePixmap_ = QPixmap();
    painter_.dropCaches();
}

void NumberConnectBoard::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        framePixmap_ = QPixmap();
        painter_.setGridColor(gridColor());
        update();
    }
    QWidget::changeEvent(event);
}

void NumberConnectBoard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, framePixmap(painter.device()->devicePixelRatio()));
    // The painter draws with the area's top-left as its origin and is given only the side length.
    painter.translate(area_.topLeft());
    painter_.paint(painter, area_.width());
}

}  // namespace tolvaren
