#pragma once

#include "games/checkers/logic/checkers_engine.h"

#include <QPixmap>
#include <QSize>

#include <optional>
#include <utility>
#include <vector>

class QPainter;

namespace tolvaren {

class BoardBox;

// Draws a checkers position into a BoardBox of 8 × 8 world units: light and
// brown squares, the selected square in indigo, a green dot on each target
// and the pieces as red or slate spheres (a yellow star on a king). The
// squares and the four piece faces are painted once into pixmaps for the box
// size and pixel ratio and blitted afterwards.
class CheckerPiecePainter {
public:
    using Square = std::pair<int, int>;  // row, column

    static constexpr double kPieceInset = 4;
    static constexpr double kRadiusShare = 0.44;
    static constexpr double kMinRadius = 6;
    static constexpr double kMaxRadius = 24;
    static constexpr double kStarSize = 18;
    static constexpr double kTargetDot = 14;
    static constexpr quint32 kLightSquare = 0xFFFEF3C7;
    static constexpr quint32 kDarkSquare = 0xFF92400E;
    static constexpr quint32 kSelected = 0xFF6366F1;
    static constexpr quint32 kTarget = 0xFF22C55E;
    static constexpr quint32 kRedPiece = 0xFFEF4444;
    static constexpr quint32 kDarkPiece = 0xFF1E293B;
    static constexpr quint32 kStar = 0xFFFDE047;

    // The sphere radius of a piece in a square of `cell` logical pixels.
    static double pieceRadius(double cell);

    void paint(QPainter& painter, const BoardBox& box, const CheckersEngine::Board& board,
               std::optional<Square> selected, const std::vector<Square>& targets);

private:
    void prepare(QSize boxSize, double cell, qreal pixelRatio);

    QPixmap squares_;
    QPixmap redMan_;
    QPixmap redKing_;
    QPixmap darkMan_;
    QPixmap darkKing_;
    QSize cacheSize_;
    qreal cacheRatio_ = 0;
};

}  // namespace tolvaren
