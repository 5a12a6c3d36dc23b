/*
 * Draws the parking lot. A cached background holds the frame and a grid of faint slots. Cars are
 * then drawn on top as pixmaps from a per-look cache. setLot and setMarks copy the state from the
 * view and repaint only when something changed. area and pieceRect turn lot cells into widget
 * rectangles, and both the painting and the view's hit tests (carRect, carAt) use them. The widget
 * ignores mouse events, so the view does all the tap handling.
 */
#include "games/parking_jam/ui/parking_jam_board.h"

#include "shared/rendering/cartoon_box.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/icon_font.h"
#include "shared/widgets/cartoon_block3d.h"
#include "shared/widgets/cartoon_board3d.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

namespace tolvaren {
namespace {

constexpr quint32 kFrame = 0xFF475569;
constexpr quint32 kSurface = 0xFF1E293B;
constexpr quint32 kBlocked = 0xFFEF4444;
constexpr quint32 kHint = 0xFFFACC15;
// The distance from the widget's edge to the cells: frame inset, frame border, surface border and
// padding added up.
constexpr double kAreaInset = CartoonBoard3D::kFrameInset + CartoonBoard3D::kFrameBorder +
                              CartoonBoard3D::kSurfaceBorder + ParkingJamBoard::kPadding;
constexpr std::array<quint32, 7> kPalette{0xFFEF4444, 0xFF3B82F6, 0xFF10B981, 0xFFF59E0B,
                                          0xFF8B5CF6, 0xFFEC4899, 0xFF06B6D4};

}  // namespace

ParkingJamBoard::ParkingJamBoard(QWidget* parent) : CachedBoard(parent) {
    // Presses fall through to the parent view, which does its own hit testing with carAt.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    frame()->setFrameColor(ColorShading::argb(kFrame));
    frame()->setSurfaceColor(ColorShading::argb(kSurface));
    frame()->setRadius(22);
    frame()->setPadding(QMarginsF(kPadding, kPadding, kPadding, kPadding));
}

QColor ParkingJamBoard::carColor(int colorIndex) {
    // Clamped so that an index outside 0 to 6 picks the nearest palette entry instead of reading
    // past the array.
    return ColorShading::argb(kPalette[static_cast<std::size_t>(std::clamp(colorIndex, 0, 6))]);
}

QColor ParkingJamBoard::shownColor(const ParkedCar& car) const {
    return blocked_ == car.id ? ColorShading::argb(kBlocked) : carColor(car.colorIndex);
}

void ParkingJamBoard::setLot(const std::vector<ParkedCar>& cars, int size) {
    // A size below 1 becomes 1, so the cell width is never divided by zero.
    size = std::max(1, size);
    if (cars == cars_ && size == size_) {
        return;
    }
    if (size != size_) {
        // A new lot size changes every cell and face size, so the pixmap caches are dropped before
        // the repaint.
        dropCaches();
    }
    cars_ = cars;
    size_ = size;
    update();
}

void ParkingJamBoard::setMarks(std::optional<int> blockedId, std::optional<int> hintId) {
    if (blockedId == blocked_ && hintId == hint_) {
        return;
    }
    blocked_ = blockedId;
    hint_ = hintId;
    update();
}

QRectF ParkingJamBoard::area() const {
    // The square side is whatever fits both the width and the height left over after the shadow
    // strip below the frame; the drawing area is that square minus kAreaInset on every side.
    const double side = std::max(0.0, std::min<double>(width(), height() - CartoonBoard3D::kShadow));
    const double inner = std::max(0.0, side - 2 * kAreaInset);
    return QRectF((width() - side) / 2 + kAreaInset, kAreaInset, inner, inner);
}

QRectF ParkingJamBoard::pieceRect(const ParkedCar& car) const {
    const QRectF a = area();
    // Example: a 300-wide area on a size-6 lot gives 50-pixel cells; a horizontal length-2 car at
    // row 0, column 1 becomes a 94x44 rect at (left+53, top+3).
    const double cell = a.width() / size_;
    const bool horizontal = car.orientation == CarOrientation::horizontal;
    const double w = (horizontal ? car.length * cell : cell) - 2 * kCarInset;
    const double h = (horizontal ? cell : car.length * cell) - 2 * kCarInset;
    return QRectF(a.left() + car.col * cell + kCarInset, a.top() + car.row * cell + kCarInset, w, h);
}

QRectF ParkingJamBoard::carRect(int id) const {
    for (const ParkedCar& car : cars_) {
        if (car.id == id) {
            return pieceRect(car);
        }
    }
    return {};
}

std::optional<int> ParkingJamBoard::carAt(QPointF point) const {
    for (const ParkedCar& car : cars_) {
        // Returns the first car whose rect holds the point; cars never overlap, so at most one car
        // can match.
        if (pieceRect(car).contains(point)) {
            return car.id;
        }
    }
    return std::nullopt;
}

void ParkingJamBoard::dropOtherCaches() {
    // The face keys carry no pixel size, so the faces must be dropped whenever the car rects
    // change size.
    faces_.clear();
}

void ParkingJamBoard::paintBackground(QPainter& painter) {
    paintSquareFrame(painter);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF a = area();
    const double cell = a.width() / size_;
    QColor fill(Qt::white);
    fill.setAlphaF(0.04f);
    QColor border(Qt::white);
    border.setAlphaF(0.14f);
    painter.setPen(QPen(border, 1.0));
    painter.setBrush(fill);
    for (int row = 0; row < size_; ++row) {
        for (int col = 0; col < size_; ++col) {
            const QRectF slot(a.left() + col * cell + kSlotInset, a.top() + row * cell + kSlotInset,
                              cell - 2 * kSlotInset, cell - 2 * kSlotInset);
            // The half-pixel shrink keeps the 1-pixel pen inside each slot instead of straddling
            // its edge.
            painter.drawRoundedRect(slot.adjusted(0.5, 0.5, -0.5, -0.5), kSlotRadius, kSlotRadius);
        }
    }
}

const QPixmap& ParkingJamBoard::carFace(const ParkedCar& car, QSize size, qreal pixelRatio) {
    // A new pixel ratio makes every cached face the wrong resolution, so the whole cache is
    // cleared.
    if (pixelRatio != facePixelRatio_) {
        faces_.clear();
        facePixelRatio_ = pixelRatio;
    }
    const bool blocked = blocked_ == car.id;
    const bool hinted = hint_ == car.id;
    const bool horizontal = car.orientation == CarOrientation::horizontal;
    // The key packs colour (7 stands for blocked), length, axis and hint. For example, a blocked
    // vertical length-3 car that is not hinted gives 7<<8 | 3<<4 = 1840.
    const quint64 key = (static_cast<quint64>(blocked ? 7 : car.colorIndex) << 8) |
                        (static_cast<quint64>(car.length) << 4) | (horizontal ? 2u : 0u) | (hinted ? 1u : 0u);
    const auto found = faces_.constFind(key);
    if (found != faces_.cend()) {
        return *found;
    }
    QPixmap pixmap(size * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The face is shorter than the pixmap by the gap and the depth, leaving room for the block's
    // raised side below it.
    const QRectF face(0, 0, size.width(), size.height() - kCarGapBelow - kCarDepth);
    CartoonBlock3D::paintTile(painter, face,
                              CartoonBlock3D::Look{shownColor(car), kCarRadius, kCarDepth,
                                                   hinted ? kHintCarBorder : kCarBorder});
    if (hinted) {
        // With the hint border this is 3 + 1.25 = 4.25, which puts the yellow frame just inside
        // the thicker border.
        const double inset = (hinted ? kHintCarBorder : kCarBorder) + kHintFrame / 2;
        painter.setPen(QPen(ColorShading::argb(kHint), kHintFrame));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(CartoonBox::roundedRect(face.adjusted(inset, inset, -inset, -inset), kHintFrameRadius));
    }
    const QPointF centre = face.center();
    IconFont::paint(painter,
                    QRectF(centre.x() - kArrowSize / 2, centre.y() - kArrowSize / 2, kArrowSize, kArrowSize),
                    horizontal ? QStringLiteral("swap_horiz_rounded") : QStringLiteral("swap_vert_rounded"),
                    Qt::white);
    painter.end();
    // insert returns an iterator into the hash, so the returned reference stays valid until the
    // cache is cleared or changed.
    return *faces_.insert(key, pixmap);
}

void ParkingJamBoard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const qreal pixelRatio = painter.device()->devicePixelRatio();
    painter.drawPixmap(0, 0, background(pixelRatio));
    // Cars are skipped when the widget is too small to leave any area.
    if (area().width() <= 0) {
        return;
    }
    for (const ParkedCar& car : cars_) {
        const QRectF rect = pieceRect(car);
        // The rect is rounded to whole pixels, so cars of the same look and size share one cached
        // face.
        const QSize size(static_cast<int>(std::lround(rect.width())), static_cast<int>(std::lround(rect.height())));
        if (size.isEmpty()) {
            continue;
        }
        painter.drawPixmap(rect.topLeft(), carFace(car, size, pixelRatio));
    }
}

}  // namespace tolvaren
