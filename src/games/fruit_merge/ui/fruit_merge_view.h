#pragma once

#include "games/fruit_merge/logic/fruit_merge_engine.h"
#include "games/fruit_merge/ui/fruit_merge_painter.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QLabel;

namespace tolvaren {

class BoardBox;
class CartoonSurface;
class FrameTicker;
class GameSessionController;
class GestureArea;

// Fruit merge: the next-fruit chip above the framed box (W × 520 units, W by
// difficulty). On the box a tap aims at its x and drops, a drag aims and its
// release drops; Left/A and Right/D move the aim by 18 units (presses and
// repeats), Space/Down drop. Aiming works whatever the status; a drop only
// while playing. The engine steps on every playing frame; a frame with
// merges chimes once and reports the score, and game over finishes lost. A
// new restartNonce starts an empty box.
class FruitMergeView : public QWidget {
    Q_OBJECT

public:
    static constexpr double kAimStep = 18;

    explicit FruitMergeView(GameSessionController* controller, QWidget* parent = nullptr,
                            FrameTicker* ticker = nullptr);
    ~FruitMergeView() override;

    const FruitMergeEngine& engine() const { return *engine_; }
    BoardBox* board() const { return board_; }
    NextFruitBadge* nextBadge() const { return nextBadge_; }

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
    void drop();
    void refresh();

    QPointer<GameSessionController> controller_;
    std::optional<FruitMergeEngine> engine_;
    FruitMergePainter painter_;
    BoardBox* board_ = nullptr;
    GestureArea* gestures_ = nullptr;
    CartoonSurface* nextChip_ = nullptr;
    QLabel* nextLabel_ = nullptr;
    NextFruitBadge* nextBadge_ = nullptr;
};

}  // namespace tolvaren
