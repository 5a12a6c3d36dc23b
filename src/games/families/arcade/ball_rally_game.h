#pragma once

#include "games/families/arcade/ball_rally_engine.h"
#include "games/families/family_view_base.h"
#include "shared/rendering/paint_cache.h"

class QLabel;

namespace tolvaren {

class BoardBox;
class FrameTicker;
class GestureArea;

// The ball rally view: one line of points and goal above the court, a
// BoardBox of 320 × 420 world units under a horizontal GestureArea. A press
// or a drag puts the player's paddle centre under the pointer. The engine
// plays a copy of the record with ballSpeed scaled by the level (k 0.025, not
// rounded) and steps once per frame of the frame ticker while the session
// plays.
class BallRallyView : public FamilyViewBase {
    Q_OBJECT

public:
    static constexpr double kSpeedFactor = 0.025;

    BallRallyView(GameSessionController* controller, BallRallyConfig config, QWidget* parent = nullptr,
                  FrameTicker* ticker = nullptr);
    ~BallRallyView() override;

    static BallRallyConfig scaledConfig(const BallRallyConfig& config, int level);

    const BallRallyConfig& config() const { return config_; }
    const BallRallyEngine& engine() const { return engine_; }
    // For tests and benchmarks that set up positions.
    BallRallyEngine& engine() { return engine_; }
    BoardBox* court() const { return court_; }
    QLabel* hud() const { return hud_; }

protected:
    void refreshTexts() override;
    void rebuild() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onFrame();
    void pointAt(QPointF position);
    void paintCourt(QPainter& painter, const BoardBox& box);

    BallRallyConfig config_;
    BallRallyEngine engine_;
    QLabel* hud_;
    BoardBox* court_;
    GestureArea* gestures_;
    PaintCache backdrop_;
};

}  // namespace tolvaren
