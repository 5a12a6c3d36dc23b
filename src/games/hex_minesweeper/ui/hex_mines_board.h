#pragma once

#include "games/common/kit/cached_board.h"

#include <QHash>
#include <QPixmap>
#include <QWidget>

#include <optional>
#include <utility>

namespace tolvaren {

class CartoonBoard3D;
class HexMinesweeperEngine;

// The field of a HexMinesweeperEngine: the cartoon kit's framed board around
// 7 rows of 7 raised 42 x 42 tiles, 2 px of space around each, rows 6 px
// apart, odd rows indented by 22 so that they sit half a tile to the right.
// Hidden tiles are teal, flagged ones yellow with "🚩", open ones white with
// their count, an opened mine red with "💣". Scaled down as a whole when the
// widget is smaller than the board.
//
// The frame and each distinct tile face are painted once into pixmaps and
// reused until the size, the palette or the pixel ratio change. Draws only;
// presses pass through to the view below.
class HexMinesBoard : public CachedBoard {
    Q_OBJECT

public:
    static constexpr double kTile = 42.0;
    static constexpr double kTileMargin = 2.0;
    static constexpr double kRowGap = 6.0;
    static constexpr double kOddIndent = 22.0;
    static constexpr double kPadding = 10.0;
    static constexpr double kLabelSize = 16.0;

    explicit HexMinesBoard(QWidget* parent = nullptr);

    // The field shown; the engine must outlive the board or be replaced first.
    void setEngine(const HexMinesweeperEngine* engine);

    // The board at full scale, its shadow strip included.
    static QSizeF naturalSize();
    // The factor the board is drawn at (at most 1).
    double scale() const;
    // The tile (row, column) in widget coordinates.
    QRectF tileRect(int row, int column) const;
    // The tile under a point in widget coordinates, if any.
    std::optional<std::pair<int, int>> tileUnder(QPointF position) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The distinct faces: 0 to 6 open counts, then the others.
    enum Face { kOpenMine = 7, kHidden = 8, kFlagged = 9 };

    // The top left of the board at its scale, in widget coordinates.
    QPointF origin() const;
    // A tile's rectangle on the board at full scale.
    static QRectF naturalTileRect(int row, int column);
    void dropOtherCaches() override;
    void paintBackground(QPainter& painter) override;
    const QPixmap& face(int face, qreal pixelRatio);

    const HexMinesweeperEngine* engine_ = nullptr;
    QHash<int, QPixmap> faces_;
    qreal facePixelRatio_ = 0;
};

}  // namespace tolvaren
