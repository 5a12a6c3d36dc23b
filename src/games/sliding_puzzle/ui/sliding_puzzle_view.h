#pragma once

#include "core/input/game_direction.h"
#include "games/sliding_puzzle/logic/sliding_puzzle_engine.h"

#include <QWidget>

#include <optional>
#include <utility>

class QLabel;

namespace tolvaren {

class CartoonSurface;
class GameSessionController;
class SessionLink;
class SlidingPuzzleBoard;

// The sliding puzzle: a pill counting the moves above the framed board.
// A tap on a tile in the blank's row or column slides that line; the arrow
// and WASD keys slide the tile on the far side of the blank. Every accepted
// move taps, reports the score and either ends the game (tiles in order) or
// asks for an auto-save. Restores the saved game outside daily sessions
// without pushing its score; a new restartNonce deals a fresh game.
class SlidingPuzzleView : public QWidget {
    Q_OBJECT

public:
    // The board square is at most this side (logical pixels).
    static constexpr int kMaxBoardSide = 420;
    static constexpr int kMargin = 16;
    static constexpr int kPillGap = 10;

    explicit SlidingPuzzleView(GameSessionController* controller, QWidget* parent = nullptr);
    ~SlidingPuzzleView() override;

    // max(100, N x N x 80 - 4 x moves).
    static qint64 scoreFor(int size, qint64 moves);

    const SlidingPuzzleEngine& engine() const { return *engine_; }
    SlidingPuzzleBoard* board() const { return board_; }
    CartoonSurface* movesPill() const { return movesPill_; }
    QString movesText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void initFresh();
    void restoreSave();
    void handleTap(int row, int column);
    void handleDirection(GameDirection direction);
    void afterMove(bool moved);
    void showEngine();
    void layoutColumn();

    SessionLink* link_;
    std::optional<SlidingPuzzleEngine> engine_;
    CartoonSurface* movesPill_ = nullptr;
    QLabel* movesLabel_ = nullptr;
    SlidingPuzzleBoard* board_ = nullptr;
    std::optional<std::pair<int, int>> pressedCell_;
};

}  // namespace tolvaren
