/*
 * Renders a checkers board from cached pixmaps. prepare paints the squares and the four piece
 * faces only when the box size or pixel ratio changes. paint blits them, overlays the selected
 * square, places a face on each occupied cell and finishes with the target dots. The pieces are
 * shaded spheres sized by pieceRadius, and kings carry a star icon.
 */
#include "games/checkers/ui/checker_piece_painter.h"

#include "games/common/kit/board_box.h"
#include "games/common/kit/board_pixmaps.h"
#include "shared/rendering/cartoon3d.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/icon_font.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace tolvaren {
namespace {

// Builds one piece face at the size of a square; a king gets the star drawn centred in a kStarSize
// box on top of the sphere.
QPixmap piece(double cell, qreal ratio, quint32 colour, bool king) {
    QPixmap pixmap = sphereFace(cell, ratio, ColorShading::argb(colour), CheckerPiecePainter::pieceRadius(cell));
    if (king) {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing, true);
        const QPointF centre(cell / 2, cell / 2);
        const double half = CheckerPiecePainter::kStarSize / 2;
        IconFont::paint(painter, QRectF(centre - QPointF(half, half), QSizeF(2 * half, 2 * half)),
                        QStringLiteral("star_rounded"), ColorShading::argb(CheckerPiecePainter::kStar));
    }
    return pixmap;
}

}  // namespace

double CheckerPiecePainter::pieceRadius(double cell) {
    // The radius is 0.44 of the square less twice the inset, held between 6 and 24: a 50-pixel
    // square gives 0.44 × 42 = 18.48, a 10-pixel square gives 6 and a 70-pixel square gives 24.
    const double area = std::max(0.0, cell - 2 * kPieceInset);
    return std::clamp(kRadiusShare * area, kMinRadius, kMaxRadius);
}

void CheckerPiecePainter::prepare(QSize boxSize, double cell, qreal pixelRatio) {
    // The cached ratio starts at 0, so the first call always builds the pixmaps.
    if (boxSize == cacheSize_ && pixelRatio == cacheRatio_) {
        return;
    }
    cacheSize_ = boxSize;
    cacheRatio_ = pixelRatio;
    squares_ = blankBoardPixmap(QSizeF(boxSize), pixelRatio);
    {
        QPainter painter(&squares_);
        for (int row = 0; row < CheckersEngine::kSize; ++row) {
            for (int col = 0; col < CheckersEngine::kSize; ++col) {
                // Whole pixels, so that neighbouring squares leave no seam.
                const QRectF square(QPointF(std::round(col * cell), std::round(row * cell)),
                                    QPointF(std::round((col + 1) * cell), std::round((row + 1) * cell)));
                // Dark squares follow the same (row + col) odd rule as the engine's playable
                // squares.
                painter.fillRect(square, ColorShading::argb((row + col) % 2 == 1 ? kDarkSquare : kLightSquare));
            }
        }
    }
    redMan_ = piece(cell, pixelRatio, kRedPiece, false);
    redKing_ = piece(cell, pixelRatio, kRedPiece, true);
    darkMan_ = piece(cell, pixelRatio, kDarkPiece, false);
    darkKing_ = piece(cell, pixelRatio, kDarkPiece, true);
}

void CheckerPiecePainter::paint(QPainter& painter, const BoardBox& box, const CheckersEngine::Board& board,
                                std::optional<Square> selected, const std::vector<Square>& targets) {
    const QRectF rect = box.boxRect();
    if (rect.isEmpty()) {
        return;
    }
    const double cell = box.sx();
    // The cell size is the box's scale along x, one world unit per square.
    prepare(rect.size().toSize(), cell, painter.device()->devicePixelRatioF());
    painter.drawPixmap(QPointF(0, 0), squares_);
    if (selected) {
        const auto [row, col] = *selected;
        // The highlight uses the same rounded edges as the squares, so it covers exactly one of
        // them.
        painter.fillRect(QRectF(QPointF(std::round(col * cell), std::round(row * cell)),
                                QPointF(std::round((col + 1) * cell), std::round((row + 1) * cell))),
                         ColorShading::argb(kSelected));
    }
    for (int row = 0; row < CheckersEngine::kSize; ++row) {
        for (int col = 0; col < CheckersEngine::kSize; ++col) {
            const int value = board[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
            const QPixmap* face = value == CheckersEngine::kBottomMan    ? &redMan_
                                  : value == CheckersEngine::kBottomKing ? &redKing_
                                  : value == CheckersEngine::kTopMan     ? &darkMan_
                                  : value == CheckersEngine::kTopKing    ? &darkKing_
                                                                         : nullptr;
            if (face != nullptr) {
                painter.drawPixmap(QPointF(col * cell, row * cell), *face);
            }
        }
    }
    if (targets.empty()) {
        return;
    }
    // Save and restore keep the antialiasing, pen and brush set here from reaching the caller's
    // painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(ColorShading::argb(Cartoon3D::kNavy), 1.5));
    painter.setBrush(ColorShading::argb(kTarget));
    for (const auto& [row, col] : targets) {
        painter.drawEllipse(QPointF((col + 0.5) * cell, (row + 0.5) * cell), kTargetDot / 2, kTargetDot / 2);
    }
    painter.restore();
}

}  // namespace tolvaren
