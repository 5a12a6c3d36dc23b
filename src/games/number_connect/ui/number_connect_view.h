#pragma once

#include "games/number_connect/logic/number_connect_engine.h"

#include <QWidget>

#include <optional>

class QLabel;

namespace tolvaren {

class CartoonSurface;
class GameSessionController;
class SessionLink;
class NumberConnectBoard;

// The number connect game: a pill with the connected pairs over the board.
// A press on a number or a path starts drawing that pair (a tap sound); each
// drag step to a neighbour of the path's end extends it, steps back along
// it, or cuts across other pairs' paths; a step that skips a cell is refused
// until the finger is back beside the path's end. Every accepted step
// reports the score, a connection plays the merge sound and the last one
// wins the game. Takes input only while the session is playing; a new
// restartNonce deals a fresh puzzle; nothing is saved.
class NumberConnectView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMaxBoardSide = 420;
    static constexpr int kPillGap = 10;

    explicit NumberConnectView(GameSessionController* controller, QWidget* parent = nullptr);

    const NumberConnectEngine& engine() const { return *engine_; }
    NumberConnectBoard* board() const { return board_; }
    QLabel* counter() const { return counter_; }
    std::optional<int> activePair() const { return activePair_; }
    // The centre of a cell in view coordinates.
    QPointF cellCentre(int row, int col) const;
    // The cell under a point in view coordinates, if any.
    std::optional<NumberConnectCell> cellFromOffset(QPointF position) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void initFresh();
    void onPointerStart(QPointF position);
    void onPointerMove(QPointF position);
    void refreshCounter();
    void layoutColumn();
    bool playing() const;

    SessionLink* link_;
    std::optional<NumberConnectEngine> engine_;
    std::optional<int> activePair_;
    CartoonSurface* pill_ = nullptr;
    QLabel* counter_ = nullptr;
    NumberConnectBoard* board_ = nullptr;
};

}  // namespace tolvaren
