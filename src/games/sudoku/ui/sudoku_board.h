#pragma once

#include "games/common/kit/cached_board.h"

#include "games/sudoku/logic/sudoku_engine.h"

#include <QHash>
#include <QPixmap>
#include <QWidget>

#include <optional>

namespace tolvaren {

class CartoonBoard3D;

// The sudoku grid in an indigo framed board: 9 x 9 square cells inside a
// rounded navy border, box borders in navy, the other lines in light grey.
// Cells are tinted for the selection, conflicts, the selected digit and the
// selection's row, column and box; a digit is navy when given, indigo when
// entered and red when it differs from the solution; an empty cell shows its
// notes in the order they were added. The widget is a square board plus the
// frame's shadow strip below it.
//
// The frame, the lines and each digit and notes face are painted once into
// pixmaps and reused until the size, the palette or the pixel ratio change,
// so a repaint is a few fills and blits. Draws only; presses pass through
// to the view below.
class SudokuBoard : public CachedBoard {
    Q_OBJECT

public:
    using Cell = SudokuEngine::Cell;

    static constexpr double kPadding = 10.0;
    static constexpr double kGridRadius = 12.0;
    static constexpr double kGridBorder = 2.2;
    static constexpr double kDigitTextSize = 18.0;

    static constexpr quint32 kSelected = 0xFFBAE6FD;
    static constexpr quint32 kConflict = 0xFFFEE2E2;
    static constexpr quint32 kSameDigit = 0xFFFEF08A;
    static constexpr quint32 kPeer = 0xFFEFF6FF;
    static constexpr quint32 kPlain = 0xFFFFFFFF;

    explicit SudokuBoard(QWidget* parent = nullptr);

    // The game to show; it must outlive the board or be replaced before it goes.
    void setGame(const SudokuEngine* engine, std::optional<Cell> selected);

    // The fill of a cell, first match wins: selected, conflict, same digit as
    // the selected cell, the selection's row, column or box, plain white.
    static quint32 cellFill(const SudokuEngine& engine, std::optional<Cell> selected, Cell cell);

    // The cell (row, column) in widget coordinates.
    QRect cellRect(int row, int column) const;
    std::optional<Cell> cellAt(QPoint point) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    enum class Face { given, entered, conflict, notes };

    QRect gridRect() const;
    int cellSide() const;
    void dropOtherCaches() override;
    void paintBackground(QPainter& painter) override;
    void ensureCaches(qreal pixelRatio);
    const QPixmap& face(Face kind, const QString& text, qreal pixelRatio);

    const SudokuEngine* engine_ = nullptr;
    std::optional<Cell> selected_;
    QPixmap lines_;  // grid lines, rounded corners and border, over the cells
    QHash<QString, QPixmap> faces_;
    qreal cachedRatio_ = 0;
};

}  // namespace tolvaren
