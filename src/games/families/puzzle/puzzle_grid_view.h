#pragma once

#include "games/common/kit/board_box.h"
#include "games/families/family_view_base.h"

#include <QHash>
#include <QMarginsF>
#include <QPixmap>

#include <functional>
#include <optional>
#include <utility>

namespace tolvaren {

class CartoonSurface;
class FamilyHudRow;

// A square board of rows × cols cells painted in one widget, framed by a
// CartoonBoard3D. Each cell shows a face named by a key; every face is
// painted once per size into a pixmap and blitted afterwards. Optionally a
// clue slot (`leading` cells wide) runs above the columns and before the
// rows; its faces come through the same keys with row or column -1.
class PuzzleGridBoard : public BoardBox {
    Q_OBJECT

public:
    using FaceKey = quint32;
    // The face of a cell; row -1 is the clue above column `col`, col -1 the
    // clue before row `row`.
    using KeyOf = std::function<FaceKey(int row, int col)>;
    using FacePainter = std::function<void(QPainter& painter, FaceKey key, const QRectF& rect)>;

    PuzzleGridBoard(int rows, int cols, QWidget* parent = nullptr);

    void setGrid(int rows, int cols);
    void setLeading(double cells);
    // The space kept free around each cell's face (left, top, right, bottom).
    void setCellInsets(QMarginsF insets);
    void setFaces(KeyOf keyOf, FacePainter painter);
    // Drops the cached faces (after the look of a face changed).
    void invalidateFaces();

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    // The cell's rectangle in this widget (a clue slot with -1); empty outside.
    QRectF cellRect(int row, int col) const;
    // The grid cell under a point of this widget.
    std::optional<std::pair<int, int>> cellAt(QPointF point) const;
    // The board's height (frame included) at a width.
    int heightForBoardWidth(int width) const;

protected:
    void paintWorld(QPainter& painter) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QRectF cellBox(int row, int col) const;  // in box coordinates
    const QPixmap& face(FaceKey key, QSize size, qreal pixelRatio);

    int rows_;
    int cols_;
    double leading_ = 0;
    QMarginsF insets_;
    KeyOf keyOf_;
    FacePainter facePainter_;
    QHash<quint64, QPixmap> faces_;
    qreal facesRatio_ = 0;
};

// The frame of the puzzle family views: a centred column at most
// maxWidth × maxHeight of a HUD row, the board and an optional footer (a
// pad), as high as the board's width allows. Presses on the board go to
// the view, which hands completed taps of a cell to cellTapped().
class PuzzleGridView : public FamilyViewBase {
    Q_OBJECT

public:
    PuzzleGridBoard* board() const { return board_; }
    FamilyHudRow* hud() const { return hud_; }
    // The centre of a cell in view coordinates (tests tap there).
    QPointF cellCenter(int row, int col) const;

protected:
    struct Frame {
        int maxWidth;
        int maxHeight;
        int hudGap;     // between the HUD and the board
        int footerGap;  // between the board and the footer
        unsigned frameColor;
        unsigned surfaceLight;
        double radius;
    };

    PuzzleGridView(GameSessionController* controller, QWidget* parent);

    // Builds the column; `footer` may be null.
    void buildFrame(const Frame& frame, int rows, int cols, QWidget* footer);
    virtual void cellTapped(int /*row*/, int /*col*/) {}

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitContents() override;
    void applyTheme();
    std::optional<std::pair<int, int>> cellAtViewPoint(QPointF point) const;

    Frame frame_{};
    FamilyHudRow* hud_ = nullptr;
    QWidget* column_ = nullptr;
    PuzzleGridBoard* board_ = nullptr;
    QWidget* footer_ = nullptr;
    std::optional<std::pair<int, int>> pressedCell_;
};

namespace puzzle_faces {

// A raised CartoonBlock3D tile of the look filling `rect` (its shadow strip included).
void paintBlock(QPainter& painter, const QRectF& rect, const QColor& color, double radius, double depth, double border);
// A white (or `color`) icon fitted into `rect` less `padding`, at most `size`.
void paintIcon(QPainter& painter, const QRectF& rect, const QString& icon, const QColor& color, double padding,
               double size = 1e9);
// A heavy text centred in `rect`, shrunk to fit.
void paintText(QPainter& painter, const QRectF& rect, const QString& text, const QColor& color, double size);

}  // namespace puzzle_faces

}  // namespace tolvaren
