#pragma once

#include "games/common/rules/game_outcome.h"

#include <QSizeF>
#include <QWidget>

class QPainter;

namespace tolvaren {

class BoardBox;
class GameSessionController;
class GestureArea;
class ModeSelector;
class SessionLink;

// The frame of the board games played against the computer or by two
// players on one screen (checkers, four in a row, gomoku, reversi): the mode
// switch and one framed board with a gesture overlay kept on it; a
// touch-down on a cell goes to tapCell. The view starts in the session's
// mode (against the computer until two players are chosen); a mode change
// is kept on the session, so that the view the frame builds for the next
// game starts in it. A mode change or a new restartNonce calls initFresh.
// The game lays out modeSelector() and board() (layOutColumn, or its own)
// and calls start() at the end of its constructor.
class DuelBoardView : public QWidget {
public:
    // The board: `world` cells wide and high, framed in `frameColor`.
    struct Look {
        QSizeF world;
        quint32 frameColor = 0;
        quint32 surfaceColor = 0;
        double clipRadius = 12;
        QSizeF maximumBoxSize;
    };

    ~DuelBoardView() override;

    bool isVsAi() const { return vsAi_; }
    // Who plays the second side in the chosen mode.
    Opponent opponent() const { return vsAi_ ? Opponent::computer : Opponent::secondPlayer; }
    BoardBox* board() const { return board_; }
    ModeSelector* modeSelector() const { return modes_; }

protected:
    DuelBoardView(GameSessionController* controller, const Look& look, QWidget* parent);

    // The usual column: a row with the mode switch (and `besideModes`, 8 px
    // from it, when given) centred above the board.
    void layOutColumn(QWidget* besideModes = nullptr);
    // Builds the first engine and starts the restart wiring.
    void start();
    GameSessionController* controller() const;
    SessionLink& link() const { return *link_; }
    // Whether a move may go now: there is a session and it plays.
    bool sessionPlays() const;
    void playTap() const;
    // Finishes the session with the engine's outcome once the game is over
    // (nothing while it plays or without a session). True when it finished it.
    bool finishDuel(const GameOutcome& outcome);

    virtual void initFresh() = 0;
    virtual void paintBoard(QPainter& painter, const BoardBox& box) = 0;
    virtual void tapCell(int row, int col) = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onTapDown(QPointF at);

    SessionLink* link_;
    QSizeF world_;
    bool vsAi_ = true;
    ModeSelector* modes_ = nullptr;
    BoardBox* board_ = nullptr;
    GestureArea* gestures_ = nullptr;
};

}  // namespace tolvaren
