#pragma once

#include "core/session/session_timer_source.h"
#include "games/minesweeper/logic/minesweeper_engine.h"
#include "shared/widgets/tap_tracker.h"

#include <QWidget>

#include <chrono>
#include <memory>
#include <optional>
#include <utility>

class QPushButton;

namespace tolvaren {

class GameTimer;

class GameSessionController;
class SessionLink;
class MinesweeperBoard;

// The minesweeper game: a chip with the mines left and the Flag mode chip
// above the minefield. A tap reveals a cell (or flags it in Flag mode); a
// long press (500 ms) or a right click flags it in any mode; all of it only
// while the session is playing. Each reveal reports the score (10 per open
// safe cell, 25 per mine on a win) and ends the game when it clears the
// field or opens a mine. A new restartNonce of the session deals a fresh
// field; nothing is saved.
class MinesweeperView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMaxBoardSide = 440;
    static constexpr int kChipSpacing = 8;
    static constexpr int kChipRunSpacing = 6;
    static constexpr int kBoardGap = 8;
    static constexpr std::chrono::milliseconds kLongPress{500};

    explicit MinesweeperView(GameSessionController* controller, QWidget* parent = nullptr);
    ~MinesweeperView() override;

    const MinesweeperEngine& engine() const { return *engine_; }
    MinesweeperBoard* board() const { return board_; }
    QPushButton* minesChip() const { return minesChip_; }
    QPushButton* flagModeChip() const { return flagChip_; }
    bool flagMode() const { return flagMode_; }
    // The centre of a cell in view coordinates.
    QPoint cellCentre(int row, int column) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    using Cell = std::pair<int, int>;

    void initFresh();
    void handleTap(int row, int column);
    void toggleFlag(int row, int column);
    void press(QMouseEvent* event);
    void startLongPress();
    void cancelLongPress();
    void showEngine();
    void refreshChips();
    void refreshChipIcons();
    void layoutColumn();
    bool playing() const;
    std::optional<Cell> cellAtViewPoint(QPointF position) const;

    SessionLink* link_;
    std::optional<MinesweeperEngine> engine_;
    bool flagMode_ = false;
    MinesweeperBoard* board_ = nullptr;
    QPushButton* minesChip_ = nullptr;
    QPushButton* flagChip_ = nullptr;

    // The left button's tap or long press on one cell.
    TapTracker tap_;
    std::optional<Cell> pressedCell_;
    GameTimer* longPressTimer_ = nullptr;  // child of the view, cancelled with it
    // The right button's click on one cell.
    TapTracker secondaryTap_;
    std::optional<Cell> secondaryCell_;
};

}  // namespace tolvaren
