#pragma once

#include "games/bubble_shooter/logic/bubble_shooter_engine.h"
#include "games/bubble_shooter/ui/bubble_shooter_painter.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QGraphicsOpacityEffect;
class QLabel;

namespace tolvaren {

class BoardBox;
class CartoonPillButton;
class CartoonSurface;
class FrameClock;
class FrameTicker;
class GameSessionController;
class GestureArea;

// Bubble shooter: the framed 357 × 520 board above a row with the next
// colour and the swap button. On the board a tap aims at the point and
// shoots, a drag aims and its release shoots; Left/A and Right/D turn the
// aim by 0.07 rad (presses and repeats), Space/Up shoot, S swaps. Aiming and
// swapping work whatever the status; a shot only while playing. The engine
// steps on the frame clock only while a bubble flies; a pop chimes and
// reports the score, a cleared grid finishes won, a full bottom row lost. A
// new restartNonce starts a fresh grid.
class BubbleShooterView : public QWidget {
    Q_OBJECT

public:
    static constexpr double kAimStep = 0.07;

    explicit BubbleShooterView(GameSessionController* controller, QWidget* parent = nullptr,
                               FrameTicker* ticker = nullptr);
    ~BubbleShooterView() override;

    const BubbleShooterEngine& engine() const { return *engine_; }
    BoardBox* board() const { return board_; }
    CartoonPillButton* swapButton() const { return swapButton_; }
    NextBubblePainter* nextPreview() const { return nextPreview_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void initFresh();
    void retranslate();
    void onFrame(double dt);
    void aimAt(QPointF screen);
    void shoot();
    void swap(bool withSound);
    // Redraws the board and brings the row below it up to date.
    void refresh();

    QPointer<GameSessionController> controller_;
    std::optional<BubbleShooterEngine> engine_;
    BubbleShooterPainter painter_;
    BoardBox* board_ = nullptr;
    GestureArea* gestures_ = nullptr;
    CartoonSurface* nextChip_ = nullptr;
    QLabel* nextLabel_ = nullptr;
    NextBubblePainter* nextPreview_ = nullptr;
    CartoonPillButton* swapButton_ = nullptr;
    QGraphicsOpacityEffect* swapDim_ = nullptr;
};

}  // namespace tolvaren
