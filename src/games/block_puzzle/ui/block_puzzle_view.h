#pragma once

#include "games/block_puzzle/logic/block_puzzle_engine.h"

#include <QWidget>

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace tolvaren {

class BlockPuzzleBoard;
class GameSessionController;
class SessionLink;

namespace block_puzzle {
class MiniPiece;
class TraySlot;
}  // namespace block_puzzle

// The block puzzle game: the framed board above a tray of three pieces.
// A piece goes onto the board by tapping its tray place and then a cell (its
// origin square lands there), or by dragging it: the carried piece follows
// the pointer from where it was grabbed, the cell nearest to the pointer (on
// the grid, gaps included) accepts it only where it fits with its origin
// there, and the accepting cell shows a preview of where it would go. Every placement reports the score, chimes
// when lines clear (a tap otherwise) and either ends the game (no tray piece
// fits) or asks for an auto-save. Restores the saved game outside daily
// sessions; a new restartNonce deals a fresh game.
class BlockPuzzleView : public QWidget {
    Q_OBJECT

public:
    using Cell = std::pair<int, int>;

    static constexpr int kMaxBoardSide = 420;
    static constexpr int kSideMargin = 16;
    static constexpr int kTopMargin = 4;
    static constexpr int kBottomMargin = 12;
    static constexpr int kTrayGap = 12;
    static constexpr int kTrayHeight = 92;
    static constexpr int kMaxTrayWidth = 440;
    static constexpr int kSlotSpacing = 4;
    static constexpr double kCarriedCellSize = 28.0;
    // How far a press on a tray piece must move to become a drag.
    static constexpr int kDragSlop = 4;

    explicit BlockPuzzleView(GameSessionController* controller, QWidget* parent = nullptr);
    ~BlockPuzzleView() override;

    const BlockPuzzleEngine& engine() const { return *engine_; }
    BlockPuzzleBoard* board() const { return board_; }
    block_puzzle::TraySlot* traySlot(int index) const { return slots_[static_cast<std::size_t>(index)]; }
    // The piece carried by a drag; hidden while nothing is dragged.
    block_puzzle::MiniPiece* carriedPiece() const { return carried_; }
    std::optional<int> selectedSlot() const { return selectedSlot_; }
    std::optional<Cell> hoverCell() const { return hoverCell_; }
    std::optional<int> draggedSlot() const { return dragging_ ? pressedSlot_ : std::nullopt; }
    // Row-major indexes of the cells the selected piece would cover at the
    // hover cell; empty when there is no such placement.
    std::vector<int> previewCells() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void initFresh();
    void restoreSave();
    void tryPlace(int slot, int row, int column);
    std::optional<int> firstAvailableTray() const;
    void selectSlot(int slot);
    bool isPlaying() const;
    std::optional<int> slotAt(QPoint point) const;
    std::optional<Cell> cellAt(QPoint point) const;
    // The cell a dragged piece goes to: the nearest one, also from the gap
    // between two cells.
    std::optional<Cell> dropCellAt(QPoint point) const;
    bool accepts(int slot, const Cell& cell) const;
    void dragTo(QPoint point);
    void endDrag();
    void showState();
    void layoutColumn();

    SessionLink* link_;
    std::optional<BlockPuzzleEngine> engine_;
    BlockPuzzleBoard* board_ = nullptr;
    std::array<block_puzzle::TraySlot*, BlockPuzzleEngine::kTraySize> slots_{};
    block_puzzle::MiniPiece* carried_ = nullptr;

    std::optional<int> selectedSlot_;
    std::optional<Cell> hoverCell_;
    // The pointer's press: on a tray piece (a tap or the start of a drag) or
    // on a board cell (a tap).
    std::optional<int> pressedSlot_;
    std::optional<Cell> pressedCell_;
    QPoint pressPoint_;
    QPointF grabOffset_;
    bool dragging_ = false;
};

}  // namespace tolvaren
