#pragma once

#include "core/input/game_direction.h"
#include "games/game_2048/logic/game_2048_engine.h"

#include <QWidget>

#include <optional>

class QPushButton;

namespace tolvaren {

class Game2048Board;
class GameSessionController;
class SessionLink;
class SwipeRecognizer;

// The 2048 game: the board in a framed cartoon board above an Undo button,
// centred. Arrow and WASD keys and swipes over the whole view slide the
// tiles; every accepted move reports the score, plays a merge chime when it
// merged and a tap otherwise, and either ends the game (target tile reached,
// or no move left) or asks for an auto-save. Restores the saved game outside
// daily sessions; a new restartNonce of the session deals a fresh game.
class Game2048View : public QWidget {
    Q_OBJECT

public:
    // The board square is at most this side (logical pixels).
    static constexpr int kMaxBoardSide = 420;
    static constexpr int kButtonGap = 12;

    explicit Game2048View(GameSessionController* controller, QWidget* parent = nullptr);
    ~Game2048View() override;

    const Game2048Engine& engine() const { return *engine_; }
    QPushButton* undoButton() const { return undoButton_; }
    Game2048Board* board() const { return board_; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void initFreshEngine();
    void handleMove(GameDirection direction);
    void handleUndo();
    void showEngine();
    void layoutColumn();
    void retranslate();
    Game2048Config currentRow() const;

    SessionLink* link_;
    std::optional<Game2048Engine> engine_;
    SwipeRecognizer* swipe_ = nullptr;
    Game2048Board* board_ = nullptr;
    QPushButton* undoButton_ = nullptr;
    bool focusTaken_ = false;
};

}  // namespace tolvaren
