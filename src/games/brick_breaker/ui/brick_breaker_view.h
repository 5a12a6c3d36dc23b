#pragma once

#include "games/brick_breaker/logic/brick_breaker_engine.h"
#include "shared/rendering/paint_cache.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <array>
#include <optional>

class QPainter;

namespace tolvaren {

class BoardBox;
class FrameTicker;
class GameSessionController;
class GestureArea;
class StatPill;

// Brick breaker: the lives chip above the field (360 : 500, unframed, round
// corners). Taps and drags put the paddle's centre at the finger's x,
// Left/A and Right/D move it 24 units on key-down and key-repeat (all in any
// state). The frame clock steps the engine while the session plays; a brick
// hit plays the merge chime and reports the score; clearing the wall
// finishes as won, the third lost ball as lost, both with the score. The
// paddle takes the theme's primary colour; the background is painted once
// per size and palette.
class BrickBreakerView : public QWidget {
    Q_OBJECT

public:
    static constexpr double kKeyStep = 24;

    explicit BrickBreakerView(GameSessionController* controller, QWidget* parent = nullptr,
                              FrameTicker* ticker = nullptr);
    ~BrickBreakerView() override;

    const BrickBreakerEngine& engine() const { return *engine_; }
    BoardBox* board() const { return board_; }
    StatPill* chip() const { return chip_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void initFresh();
    void step(double dt);
    void pointAt(QPointF at);
    void refreshChip();
    void paintField(QPainter& painter, const BoardBox& box);
    // A brick of one colour with room for its side around the face, drawn
    // once per face size and pixel ratio.
    const QPixmap& brickSprite(int colorIndex, QSizeF face, qreal pixelRatio);

    QPointer<GameSessionController> controller_;
    std::optional<BrickBreakerEngine> engine_;
    StatPill* chip_ = nullptr;
    BoardBox* board_ = nullptr;
    GestureArea* gestures_ = nullptr;
    PaintCache background_;
    std::array<QPixmap, 6> sprites_;
    QSizeF spriteFace_;
    qreal spriteRatio_ = 0;
    int shownLives_ = -1;
    bool focusTaken_ = false;
};

}  // namespace tolvaren
