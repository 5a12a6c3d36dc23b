#pragma once

#include "games/common/kit/cached_board.h"

#include "games/match_3/logic/match_3_engine.h"

#include <QPixmap>
#include <QWidget>

#include <array>
#include <optional>
#include <vector>

namespace tolvaren {

class CartoonBlock3D;
class CartoonBoard3D;
class Match3GemMark;

// The match-3 board: the cartoon kit's framed board around 8 x 8 square
// cells 5 px apart, each a CartoonBlock3D (its colour changes animate) with
// the gem's glyph in its centre. The frame is painted once into a pixmap and
// each glyph (shape x colour) once into a shared cache, so a repaint is a few
// blits. Draws only: presses pass through to the view.
class Match3Board : public CachedBoard {
    Q_OBJECT

public:
    static constexpr double kCellGap = 5.0;
    static constexpr double kPadding = 8.0;
    static constexpr double kBlockRadius = 10.0;
    static constexpr int kGlyphSize = 20;

    explicit Match3Board(QWidget* parent = nullptr);

    void showBoard(const Match3Engine::Board& board, std::optional<Match3Cell> selected,
                   const std::vector<Match3Cell>& hint);

    // The cell (row, column) in widget coordinates.
    QRect cellRect(int row, int column) const;
    // The cell under a point in widget coordinates, none off the grid.
    std::optional<Match3Cell> cellAt(QPointF point) const;

    const CartoonBlock3D* block(int row, int column) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Grid {
        int cell = 0;
        QPoint origin;
    };

    Grid grid() const;
    void layoutCells();
    void paintBackground(QPainter& painter) override;
    std::array<CartoonBlock3D*, Match3Engine::kCells> blocks_{};
    std::array<Match3GemMark*, Match3Engine::kCells> marks_{};
};

}  // namespace tolvaren
