#pragma once

#include "games/checkers/logic/checkers_engine.h"
#include "games/checkers/ui/checker_piece_painter.h"

#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

namespace tolvaren {

class BoardBox;
class GameSessionController;
class GestureArea;
class ModeSelector;

// Checkers against the computer (the dark side at the top) or by two
// players on one screen: the mode switch above a brown board of at most
// 420 × 420. A tap on a piece of the side to move selects it (also one
// without a move) and shows its destinations as green dots; a tap on a
// destination plays the move with the tap sound and the computer answers at
// once, silently. The end reports 800 won or 100 lost; every end between two
// players is won. A new restartNonce or a mode change starts a fresh board.
class CheckersView : public QWidget {
    Q_OBJECT

public:
    using Square = CheckerPiecePainter::Square;

    static constexpr double kMaxBoardSide = 420;
    static constexpr int kWonScore = 800;
    static constexpr int kLostScore = 100;

    explicit CheckersView(GameSessionController* controller, QWidget* parent = nullptr);
    ~CheckersView() override;

    const CheckersEngine& engine() const { return *engine_; }
    bool isVsAi() const { return vsAi_; }
    std::optional<Square> selected() const { return selected_; }
    // The destinations of the selected piece's legal moves (none without a selection).
    std::vector<Square> targets() const;
    BoardBox* board() const { return board_; }
    ModeSelector* modeSelector() const { return modes_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void initFresh();
    void onTapDown(QPointF at);
    void onTap(int row, int col);
    bool checkEnd();

    QPointer<GameSessionController> controller_;
    std::optional<CheckersEngine> engine_;
    std::optional<Square> selected_;
    bool vsAi_ = true;
    ModeSelector* modes_ = nullptr;
    BoardBox* board_ = nullptr;
    GestureArea* gestures_ = nullptr;
    CheckerPiecePainter painter_;
};

}  // namespace tolvaren
