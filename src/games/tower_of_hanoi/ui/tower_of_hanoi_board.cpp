/*
 * Draws the three pegs and their discs inside a framed board and turns left-button taps into peg
 * indices. setPegs stores the peg contents and the selection sent by the view and starts a
 * highlight and a lift animation for each peg; every animation step repaints. paintEvent draws the
 * cached frame background first. Each peg is then drawn from a cached pixmap while its highlight
 * rests at 0 or 1, and painted directly in between. Each disc comes from a per-size pixmap cache.
 * All geometry derives from contentRect, and a change in disc count drops the caches.
 */
#include "games/tower_of_hanoi/ui/tower_of_hanoi_board.h"

#include "shared/rendering/animated_value.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/cartoon_box.h"
#include "shared/rendering/color_shading.h"
#include "shared/widgets/cartoon_block3d.h"
#include "shared/widgets/cartoon_board3d.h"

#include <QEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace tolvaren {
namespace {

constexpr quint32 kNavy = 0xFF0F172A;
constexpr double kPegRadius = 16.0;
constexpr double kBaseHeight = 10.0;
constexpr double kBaseInset = 10.0;
constexpr double kBaseBottom = 6.0;
constexpr double kRodWidth = 12.0;
constexpr double kRodTop = 28.0;
constexpr double kRodBottom = 14.0;
constexpr double kPartBorder = 1.6;
constexpr double kPartRadius = 6.0;
constexpr double kDiscDepth = 3.0;
constexpr double kDiscTextSize = 12.0;
// From the frame's outer edge to the pegs.
constexpr double kContentInset = CartoonBoard3D::kFrameInset + CartoonBoard3D::kFrameBorder +
                                 CartoonBoard3D::kSurfaceBorder + TowerOfHanoiBoard::kPadding;

}  // namespace

TowerOfHanoiBoard::TowerOfHanoiBoard(QWidget* parent) : CachedBoard(parent) {
    // The frame padding equals kPadding, which kContentInset also counts, so the pegs start just
    // inside the padded surface.
    frame()->setPadding(QMarginsF(kPadding, kPadding, kPadding, kPadding));
    for (std::size_t i = 0; i < 3; ++i) {
        // Each peg has its own highlight and lift animation, owned by this widget through the Qt
        // parent; every change schedules a repaint.
        highlight_[i] = new AnimatedValue(0.0, kAnimationMs, QEasingCurve(QEasingCurve::InOutQuad), nullptr, this);
        lift_[i] = new AnimatedValue(0.0, kAnimationMs, QEasingCurve(QEasingCurve::InOutQuad), nullptr, this);
        connect(highlight_[i], &AnimatedValue::changed, this, qOverload<>(&QWidget::update));
        connect(lift_[i], &AnimatedValue::changed, this, qOverload<>(&QWidget::update));
    }
}

QColor TowerOfHanoiBoard::discColor(int size) {
    static constexpr quint32 kColors[] = {0xFFEF4444, 0xFFF97316, 0xFFF59E0B, 0xFF10B981, 0xFF3B82F6, 0xFF8B5CF6};
    // Six colours cycle by size, so size 7 reuses size 1's colour. The double modulo keeps the
    // index in 0..5 for zero or negative sizes too: size 0 gives ((-1 % 6) + 6) % 6 = 5.
    const int index = ((size - 1) % 6 + 6) % 6;
    return ColorShading::argb(kColors[index]);
}

void TowerOfHanoiBoard::setPegs(const std::array<std::vector<int>, 3>& pegs, int discCount,
                                std::optional<int> selected) {
    pegs_ = pegs;
    // The count is held at 1 or more because discRect divides by it. Disc widths depend on it, so
    // the disc pictures are dropped only when it actually changes.
    if (std::max(1, discCount) != discCount_) {
        discCount_ = std::max(1, discCount);
        dropCaches();
    }
    selected_ = selected;
    // Every peg is animated, not just the new selection, so the old selection fades and lowers
    // while the new one rises; with no selection all three return to 0.
    for (std::size_t i = 0; i < 3; ++i) {
        const bool on = selected_ && *selected_ == static_cast<int>(i);
        highlight_[i]->animateTo(on ? 1.0 : 0.0);
        lift_[i]->animateTo(on ? kLift : 0.0);
    }
    update();
}

void TowerOfHanoiBoard::dropLift(int peg) {
    // Out-of-range pegs are ignored. The jump skips the animation, so after a move the disc left
    // on top of the source peg does not take over the remaining lift and sink.
    if (peg >= 0 && peg < 3) {
        lift_[static_cast<std::size_t>(peg)]->jumpTo(0.0);
    }
}

double TowerOfHanoiBoard::liftOf(int peg) const {
    return (peg >= 0 && peg < 3) ? lift_[static_cast<std::size_t>(peg)]->value() : 0.0;
}

QRectF TowerOfHanoiBoard::contentRect() const {
    // The shadow strip under the board is removed first; the inset then covers the frame, both
    // borders and the padding.
    return QRectF(0, 0, width(), height() - CartoonBoard3D::kShadow)
        .adjusted(kContentInset, kContentInset, -kContentInset, -kContentInset);
}

QRectF TowerOfHanoiBoard::columnRect(int peg) const {
    const QRectF content = contentRect();
    // Each peg owns an equal third of the content width: 540 px of content gives 180 px columns
    // starting at 0, 180 and 360.
    const double width = content.width() / 3.0;
    return QRectF(content.left() + peg * width, content.top(), width, content.height());
}

QRectF TowerOfHanoiBoard::pegRect(int peg) const {
    return columnRect(peg).adjusted(kPegMargin, 0, -kPegMargin, 0);
}

QRectF TowerOfHanoiBoard::discRect(int peg, int position, int size) const {
    const QRectF box = pegRect(peg);
    // Width is 34% of the peg box plus 62% times size over count. With 3 discs in a 170 px box,
    // size 1 is 170 × (0.62 / 3 + 0.34) ≈ 93 px and size 3 is 170 × 0.96 ≈ 163 px.
    const double width = box.width() * (static_cast<double>(size) / discCount_ * 0.62 + 0.34);
    // The stack stands on the base plate.
    const double bottom = box.bottom() - kBaseBottom - kBaseHeight - position * (kDiscHeight + kDiscGap);
    // Positions step 29 px (a 24 px disc plus a 5 px gap), so the bottom edge of position 2 is 58
    // px above the top of the plate.
    double top = bottom - kDiscHeight;
    const auto& discs = pegs_[static_cast<std::size_t>(peg)];
    // Only the top disc takes the peg's lift, which settles back to 0 on pegs that are not
    // selected.
    if (position + 1 == static_cast<int>(discs.size())) {
        top -= liftOf(peg);
    }
    return QRectF(box.center().x() - width / 2, top, width, kDiscHeight);
}

int TowerOfHanoiBoard::pegAt(QPointF position) const {
    // The first column that contains the point wins; points on the frame or the padding lie
    // outside all three columns and give -1.
    for (int peg = 0; peg < 3; ++peg) {
        if (columnRect(peg).contains(position)) {
            return peg;
        }
    }
    return -1;
}

void TowerOfHanoiBoard::dropOtherCaches() {
    // Clears both peg pictures and every disc picture; pegPicture and discPicture rebuild them
    // when they find them null.
    pegPictures_ = {};
    discPictures_.clear();
}

void TowerOfHanoiBoard::mousePressEvent(QMouseEvent* event) {
    // Other buttons get QWidget's default handling and never start a tap.
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // The peg is fixed at press time; the release position does not choose it.
    pressedPeg_ = pegAt(event->position());
    tap_.press(event->position());
    event->accept();
}

void TowerOfHanoiBoard::mouseMoveEvent(QMouseEvent* event) {
    // The tap tracker sees every move, and its verdict at release decides whether a signal goes
    // out.
    tap_.move(event->position());
    event->accept();
}

void TowerOfHanoiBoard::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    // The pressed peg is cleared before the check, so a later release without a new press emits
    // nothing; a press outside the columns stored -1, which also blocks the signal.
    const int peg = pressedPeg_;
    pressedPeg_ = -1;
    if (tap_.release() && peg >= 0) {
        emit pegTapped(peg);
    }
}

void TowerOfHanoiBoard::paintBackground(QPainter& painter) {
    // Only the frame goes into the cached background; the pegs and discs change during play and
    // are drawn over it in paintEvent.
    paintFrame(painter, rect());
}

void TowerOfHanoiBoard::paintPegDecor(QPainter& painter, QSizeF size, double t) const {
    const QRectF box(QPointF(0, 0), size);
    const QColor navy = ColorShading::argb(kNavy);

    CartoonBox::Style style;
    style.radius = kPegRadius;
    // t blends the resting look into the selected one: fill, border colour and border width, which
    // runs from 1.6 px to 2.6 px and is 2.1 px at t = 0.5.
    style.fill = ColorShading::lerp(ColorShading::argb(0xFFFFFBEB), ColorShading::argb(0xFFFEF08A), t);
    style.border = ColorShading::lerp(ColorShading::withAlpha(navy, 0.45), ColorShading::argb(0xFF4F46E5), t);
    style.borderWidth = 1.6 + (2.6 - 1.6) * t;
    CartoonBox::paint(painter, box, style);

    // The plate spans the box less kBaseInset on each side and sits kBaseBottom above the bottom
    // edge, the same line that discRect stacks from.
    const QRectF base(box.left() + kBaseInset, box.bottom() - kBaseBottom - kBaseHeight, box.width() - 2 * kBaseInset,
                      kBaseHeight);
    QLinearGradient baseFill(base.topLeft(), base.bottomLeft());
    baseFill.setColorAt(0.0, ColorShading::argb(0xFFD97706));
    baseFill.setColorAt(1.0, ColorShading::argb(0xFF92400E));
    CartoonBox::Style plate;
    plate.radius = kPartRadius;
    plate.fill = baseFill;
    plate.border = navy;
    plate.borderWidth = kPartBorder;

    // In very short boxes the rod height is clamped to zero instead of going negative.
    const QRectF rod(box.center().x() - kRodWidth / 2, box.top() + kRodTop, kRodWidth,
                     std::max(0.0, box.height() - kRodTop - kRodBottom));
    QLinearGradient rodFill(rod.topLeft(), rod.topRight());
    rodFill.setColorAt(0.0, ColorShading::argb(0xFFFDE68A));
    rodFill.setColorAt(1.0, ColorShading::argb(0xFFB45309));
    // The rod copies the plate's radius and border and swaps only the gradient. It is painted
    // before the plate, so the plate covers its foot.
    CartoonBox::Style rodStyle = plate;
    rodStyle.fill = rodFill;
    CartoonBox::paint(painter, rod, rodStyle);
    CartoonBox::paint(painter, base, plate);
}

void TowerOfHanoiBoard::paintDisc(QPainter& painter, QSizeF size, int discSize) const {
    // The face leaves kDiscDepth at the bottom for the block's depth strip, so the whole picture
    // fits discRect's height.
    const QRectF face(0, 0, size.width(), size.height() - kDiscDepth);
    CartoonBlock3D::paintTile(painter, face, CartoonBlock3D::Look{discColor(discSize), 9.0, kDiscDepth, 2.0});
    const QString label = QString::number(discSize);
    painter.setFont(AppFonts::font(kDiscTextSize, 900));
    painter.setPen(ColorShading::argb(kNavy));
    // The label is drawn twice: in navy one pixel lower as a shadow, then in white on top.
    painter.drawText(face.translated(0, 1), Qt::AlignCenter, label);
    painter.setPen(Qt::white);
    painter.drawText(face, Qt::AlignCenter, label);
}

namespace {

// A transparent pixmap of the logical size at the pixel ratio, for one
// cached picture.
QPixmap blankPicture(QSizeF size, qreal pixelRatio) {
    // One extra device pixel on each axis keeps a rounded-down fractional size from clipping the
    // right and bottom edges.
    QPixmap pixmap((size * pixelRatio).toSize() + QSize(1, 1));
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

}  // namespace

const QPixmap& TowerOfHanoiBoard::pegPicture(bool selected, qreal pixelRatio) {
    // Slot 1 holds the selected peg and slot 0 the resting one.
    QPixmap& picture = pegPictures_[selected ? 1 : 0];
    if (picture.isNull() || picture.devicePixelRatio() != pixelRatio) {
        // All peg boxes have the same size, so the rect of peg 0 serves for all three.
        const QSizeF size = pegRect(0).size();
        picture = blankPicture(size, pixelRatio);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing, true);
        paintPegDecor(painter, size, selected ? 1.0 : 0.0);
    }
    return picture;
}

const QPixmap& TowerOfHanoiBoard::discPicture(int discSize, qreal pixelRatio) {
    // Sizes below 1 share slot 0, and the vector grows on demand up to the largest size drawn.
    const auto index = static_cast<std::size_t>(std::max(0, discSize - 1));
    if (discPictures_.size() <= index) {
        discPictures_.resize(index + 1);
    }
    QPixmap& picture = discPictures_[index];
    if (picture.isNull() || picture.devicePixelRatio() != pixelRatio) {
        // Only the rect's size is used, and it depends on the disc size alone, not on the peg, the
        // position or the lift.
        const QSizeF size = discRect(0, 0, discSize).size();
        picture = blankPicture(size, pixelRatio);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        paintDisc(painter, size, discSize);
    }
    return picture;
}

void TowerOfHanoiBoard::paintPeg(QPainter& painter, int peg) {
    const auto index = static_cast<std::size_t>(peg);
    // Pictures are made at the painter's device pixel ratio and rebuilt when it changes, which
    // keeps them sharp on dense screens.
    const qreal pixelRatio = painter.device()->devicePixelRatio();
    const double t = highlight_[index]->value();
    const QRectF box = pegRect(peg);
    // At rest or fully selected the peg is a cached picture; in between it is painted.
    if (t == 0.0 || t == 1.0) {
        painter.drawPixmap(box.topLeft(), pegPicture(t == 1.0, pixelRatio));
    } else {
        painter.save();
        painter.translate(box.topLeft());
        paintPegDecor(painter, box.size(), t);
        painter.restore();
    }
    const auto& discs = pegs_[index];
    // Discs are drawn from the bottom up, so a lifted top disc paints over the discs beneath it.
    for (std::size_t position = 0; position < discs.size(); ++position) {
        const int size = discs[position];
        painter.drawPixmap(discRect(peg, static_cast<int>(position), size).topLeft(), discPicture(size, pixelRatio));
    }
}

void TowerOfHanoiBoard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, background(painter.device()->devicePixelRatio()));
    // A board too small for any content shows only the frame.
    if (contentRect().width() <= 0 || contentRect().height() <= 0) {
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (int peg = 0; peg < 3; ++peg) {
        paintPeg(painter, peg);
    }
}

}  // namespace tolvaren
