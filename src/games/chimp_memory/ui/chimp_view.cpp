/*
 * Shows the chimp engine as a goal chip above a framed grid and turns completed left-button taps
 * into engine moves. The chip, the board and the `ChimpGrid` all ignore the mouse, so `ChimpView`
 * gets every press. It maps the press into grid coordinates to find the tile and keeps that tile
 * until `tap_.release()` returns true. Each tap then refreshes the chip and the grid and reports
 * the score through the `SessionLink`. Once the engine is won or lost, it also reports that end.
 * `ChimpGrid` only reads the engine it is given, which is a member of the view.
 */
#include "games/chimp_memory/ui/chimp_view.h"

#include "core/session/game_session_controller.h"
#include "games/common/session/session_link.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/emoji_font.h"
#include "shared/widgets/cartoon_block3d.h"
#include "shared/widgets/cartoon_board3d.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace tolvaren {
namespace {

constexpr int kSide = ChimpMemoryEngine::kSide;
constexpr quint32 kLabelColor = 0xFF0F172A;
constexpr quint32 kHiddenColor = 0xFFFACC15;
constexpr double kTileDepth = 4.0;
constexpr double kTileRadius = 12.0;

}  // namespace

ChimpGrid::ChimpGrid(const ChimpMemoryEngine* engine, QWidget* parent) : QWidget(parent), engine_(engine) {
    // Presses pass through to `ChimpView`, which does its own hit-testing through `cellAt`.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
}

double ChimpGrid::cellSize() const {
    // Square cells fit the shorter side. For a 300 x 340 widget with an 8 gap, the cell is (300 -
    // 4 x 8) / 5 = 53.6. The floor of 1 keeps the rects positive in a tiny widget.
    return std::max(1.0, (std::min(width(), height()) - (kSide - 1) * kGap) / kSide);
}

QRectF ChimpGrid::cellRect(int index) const {
    const double cell = cellSize();
    const double side = kSide * cell + (kSide - 1) * kGap;
    // The 5 x 5 block is centred. With the cell above, side = 5 x 53.6 + 32 = 300, so the origin
    // is (0, 20).
    const QPointF origin((width() - side) / 2, (height() - side) / 2);
    // Row-major like the engine grid: index 7 is column 2, row 1.
    return QRectF(origin.x() + (index % kSide) * (cell + kGap), origin.y() + (index / kSide) * (cell + kGap), cell,
                  cell);
}

std::optional<int> ChimpGrid::cellAt(QPointF point) const {
    // A point in a gap between cells matches no rect and yields `nullopt`.
    for (int index = 0; index < ChimpMemoryEngine::kTiles; ++index) {
        if (cellRect(index).contains(point)) {
            return index;
        }
    }
    return std::nullopt;
}

void ChimpGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double cell = cellSize();
    // The label is half the cell high, up to 22.
    QFont font = AppFonts::font(std::min(22.0, cell * 0.5), QFont::Black);
    painter.setFont(font);
    const bool hidden = engine_->numbersHidden();
    for (int index = 0; index < ChimpMemoryEngine::kTiles; ++index) {
        const int number = engine_->grid()[static_cast<std::size_t>(index)];
        // Tiles already tapped and tiles never dealt are both 0 and draw nothing.
        if (number == 0) {
            continue;
        }
        const QRectF slot = cellRect(index);
        // The face leaves the lowest `kTileDepth` pixels of the slot for the block's depth.
        const QRectF face(slot.x(), slot.y(), slot.width(), slot.height() - kTileDepth);
        CartoonBlock3D::Look look;
        look.color = hidden ? ColorShading::argb(kHiddenColor) : QColor(Qt::white);
        look.radius = kTileRadius;
        look.depth = kTileDepth;
        CartoonBlock3D::paintTile(painter, face, look);
        painter.setPen(ColorShading::argb(kLabelColor));
        // Once hidden, every remaining tile shows the same label, so the order has to be recalled.
        painter.drawText(face, Qt::AlignCenter, hidden ? QStringLiteral("?") : QString::number(number));
    }
}

// Without a controller the engine starts at level 1 with seed 0.
ChimpView::ChimpView(GameSessionController* controller, QWidget* parent)
    : QWidget(parent),
      link_(new SessionLink(controller, this)),
      engine_(controller ? controller->level() : 1, controller ? controller->effectiveSeed() : 0) {
    goalChip_ = new QPushButton(this);
    goalChip_->setProperty("tvChip", true);
    goalChip_->setFocusPolicy(Qt::NoFocus);
    goalChip_->setFont(withEmojiFallback(goalChip_->font()));
    // It only informs; presses go through it.
    goalChip_->setAttribute(Qt::WA_TransparentForMouseEvents, true);

    board_ = new CartoonBoard3D(this);
    board_->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    board_->setPadding(QMarginsF(kBoardPadding, kBoardPadding, kBoardPadding, kBoardPadding));
    grid_ = new ChimpGrid(&engine_, board_);
    board_->setChild(grid_);

    // The first callback tells the link whether any number has been tapped yet. The second
    // re-deals from the same engine, whose generator continues, and then redraws.
    link_->resetInPlaceOnRestart(
        [this] { return engine_.nextNumber() > 1; },
        [this] {
            engine_.reset();
            showEngine();
        });
    link_->retranslate([this] { refreshTexts(); });
    refreshTexts();
}

void ChimpView::refreshTexts() {
    // After tapping 1 and 2 with 7 numbers, the chip reads the goal text followed by ": 3/7".
    goalChip_->setText(currentTexts().hudGoal() + QStringLiteral(": ") + QString::number(engine_.nextNumber()) +
                       QStringLiteral("/") + QString::number(engine_.numberCount()));
    // The new text changes the chip's size hint, so the column is laid out again.
    layoutColumn();
}

void ChimpView::showEngine() {
    refreshTexts();
    grid_->update();
}

void ChimpView::handleTap(int index) {
    // The `tapCell` result is not used; the view reads `won` and `lost` afterwards. A tap after
    // the end changes nothing in the engine but still goes through `showEngine` and `reportScore`.
    engine_.tapCell(index);
    showEngine();
    // When the link tests false nothing is reported. It is tested again after `reportScore`, since
    // reporting may change it.
    if (!*link_) {
        return;
    }
    const std::int64_t score = engine_.score();
    if (!link_->reportScore(score) || !*link_) {
        return;
    }
    if (engine_.won()) {
        link_->report(score, GameSessionStatus::won);
    } else if (engine_.lost()) {
        link_->report(score, GameSessionStatus::lost);
    }
}

void ChimpView::layoutColumn() {
    const int columnWidth = std::min(kMaxWidth, width());
    const int columnHeight = std::min(kMaxHeight, height());
    const QSize chip = goalChip_->sizeHint();
    // The board side is the smaller of the column width and the height left after the chip and the
    // gap, and never negative. For a 600 x 400 view with a 30-high chip, that is min(420, 400 - 30
    // - 10) = 360.
    const int side = std::max(0, std::min(columnWidth, columnHeight - chip.height() - kBoardGap));
    const int boardHeight = side + static_cast<int>(CartoonBoard3D::kShadow);
    const int used = chip.height() + kBoardGap + boardHeight;
    // The column is centred in the whole view, not in the clamped column. `top` never goes
    // negative, so a short view clips at the bottom.
    const int top = std::max(0, (height() - used) / 2);
    goalChip_->setGeometry((width() - chip.width()) / 2, top, chip.width(), chip.height());
    board_->setGeometry((width() - side) / 2, top + chip.height() + kBoardGap, side, boardHeight);
}

std::optional<int> ChimpView::cellAt(QPointF viewPoint) const {
    // The view point is mapped through the board into the grid's own coordinates before
    // hit-testing.
    return grid_->cellAt(grid_->mapFrom(this, viewPoint));
}

QPoint ChimpView::cellCentre(int index) const {
    return grid_->mapTo(this, grid_->cellRect(index).center().toPoint());
}

void ChimpView::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton) {
        return;
    }
    pressedCell_ = cellAt(event->position());
    // An empty tile takes no taps.
    if (pressedCell_ && engine_.grid()[static_cast<std::size_t>(*pressedCell_)] == 0) {
        // A press on an empty tile is treated as a press off the grid.
        pressedCell_.reset();
    }
    // A press off the tiles cancels any tap in progress, so the following release does nothing.
    if (pressedCell_) {
        tap_.press(event->position());
    } else {
        tap_.cancel();
    }
}

void ChimpView::mouseDoubleClickEvent(QMouseEvent* event) {
    // A quick second click is a press like any other.
    mousePressEvent(event);
}

void ChimpView::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (tap_.isDown()) {
        tap_.move(event->position());
    }
}

void ChimpView::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // A release ends here for any button but the left one, when `tap_` rejects the release, or
    // when the press hit no tile.
    if (event->button() != Qt::LeftButton || !tap_.release() || !pressedCell_) {
        return;
    }
    const int index = *pressedCell_;
    // The cell is cleared before `handleTap`, so a throw cannot leave it behind for the next
    // release.
    pressedCell_.reset();
    try {
        handleTap(index);
    } catch (...) {
        // Nothing of a tap may leave the event handler.
    }
}

void ChimpView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutColumn();
}

}  // namespace tolvaren
