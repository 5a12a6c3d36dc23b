#pragma once

#include "games/common/kit/cached_board.h"

#include <QHash>
#include <QPixmap>
#include <QWidget>

#include <optional>
#include <utility>

namespace tolvaren {

class CartoonBoard3D;
class MinesweeperEngine;

// The minefield of a MinesweeperEngine: the cartoon kit's framed board
// around size x size square cells 3 px apart. A hidden cell is a raised sky
// blue tile (yellow with a flag when flagged), an open cell a flat pale box
// with its count in the count's colour, or a pale red box with a burst on a
// mine. The widget is a square board plus the frame's shadow strip below it.
//
// The frame and each distinct cell face are painted once into pixmaps and
// reused until the size, the palette or the pixel ratio change. Draws only;
// presses pass through to the view below.
class MinesweeperBoard : public CachedBoard {
    Q_OBJECT

public:
    static constexpr double kCellGap = 3.0;
    static constexpr double kPadding = 8.0;
    static constexpr double kIconSize = 16.0;

    explicit MinesweeperBoard(QWidget* parent = nullptr);

    // The field shown; the engine must outlive the board or be replaced first.
    void setEngine(const MinesweeperEngine* engine);

    // The cell (row, column) in widget coordinates, on whole pixels.
    QRect cellRect(int row, int column) const;
    // The cell under a point in widget coordinates, if any (gaps count to no cell).
    std::optional<std::pair<int, int>> cellUnder(QPointF position) const;

    // The colour of a count from 1 to 8.
    static QColor countColor(int count);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The distinct faces: 0 to 8 open counts, then the others.
    enum Face { kOpenMine = 9, kHidden = 10, kFlagged = 11 };

    struct Grid {
        int cell = 0;
        QPoint origin;
    };

    int fieldSize() const;
    Grid grid() const;
    void dropOtherCaches() override;
    void paintBackground(QPainter& painter) override;
    const QPixmap& face(int face, int cell, qreal pixelRatio);

    const MinesweeperEngine* engine_ = nullptr;
    QHash<int, QPixmap> faces_;
    int faceCell_ = 0;
    qreal facePixelRatio_ = 0;
    int shownSize_ = 0;
};

}  // namespace tolvaren
