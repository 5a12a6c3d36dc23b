#pragma once

#include "games/brick_breaker/logic/brick_breaker_engine.h"
#include "games/common/kit/arcade_board_view.h"

#include <QPixmap>

#include <array>
#include <optional>

namespace tolvaren {

// Brick breaker: the lives chip above the field (360 : 500, unframed, round
// corners). Taps and drags put the paddle's centre at the finger's x,
// Left/A and Right/D move it 24 units on key-down and key-repeat (all in any
// state). The frame clock steps the engine while the session plays; a brick
// hit plays the merge chime and reports the score; clearing the wall
// finishes as won, the third lost ball as lost, both with the score. The
// paddle takes the theme's primary colour; the background is painted once
// per size and palette.
class BrickBreakerView : public ArcadeBoardView {
    Q_OBJECT

public:
    static constexpr double kKeyStep = 24;

    explicit BrickBreakerView(GameSessionController* controller, QWidget* parent = nullptr,
                              FrameTicker* ticker = nullptr);
    ~BrickBreakerView() override;

    const BrickBreakerEngine& engine() const { return *engine_; }

protected:
    void initFresh() override;
    bool advance(double dt) override;
    int reportedScore() const override;
    std::optional<ArcadeResult> result() const override;
    std::optional<int> lives() const override;
    void pointAt(QPointF world) override;
    bool directionKey(GameDirection direction) override;
    void paintBoard(QPainter& painter, const BoardBox& box) override;
    void invalidateCaches() override;

private:
    // A brick of one colour with room for its side around the face, drawn
    // once per face size and pixel ratio.
    const QPixmap& brickSprite(int colorIndex, QSizeF face, qreal pixelRatio);

    std::optional<BrickBreakerEngine> engine_;
    BrickStepResult lastStep_;
    std::array<QPixmap, 6> sprites_;
    QSizeF spriteFace_;
    qreal spriteRatio_ = 0;
};

}  // namespace tolvaren
