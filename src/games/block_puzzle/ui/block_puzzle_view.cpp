/*
 * Runs one block puzzle game. It owns the engine and, through showState, mirrors the engine's
 * board and tray into a BlockPuzzleBoard and the TraySlots after every change; it also turns mouse
 * events into placements. A left press records either a tray slot holding a piece or a board cell.
 * Moving a slot press past the slop starts a drag that moves the carried MiniPiece and previews
 * accepted drops. A release then either drops the piece, selects the tapped slot or places the
 * selected piece at the tapped cell. Every placement goes through tryPlace, which reports score,
 * sounds and the game's end through the SessionLink.
 */
#include "games/block_puzzle/ui/block_puzzle_view.h"

#include "core/session/game_session_controller.h"
#include "games/block_puzzle/ui/block_puzzle_board.h"
#include "games/block_puzzle/ui/block_puzzle_tray.h"
#include "games/common/session/session_link.h"
#include "shared/widgets/cartoon_board3d.h"

#include <QMouseEvent>

#include <algorithm>

namespace tolvaren {

using block_puzzle::MiniPiece;
using block_puzzle::TraySlot;

BlockPuzzleView::BlockPuzzleView(GameSessionController* controller, QWidget* parent)
    : QWidget(parent), link_(new SessionLink(controller, this)) {
    board_ = new BlockPuzzleBoard(this);
    for (int i = 0; i < BlockPuzzleEngine::kTraySize; ++i) {
        // Each slot calls back with its own index, which goes through selectSlot and so ignores
        // empty slots.
        slots_[static_cast<std::size_t>(i)] = new TraySlot(i, [this](int slot) { selectSlot(slot); }, this);
    }
    carried_ = new MiniPiece(nullptr, kCarriedCellSize, this);
    carried_->hide();

    // A fresh engine exists before restoreSave, which swaps in the saved game only when it parses;
    // a failed restore leaves this fresh game in place.
    initFresh();
    link_->freshEngineOnRestart([this] { initFresh(); });
    link_->saveWith([this] { return engine_->toJson(); });
    restoreSave();
}

BlockPuzzleView::~BlockPuzzleView() = default;

void BlockPuzzleView::initFresh() {
    const GameDifficulty difficulty = link_->difficulty();
    BlockPuzzleSetup setup;
    // A daily seed, when the session has one, is passed into the setup; otherwise the setup's own
    // seed stays.
    if (const auto daily = link_->dailySeed()) {
        setup.seed = *daily;
    }
    engine_.emplace(difficulty, setup);
    selectedSlot_ = firstAvailableTray();
    hoverCell_.reset();
    pressedSlot_.reset();
    pressedCell_.reset();
    dragging_ = false;
    showState();
}

void BlockPuzzleView::restoreSave() {
    link_->restore([this](const SavedGamePayload& payload) {
        auto restored = BlockPuzzleEngine::fromJson(payload, link_->difficulty());
        if (!restored) {
            return;
        }
        engine_ = std::move(restored);
        selectedSlot_ = firstAvailableTray();
        showState();
        link_->reportScore(engine_->score());
    });
}

bool BlockPuzzleView::isPlaying() const {
    return link_->isPlaying();
}

std::optional<int> BlockPuzzleView::firstAvailableTray() const {
    const auto& tray = engine_->tray();
    for (int i = 0; i < BlockPuzzleEngine::kTraySize; ++i) {
        if (tray[static_cast<std::size_t>(i)] != nullptr) {
            return i;
        }
    }
    return std::nullopt;
}

void BlockPuzzleView::selectSlot(int slot) {
    if (engine_->tray()[static_cast<std::size_t>(slot)] == nullptr) {
        return;
    }
    selectedSlot_ = slot;
    showState();
}

std::vector<int> BlockPuzzleView::previewCells() const {
    if (!selectedSlot_ || !hoverCell_) {
        return {};
    }
    const BlockShape* shape = engine_->tray()[static_cast<std::size_t>(*selectedSlot_)];
    if (shape == nullptr || !engine_->canPlace(*shape, hoverCell_->first, hoverCell_->second)) {
        return {};
    }
    std::vector<int> cells;
    for (const BlockCell& cell : shape->cells) {
        // Index example on a size 8 board: hover (2, 3) and shape square (1, 0) give (2 + 1) * 8 +
        // 3 + 0 = 27.
        cells.push_back((hoverCell_->first + cell.row) * engine_->size() + hoverCell_->second + cell.column);
    }
    return cells;
}

void BlockPuzzleView::tryPlace(int slot, int row, int column) {
    if (!isPlaying()) {
        return;
    }
    const BlockPlacementResult result = engine_->place(slot, row, column);
    if (!result.placed) {
        link_->playError();
        return;
    }
    // After a placement the preview is dropped and the selection moves to the first slot that
    // still holds a piece, or to none.
    hoverCell_.reset();
    selectedSlot_ = firstAvailableTray();
    showState();
    const qint64 score = engine_->score();
    // When reportScore returns false or the link tests false, the placement stands, but no sound
    // plays and no report follows.
    if (!link_->reportScore(score) || !*link_) {
        return;
    }
    if (result.linesCleared >= 1) {
        link_->playMerge();
    } else {
        link_->playTap();
    }
    const std::optional<GameSessionStatus> ending =
        result.gameOver ? std::optional(GameSessionStatus::lost) : std::nullopt;
    link_->report(score, ending);
}

std::optional<int> BlockPuzzleView::slotAt(QPoint point) const {
    for (const TraySlot* slot : slots_) {
        if (slot->geometry().contains(point)) {
            return slot->index();
        }
    }
    return std::nullopt;
}

std::optional<BlockPuzzleView::Cell> BlockPuzzleView::cellAt(QPoint point) const {
    return board_->cellAt(point - board_->pos());
}

std::optional<BlockPuzzleView::Cell> BlockPuzzleView::dropCellAt(QPoint point) const {
    return board_->nearestCellAt(point - board_->pos());
}

bool BlockPuzzleView::accepts(int slot, const Cell& cell) const {
    const BlockShape* shape = engine_->tray()[static_cast<std::size_t>(slot)];
    return shape != nullptr && engine_->canPlace(*shape, cell.first, cell.second);
}

void BlockPuzzleView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Every left press is accepted and clears the previous press, even when the game is not
    // playing, so no stale press survives into the release.
    event->accept();
    pressedSlot_.reset();
    pressedCell_.reset();
    dragging_ = false;
    if (!isPlaying()) {
        return;
    }
    const QPoint point = event->position().toPoint();
    pressPoint_ = point;
    if (const auto slot = slotAt(point); slot && engine_->tray()[static_cast<std::size_t>(*slot)] != nullptr) {
        pressedSlot_ = slot;
        const TraySlot* place = slots_[static_cast<std::size_t>(*slot)];
        // The grab offset is the press point relative to the piece's drawing in the slot, so
        // dragTo keeps that point of the piece under the pointer.
        grabOffset_ = QPointF(point - place->pos()) - place->pieceRect().topLeft();
    } else {
        pressedCell_ = cellAt(point);
    }
}

void BlockPuzzleView::mouseMoveEvent(QMouseEvent* event) {
    if (!pressedSlot_) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    event->accept();
    const QPoint point = event->position().toPoint();
    if (!dragging_) {
        // Moves under kDragSlop in Manhattan length stay a tap: a move of (2, 1) is 3 and stays a
        // tap, while (3, 2) is 5 and starts the drag.
        if ((point - pressPoint_).manhattanLength() < kDragSlop || !isPlaying() ||
            engine_->tray()[static_cast<std::size_t>(*pressedSlot_)] == nullptr) {
            return;
        }
        // Starting a drag selects the piece's slot.
        dragging_ = true;
        selectedSlot_ = pressedSlot_;
        carried_->setShape(engine_->tray()[static_cast<std::size_t>(*pressedSlot_)]);
        carried_->show();
        carried_->raise();
    }
    dragTo(point);
}

void BlockPuzzleView::dragTo(QPoint point) {
    carried_->move((QPointF(point) - grabOffset_).toPoint());
    const auto cell = dropCellAt(point);
    // An accepting cell moves the preview there; a cell that does not accept, or no cell at all,
    // clears it, but only when it differs from the current hover cell.
    if (cell && accepts(*pressedSlot_, *cell)) {
        selectedSlot_ = pressedSlot_;
        hoverCell_ = cell;
    } else if (hoverCell_ && cell != hoverCell_) {
        hoverCell_.reset();
    }
    showState();
}

void BlockPuzzleView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    const QPoint point = event->position().toPoint();
    // The press state is copied first because endDrag clears it.
    const std::optional<int> slot = pressedSlot_;
    const std::optional<Cell> pressedCell = pressedCell_;
    const bool dragged = dragging_;
    endDrag();
    if (dragged) {
        // Only an accepting cell takes the drop; anywhere else nothing happens.
        const auto cell = dropCellAt(point);
        // tryPlace checks isPlaying itself, so a drop after the game has finished does nothing.
        if (cell && accepts(*slot, *cell)) {
            tryPlace(*slot, cell->first, cell->second);
        }
        return;
    }
    if (!isPlaying()) {
        return;
    }
    if (slot) {
        // A slot tap counts only when the release is over the same slot that was pressed.
        if (slotAt(point) == slot) {
            slots_[static_cast<std::size_t>(*slot)]->select();
        }
        return;
    }
    // A cell tap needs the release on the pressed cell and a selected slot; the piece's origin
    // square goes to that cell.
    if (pressedCell && cellAt(point) == pressedCell && selectedSlot_) {
        tryPlace(*selectedSlot_, pressedCell->first, pressedCell->second);
    }
}

void BlockPuzzleView::endDrag() {
    pressedSlot_.reset();
    pressedCell_.reset();
    // Only an active drag has a carried piece and a preview to take down, so showState runs only
    // then.
    if (dragging_) {
        dragging_ = false;
        hoverCell_.reset();
        carried_->hide();
        showState();
    }
}

void BlockPuzzleView::showState() {
    board_->setCells(engine_->board(), engine_->size());
    int previewColor = 0;
    if (selectedSlot_) {
        if (const BlockShape* shape = engine_->tray()[static_cast<std::size_t>(*selectedSlot_)]) {
            previewColor = shape->colorIndex;
        }
    }
    board_->setPreview(previewCells(), previewColor);
    for (TraySlot* slot : slots_) {
        const auto index = static_cast<std::size_t>(slot->index());
        slot->setShape(engine_->tray()[index]);
        slot->setSelected(selectedSlot_ == slot->index());
        // Only the slot whose piece is being dragged is dimmed.
        slot->setDragging(dragging_ && pressedSlot_ == slot->index());
    }
}

void BlockPuzzleView::layoutColumn() {
    const int shadow = static_cast<int>(CartoonBoard3D::kShadow);
    const int innerWidth = std::max(0, width() - 2 * kSideMargin);
    const int trayTop = height() - kBottomMargin - kTrayHeight;
    const int boardRoom = std::max(0, trayTop - kTrayGap - kTopMargin);
    // The board side is the smallest of 420, the inner width, and the room above the tray less the
    // frame shadow; the board is then centred in that room. At 400 x 700 the inner width is 368
    // and the room is 700 - 12 - 92 - 12 - 4 = 580.
    const int side = std::max(0, std::min({kMaxBoardSide, innerWidth, boardRoom - shadow}));
    const int boardTop = kTopMargin + std::max(0, (boardRoom - side - shadow) / 2);
    board_->setGeometry((width() - side) / 2, boardTop, side, side + shadow);

    const int trayWidth = std::min(kMaxTrayWidth, innerWidth);
    const int trayLeft = (width() - trayWidth) / 2;
    // Each slot gets an equal share of the tray, less kSlotSpacing on both sides: a 368 px tray
    // over three slots gives shares of 122 and slots 114 wide, the second starting at 16 + 122 + 4
    // = 142.
    const int share = trayWidth / BlockPuzzleEngine::kTraySize;
    for (TraySlot* slot : slots_) {
        slot->setGeometry(trayLeft + slot->index() * share + kSlotSpacing, trayTop, std::max(0, share - 2 * kSlotSpacing),
                          kTrayHeight);
    }
}

void BlockPuzzleView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutColumn();
}

}  // namespace tolvaren
