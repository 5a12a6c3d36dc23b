#pragma once

#include "games/gomoku/logic/gomoku_engine.h"
#include "games/gomoku/ui/gomoku_painter.h"

#include <QPointer>
#include <QWidget>

#include <optional>

namespace tolvaren {

class BoardBox;
class GameSessionController;
class GestureArea;
class ModeSelector;

// Gomoku against the computer (white) or by two players on one screen: the
// mode switch above a square wooden board of at most 440 × 440. A point is
// taken at the touch-down; the player's stone plays the tap sound and the
// computer answers at once without one. Ends with finish: 800 won when black
// makes five (every five in two-player mode), 100 lost when white does
// against the computer, 200 for a full board. The score is never updated
// during play. A new restartNonce or a mode change starts a fresh board.
class GomokuView : public QWidget {
    Q_OBJECT

public:
    static constexpr double kMaxBoardSide = 440;
    static constexpr int kWonScore = 800;
    static constexpr int kLostScore = 100;
    static constexpr int kDrawScore = 200;

    explicit GomokuView(GameSessionController* controller, QWidget* parent = nullptr);
    ~GomokuView() override;

    const GomokuEngine& engine() const { return *engine_; }
    bool isVsAi() const { return vsAi_; }
    BoardBox* board() const { return board_; }
    ModeSelector* modeSelector() const { return modes_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void initFresh();
    void onTapDown(QPointF at);
    void onTapCell(int row, int col);
    bool checkEnd();

    QPointer<GameSessionController> controller_;
    std::optional<GomokuEngine> engine_;
    bool vsAi_ = true;
    ModeSelector* modes_ = nullptr;
    BoardBox* board_ = nullptr;
    GestureArea* gestures_ = nullptr;
    GomokuPainter painter_;
};

}  // namespace tolvaren
