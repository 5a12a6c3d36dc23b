/*
 * Adds click handling, world-to-widget geometry and a cache of pre-rendered tile faces to BoardBox
 * for family boards. Subclasses answer targetAt in world units. targetAtPoint maps a widget point
 * through the box into the world and asks it, and press and release use that to emit tapped only
 * when both land on one target. drawFace keeps one pixmap per face key and rounded pixel size; the
 * cache is cleared when the device pixel ratio changes, on resize and on palette change. The
 * family_paint helpers draw blocks, wells, icons and labels clamped to their rectangles.
 */
#include "games/families/family_tile_board.h"

#include "shared/rendering/app_fonts.h"
#include "shared/rendering/icon_font.h"
#include "shared/widgets/cartoon_block3d.h"
#include "shared/widgets/cartoon_board3d.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tolvaren {

FamilyTileBoard::FamilyTileBoard(QSizeF worldSize, QWidget* parent) : BoardBox(worldSize, parent) {
    // Set explicitly so presses and releases reach this widget and the tap logic below runs.
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    setCursor(Qt::PointingHandCursor);
}

int FamilyTileBoard::targetAtPoint(QPointF point) const {
    if (!boxContains(point)) {
        return -1;
    }
    const auto world = toWorld(point);
    // Points outside the box, or points toWorld cannot map, give -1.
    return world ? targetAt(*world) : -1;
}

QRectF FamilyTileBoard::toBox(const QRectF& world) const {
    const double x = sx();
    const double y = sy();
    // Each axis is scaled by its own factor and no offset is added. worldToWidget adds the box's
    // top-left on top of this.
    return QRectF(world.left() * x, world.top() * y, world.width() * x, world.height() * y);
}

QRectF FamilyTileBoard::worldToWidget(const QRectF& world) const {
    return toBox(world).translated(boxRect().topLeft());
}

QSizeF FamilyTileBoard::chromeSize() const {
    // The chrome is rounded up and counted on both sides. The framed shadow strip adds to the
    // height only.
    const double chrome = std::ceil(frameChrome());
    return QSizeF(2 * chrome, 2 * chrome + (isFramed() ? CartoonBoard3D::kShadow : 0.0));
}

int FamilyTileBoard::heightAtWidth(int width) const {
    const QSizeF chrome = chromeSize();
    const QSizeF world = worldSize();
    // max(0) keeps the world part non-negative when width is narrower than the chrome. For
    // example, a world of 300 × 200 with a chrome of 6 across and 10 down: width 306 gives 300 ×
    // 200 / 300 + 10 = 210.
    return static_cast<int>(
        std::ceil(std::max(0.0, width - chrome.width()) * world.height() / world.width() + chrome.height()));
}

void FamilyTileBoard::drawFace(QPainter& painter, quint64 key, const QRectF& rect, const PaintFace& paint) {
    const qreal ratio = painter.device()->devicePixelRatio();
    // Pixmaps are sized in device pixels, so a new ratio, such as on another screen, invalidates
    // every cached face.
    if (ratio != facesRatio_) {
        faces_.clear();
        facesRatio_ = ratio;
    }
    // Rounded to whole pixels with at least 1 per side, so fractional sizes that round alike share
    // one pixmap.
    const QSize size(std::max(1, static_cast<int>(std::round(rect.width()))),
                     std::max(1, static_cast<int>(std::round(rect.height()))));
    // The key's low 32 bits fill the upper half, the width's low 16 bits take bits 16 to 31 and
    // the height's take bits 0 to 15. The same key at another pixel size is therefore cached
    // separately.
    const quint64 fullKey = (key << 32) ^ (static_cast<quint64>(size.width() & 0xFFFF) << 16) ^
                            static_cast<quint64>(size.height() & 0xFFFF);
    auto found = faces_.constFind(fullKey);
    if (found == faces_.cend()) {
        // The buffer is allocated in device pixels, with the ratio set so that painting into it
        // uses logical coordinates.
        QPixmap pixmap(size * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter facePainter(&pixmap);
        facePainter.setRenderHint(QPainter::Antialiasing, true);
        facePainter.setRenderHint(QPainter::TextAntialiasing, true);
        // The callback paints into a rectangle at the origin with the rounded size, not into the
        // caller's rect.
        paint(facePainter, QRectF(0, 0, size.width(), size.height()));
        facePainter.end();
        found = faces_.insert(fullKey, pixmap);
    }
    // Drawn at a rounded top-left, so cached pixels land on whole logical pixels.
    painter.drawPixmap(QPointF(std::round(rect.left()), std::round(rect.top())), *found);
}

void FamilyTileBoard::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // Only the left button records a target. The event is always accepted, so it does not
        // reach the parent.
        pressed_ = targetAtPoint(event->position());
    }
    event->accept();
}

void FamilyTileBoard::mouseReleaseEvent(QMouseEvent* event) {
    // pressed_ is cleared on any button's release and before the emit, so a slot that re-enters
    // starts from no press.
    const int pressed = pressed_;
    pressed_ = -1;
    event->accept();
    if (event->button() == Qt::LeftButton && pressed >= 0 && targetAtPoint(event->position()) == pressed) {
        emit tapped(pressed);
    }
}

void FamilyTileBoard::resizeEvent(QResizeEvent* event) {
    BoardBox::resizeEvent(event);
    // A resize changes the box scale and so every face size; the old faces would never be hit
    // again.
    faces_.clear();
}

void FamilyTileBoard::changeEvent(QEvent* event) {
    // Faces may be painted from palette colours, so a palette change repaints them.
    if (event->type() == QEvent::PaletteChange) {
        faces_.clear();
    }
    BoardBox::changeEvent(event);
}

namespace family_paint {

void block(QPainter& painter, const QRectF& rect, const QColor& color, double radius, double depth, double border) {
    // The depth strip is taken off the bottom of rect to give the face, which stays at least 1
    // high.
    const QRectF face(rect.left(), rect.top(), rect.width(), std::max(1.0, rect.height() - depth));
    // The radius is capped at half the face's shorter side.
    const double r = std::min(radius, std::min(face.width(), face.height()) / 2.0);
    CartoonBlock3D::paintTile(painter, face, CartoonBlock3D::Look{color, r, depth, border});
}

void well(QPainter& painter, const QRectF& rect, double radius, const QColor& fill, const QColor& border,
          double borderWidth) {
    const double r = std::min(radius, std::min(rect.width(), rect.height()) / 2.0);
    painter.save();
    painter.setBrush(fill);
    // An invalid border colour or a zero width gives a fill without an outline.
    if (border.isValid() && borderWidth > 0) {
        painter.setPen(QPen(border, borderWidth));
        // A stroke is centred on its path, so insetting by half the width keeps the whole border
        // inside rect.
        const double half = borderWidth / 2;
        painter.drawRoundedRect(rect.adjusted(half, half, -half, -half), r, r);
    } else {
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(rect, r, r);
    }
    painter.restore();
}

void icon(QPainter& painter, const QRectF& rect, const QString& name, const QColor& color, double size,
          double padding) {
    // The side is the smallest of the requested size and the padded rect; below 2, nothing is
    // drawn.
    const double side = std::min({size, rect.width() - 2 * padding, rect.height() - 2 * padding});
    if (side > 2) {
        const QRectF glyph(rect.center().x() - side / 2, rect.center().y() - side / 2, side, side);
        IconFont::paint(painter, glyph, name, color);
    }
}

void label(QPainter& painter, const QRectF& rect, const QString& text, double size, const QColor& color,
           double horizontalPadding, const QColor& shadow) {
    QFont font = AppFonts::font(size, 900);
    const double room = rect.width() - 2 * horizontalPadding;
    const double wide = QFontMetricsF(font).horizontalAdvance(text);
    // With no usable width left after the padding, nothing is drawn.
    if (room <= 1) {
        return;
    }
    if (wide > room) {
        // Shrinks in proportion. For example, size 20 with text 150 wide in a room of 100 gives
        // floor(13.33) = 13 px.
        font.setPixelSize(std::max(1, static_cast<int>(std::floor(size * room / wide))));
    }
    painter.save();
    painter.setFont(font);
    if (shadow.isValid()) {
        painter.setPen(shadow);
        // The shadow is drawn first, 1.5 lower, so the main text covers it.
        painter.drawText(rect.translated(0, 1.5), Qt::AlignCenter, text);
    }
    painter.setPen(color);
    painter.drawText(rect, Qt::AlignCenter, text);
    painter.restore();
}

}  // namespace family_paint

}  // namespace tolvaren
