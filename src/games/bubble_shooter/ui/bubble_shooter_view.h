#pragma once

#include "games/bubble_shooter/logic/bubble_shooter_engine.h"
#include "games/bubble_shooter/ui/bubble_shooter_painter.h"
#include "games/common/kit/aim_and_release_view.h"

#include <optional>

class QGraphicsOpacityEffect;

namespace tolvaren {

class CartoonPillButton;
class FrameTicker;
class GameSessionController;

// Bubble shooter: the framed 357 × 520 board above a row with the next
// colour and the swap button. On the board a tap aims at the point and
// shoots, a drag aims and its release shoots; Left/A and Right/D turn the
// aim by 0.07 rad (presses and repeats), Space/Up shoot, S swaps. Aiming and
// swapping work whatever the status; a shot only while playing. The engine
// steps on the frame clock only while a bubble flies; a pop chimes and
// reports the score, a cleared grid finishes won, a full bottom row lost. A
// new restartNonce starts a fresh grid.
class BubbleShooterView : public AimAndReleaseView {
    Q_OBJECT

public:
    static constexpr double kAimStep = 0.07;

    explicit BubbleShooterView(GameSessionController* controller, QWidget* parent = nullptr,
                               FrameTicker* ticker = nullptr);
    ~BubbleShooterView() override;

    const BubbleShooterEngine& engine() const { return *engine_; }
    CartoonPillButton* swapButton() const { return swapButton_; }
    NextBubblePainter* nextPreview() const { return nextPreview_; }

protected:
    void initFresh() override;
    void retranslate() override;
    void onFrame(double dt) override;
    void paintBoard(QPainter& painter, const BoardBox& box) override;
    void aimAtWorld(QPointF world) override;
    void aimBy(int direction) override;
    bool releaseNow() override;
    void refresh() override;
    void dropPaintCache() override;
    bool gameKey(int key) override;

private:
    void swap(bool withSound);

    std::optional<BubbleShooterEngine> engine_;
    BubbleShooterPainter painter_;
    NextBubblePainter* nextPreview_ = nullptr;
    CartoonPillButton* swapButton_ = nullptr;
    QGraphicsOpacityEffect* swapDim_ = nullptr;
};

}  // namespace tolvaren
