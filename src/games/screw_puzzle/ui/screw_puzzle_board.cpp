/*
 * Paints the screw board from copies of the engine's holes and plates. setBoard stores the new
 * state; when the hole count is unchanged, it records each disc's current on-screen look as from_
 * and its target look as to_, and the animation blends between them. paintEvent stacks the cached
 * frame, the cached plates layer and one disc per hole. While the animation runs, the discs are
 * painted directly instead of from cache. holeCentre and holeAt map the engine's fractional
 * positions into the 4:3 area, so painting and hit testing share one geometry.
 */
#include "games/screw_puzzle/ui/screw_puzzle_board.h"

#include "shared/rendering/cartoon3d.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/frame_animation.h"
#include "shared/widgets/cartoon_board3d.h"

#include <QEvent>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tolvaren {
namespace {

constexpr quint32 kFrame = 0xFF475569;
constexpr quint32 kSurface = 0xFFF1F5F9;
constexpr quint32 kNavy = 0xFF0F172A;
// The distance from the widget edge to the drawing area: the frame's layers plus the padding.
constexpr double kAreaInset = CartoonBoard3D::kFrameInset + CartoonBoard3D::kFrameBorder +
                              CartoonBoard3D::kSurfaceBorder + ScrewPuzzleBoard::kPadding;
constexpr std::array<quint32, 6> kPlateColors{0xFFEF4444, 0xFF3B82F6, 0xFF10B981,
                                              0xFFF59E0B, 0xFF8B5CF6, 0xFFEC4899};
constexpr double kPlateOpacity = 0.92;

// Blends each RGBA channel linearly. t = 0 gives a, t = 1 gives b, and 0.5 gives the midpoint.
QColor mix(const QColor& a, const QColor& b, double t) {
    const auto lerp = [t](double x, double y) { return x + (y - x) * t; };
    return QColor::fromRgbF(static_cast<float>(lerp(a.redF(), b.redF())), static_cast<float>(lerp(a.greenF(), b.greenF())),
                            static_cast<float>(lerp(a.blueF(), b.blueF())), static_cast<float>(lerp(a.alphaF(), b.alphaF())));
}

// Draws the standing plates: each an extruded bar along the line between
// its two holes, reaching past both centres. Later plates lie over earlier ones.
struct PlatesPainter {
    static void paint(QPainter& painter, const QRectF& area, const std::vector<ScrewHole>& holes,
                      const std::vector<ScrewPlate>& plates) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        // An id outside holes yields no centre, and the plate using it is skipped.
        const auto centre = [&](int id) -> std::optional<QPointF> {
            if (id < 0 || static_cast<std::size_t>(id) >= holes.size()) return std::nullopt;
            const ScrewHole& hole = holes[static_cast<std::size_t>(id)];
            return QPointF(area.left() + hole.x * area.width(), area.top() + hole.y * area.height());
        };
        for (const ScrewPlate& plate : plates) {
            const auto a = centre(plate.holeIds[0]);
            const auto b = centre(plate.holeIds[1]);
            if (plate.fallen || !a || !b) {
                continue;
            }
            const QPointF d = *b - *a;
            // The bar reaches kPlateOverhang past each hole centre. Holes 100 px apart give a 144
            // px bar.
            const double length = std::hypot(d.x(), d.y()) + 2 * ScrewPuzzleBoard::kPlateOverhang;
            painter.save();
            // Moving to the midpoint and rotating to the line's angle lets the bar be drawn as an
            // upright rectangle centred on the origin.
            painter.translate((*a + *b) / 2);
            painter.rotate(std::atan2(d.y(), d.x()) * 180.0 / std::numbers::pi);
            QColor color = ScrewPuzzleBoard::plateColor(plate.colorIndex);
            color.setAlphaF(static_cast<float>(kPlateOpacity));
            const double half = ScrewPuzzleBoard::kPlateHalfWidth;
            Cartoon3D::drawExtrudedBox(painter, QRectF(-length / 2, -half, length, 2 * half), color,
                                       ScrewPuzzleBoard::kPlateDepth, half);
            painter.restore();
        }
    }
};

}  // namespace

// A bolt disc takes the full bolt diameter. An empty hole keeps the default 24 px and a flat grey.
// Selection thickens the border in both cases.
ScrewPuzzleBoard::DiscLook ScrewPuzzleBoard::DiscLook::of(bool hasBolt, bool selected) {
    DiscLook look;
    if (hasBolt) {
        look.diameter = kBoltDiameter;
        look.inner = selected ? ColorShading::argb(0xFFFEF08A) : QColor(Qt::white);
        look.outer = selected ? ColorShading::argb(0xFFF59E0B) : ColorShading::argb(0xFF94A3B8);
        look.bolt = 1;
    } else {
        look.inner = look.outer = ColorShading::argb(0xFFCBD5E1);
    }
    look.border = selected ? kSelectedBorder : kBorder;
    return look;
}

// Every field blends linearly. As bolt goes from 0 to 1, the shadow and the head fade in.
ScrewPuzzleBoard::DiscLook ScrewPuzzleBoard::DiscLook::between(const DiscLook& from, const DiscLook& to, double t) {
    DiscLook look;
    look.diameter = from.diameter + (to.diameter - from.diameter) * t;
    look.inner = mix(from.inner, to.inner, t);
    look.outer = mix(from.outer, to.outer, t);
    look.border = from.border + (to.border - from.border) * t;
    look.bolt = from.bolt + (to.bolt - from.bolt) * t;
    return look;
}

ScrewPuzzleBoard::ScrewPuzzleBoard(QWidget* parent, FrameTicker* ticker)
    : CachedBoard(parent), animation_(new FrameAnimation(kAnimationMs, ticker, this)) {
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    frame()->setFrameColor(ColorShading::argb(kFrame));
    frame()->setSurfaceColor(ColorShading::argb(kSurface));
    frame()->setRadius(22);
    frame()->setPadding(QMarginsF(kPadding, kPadding, kPadding, kPadding));
    connect(animation_, &FrameAnimation::ticked, this, [this] { update(); });
}

QColor ScrewPuzzleBoard::plateColor(int colorIndex) {
    return ColorShading::argb(kPlateColors[static_cast<std::size_t>(std::clamp(colorIndex, 0, 5))]);
}

void ScrewPuzzleBoard::setBoard(const std::vector<ScrewHole>& holes, const std::vector<ScrewPlate>& plates,
                                std::optional<int> selected) {
    // Only a change in plates discards the plates layer; the next paint rebuilds it.
    if (plates != plates_) {
        platesLayer_ = QPixmap();
    }
    // A different hole count means a different grid. It is shown at once, with no animation, and
    // the caches are dropped.
    const bool sameGrid = holes.size() == holes_.size();
    std::vector<DiscLook> shown;
    for (std::size_t i = 0; i < holes.size(); ++i) {
        // The start look is whatever is on screen now, possibly a blend in progress, so a move
        // made during an animation continues from there without a jump.
        shown.push_back(sameGrid ? shownLook(static_cast<int>(i))
                                 : DiscLook::of(holes[i].hasBolt, selected == holes[i].id));
    }
    const bool changed = !sameGrid || holes != holes_ || selected != selected_;
    if (!sameGrid) {
        dropCaches();
    }
    holes_ = holes;
    plates_ = plates;
    selected_ = selected;
    from_ = shown;
    to_.clear();
    for (const ScrewHole& hole : holes_) to_.push_back(DiscLook::of(hole.hasBolt, selected_ == hole.id));
    if (changed && sameGrid) {
        animation_->start();
    }
    update();
}

bool ScrewPuzzleBoard::isAnimating() const {
    return animation_->isRunning();
}

ScrewPuzzleBoard::DiscLook ScrewPuzzleBoard::shownLook(int hole) const {
    const auto i = static_cast<std::size_t>(hole);
    if (hole < 0 || i >= to_.size()) {
        return {};
    }
    // While idle, the target look is the shown look.
    return animation_->isRunning() ? DiscLook::between(from_[i], to_[i], animation_->progress()) : to_[i];
}

QRectF ScrewPuzzleBoard::area() const {
    const double boardWidth = width();
    // Leaves room for the frame's shadow strip along the bottom.
    const double boardHeight = std::max(0.0, height() - CartoonBoard3D::kShadow);
    const double innerWidth = std::max(0.0, boardWidth - 2 * kAreaInset);
    const double innerHeight = std::max(0.0, boardHeight - 2 * kAreaInset);
    // Fits the largest 4:3 rectangle and centres it. For an inner area of 400 by 240, h = min(240,
    // 300) = 240 and w = 320.
    const double h = std::min(innerHeight, innerWidth * 3.0 / 4.0);
    const double w = h * 4.0 / 3.0;
    return QRectF((boardWidth - w) / 2, (boardHeight - h) / 2, w, h);
}

QPointF ScrewPuzzleBoard::holeCentre(int hole) const {
    const auto i = static_cast<std::size_t>(hole);
    if (hole < 0 || i >= holes_.size()) {
        return {};
    }
    const QRectF a = area();
    return {a.left() + holes_[i].x * a.width(), a.top() + holes_[i].y * a.height()};
}

std::optional<int> ScrewPuzzleBoard::holeAt(QPointF point) const {
    for (const ScrewHole& hole : holes_) {
        const QPointF d = point - holeCentre(hole.id);
        // The hit radius comes from the target look: 17 px for a bolt, 12 px for an empty hole.
        // Hole ids equal their indices here.
        const double radius = to_[static_cast<std::size_t>(hole.id)].diameter / 2;
        if (d.x() * d.x() + d.y() * d.y() <= radius * radius) {
            return hole.id;
        }
    }
    return std::nullopt;
}

// Clears the plates layer and the three disc faces, so each is repainted on its next use.
void ScrewPuzzleBoard::dropOtherCaches() {
    platesLayer_ = QPixmap();
    discs_ = {};
}

void ScrewPuzzleBoard::paintBackground(QPainter& painter) {
    paintFrame(painter, rect());
}

const QPixmap& ScrewPuzzleBoard::platesLayer(qreal pixelRatio) {
    // The cached layer is reused only while the pixel ratio is unchanged.
    if (!platesLayer_.isNull() && platesLayer_.devicePixelRatio() == pixelRatio) {
        return platesLayer_;
    }
    // The layer covers the whole widget, so it is drawn at 0, 0 just like the background.
    platesLayer_ = QPixmap(size() * pixelRatio);
    platesLayer_.setDevicePixelRatio(pixelRatio);
    platesLayer_.fill(Qt::transparent);
    QPainter painter(&platesLayer_);
    PlatesPainter::paint(painter, area(), holes_, plates_);
    return platesLayer_;
}

void ScrewPuzzleBoard::paintDisc(QPainter& painter, QPointF centre, const DiscLook& look) {
    const double r = look.diameter / 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The shadow is offset downward by kBoltShadow, and its alpha follows bolt so it fades during
    // a change.
    if (look.bolt > 0) {
        QColor shadow = ColorShading::argb(kNavy);
        shadow.setAlphaF(static_cast<float>(look.bolt));
        painter.setPen(Qt::NoPen);
        painter.setBrush(shadow);
        painter.drawEllipse(centre + QPointF(0, kBoltShadow), r, r);
    }
    // The gradient's centre is moved up and to the left of the disc's centre, and its radius spans
    // 0.9 of the diameter.
    QRadialGradient fill(centre + QPointF(-0.35 * r, -0.35 * r), 0.9 * look.diameter);
    fill.setColorAt(0.0, look.inner);
    fill.setColorAt(1.0, look.outer);
    painter.setBrush(fill);
    painter.setPen(QPen(ColorShading::argb(kNavy), look.border));
    // Shrinking the radius by half the border keeps the stroke inside the disc's diameter.
    painter.drawEllipse(centre, r - look.border / 2, r - look.border / 2);
    if (look.bolt > 0) {
        QColor head = ColorShading::argb(kNavy);
        head.setAlphaF(static_cast<float>(look.bolt));
        // The plus sign shrinks with the disc below bolt size. At 24 px, arm = 9 × 24 / 34 ≈ 6.4.
        // The 1.6 trimmed from each end makes room for the round caps.
        const double arm = kPlusHeight / 2 * std::min(1.0, look.diameter / kBoltDiameter);
        painter.setPen(QPen(head, 3.2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(centre + QPointF(-arm + 1.6, 0), centre + QPointF(arm - 1.6, 0));
        painter.drawLine(centre + QPointF(0, -arm + 1.6), centre + QPointF(0, arm - 1.6));
    }
    painter.restore();
}

const QPixmap& ScrewPuzzleBoard::discFace(bool hasBolt, bool selected, qreal pixelRatio) {
    // Slot 0 holds the empty hole, slot 1 a bolt, and slot 2 a selected bolt.
    QPixmap& face = discs_[static_cast<std::size_t>(hasBolt ? (selected ? 2 : 1) : 0)];
    if (!face.isNull() && face.devicePixelRatio() == pixelRatio) {
        return face;
    }
    // The 48 px box holds a 34 px bolt plus its shadow, which hangs 3 px lower.
    face = QPixmap(QSize(static_cast<int>(kHoleBox), static_cast<int>(kHoleBox)) * pixelRatio);
    face.setDevicePixelRatio(pixelRatio);
    face.fill(Qt::transparent);
    QPainter painter(&face);
    paintDisc(painter, QPointF(kHoleBox / 2, kHoleBox / 2), DiscLook::of(hasBolt, selected));
    return face;
}

void ScrewPuzzleBoard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const qreal pixelRatio = painter.device()->devicePixelRatio();
    painter.drawPixmap(0, 0, background(pixelRatio));
    // With no drawing area, only the frame is painted.
    if (area().isEmpty()) {
        return;
    }
    painter.drawPixmap(0, 0, platesLayer(pixelRatio));
    const bool animating = animation_->isRunning();
    for (const ScrewHole& hole : holes_) {
        const QPointF centre = holeCentre(hole.id);
        // During a change every disc is painted from its blended look; otherwise the cached face
        // is stamped, centred on the hole.
        if (animating) {
            paintDisc(painter, centre, shownLook(hole.id));
        } else {
            painter.drawPixmap(centre - QPointF(kHoleBox / 2, kHoleBox / 2),
                               discFace(hole.hasBolt, selected_ == hole.id, pixelRatio));
        }
    }
}

}  // namespace tolvaren
