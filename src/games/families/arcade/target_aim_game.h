#pragma once

#include "games/families/arcade/target_aim_engine.h"
#include "games/families/family_view_base.h"

class QLabel;

namespace tolvaren {

class BoardBox;
class GestureArea;

// The target aim view: one line of shots left, wind and goal above the
// field, a BoardBox of aspect 0.85 (width : height) taking tap-downs: a tap
// shoots at its normalised position. The last hit stays marked until the
// next shot. The engine plays a copy of the record with targetScore scaled by
// the level (k 0.06); there is no timer.
class TargetAimView : public FamilyViewBase {
    Q_OBJECT

public:
    static constexpr double kGoalFactor = 0.06;
    static constexpr double kFieldWidth = 340.0;
    static constexpr double kFieldHeight = 400.0;

    TargetAimView(GameSessionController* controller, TargetAimConfig config, QWidget* parent = nullptr);

    static TargetAimConfig scaledConfig(const TargetAimConfig& config, int level);

    const TargetAimConfig& config() const { return config_; }
    const TargetAimEngine& engine() const { return engine_; }
    TargetAimEngine& engine() { return engine_; }
    BoardBox* field() const { return field_; }
    QLabel* hud() const { return hud_; }
    // A normalised field point in view coordinates.
    QPointF fieldPoint(double x, double y) const;

protected:
    void refreshTexts() override;
    void rebuild() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void tapAt(QPointF position);
    void paintField(QPainter& painter, const BoardBox& box);

    TargetAimConfig config_;
    TargetAimEngine engine_;
    QLabel* hud_;
    BoardBox* field_;
    GestureArea* gestures_;
    QWidget* column_ = nullptr;
};

}  // namespace tolvaren
