/*
 * Paints the go board through CachedBoard. paintBackground draws the frame and the thin cell
 * borders into the cached background, and paintEvent blits that background, then one cached stone
 * face for each occupied point, reading the engine directly. Every geometry query goes through
 * squareGrid with the same inset, so hit tests and drawing always agree.
 */
#include "games/go_baduk/ui/go_baduk_board.h"

#include "games/common/kit/board_pixmaps.h"
#include "shared/rendering/color_shading.h"
#include "shared/widgets/cartoon_board3d.h"

#include <QPainter>
#include <QPen>

#include <cmath>

namespace tolvaren {
namespace {

// The cells start inside every layer of the frame plus the inner padding that the constructor sets
// as kInnerInset.
constexpr double kGridInset = CartoonBoard3D::kFrameInset + CartoonBoard3D::kFrameBorder +
                              CartoonBoard3D::kSurfaceBorder + GoBadukBoard::kInnerInset;

}  // namespace

const QPixmap& GoStonePainter::face(int color, int cell, qreal pixelRatio) {
    // Both faces are rebuilt together whenever the cell size or the pixel ratio changes; for
    // example, a 40 px cell gives a radius of 16.8.
    if (cell != cell_ || pixelRatio != ratio_) {
        cell_ = cell;
        ratio_ = pixelRatio;
        const double radius = kRadiusShare * cell;
        black_ = sphereFace(cell, pixelRatio, ColorShading::argb(kBlackStone), radius);
        white_ = sphereFace(cell, pixelRatio, ColorShading::argb(kWhiteStone), radius);
    }
    return color == GoBadukEngine::kBlack ? black_ : white_;
}

void GoStonePainter::drop() {
    black_ = QPixmap();
    white_ = QPixmap();
    // Zeroing cell_ forces a rebuild on the next face call, because paintEvent only asks for faces
    // of a positive cell size.
    cell_ = 0;
}

GoBadukBoard::GoBadukBoard(const GoBadukEngine* engine, QWidget* parent) : CachedBoard(parent), engine_(engine) {
    // Mouse events pass through the board to the view below, which handles taps.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    frame()->setFrameColor(ColorShading::argb(kFrame));
    frame()->setSurfaceColor(ColorShading::argb(kSurface));
    frame()->setRadius(kRadius);
    // This padding must match the kInnerInset term in kGridInset, or drawing and hit testing would
    // be offset from the frame.
    frame()->setPadding(QMarginsF(kInnerInset, kInnerInset, kInnerInset, kInnerInset));
}

int GoBadukBoard::cell() const {
    return squareGrid(GoBadukEngine::kSize, kGridInset, 0).cell;
}

QPoint GoBadukBoard::origin() const {
    return squareGrid(GoBadukEngine::kSize, kGridInset, 0).origin;
}

QRect GoBadukBoard::cellRect(int row, int col) const {
    return gridCellRect(squareGrid(GoBadukEngine::kSize, kGridInset, 0), row, col);
}

std::optional<GoBadukEngine::Point> GoBadukBoard::cellAt(QPointF at) const {
    const auto cell = gridCellAt(squareGrid(GoBadukEngine::kSize, kGridInset, 0), GoBadukEngine::kSize, at);
    if (!cell) {
        return std::nullopt;
    }
    // Converts the (row, column) pair to the engine's Point.
    return GoBadukEngine::Point{cell->first, cell->second};
}

void GoBadukBoard::paintBackground(QPainter& painter) {
    paintSquareFrame(painter);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QColor line = ColorShading::argb(kCellLine);
    // The cell borders are drawn at 45% opacity.
    line.setAlphaF(0.45f);
    constexpr double kLine = 0.7;
    painter.setPen(QPen(line, kLine));
    painter.setBrush(Qt::NoBrush);
    for (int row = 0; row < GoBadukEngine::kSize; ++row) {
        for (int col = 0; col < GoBadukEngine::kSize; ++col) {
            // Insetting each rectangle by half the line width keeps the 0.7 px stroke inside its
            // cell.
            painter.drawRect(QRectF(cellRect(row, col)).adjusted(kLine / 2, kLine / 2, -kLine / 2, -kLine / 2));
        }
    }
}

void GoBadukBoard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The device's pixel ratio keys both caches, so the pixmaps stay sharp on high-density
    // screens.
    const qreal ratio = painter.device()->devicePixelRatio();
    painter.drawPixmap(0, 0, background(ratio));
    const int c = cell();
    // A board too small for any cell draws only the background, which avoids asking for faces of
    // size zero.
    if (c <= 0) {
        return;
    }
    for (int row = 0; row < GoBadukEngine::kSize; ++row) {
        for (int col = 0; col < GoBadukEngine::kSize; ++col) {
            const int stone = engine_->at(row, col);
            if (stone != GoBadukEngine::kEmpty) {
                painter.drawPixmap(cellRect(row, col).topLeft(), stones_.face(stone, c, ratio));
            }
        }
    }
}

}  // namespace tolvaren
