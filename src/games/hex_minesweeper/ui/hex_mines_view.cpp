/*
 * Hosts one hex minesweeper game. It builds the engine from the session link's level and seed, the
 * board that draws it, and two chips, and lays them out as a centred column. The board lets
 * presses through, so mouse handling lives here. A left press records the tile under it through
 * tileUnder, the TapTracker decides on release whether it was a tap, and handleTap then flags or
 * reveals and reports to the session. The engine sits in an optional so it can be built after
 * link_ gives level and seed, and the board keeps a pointer into it.
 */
#include "games/hex_minesweeper/ui/hex_mines_view.h"

#include "core/session/game_session_controller.h"
#include "games/common/kit/flow_row.h"
#include "games/common/session/session_link.h"
#include "games/hex_minesweeper/ui/hex_mines_board.h"
#include "shared/rendering/emoji_font.h"

#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace tolvaren {
namespace {

// Chips take no focus, so clicking one leaves keyboard focus where it was; the emoji fallback lets
// the emoji labels render.
QPushButton* makeChip(const QString& text, QWidget* parent) {
    auto* chip = new QPushButton(text, parent);
    chip->setProperty("tvChip", true);
    chip->setFocusPolicy(Qt::NoFocus);
    chip->setFont(withEmojiFallback(chip->font()));
    return chip;
}

}  // namespace

// link_ is built in the initialiser list because the engine needs its level and seed.
HexMinesView::HexMinesView(GameSessionController* controller, QWidget* parent)
    : QWidget(parent), link_(new SessionLink(controller, this)) {
    const int level = link_->level();
    const std::int64_t seed = link_->effectiveSeed();
    engine_.emplace(level, seed);

    board_ = new HexMinesBoard(this);
    // The optional is emplaced only once, so this pointer stays valid for the view's life.
    board_->setEngine(&*engine_);
    // The total of the field's mines; it only informs, presses go through it.
    minesChip_ = makeChip(QStringLiteral("💣 ") + QString::number(engine_->mineCount()), this);
    minesChip_->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    flagChip_ = makeChip(QStringLiteral("🚩"), this);
    flagChip_->setCheckable(true);
    flagChip_->setCursor(Qt::PointingHandCursor);
    // The chip only sets the mode; handleTap reads it on each tap.
    connect(flagChip_, &QPushButton::toggled, this, [this](bool checked) { flagMode_ = checked; });

    // Gives the link a test (are mines laid?) and an action that resets the same engine and
    // repaints.
    link_->resetInPlaceOnRestart(
        [this] { return engine_->minesPlaced(); },
        [this] {
            engine_->reset();
            showEngine();
        });
    layoutColumn();
}

// Flag toggles repaint but report nothing. A reveal reports only if it changed the field and the
// link still tests true. It sends the score first, then an end status, and stops if the score
// report fails or the link turns false.
void HexMinesView::handleTap(int row, int column) {
    if (flagMode_) {
        engine_->toggleFlag(row, column);
        showEngine();
        return;
    }
    const bool changed = engine_->reveal(row, column);
    showEngine();
    if (!changed || !*link_) {
        return;
    }
    const std::int64_t score = engine_->score();
    if (!link_->reportScore(score) || !*link_) {
        return;
    }
    // won() is checked before lost().
    if (engine_->won()) {
        link_->report(score, GameSessionStatus::won);
    } else if (engine_->lost()) {
        link_->report(score, GameSessionStatus::lost);
    }
}

// The board reads the engine directly, so a repaint shows every change.
void HexMinesView::showEngine() {
    board_->update();
}

void HexMinesView::layoutColumn() {
    // For example, width 600 gives a 420 column starting at x 90.
    const int columnWidth = std::min(kMaxWidth, width());
    const int left = (width() - columnWidth) / 2;
    // The chips in a centred row (the mines chip first, at the right right
    // to left), wrapped onto two rows when too narrow.
    const int chipsHeight = flowRowHeight({minesChip_, flagChip_}, columnWidth, kChipSpacing, kChipRunSpacing);

    // The board at its natural size, or scaled down to the room left.
    const QSizeF natural = HexMinesBoard::naturalSize();
    // Clamped at 0 so a very short view gives a zero scale, not a negative one.
    const int roomHeight = std::max(0, height() - chipsHeight - kBoardGap);
    const double scale = std::min({1.0, columnWidth / natural.width(), roomHeight / natural.height()});
    // Whole pixels, rounded up so that the board keeps its scale.
    const QSize boardSize(static_cast<int>(std::ceil(natural.width() * scale - 1e-6)),
                          static_cast<int>(std::ceil(natural.height() * scale - 1e-6)));
    const int columnHeight = chipsHeight + kBoardGap + boardSize.height();
    // Clamped so a column taller than the view overflows at the bottom, not the top.
    const int top = std::max(0, (height() - columnHeight) / 2);

    layoutFlowRow({minesChip_, flagChip_}, QRect(left, top, columnWidth, chipsHeight), kChipSpacing, kChipRunSpacing);
    // Centred within the column, because the scaled board can be narrower than columnWidth.
    board_->setGeometry(left + (columnWidth - boardSize.width()) / 2, top + chipsHeight + kBoardGap,
                        boardSize.width(), boardSize.height());
}

QPoint HexMinesView::tileCentre(int row, int column) const {
    // tileRect is in board coordinates; mapToParent moves it into the view's.
    return board_->mapToParent(board_->tileRect(row, column).center().toPoint());
}

void HexMinesView::mousePressEvent(QMouseEvent* event) {
    // Every press is accepted so it does not propagate past the view.
    event->accept();
    if (event->button() != Qt::LeftButton) {
        return;
    }
    // Subtracting the board's position turns the view point into board coordinates, as tileUnder
    // expects.
    pressedTile_ = board_->tileUnder(event->position() - QPointF(board_->pos()));
    if (pressedTile_) {
        tap_.press(event->position());
    } else {
        // A press outside any tile cancels the tracker, so its release does nothing.
        tap_.cancel();
    }
}

void HexMinesView::mouseDoubleClickEvent(QMouseEvent* event) {
    // A quick second click is a press like any other.
    mousePressEvent(event);
}

void HexMinesView::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    // Moves matter only during a press, where they let the tracker decide whether the press still
    // counts as a tap.
    if (tap_.isDown()) {
        tap_.move(event->position());
    }
}

void HexMinesView::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // Needs a left button, a release the tracker accepts as a tap, and a tile recorded at the
    // press.
    if (event->button() != Qt::LeftButton || !tap_.release() || !pressedTile_) {
        return;
    }
    const Tile tile = *pressedTile_;
    // Cleared before handling, so a later release without a new press cannot repeat this tap.
    pressedTile_.reset();
    try {
        handleTap(tile.first, tile.second);
    } catch (...) {
        // Nothing of a tap may leave the event handler.
    }
}

void HexMinesView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The column depends on both dimensions, so every resize lays it out again.
    layoutColumn();
}

}  // namespace tolvaren
