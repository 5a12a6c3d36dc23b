#pragma once

#include "games/common/kit/arcade_board_view.h"
#include "games/pong/logic/pong_engine.h"

#include <optional>

namespace tolvaren {

// Pong: the score line above the framed court (460 : 300, at most 520 px
// wide). Up/W and Down/S move the player's paddle 22 units on key-down and
// key-repeat; a tap or drag puts its centre at the finger's height (all in
// any state). The frame clock steps the engine while the session plays;
// every point plays the merge chime and reports the player's points × 100;
// the seventh point of either side finishes with the player's points × 120,
// won when the player has 7. The court, its circle and centre line are
// painted once per size and palette.
class PongView : public ArcadeBoardView {
    Q_OBJECT

public:
    static constexpr double kKeyStep = 22;
    static constexpr double kMaxCourtWidth = 520;

    explicit PongView(GameSessionController* controller, QWidget* parent = nullptr, FrameTicker* ticker = nullptr);
    ~PongView() override;

    const PongEngine& engine() const { return *engine_; }

protected:
    void initFresh() override;
    bool advance(double dt) override;
    int reportedScore() const override;
    std::optional<ArcadeResult> result() const override;
    QString chipText() override;
    void pointAt(QPointF world) override;
    bool directionKey(GameDirection direction) override;
    void paintBoard(QPainter& painter, const BoardBox& box) override;

private:
    std::optional<PongEngine> engine_;
};

}  // namespace tolvaren
