#pragma once

#include "games/air_hockey/logic/air_hockey_engine.h"
#include "games/common/kit/arcade_board_view.h"

#include <optional>

namespace tolvaren {

// Air hockey: the score chip above the framed table (340 : 520). Drags on
// the table move the player's mallet (in any state; no taps); the frame
// clock steps the engine while the session plays. Every goal plays the merge
// chime and reports the player's goals × 100; the fifth goal of either side
// finishes with the player's goals × 150, won when the player has 5. The ice,
// its markings and the goals are painted once per size and palette.
class AirHockeyView : public ArcadeBoardView {
    Q_OBJECT

public:
    explicit AirHockeyView(GameSessionController* controller, QWidget* parent = nullptr,
                           FrameTicker* ticker = nullptr);
    ~AirHockeyView() override;

    const AirHockeyEngine& engine() const { return *engine_; }

protected:
    void initFresh() override;
    bool advance(double dt) override;
    int reportedScore() const override;
    std::optional<ArcadeResult> result() const override;
    QString chipText() override;
    void pointAt(QPointF world) override;
    void paintBoard(QPainter& painter, const BoardBox& box) override;

private:
    std::optional<AirHockeyEngine> engine_;
};

}  // namespace tolvaren
