#pragma once

#include "games/four_in_a_row/logic/four_in_a_row_engine.h"
#include "games/four_in_a_row/ui/connect_disc_painter.h"

#include <QPointer>
#include <QWidget>

#include <optional>

namespace tolvaren {

class BoardBox;
class GameSessionController;
class GestureArea;
class ModeSelector;

// Four in a row against the computer (yellow) or by two players on one
// screen: the mode switch above a blue board of at most 440 × 380. A tap on
// any cell drops a red (or, between two players, the side to move's) disc
// into its column with the tap sound; the computer answers at once. The end
// reports 600 won, 80 lost or 200 drawn; every decisive end between two
// players is won. A new restartNonce or a mode change starts a fresh board.
class FourInARowView : public QWidget {
    Q_OBJECT

public:
    static constexpr double kMaxBoardWidth = 440;
    static constexpr double kMaxBoardHeight = 380;
    static constexpr int kWonScore = 600;
    static constexpr int kLostScore = 80;
    static constexpr int kDrawScore = 200;

    explicit FourInARowView(GameSessionController* controller, QWidget* parent = nullptr);
    ~FourInARowView() override;

    const FourInARowEngine& engine() const { return *engine_; }
    bool isVsAi() const { return vsAi_; }
    BoardBox* board() const { return board_; }
    ModeSelector* modeSelector() const { return modes_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void initFresh();
    void onTapDown(QPointF at);
    void dropCol(int col);
    bool checkEnd();

    QPointer<GameSessionController> controller_;
    std::optional<FourInARowEngine> engine_;
    bool vsAi_ = true;
    ModeSelector* modes_ = nullptr;
    BoardBox* board_ = nullptr;
    GestureArea* gestures_ = nullptr;
    ConnectDiscPainter painter_;
};

}  // namespace tolvaren
