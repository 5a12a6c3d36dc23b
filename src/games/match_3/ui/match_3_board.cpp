/*
 * Draws the match-3 grid. CachedBoard caches the frame background, and each cell is its own
 * CartoonBlock3D child that holds a Match3GemMark glyph. The view passes the engine's board, the
 * selection and the hint cells to showBoard, which changes looks and glyphs only where they
 * differ. A resize calls layoutCells to place the blocks. cellAt maps points to cells for the
 * view, since every widget here lets mouse events pass through.
 */
#include "games/match_3/ui/match_3_board.h"

#include "games/match_3/ui/match_3_gems.h"
#include "shared/rendering/color_shading.h"
#include "shared/widgets/cartoon_block3d.h"
#include "shared/widgets/cartoon_board3d.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tolvaren {

// The glyph of one cell, drawn from the shared cache.
class Match3GemMark : public QWidget {
public:
    // Mouse events pass through and no background is painted, so only the glyph covers the block.
    explicit Match3GemMark(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents, true);
        setAttribute(Qt::WA_TranslucentBackground, true);
    }

    // Returns early when nothing changed, so redrawing an unchanged board causes no repaints.
    void setGem(int value, const QColor& color) {
        if (value == value_ && color == color_) {
            return;
        }
        value_ = value;
        color_ = color;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // An empty cell (value 0) shows no glyph.
        if (value_ == 0) {
            return;
        }
        QPainter painter(this);
        painter.drawPixmap(0, 0, Match3Gems::glyph(value_, color_, Match3Board::kGlyphSize,
                                                   painter.device()->devicePixelRatio()));
    }

private:
    int value_ = 0;
    QColor color_;
};

namespace {

constexpr quint32 kFrame = 0xFFA855F7;
constexpr quint32 kSelected = 0xFFFACC15;
constexpr quint32 kHint = 0xFF22C55E;
constexpr double kGridInset = CartoonBoard3D::kFrameInset + CartoonBoard3D::kFrameBorder +
                              CartoonBoard3D::kSurfaceBorder + Match3Board::kPadding;
constexpr int kSize = Match3Engine::kSize;

std::size_t indexOf(int row, int column) {
    return static_cast<std::size_t>(row * kSize + column);
}

}  // namespace

// Creates one block per cell. Each mark is a child of its block, so it moves with the block and is
// placed in block coordinates.
Match3Board::Match3Board(QWidget* parent) : CachedBoard(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    frame()->setFrameColor(ColorShading::argb(kFrame));
    frame()->setPadding(QMarginsF(kPadding, kPadding, kPadding, kPadding));
    for (std::size_t i = 0; i < blocks_.size(); ++i) {
        auto* block = new CartoonBlock3D(this);
        block->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        block->setLook({Match3Gems::color(1), kBlockRadius, 3.0, 1.8});
        blocks_[i] = block;
        marks_[i] = new Match3GemMark(block);
    }
}

void Match3Board::showBoard(const Match3Engine::Board& board, std::optional<Match3Cell> selected,
                            const std::vector<Match3Cell>& hint) {
    for (int row = 0; row < kSize; ++row) {
        for (int column = 0; column < kSize; ++column) {
            const std::size_t i = indexOf(row, column);
            const int value = board[i];
            const QColor gem = Match3Gems::color(value);
            const Match3Cell cell{row, column};
            CartoonBlock3D::Look look{gem, kBlockRadius, 3.0, 1.8};
            QColor glyph = Qt::white;
            if (selected && *selected == cell) {
                look = {ColorShading::argb(kSelected), kBlockRadius, 4.5, 2.6};
                glyph = gem;
            } else if (std::find(hint.begin(), hint.end(), cell) != hint.end()) {
                look = {ColorShading::argb(kHint), kBlockRadius, 3.0, 2.6};
            }
            const CartoonBlock3D::Look& now = blocks_[i]->look();
            // The radius never varies, so only colour, depth and border are compared before
            // calling setLook.
            if (now.color != look.color || now.depth != look.depth || now.borderWidth != look.borderWidth) {
                blocks_[i]->setLook(look);
            }
            marks_[i]->setGem(value, glyph);
        }
    }
}

Match3Board::Grid Match3Board::grid() const {
    const SquareGrid g = squareGrid(kSize, kGridInset, static_cast<int>(kCellGap));
    return {g.cell, g.origin};
}

// step is the cell side plus the gap. For example, with a cell of 40 and a gap of 4, column 2
// starts at origin.x() + 88.
QRect Match3Board::cellRect(int row, int column) const {
    const Grid g = grid();
    const int step = g.cell + static_cast<int>(kCellGap);
    return QRect(g.origin.x() + column * step, g.origin.y() + row * step, g.cell, g.cell);
}

// Adding half a gap before dividing splits each gap between its two cells. For example, with a
// cell of 40 and a gap of 4 the step is 44: x = 41 gives column 0 and x = 42 gives column 1.
// Points before the origin or past the last cell's far edge are rejected.
std::optional<Match3Cell> Match3Board::cellAt(QPointF point) const {
    const Grid g = grid();
    if (g.cell <= 0) {
        return std::nullopt;
    }
    const double step = g.cell + kCellGap;
    const double x = point.x() - g.origin.x();
    const double y = point.y() - g.origin.y();
    // A point in a gap belongs to the nearer cell.
    const int column = static_cast<int>(std::floor((x + kCellGap / 2) / step));
    const int row = static_cast<int>(std::floor((y + kCellGap / 2) / step));
    if (x < 0 || y < 0 || column < 0 || row < 0 || column >= kSize || row >= kSize || x > step * kSize - kCellGap ||
        y > step * kSize - kCellGap) {
        return std::nullopt;
    }
    return Match3Cell{row, column};
}

const CartoonBlock3D* Match3Board::block(int row, int column) const {
    return blocks_[indexOf(row, column)];
}

// The glyph is centred across the block and within its face, which is the block's height minus the
// depth of 3 used for every look except the selected one.
void Match3Board::layoutCells() {
    for (int row = 0; row < kSize; ++row) {
        for (int column = 0; column < kSize; ++column) {
            const QRect rect = cellRect(row, column);
            const std::size_t i = indexOf(row, column);
            blocks_[i]->setGeometry(rect);
            const int face = rect.height() - 3;
            marks_[i]->setGeometry((rect.width() - kGlyphSize) / 2, (face - kGlyphSize) / 2, kGlyphSize, kGlyphSize);
        }
    }
}

// The base handler runs first, then the cell blocks are placed for the new size.
void Match3Board::resizeEvent(QResizeEvent* event) {
    CachedBoard::resizeEvent(event);
    layoutCells();
}

void Match3Board::paintBackground(QPainter& painter) {
    paintSquareFrame(painter);
}

// Only the background is painted here; the blocks and marks are child widgets and paint
// themselves.
void Match3Board::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, background(painter.device()->devicePixelRatio()));
}

}  // namespace tolvaren
