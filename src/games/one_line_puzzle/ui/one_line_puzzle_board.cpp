/*
 * A square board widget that shows a one-line figure and turns left-button taps on dots into
 * nodeTapped signals. Each dot's diameter is an AnimatedValue; setEngine retargets the current dot
 * to the larger size, and every animation step calls update. paintEvent hands figure_ a key from
 * figureKey and a callback that draws the background, the lines and the dots. Dot sizes are
 * retargeted only in setEngine, so it must be called again after each engine change.
 */
#include "games/one_line_puzzle/ui/one_line_puzzle_board.h"

#include "core/theme/app_theme.h"
#include "games/one_line_puzzle/logic/one_line_puzzle_engine.h"
#include "games/one_line_puzzle/ui/one_line_painter.h"
#include "shared/rendering/animated_value.h"
#include "shared/rendering/color_shading.h"
#include "shared/widgets/cartoon_board3d.h"

#include <QEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tolvaren {
namespace {

constexpr quint32 kNavy = 0xFF0F172A;
constexpr double kDotBorder = 2.6;
constexpr double kDotShadow = 3.0;
// From the frame's outer edge to the drawing area.
constexpr double kInset = CartoonBoard3D::kFrameInset + CartoonBoard3D::kFrameBorder +
                          CartoonBoard3D::kSurfaceBorder + OneLinePuzzleBoard::kPadding;

}  // namespace

OneLinePuzzleBoard::OneLinePuzzleBoard(QWidget* parent) : CachedBoard(parent) {
    // This is the same kPadding that kInset counts, so drawingRect lines up with the frame's
    // padded surface.
    frame()->setPadding(QMarginsF(kPadding, kPadding, kPadding, kPadding));
}

QSize OneLinePuzzleBoard::sizeFor(QSize room) {
    // The shadow hangs below the square, so height minus shadow limits the side; the side is
    // floored to whole pixels.
    const double side = std::floor(std::min<double>(room.width(), room.height() - CartoonBoard3D::kShadow));
    // Too small to leave any drawing area inside the insets, so the size is empty.
    if (side <= 2 * kInset) {
        return QSize(0, 0);
    }
    const int whole = static_cast<int>(side);
    return QSize(whole, whole + static_cast<int>(CartoonBoard3D::kShadow));
}

void OneLinePuzzleBoard::setEngine(const OneLinePuzzleEngine* engine) {
    engine_ = engine;
    // Another figure can show the same lines used and the same dot sizes.
    figure_.invalidate();
    const std::size_t count = engine_ ? engine_->nodes().size() : 0;
    // The animations are rebuilt only when the dot count changes; with the same count the old ones
    // are kept and animate from their present values.
    if (sizes_.size() != count) {
        for (AnimatedValue* size : sizes_) {
            delete size;
        }
        sizes_.clear();
        for (std::size_t i = 0; i < count; ++i) {
            auto* size = new AnimatedValue(kDot, kAnimationMs, QEasingCurve(QEasingCurve::InOutQuad), nullptr, this);
            connect(size, &AnimatedValue::changed, this, qOverload<>(&QWidget::update));
            sizes_.push_back(size);
        }
    }
    const std::optional<int> current = engine_ ? engine_->currentNode() : std::nullopt;
    for (std::size_t i = 0; i < sizes_.size(); ++i) {
        // Every dot is retargeted: the current dot to kCurrentDot, all others back to kDot.
        sizes_[i]->animateTo(current && *current == static_cast<int>(i) ? kCurrentDot : kDot);
    }
    update();
}

QRectF OneLinePuzzleBoard::drawingRect() const {
    // The same side as sizeFor: the frame is centred horizontally at the top, with the shadow
    // below it.
    const double side = std::min<double>(width(), height() - CartoonBoard3D::kShadow);
    const QRectF frame((width() - side) / 2, 0, side, side);
    return frame.adjusted(kInset, kInset, -kInset, -kInset);
}

QPointF OneLinePuzzleBoard::dotCenter(int id) const {
    if (!engine_ || id < 0 || id >= static_cast<int>(engine_->nodes().size())) {
        return {};
    }
    const GraphNode& node = engine_->nodes()[static_cast<std::size_t>(id)];
    const QRectF area = drawingRect();
    // For example, an area starting at x 20 and 300 wide puts a dot with x 0.5 at 170.
    return QPointF(area.left() + node.x * area.width(), area.top() + node.y * area.height());
}

double OneLinePuzzleBoard::dotDiameter(int id) const {
    if (id < 0 || id >= static_cast<int>(sizes_.size())) {
        return 0.0;
    }
    return sizes_[static_cast<std::size_t>(id)]->value();
}

int OneLinePuzzleBoard::dotAt(QPointF position) const {
    // The dots drawn last lie on top.
    for (int id = static_cast<int>(sizes_.size()) - 1; id >= 0; --id) {
        const double radius = dotDiameter(id) / 2;
        const QPointF center = dotCenter(id);
        // The test is a square around the circle, so points just outside the circle near its
        // corners still hit.
        if (std::abs(position.x() - center.x()) <= radius && std::abs(position.y() - center.y()) <= radius) {
            return id;
        }
    }
    // -1 means no dot is under the point.
    return -1;
}

void OneLinePuzzleBoard::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // The dot is taken at press time; the release emits that dot, not the one under the pointer
    // then.
    pressedDot_ = dotAt(event->position());
    tap_.press(event->position());
    event->accept();
}

void OneLinePuzzleBoard::mouseMoveEvent(QMouseEvent* event) {
    tap_.move(event->position());
    event->accept();
}

void OneLinePuzzleBoard::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    const int dot = pressedDot_;
    // Cleared before emitting, so a handler that reenters sees no pending dot.
    pressedDot_ = -1;
    // A signal is sent only when tap_.release() returns true and the press was on a dot.
    if (tap_.release() && dot >= 0) {
        emit nodeTapped(dot);
    }
}

void OneLinePuzzleBoard::paintBackground(QPainter& painter) {
    paintSquareFrame(painter);
}

QString OneLinePuzzleBoard::figureKey(const QColor& plainEnd) const {
    QString key = QString::number(plainEnd.rgba());
    key += QLatin1Char('|');
    key += QString::number(engine_->currentNode().value_or(-1));
    for (int edge : engine_->usedEdgeIndices()) {
        key += QLatin1Char(',');
        key += QString::number(edge);
    }
    key += QLatin1Char('|');
    for (std::size_t i = 0; i < sizes_.size(); ++i) {
        // Seventeen significant digits, so even a tiny animation step yields a new key.
        key += QString::number(sizes_[i]->value(), 'g', 17);
        key += QLatin1Char(',');
    }
    return key;
}

void OneLinePuzzleBoard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRectF area = drawingRect();
    // Without an engine or a drawing area only the background is blitted, bypassing figure_.
    if (!engine_ || area.width() <= 0 || area.height() <= 0) {
        painter.drawPixmap(0, 0, background(painter.device()->devicePixelRatio()));
        return;
    }
    const ThemeSpec& theme = AppTheme::current();
    // Falls back to surface when the theme leaves the highest container colour invalid.
    const QColor plainEnd = theme.surfaceContainerHighest.isValid() ? theme.surfaceContainerHighest : theme.surface;
    figure_.paint(painter, size(), figureKey(plainEnd), [this, &plainEnd](QPainter& figure) {
        figure.drawPixmap(0, 0, background(figure.device()->devicePixelRatio()));
        paintFigure(figure, plainEnd);
    });
}

void OneLinePuzzleBoard::paintFigure(QPainter& painter, const QColor& plainEnd) const {
    const QRectF area = drawingRect();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.save();
    painter.translate(area.topLeft());
    OneLinePainter(*engine_, ColorShading::argb(0xFFEC4899), ColorShading::argb(0xFFCBD5E1))
        .paint(painter, area.size());
    painter.restore();

    const QColor navy = ColorShading::argb(kNavy);
    const std::optional<int> current = engine_->currentNode();
    // Dots are drawn in id order, so higher ids sit on top, which is why dotAt scans downwards.
    for (int id = 0; id < static_cast<int>(sizes_.size()); ++id) {
        const double diameter = dotDiameter(id);
        const QPointF center = dotCenter(id);
        const QRectF circle(center.x() - diameter / 2, center.y() - diameter / 2, diameter, diameter);
        const bool isCurrent = current && *current == id;
        painter.setPen(Qt::NoPen);
        painter.setBrush(navy);
        // A navy disc 3 px lower is drawn first, as the dot's shadow.
        painter.drawEllipse(circle.translated(0, kDotShadow));
        QLinearGradient fill(circle.topLeft(), circle.bottomRight());
        fill.setColorAt(0.0, isCurrent ? ColorShading::argb(0xFFFEF08A) : QColor(Qt::white));
        fill.setColorAt(1.0, isCurrent ? ColorShading::argb(0xFFF59E0B) : plainEnd);
        painter.setBrush(fill);
        painter.setPen(QPen(navy, kDotBorder));
        const double half = kDotBorder / 2;
        // Shrunk by half the border so the stroke stays within the animated diameter.
        painter.drawEllipse(circle.adjusted(half, half, -half, -half));
    }
}

}  // namespace tolvaren
