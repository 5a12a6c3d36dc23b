/*
 * Paints a raised tile that animates between two looks and lays its child out inside the border
 * and the shadow reserve. Each setter copies the target look, changes one field and hands the copy
 * to applyLook, which restarts m_progress from 0 toward 1, starting from whatever look is shown at
 * that moment. shownLook blends m_from into m_to by the progress value. Margins and the shadow
 * reserve follow the target look, not the blended one. While the progress is below 1 the tile is
 * painted directly on every frame; at rest it is copied from a picture shelf shared by the whole
 * process.
 */
#include "shared/widgets/cartoon_block3d.h"

#include "shared/rendering/animated_value.h"
#include "shared/rendering/cartoon_box.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/easing.h"
#include "shared/rendering/picture_shelf.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtGlobal>

#include <algorithm>
#include <cstddef>
#include <cmath>

namespace tolvaren {

namespace {

// Byte budget of the shared shelf of resting tiles: 16 × 2^20 bytes.
constexpr std::size_t kRestingTileBytes = 16u << 20;

// What the picture of a resting tile depends on.
struct RestingTileKey {
    int width;
    int height;
    double tileHeight;
    QRgb color;
    double radius;
    double depth;
    double borderWidth;
    qreal ratio;
    // The defaulted equality compares every field, so two blocks share a picture only when all of
    // them match exactly, doubles included.
    bool operator==(const RestingTileKey&) const = default;
};

struct RestingTileKeyHash {
    std::size_t operator()(const RestingTileKey& k) const {
        // The leading 0 is the seed; every field that operator== compares also goes into the hash.
        return qHashMulti(0, k.width, k.height, k.tileHeight, k.color, k.radius, k.depth, k.borderWidth, k.ratio);
    }
};

// The picture of a resting tile of a size, look and pixel ratio.
const QPixmap& restingTile(const QSize& size, const QRectF& tile, const CartoonBlock3D::Look& look, qreal ratio) {
    // Function-local static: one shelf for all blocks in the process, created on the first resting
    // paint.
    static PictureShelf<RestingTileKey, RestingTileKeyHash> tiles(kRestingTileBytes);
    // The tile height is keyed apart from the widget size because the shadow reserve is taken off
    // it: a 100 × 60 widget with depth 4 has a tile 56 high.
    const RestingTileKey key{size.width(), size.height(), tile.height(), look.color.rgba(), look.radius, look.depth,
                             look.borderWidth, ratio};
    return tiles.picture(key, size, ratio,
                         [&](QPainter& painter) { CartoonBlock3D::paintTile(painter, tile, look); });
}

}  // namespace

CartoonBlock3D::CartoonBlock3D(QWidget* parent, FrameTicker* ticker)
    : CartoonHost(parent),
      m_progress(new AnimatedValue(1.0, 180, Easing::easeOutCubic(), ticker, this)) {
    // Both looks start with the same colour, and the progress starts at 1, so the first paint
    // shows m_to with no animation.
    m_from.color = m_to.color = ColorShading::argb(0xFFFACC15);
    // applyLook never touches the margins itself, so a new border width or depth reaches the
    // child's margins through this signal.
    connect(m_progress, &AnimatedValue::changed, this, [this] {
        updateMargins();
        update();
    });
    updateMargins();
    childChanged();
}

void CartoonBlock3D::childChanged() {
    setSizePolicy(child() != nullptr ? child()->sizePolicy()
                                     : QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding));
}

void CartoonBlock3D::setColor(const QColor& color) {
    // Built from the target look and not from the shown one, so a setter called during an
    // animation changes only its own field of the target.
    Look look = m_to;
    look.color = color;
    applyLook(look);
}

void CartoonBlock3D::setRadius(double radius) {
    Look look = m_to;
    look.radius = radius;
    applyLook(look);
}

void CartoonBlock3D::setDepth(double depth) {
    Look look = m_to;
    look.depth = depth;
    applyLook(look);
}

void CartoonBlock3D::setBorderWidth(double width) {
    Look look = m_to;
    look.borderWidth = width;
    applyLook(look);
}

void CartoonBlock3D::setLook(const Look& look) {
    applyLook(look);
}

void CartoonBlock3D::applyLook(const Look& look) {
    // An unchanged target returns before m_from is touched, so repeating a setter does not restart
    // a running animation.
    if (look.color == m_to.color && look.radius == m_to.radius && look.depth == m_to.depth &&
        look.borderWidth == m_to.borderWidth) {
        return;
    }
    // Taken before m_to changes, so a look changed in mid-animation goes on from the blend on
    // screen instead of jumping back.
    m_from = shownLook();
    m_to = look;
    if (isVisible()) {
        m_progress->jumpTo(0.0);
        m_progress->animateTo(1.0);
    } else {
        // A hidden block takes the new look at once; no animation runs while it cannot be seen.
        m_from = m_to;
        m_progress->jumpTo(1.0);
    }
}

CartoonBlock3D::Look CartoonBlock3D::shownLook() const {
    const double t = m_progress->value();
    // At rest the target is returned unchanged. Otherwise each field is blended: with radius 12
    // going to 20 at t = 0.25, the shown radius is 12 + 8 × 0.25 = 14.
    if (t >= 1.0) {
        return m_to;
    }
    Look look;
    look.color = ColorShading::lerp(m_from.color, m_to.color, t);
    look.radius = m_from.radius + (m_to.radius - m_from.radius) * t;
    look.depth = m_from.depth + (m_to.depth - m_from.depth) * t;
    look.borderWidth = m_from.borderWidth + (m_to.borderWidth - m_from.borderWidth) * t;
    return look;
}

void CartoonBlock3D::updateMargins() {
    // Example: a border of 2.2 and a depth of 4.5 give margins of 3 on three sides and 3 + 5 = 8
    // at the bottom; a negative depth reserves nothing.
    const double b = std::ceil(m_to.borderWidth);
    setChildMargins(b, b, b, b + std::ceil(std::max(0.0, m_to.depth)));
}

void CartoonBlock3D::paintTile(QPainter& painter, const QRectF& rect, const Look& look) {
    QLinearGradient fill(rect.topLeft(), rect.bottomLeft());
    fill.setColorAt(0.0, ColorShading::shade(look.color, 0.14, 0.0, 0.96));
    fill.setColorAt(1.0, ColorShading::shade(look.color, -0.14, 0.05, 1.0));
    CartoonBox::Style style;
    style.radius = look.radius;
    style.fill = QBrush(fill);
    style.border = ColorShading::argb(0xFF0F172A);
    style.borderWidth = look.borderWidth;
    style.shadow = ColorShading::argb(0xFF0F172A);
    style.shadowDepth = look.depth;
    CartoonBox::paint(painter, rect, style);

    // The strip starts 3 px in from each side and 2 px down and is 4 px high; a tile 6 px wide or
    // narrower gets no gloss.
    const QRectF gloss(rect.left() + 3, rect.top() + 2, std::max(0.0, rect.width() - 6), 4);
    if (gloss.width() > 0) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, true);
        // Inside the tile's own corners, which a round or strongly rounded tile curves away from the strip.
        painter.setClipPath(CartoonBox::roundedRect(rect, look.radius), Qt::IntersectClip);
        painter.fillPath(CartoonBox::roundedRect(gloss, look.radius), ColorShading::withAlpha(Qt::white, 0.28));
        painter.restore();
    }
}

void CartoonBlock3D::paintEvent(QPaintEvent*) {
    const Look look = shownLook();
    // Uses the target depth rounded up, as updateMargins does, so the tile's bottom and the
    // child's bottom margin agree while the shadow depth animates.
    const double reserved = std::ceil(std::max(0.0, m_to.depth));
    QPainter painter(this);
    const QRectF tile(0, 0, width(), height() - reserved);
    if (m_progress->value() < 1.0) {
        // A look on its way: drawn afresh each frame.
        paintTile(painter, tile, look);
        return;
    }
    // At rest the tile is a picture of its size, look and pixel ratio,
    // shared by all blocks: boards and lists repeat the same few tiles.
    painter.drawPixmap(QPointF(0, 0), restingTile(size(), tile, look, paintScale(painter)));
}

}  // namespace tolvaren
