#pragma once

#include "core/input/game_direction.h"
#include "games/sokoban/logic/sokoban_engine.h"

#include <QWidget>

#include <optional>

namespace tolvaren {

class CartoonDPad3D;
class GameSessionController;
class SessionLink;
class SokobanBoard;
class SwipeRecognizer;
class UndoPill;

// The sokoban game: the level of the session's difficulty in a framed board
// above a row of the direction pad and the Undo button, the pad at the left in
// every language (the board is not mirrored either). Arrow and WASD keys,
// swipes over the whole view and the pad move the worker while the session
// plays: an accepted move taps and reports the score, a refused one plays
// the error sound, the winning move finishes the game. Undo steps back at
// any time (also after the win), silently and without reporting the score.
// Nothing is saved; a new restartNonce starts the level afresh.
class SokobanView : public QWidget {
    Q_OBJECT

public:
    // The board stays within this room (logical pixels).
    static constexpr int kMaxBoardWidth = 420;
    static constexpr int kMaxBoardHeight = 340;
    static constexpr int kControlsGap = 10;
    static constexpr int kControlsSpacing = 14;
    static constexpr int kControlsRunSpacing = 8;

    explicit SokobanView(GameSessionController* controller, QWidget* parent = nullptr);
    ~SokobanView() override;

    const SokobanEngine& engine() const { return *engine_; }
    SokobanBoard* board() const { return board_; }
    CartoonDPad3D* pad() const { return pad_; }
    UndoPill* undoButton() const { return undoButton_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void initFresh();
    void handleMove(GameDirection direction);
    void handleUndo();
    void showEngine();
    void layoutColumn();

    SessionLink* link_;
    std::optional<SokobanEngine> engine_;
    SwipeRecognizer* swipe_ = nullptr;
    SokobanBoard* board_ = nullptr;
    CartoonDPad3D* pad_ = nullptr;
    UndoPill* undoButton_ = nullptr;
};

}  // namespace tolvaren
