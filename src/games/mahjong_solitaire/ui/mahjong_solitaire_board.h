#pragma once

#include "games/common/kit/cached_board.h"
#include "games/mahjong_solitaire/logic/mahjong_solitaire_engine.h"

#include <QHash>
#include <QPixmap>
#include <QWidget>

#include <optional>
#include <set>
#include <vector>

namespace tolvaren {


// The mahjong table: a green framed board (CartoonBoard3D) with the tiles
// that are still on it as raised blocks, each layer drawn up and to the left
// of the one below it. The cells take their size from every tile of the
// game, removed ones included, so a match never moves the others. A tile's
// fill tells its state: yellow when selected, light green when hinted, cream
// when free and grey, with a faded glyph, when blocked.
//
// The frame and each distinct tile face are painted once into pixmaps and
// blitted until the size, the palette or the pixel ratio change. Draws only;
// presses pass through to the view.
class MahjongSolitaireBoard : public CachedBoard {
    Q_OBJECT

public:
    static constexpr double kPadding = 8.0;
    static constexpr double kMaxCellWidth = 62.0;
    static constexpr double kCellAspect = 1.24;  // the cell height is at most this times its width
    static constexpr double kLayerShiftX = 4.0;
    static constexpr double kLayerShiftY = 5.0;
    static constexpr double kTileGap = 4.0;
    static constexpr double kCornerRadius = 8.0;

    enum class Fill { selected, hinted, free, blocked };

    // The cells of the current size.
    struct Cells {
        double width = 0;
        double height = 0;
        QPointF origin;  // where column 0, row 0 of layer 0 starts
    };

    explicit MahjongSolitaireBoard(QWidget* parent = nullptr);

    // The engine's tiles with the view's selection and hint.
    void setGame(const MahjongSolitaireEngine& engine, std::optional<int> selectedId, const std::set<int>& hintIds);

    Cells cells() const;
    // The box of a tile (shadow included) in widget coordinates.
    QRectF tileRect(const MahjongTile& tile) const;
    // The topmost tile still on the board whose box holds the point.
    std::optional<int> tileAt(QPointF point) const;
    Fill fillOf(int id) const;

    static QColor fillColor(Fill fill);

protected:
    void paintEvent(QPaintEvent* event) override;
    void paintBackground(QPainter& painter) override;
    void dropOtherCaches() override;

private:
    struct Shown {
        MahjongTile tile;
        Fill fill = Fill::free;
    };

    QRectF innerRect() const;
    const QPixmap& face(const Shown& shown, QSizeF box, qreal pixelRatio);

    std::vector<Shown> shown_;  // the tiles on the board, in drawing order
    int columns_ = 1;
    int rows_ = 1;
    QHash<int, QPixmap> faces_;
    QSizeF faceBox_;
    qreal facePixelRatio_ = 0;
};

}  // namespace tolvaren
