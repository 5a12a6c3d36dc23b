#pragma once

#include "games/tic_tac_toe/logic/tic_tac_toe_engine.h"

#include <QWidget>

#include <array>
#include <optional>

class QLabel;

namespace tolvaren {

class CartoonBoard3D;
class CartoonPillButton;
class CartoonSurface;
class FrameTicker;
class GameSessionController;
class SessionLink;
class TicTacToeCell;

// Tic-tac-toe against the computer (O) or by two players on one screen: two
// mode buttons and a pill showing whose turn it is above a 3 × 3 board of at
// most 350 × 350. A tap on an empty cell places the mark of the side to move
// with the tap sound; the computer answers at once. The end reports the
// engine's outcome and score.
// Either mode button, even the active one, starts a fresh board, as does a
// new restartNonce. The view starts in the session's mode (against the
// computer until two players are chosen) and a mode button keeps its mode
// on the session, so that the view the frame builds for the next game
// starts in it. Cells change colour over 180 ms on the frame ticker (the
// shared one unless given).
class TicTacToeView : public QWidget {
    Q_OBJECT

public:
    static constexpr double kMaxBoardSide = 350;
    static constexpr double kCellGap = 10;

    explicit TicTacToeView(GameSessionController* controller, QWidget* parent = nullptr,
                           FrameTicker* ticker = nullptr);
    ~TicTacToeView() override;

    const TicTacToeEngine& engine() const { return *engine_; }
    bool isVsAi() const { return vsAi_; }
    CartoonPillButton* vsAiButton() const { return vsAiButton_; }
    CartoonPillButton* twoPlayersButton() const { return twoPlayersButton_; }
    QWidget* cellWidget(int index) const;
    CartoonBoard3D* boardFrame() const { return frame_; }
    QString turnText() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void initFresh();
    void setVsAi(bool vsAi);
    void onTap(int index);
    void checkEnd();
    void showEngine();
    void retranslate();
    void layoutChildren();

    SessionLink* link_;
    std::optional<TicTacToeEngine> engine_;
    bool vsAi_ = true;
    CartoonPillButton* vsAiButton_ = nullptr;
    CartoonPillButton* twoPlayersButton_ = nullptr;
    CartoonSurface* turnPill_ = nullptr;
    QLabel* turnLabel_ = nullptr;
    CartoonBoard3D* frame_ = nullptr;
    std::array<TicTacToeCell*, TicTacToeEngine::kCells> cells_{};
};

}  // namespace tolvaren
