#pragma once

#include "games/families/arcade/timing_tap_engine.h"
#include "games/families/family_view_base.h"
#include "shared/rendering/paint_cache.h"

#include <QWidget>

namespace tolvaren {

class CartoonBlock3D;
class CartoonBoard3D;
class FrameTicker;

// The timing stage: the arena (cached per size and whether the cursor is in
// the zone) with a starburst while in the zone, and the icon block in the
// middle, gold while in the zone.
class TimingStage : public QWidget {
    Q_OBJECT

public:
    static constexpr int kHeight = 112;

    TimingStage(const TimingTapConfig& config, QWidget* parent = nullptr);
    void setInZone(bool inZone);
    bool inZone() const { return inZone_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const TimingTapConfig& config_;
    PaintCache arena_;
    bool inZone_ = false;
};

// The timing bar: the zone as an extruded box and the cursor as a ball.
class TimingBar : public QWidget {
    Q_OBJECT

public:
    static constexpr int kHeight = 46;

    explicit TimingBar(const TimingTapEngine& engine, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const TimingTapEngine& engine_;
};

// The action button: an accent block with the icon and the submit text;
// a click (press and release on it) triggers.
class TimingActionButton : public QWidget {
    Q_OBJECT

public:
    static constexpr int kHeight = 52;

    TimingActionButton(const TimingTapConfig& config, QWidget* parent = nullptr);
    void setText(const QString& text);
    const QString& text() const { return text_; }

signals:
    void triggered();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const TimingTapConfig& config_;
    QString text_;
    bool pressed_ = false;
};

// The timing tap view: streak, lives and goal chips, then the board with the
// stage, the bar and the action button. Space or the button presses; the
// frame loop only moves the cursor and repaints, the score and the end come
// from presses. The engine plays a copy of the record with targetScore
// scaled by the level (k 0.06) and baseSpeed (k 0.02, not rounded).
class TimingTapView : public FamilyViewBase {
    Q_OBJECT

public:
    static constexpr double kGoalFactor = 0.06;
    static constexpr double kSpeedFactor = 0.02;

    TimingTapView(GameSessionController* controller, TimingTapConfig config, QWidget* parent = nullptr,
                  FrameTicker* ticker = nullptr);

    static TimingTapConfig scaledConfig(const TimingTapConfig& config, int level);

    const TimingTapConfig& config() const { return config_; }
    const TimingTapEngine& engine() const { return engine_; }
    TimingTapEngine& engine() { return engine_; }
    QWidget* streakChip() const { return streakChip_; }
    QWidget* livesChip() const { return livesChip_; }
    QWidget* goalChip() const { return goalChip_; }
    TimingStage* stage() const { return stage_; }
    TimingBar* bar() const { return bar_; }
    TimingActionButton* actionButton() const { return button_; }

    // One press (the space key and the button).
    void trigger();

protected:
    void refreshTexts() override;
    void rebuild() override;
    void otherKey(QKeyEvent* event) override;

private:
    void onFrame();

    TimingTapConfig config_;
    TimingTapEngine engine_;
    QWidget* streakChip_;
    QWidget* livesChip_;
    QWidget* goalChip_;
    CartoonBoard3D* board_;
    TimingStage* stage_;
    TimingBar* bar_;
    TimingActionButton* button_;
};

}  // namespace tolvaren
