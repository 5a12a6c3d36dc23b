/*
 * Paints the cards of a play as an overlapping row of card faces, with an optional text badge
 * above them, and ignores the mouse. setPlay stores the cards, the label flag and the badge text,
 * then asks for a new layout and a repaint. sizeHint and paintEvent both take their geometry from
 * rowSize and badgeSize, so the fixed size the layout gives matches what is drawn. The badge,
 * shown only for a non-empty label, is centred at the top. The row sits kBadgeGap below it and
 * kRowRoom further in, is drawn through a perspective transform about its own centre, and its
 * faces go through the member face cache.
 */
#include "games/common/kit/played_cards_3d_stack.h"

#include "shared/rendering/app_fonts.h"
#include "shared/rendering/cartoon_box.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/emoji_font.h"
#include "shared/rendering/matrix4.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tolvaren {
namespace {

// Used both to measure the badge in badgeSize and to draw its label, so the measured and drawn
// text stay the same.
QFont badgeFont() {
    return withEmojiFallback(AppFonts::font(12.5, 900));
}

constexpr double kBadgePadX = 12;
constexpr double kBadgePadY = 4;
// badgeSize adds this to the badge height and paintEvent takes it back off the box, leaving that
// strip for the shadow depth.
constexpr double kBadgeShadow = 2.5;
// Room for the faces' shadows around the row.
constexpr double kRowRoom = 8;

}  // namespace

PlayedCards3DStack::PlayedCards3DStack(QWidget* parent) : QWidget(parent) {
    // Clicks pass through to whatever lies beneath, since the widget only draws.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    // Fixed policy, so the layout gives exactly sizeHint, which minimumSizeHint also returns.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void PlayedCards3DStack::setPlay(std::vector<DdzCard> cards, bool chineseLabels, const QString& label) {
    cards_ = std::move(cards);
    chineseLabels_ = chineseLabels;
    label_ = label;
    // The size depends on the card count and the label, so the layout is told before the repaint.
    updateGeometry();
    update();
}

QSizeF PlayedCards3DStack::rowSize(int count) {
    // With no cards the sum would be 46 − 24 = 22, so max keeps one card's width; three cards give
    // 46 + 24·2 = 94 by 66.
    return QSizeF(std::max(kCardWidth, kCardWidth + kStep * (count - 1)), kCardHeight);
}

QTransform PlayedCards3DStack::rowTransform(QPointF centre) {
    Matrix4 matrix;
    // Sets entry (3, 2) to kPerspective before tilting about the X axis by kTilt, then flattens
    // the matrix to a QTransform about `centre`.
    matrix.set(3, 2, kPerspective);
    matrix.rotateX(kTilt);
    return matrix.toTransform(centre);
}

QSizeF PlayedCards3DStack::badgeSize() const {
    if (label_.isEmpty()) {
        // With no label the size is empty, and sizeHint and paintEvent read that as no badge and
        // no gap.
        return {};
    }
    const QFontMetricsF metrics(badgeFont());
    // The text advance plus the horizontal padding on both sides, by the text height plus the
    // vertical padding on both sides and the shadow depth.
    return QSizeF(metrics.horizontalAdvance(label_) + 2 * kBadgePadX, metrics.height() + 2 * kBadgePadY + kBadgeShadow);
}

QSize PlayedCards3DStack::sizeHint() const {
    const QSizeF row = rowSize(static_cast<int>(cards_.size()));
    const QSizeF badge = badgeSize();
    // The wider of the badge and the row with kRowRoom on each side; two cards and no label give
    // 70 + 16 = 86 wide and 0 + 66 + 16 = 82 high.
    const double width = std::max(row.width() + 2 * kRowRoom, badge.width());
    const double height = (badge.isEmpty() ? 0 : badge.height() + kBadgeGap) + row.height() + 2 * kRowRoom;
    // Rounded up so a fractional text width is never cut off.
    return QSize(static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height)));
}

void PlayedCards3DStack::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    double top = 0;
    const QSizeF badge = badgeSize();
    if (!badge.isEmpty()) {
        // The box leaves the bottom kBadgeShadow of the badge height free for the shadow depth set
        // below.
        const QRectF box((width() - badge.width()) / 2, 0, badge.width(), badge.height() - kBadgeShadow);
        QLinearGradient fill(box.topLeft(), box.bottomRight());
        fill.setColorAt(0.0, ColorShading::argb(0xFFFDE047));
        fill.setColorAt(1.0, ColorShading::argb(0xFFFB923C));
        CartoonBox::Style style;
        // A radius of half the height rounds both ends fully.
        style.radius = box.height() / 2;
        style.fill = QBrush(fill);
        style.border = ColorShading::argb(0xFF0F172A);
        style.borderWidth = 2;
        style.shadow = ColorShading::argb(0xFF0F172A);
        style.shadowDepth = kBadgeShadow;
        CartoonBox::paint(painter, box, style);
        painter.setFont(badgeFont());
        painter.setPen(ColorShading::argb(0xFF0F172A));
        painter.drawText(box, Qt::AlignCenter, label_);
        // The row starts below the badge and the gap.
        top = badge.height() + kBadgeGap;
    }
    const QSizeF row = rowSize(static_cast<int>(cards_.size()));
    const QRectF rowRect((width() - row.width()) / 2, top + kRowRoom, row.width(), row.height());
    // The true flag combines this with the painter's current transform, so faces placed at flat
    // row positions tilt together about the row's centre.
    painter.setTransform(rowTransform(rowRect.center()), true);
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        const auto face = CartoonPlayingCard3D::faceOf(cards_[i], chineseLabels_, kCardWidth, kCardHeight, true);
        // Each card sits kStep to the right of the one before it, so neighbours overlap by 46 − 24
        // = 22 px and later cards paint over earlier ones.
        faces_.paint(painter, rowRect.topLeft() + QPointF(kStep * static_cast<double>(i), 0), face);
    }
}

}  // namespace tolvaren
