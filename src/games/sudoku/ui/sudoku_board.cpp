/*
 * Paints a sudoku grid inside a framed square for a SudokuEngine it does not own. The frame and
 * the grid background come from paintBackground through the cached background. The grid lines are
 * drawn once per pixel ratio into lines_, and each digit or note text is drawn once into a cached
 * cell-sized pixmap in faces_. paintEvent stacks the background, the per-cell fills and the cached
 * faces, and lays the lines on top. The widget ignores the mouse; callers convert points with
 * cellAt and push state through setGame.
 */
#include "games/sudoku/ui/sudoku_board.h"

#include "shared/rendering/app_fonts.h"
#include "shared/rendering/cartoon_box.h"
#include "shared/rendering/color_shading.h"
#include "shared/widgets/cartoon_board3d.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tolvaren {
namespace {

// Colours are ARGB words passed through ColorShading::argb when used.
constexpr quint32 kFrame = 0xFF4F46E5;
constexpr quint32 kNavy = 0xFF0F172A;
constexpr quint32 kLightLine = 0xFFCBD5E1;
constexpr quint32 kConflictText = 0xFFEF4444;
constexpr quint32 kEnteredText = 0xFF4F46E5;
constexpr quint32 kNoteText = 0xFF475569;
constexpr double kBoxLine = 2.0;
constexpr double kCellLine = 0.7;
// From the frame's edge to the grid.
constexpr double kGridInset =
    CartoonBoard3D::kFrameInset + CartoonBoard3D::kFrameBorder + CartoonBoard3D::kSurfaceBorder + SudokuBoard::kPadding;

}  // namespace

// The board lets mouse events pass through, so taps reach whatever lies beneath it, which can map
// them with cellAt.
SudokuBoard::SudokuBoard(QWidget* parent) : CachedBoard(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    frame()->setFrameColor(ColorShading::argb(kFrame));
    frame()->setPadding(QMarginsF(kPadding, kPadding, kPadding, kPadding));
}

// Only the pointer is stored, so the engine must stay alive until it is replaced; a null pointer
// paints no cells. update only schedules a repaint.
void SudokuBoard::setGame(const SudokuEngine* engine, std::optional<Cell> selected) {
    engine_ = engine;
    selected_ = selected;
    update();
}

// Checks run in priority order: selected, conflict, no selection, same digit, then row, column or
// box peer. E.g. with (4, 4) selected and holding 7, a 7 at (0, 0) gets the same-digit fill, (3,
// 5) gets the peer fill and (0, 0) with another digit stays plain.
quint32 SudokuBoard::cellFill(const SudokuEngine& engine, std::optional<Cell> selected, Cell cell) {
    if (selected && *selected == cell) return kSelected;
    if (engine.isConflict(cell.row, cell.column)) return kConflict;
    if (!selected) return kPlain;
    const std::int64_t selectedDigit = engine.valueAt(selected->row, selected->column);
    if (selectedDigit != 0 && engine.valueAt(cell.row, cell.column) == selectedDigit) return kSameDigit;
    const bool sameBox = selected->row / 3 == cell.row / 3 && selected->column / 3 == cell.column / 3;
    if (selected->row == cell.row || selected->column == cell.column || sameBox) return kPeer;
    return kPlain;
}

// The side is floored to whole pixels, so the grid can be a little smaller than the inner square;
// e.g. an inner size of 280 gives 31 per cell and a 279 px grid.
int SudokuBoard::cellSide() const {
    const double inner = std::max(0.0, squareSide() - 2 * kGridInset);
    return static_cast<int>(std::floor(inner / SudokuEngine::kSide));
}

// The grid is centred in the square, and the square is centred horizontally in the widget. E.g.
// side 300 and grid 279 give an offset of 10, since integer division drops the half pixel.
QRect SudokuBoard::gridRect() const {
    const int side = squareSide();
    const int grid = cellSide() * SudokuEngine::kSide;
    const int offset = (side - grid) / 2;
    return QRect((width() - side) / 2 + offset, offset, grid, grid);
}

QRect SudokuBoard::cellRect(int row, int column) const {
    const QRect grid = gridRect();
    const int cell = cellSide();
    return QRect(grid.left() + column * cell, grid.top() + row * cell, cell, cell);
}

// Returns nothing for a zero cell side or a point outside the grid. Otherwise the row comes from y
// and the column from x, both floored by integer division.
std::optional<SudokuBoard::Cell> SudokuBoard::cellAt(QPoint point) const {
    const QRect grid = gridRect();
    const int cell = cellSide();
    if (cell <= 0 || !grid.contains(point)) return std::nullopt;
    return Cell{(point.y() - grid.top()) / cell, (point.x() - grid.left()) / cell};
}

// Clearing lines_ and resetting the ratio to 0 makes the next ensureCaches rebuild the lines.
// Clearing faces_ drops the glyphs drawn at the old cell size.
void SudokuBoard::dropOtherCaches() {
    lines_ = QPixmap();
    faces_.clear();
    cachedRatio_ = 0;
}

// The grid area gets the plain fill here, so paintEvent only fills cells whose colour differs.
void SudokuBoard::paintBackground(QPainter& painter) {
    paintSquareFrame(painter);
    painter.fillRect(gridRect(), ColorShading::argb(kPlain));
}

// The lines are rebuilt only when the pixel ratio changes or lines_ has been dropped; the faces
// are dropped at the same time.
void SudokuBoard::ensureCaches(qreal pixelRatio) {
    if (cachedRatio_ == pixelRatio && !lines_.isNull()) {
        return;
    }
    dropOtherCaches();
    cachedRatio_ = pixelRatio;
    const QRectF grid(gridRect());
    const int cell = cellSide();

    // The pixmap is the widget size times the ratio, so the lines stay sharp on high-DPI screens.
    lines_ = QPixmap(size() * pixelRatio);
    lines_.setDevicePixelRatio(pixelRatio);
    lines_.fill(Qt::transparent);
    QPainter painter(&lines_);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Each cell draws its right and bottom edges inside itself.
    for (int i = 0; i < SudokuEngine::kSide; ++i) {
        // Each line ends at the cell's far edge and grows back into the cell. E.g. with a 31 px
        // cell, the box line at i = 2 covers 91 to 93. The line at i = 8 is the outer edge, which
        // the border drawn later covers.
        const bool box = i == 2 || i == 5;
        const double width = box ? kBoxLine : kCellLine;
        const QColor colour = ColorShading::argb(box ? kNavy : kLightLine);
        const double edge = (i + 1) * cell;
        painter.fillRect(QRectF(grid.left() + edge - width, grid.top(), width, grid.height()), colour);
        painter.fillRect(QRectF(grid.left(), grid.top() + edge - width, grid.width(), width), colour);
    }
    // The navy box lines cross the grey ones.
    for (const int i : {2, 5}) {
        // Without this pass, the grey line at i = 3, drawn after the navy line at i = 2, would cut
        // across it where they cross.
        const double edge = (i + 1) * cell;
        painter.fillRect(QRectF(grid.left() + edge - kBoxLine, grid.top(), kBoxLine, grid.height()),
                         ColorShading::argb(kNavy));
        painter.fillRect(QRectF(grid.left(), grid.top() + edge - kBoxLine, grid.width(), kBoxLine),
                         ColorShading::argb(kNavy));
    }
    // Round the corners: outside the rounded grid the board's surface shows again.
    QPainterPath outside;
    // The rectangle one pixel larger than the grid, minus the rounded path, hides line ends that
    // poke past the rounded corners.
    outside.addRect(grid.adjusted(-1, -1, 1, 1));
    const QPainterPath rounded = CartoonBox::roundedRect(grid, kGridRadius);
    painter.fillPath(outside.subtracted(rounded), frame()->shownSurfaceColor(palette()));
    // A pen strokes half its width on each side of the path. Insetting the path and its radius by
    // half the border keeps the stroke inside the grid and its corners concentric.
    const double half = kGridBorder / 2;
    painter.setPen(QPen(ColorShading::argb(kNavy), kGridBorder));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(CartoonBox::roundedRect(grid.adjusted(half, half, -half, -half), kGridRadius - half));
}

// The key is the kind's integer followed by the text, so one digit drawn as given, entered or
// conflict gets three separate entries. Entries hold the cell size at which they were drawn, which
// is why dropOtherCaches clears them.
const QPixmap& SudokuBoard::face(Face kind, const QString& text, qreal pixelRatio) {
    const QString key = QString::number(static_cast<int>(kind)) + text;
    const auto found = faces_.constFind(key);
    if (found != faces_.cend()) {
        return *found;
    }
    const int cell = cellSide();
    QPixmap pixmap(QSize(cell, cell) * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const QRectF box(0, 0, cell, cell);
    if (kind == Face::notes) {
        // Small labels in the order they were added, centred and wrapping.
        const QFont font = AppFonts::font(std::max(6.0, cell * 0.26), 700);
        const QFontMetricsF metrics(font);
        const double labelWidth = metrics.horizontalAdvance(QStringLiteral("8")) + 2.5;
        const double lineHeight = metrics.height() * 0.9;
        const int perLine = std::max(1, static_cast<int>((cell - 4) / labelWidth));
        const int count = static_cast<int>(text.size());
        const int lines = (count + perLine - 1) / perLine;
        painter.setFont(font);
        painter.setPen(ColorShading::argb(kNoteText));
        double y = (cell - lines * lineHeight) / 2;
        for (int line = 0; line < lines; ++line) {
            const int first = line * perLine;
            const int inLine = std::min(perLine, count - first);
            double x = (cell - inLine * labelWidth) / 2;
            for (int i = 0; i < inLine; ++i) {
                painter.drawText(QRectF(x, y, labelWidth, lineHeight), Qt::AlignCenter, text.mid(first + i, 1));
                x += labelWidth;
            }
            y += lineHeight;
        }
    } else {
        // Given digits are drawn heavier (900) than entered or conflicting ones (800).
        const int weight = kind == Face::given ? 900 : 800;
        QFont font = AppFonts::font(kDigitTextSize, weight);
        // A saved game may hold numbers of several places: shrink them to fit.
        const double natural = QFontMetricsF(font).horizontalAdvance(text);
        // The font shrinks in proportion to the overflow. E.g. a natural width of 40 in a 31 px
        // cell scales the size by 25 / 40, never below 6.
        if (natural > cell - 6) {
            font = AppFonts::font(std::max(6.0, kDigitTextSize * (cell - 6) / natural), weight);
        }
        painter.setFont(font);
        const quint32 colour = kind == Face::given ? kNavy : kind == Face::entered ? kEnteredText : kConflictText;
        painter.setPen(ColorShading::argb(colour));
        painter.drawText(box, Qt::AlignCenter, text);
    }
    painter.end();
    // The returned reference points into faces_, so use it before the next call to face().
    return *faces_.insert(key, pixmap);
}

// The lines are drawn last, so the cell fills and digits never cover them.
void SudokuBoard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const qreal pixelRatio = painter.device()->devicePixelRatio();
    ensureCaches(pixelRatio);
    painter.drawPixmap(0, 0, background(pixelRatio));
    // Without an engine, or with no room for a cell, only the background and the lines are
    // painted.
    if (engine_ != nullptr && cellSide() > 0) {
        for (int row = 0; row < SudokuEngine::kSide; ++row) {
            for (int column = 0; column < SudokuEngine::kSide; ++column) {
                const QRect rect = cellRect(row, column);
                const quint32 fill = cellFill(*engine_, selected_, Cell{row, column});
                if (fill != kPlain) {
                    painter.fillRect(rect, ColorShading::argb(fill));
                }
                const std::int64_t value = engine_->valueAt(row, column);
                if (value != 0) {
                    // A conflict outranks a given, and everything else is drawn as entered.
                    const Face kind = engine_->isConflict(row, column) ? Face::conflict
                                      : engine_->isFixed(row, column)  ? Face::given
                                                                       : Face::entered;
                    painter.drawPixmap(rect.topLeft(), face(kind, QString::number(value), pixelRatio));
                } else if (const auto& notes = engine_->notesAt(row, column); !notes.empty()) {
                    QString digits;
                    // Each note in 1 to 9 becomes one character, in the order the notes were
                    // added; e.g. notes {3, 1} give "31".
                    for (const int note : notes) digits.append(QChar(u'0' + note));
                    painter.drawPixmap(rect.topLeft(), face(Face::notes, digits, pixelRatio));
                }
            }
        }
    }
    painter.drawPixmap(0, 0, lines_);
}

}  // namespace tolvaren
