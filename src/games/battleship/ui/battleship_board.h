#pragma once

#include "games/battleship/logic/battleship_engine.h"
#include "games/common/kit/cached_board.h"

#include <QPixmap>

#include <optional>

namespace tolvaren {

// The battleship sea: a navy cartoon frame around 8 × 8 equal cells, each a
// raised cartoon block 2 px in from its square: dark blue before a shot,
// light blue with a white cross after a miss, red with an amber flame after
// a hit. Ships are never shown. The sea with its unfired cells is painted
// once; the miss and hit faces are painted once per cell size and pixel
// ratio. Draws only; presses pass through to the view.
class BattleshipBoard : public CachedBoard {
    Q_OBJECT

public:
    static constexpr double kPadding = 6;
    static constexpr double kRadius = 20;
    static constexpr int kCellGap = 2;
    static constexpr quint32 kFrame = 0xFF1E3A8A;
    static constexpr quint32 kSurface = 0xFF0369A1;
    static constexpr quint32 kUnfired = 0xFF0C4A6E;
    static constexpr quint32 kMiss = 0xFF38BDF8;
    static constexpr quint32 kHit = 0xFFEF4444;
    static constexpr quint32 kFlame = 0xFFFBBF24;

    explicit BattleshipBoard(const BattleshipEngine* engine, QWidget* parent = nullptr);

    // The square of cell (row, column) in widget coordinates (the block lies
    // kCellGap inside it).
    QRect cellRect(int row, int col) const;
    std::optional<std::pair<int, int>> cellAt(QPointF at) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void paintBackground(QPainter& painter) override;
    void dropOtherCaches() override;

private:
    int cell() const;
    QPoint origin() const;
    const QPixmap& face(int shot, int cell, qreal pixelRatio);

    const BattleshipEngine* engine_;
    QPixmap miss_;
    QPixmap hit_;
    int faceCell_ = 0;
    qreal faceRatio_ = 0;
};

}  // namespace tolvaren
