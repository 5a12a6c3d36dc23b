#pragma once

#include "games/common/kit/aim_and_release_view.h"
#include "games/fruit_merge/logic/fruit_merge_engine.h"
#include "games/fruit_merge/ui/fruit_merge_painter.h"

#include <optional>

namespace tolvaren {

class FrameTicker;
class GameSessionController;

// Fruit merge: the next-fruit chip above the framed box (W × 520 units, W by
// difficulty). On the box a tap aims at its x and drops, a drag aims and its
// release drops; Left/A and Right/D move the aim by 18 units (presses and
// repeats), Space/Down drop. Aiming works whatever the status; a drop only
// while playing. The engine steps on every playing frame; a frame with
// merges chimes once and reports the score, and game over finishes lost. A
// new restartNonce starts an empty box.
class FruitMergeView : public AimAndReleaseView {
    Q_OBJECT

public:
    static constexpr double kAimStep = 18;

    explicit FruitMergeView(GameSessionController* controller, QWidget* parent = nullptr,
                            FrameTicker* ticker = nullptr);
    ~FruitMergeView() override;

    const FruitMergeEngine& engine() const { return *engine_; }
    NextFruitBadge* nextBadge() const { return nextBadge_; }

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

private:
    std::optional<FruitMergeEngine> engine_;
    FruitMergePainter painter_;
    NextFruitBadge* nextBadge_ = nullptr;
};

}  // namespace tolvaren
