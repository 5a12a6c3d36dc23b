/*
 * Maps a fixed world rectangle onto a whole-pixel box centred in the widget, and paints it.
 * boxRect() derives the box from the current widget size, the world size, the frame chrome and the
 * optional maximum size. sx, sy, toScreen, toWorld and boxContains each recompute it on every
 * call, so they follow the latest geometry. Painting blits a frame pixmap held in frameCache_,
 * then translates and clips the painter to the box before handing it to paintWorld and the Painter
 * callback. Each setter or event that can change the frame's look or size drops frameCache_ and
 * schedules a repaint, and frame() rebuilds it lazily on the next paint.
 */
#include "games/common/kit/board_box.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tolvaren {
namespace {

// Rejects NaN, infinite, zero and negative sides, so that boxRect and the mappings that depend on
// it divide only by a positive, finite world width and height.
bool usableSize(QSizeF size) {
    return std::isfinite(size.width()) && std::isfinite(size.height()) && size.width() > 0 && size.height() > 0;
}

}  // namespace

BoardBox::BoardBox(QSizeF worldSize, QWidget* parent)
    : QWidget(parent), worldSize_(worldSize) {
    // The box only draws; with this attribute, mouse and touch events fall through to the widget
    // underneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    geometryChanged();
}

void BoardBox::setWorldSize(QSizeF worldSize) {
    worldSize_ = worldSize;
    geometryChanged();
}

void BoardBox::setMaximumBoxSize(QSizeF size) {
    maximumBoxSize_ = size;
    geometryChanged();
}

void BoardBox::setFramed(bool framed) {
    // Only a real change drops the cached frame, because framing changes the chrome and so the box
    // itself.
    if (framed != framed_) {
        framed_ = framed;
        geometryChanged();
    }
}

void BoardBox::setFrameColor(const QColor& color) {
    frame_.setFrameColor(color);
    // The cached frame was painted with the old colour, so it is cleared and rebuilt on the next
    // paint.
    frameCache_ = QPixmap();
    update();
}

void BoardBox::setSurfaceColor(const QColor& color) {
    frame_.setSurfaceColor(color);
    frameCache_ = QPixmap();
    update();
}

void BoardBox::setClipRadius(double radius) {
    clipRadius_ = std::max(0.0, radius);
    // The frame's corner radius grows by the padding, surface border and inset between the clipped
    // box and the frame's edge, so the frame's corners follow the box's rounded corners at that
    // distance.
    frame_.setRadius(clipRadius_ + kFramePadding + CartoonBoard3D::kSurfaceBorder + CartoonBoard3D::kFrameInset);
    frameCache_ = QPixmap();
    update();
}

void BoardBox::setPainter(Painter painter) {
    painter_ = std::move(painter);
    update();
}

// The insets and borders the frame takes on each side; 0 when the box is unframed, so the box may
// use the whole widget.
double BoardBox::frameChrome() const {
    return framed_ ? CartoonBoard3D::kFrameInset + CartoonBoard3D::kFrameBorder + CartoonBoard3D::kSurfaceBorder +
                         kFramePadding
                   : 0.0;
}

void BoardBox::limitHeightToWidth(int width) {
    const double chrome = 2 * frameChrome();
    const double inner = std::max(0.0, width - chrome);
    // Example: width 300 and frameChrome 10 give chrome 20 and inner 280; a 10 × 20 world then
    // needs 560, so the maximum height is 580.
    setMaximumHeight(static_cast<int>(std::ceil(inner * worldSize_.height() / worldSize_.width() + chrome)));
}

void BoardBox::geometryChanged() {
    frameCache_ = QPixmap();
    update();
}

QRectF BoardBox::boxRect() const {
    if (!usableSize(worldSize_)) {
        return {};
    }
    // Rounded up, so the box and the frame blitted chrome pixels before it stay on whole pixels.
    const double chrome = std::ceil(frameChrome());
    // A framed box leaves a shadow strip below the frame, which takes height but no width.
    const double shadow = framed_ ? CartoonBoard3D::kShadow : 0.0;
    const double roomWidth = width() - 2 * chrome;
    const double roomHeight = height() - 2 * chrome - shadow;
    if (roomWidth < 1 || roomHeight < 1) {
        return {};
    }
    // One uniform scale, the smaller of the two fits, keeps the world's aspect ratio. Example:
    // room 400 × 300 and world 100 × 50 give min(4, 6) = 4, so the box is 400 × 200.
    double scale = std::min(roomWidth / worldSize_.width(), roomHeight / worldSize_.height());
    // An empty or invalid maximum means no limit; otherwise both maximum sides can lower the scale
    // further.
    if (usableSize(maximumBoxSize_)) {
        scale = std::min({scale, maximumBoxSize_.width() / worldSize_.width(),
                          maximumBoxSize_.height() / worldSize_.height()});
    }
    // Floored to whole pixels, so sx and sy can differ slightly from each other and from the
    // scale.
    const double boxWidth = std::floor(worldSize_.width() * scale);
    const double boxHeight = std::floor(worldSize_.height() * scale);
    // Written negated so that a NaN side also counts as no box.
    if (!(boxWidth >= 1 && boxHeight >= 1)) {
        return {};
    }
    // Centred across the whole width, and vertically in the space above the shadow strip, floored
    // to a whole pixel.
    const double left = std::floor((width() - boxWidth) / 2);
    const double top = std::floor((height() - shadow - boxHeight) / 2);
    return QRectF(left, top, boxWidth, boxHeight);
}

// Recomputes the box on every call, and returns 0 when there is no box.
double BoardBox::sx() const {
    const QRectF box = boxRect();
    return box.isEmpty() ? 0.0 : box.width() / worldSize_.width();
}

double BoardBox::sy() const {
    const QRectF box = boxRect();
    return box.isEmpty() ? 0.0 : box.height() / worldSize_.height();
}

// A linear map from world units into the box; with no box every point maps to the origin.
QPointF BoardBox::toScreen(QPointF world) const {
    const QRectF box = boxRect();
    if (box.isEmpty()) {
        return {};
    }
    return QPointF(box.left() + world.x() * box.width() / worldSize_.width(),
                   box.top() + world.y() * box.height() / worldSize_.height());
}

// The inverse of toScreen. Points outside the box give coordinates outside the world rather than
// none; non-finite input gives none.
std::optional<QPointF> BoardBox::toWorld(QPointF screen) const {
    const QRectF box = boxRect();
    if (box.isEmpty() || !std::isfinite(screen.x()) || !std::isfinite(screen.y())) {
        return std::nullopt;
    }
    return QPointF((screen.x() - box.left()) * worldSize_.width() / box.width(),
                   (screen.y() - box.top()) * worldSize_.height() / box.height());
}

// Half-open: the left and top edges are in the box, the right and bottom edges are not.
bool BoardBox::boxContains(QPointF screen) const {
    const QRectF box = boxRect();
    return !box.isEmpty() && screen.x() >= box.left() && screen.x() < box.right() && screen.y() >= box.top() &&
           screen.y() < box.bottom();
}

// A resize changes the box, so the frame pixmap is dropped.
void BoardBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    geometryChanged();
}

// The frame is painted with the widget's palette, so a palette change also invalidates the cached
// frame.
void BoardBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        frameCache_ = QPixmap();
        update();
    }
    QWidget::changeEvent(event);
}

const QPixmap& BoardBox::frame(QRectF box, qreal pixelRatio) {
    // The pixmap is reused only while both the box and the device pixel ratio match those it was
    // painted for.
    if (!frameCache_.isNull() && frameCache_.devicePixelRatio() == pixelRatio && frameCacheBox_ == box) {
        return frameCache_;
    }
    frameCacheBox_ = box;
    const double chrome = std::ceil(frameChrome());
    // The frame covers the box, the chrome on each side and the shadow strip below. The pixmap is
    // sized in device pixels and tagged with the ratio, so it blits at its logical size.
    const QRectF outer = box.adjusted(-chrome, -chrome, chrome, chrome + CartoonBoard3D::kShadow);
    const QSize size(static_cast<int>(std::ceil(outer.width())), static_cast<int>(std::ceil(outer.height())));
    frameCache_ = QPixmap(size * pixelRatio);
    frameCache_.setDevicePixelRatio(pixelRatio);
    frameCache_.fill(Qt::transparent);
    QPainter painter(&frameCache_);
    frame_.paint(painter, QRectF(QPointF(0, 0), QSizeF(size)), palette());
    return frameCache_;
}

void BoardBox::paintEvent(QPaintEvent*) {
    const QRectF box = boxRect();
    if (box.isEmpty()) {
        return;
    }
    QPainter painter(this);
    if (framed_) {
        const double chrome = std::ceil(frameChrome());
        // Placed chrome pixels above and to the left of the box, which matches the outer rectangle
        // built in frame().
        painter.drawPixmap(QPointF(box.left() - chrome, box.top() - chrome),
                           frame(box, painter.device()->devicePixelRatio()));
    }
    // From here on, the painter's origin is the box's top-left corner, as the Painter callback
    // expects.
    painter.translate(box.topLeft());
    const QRectF local(QPointF(0, 0), box.size());
    // A positive radius gives a rounded clip and zero gives a plain rectangle; either way, world
    // painting cannot spill outside the box.
    if (clipRadius_ > 0) {
        QPainterPath clip;
        clip.addRoundedRect(local, clipRadius_, clipRadius_);
        painter.setClipPath(clip);
    } else {
        painter.setClipRect(local);
    }
    paintWorld(painter);
}

// Subclasses may override this to paint directly; without a painter set, the default draws
// nothing.
void BoardBox::paintWorld(QPainter& painter) {
    if (painter_) {
        painter_(painter, *this);
    }
}

}  // namespace tolvaren
