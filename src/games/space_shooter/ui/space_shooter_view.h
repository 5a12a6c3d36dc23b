#pragma once

#include "games/space_shooter/logic/space_shooter_engine.h"
#include "shared/rendering/paint_cache.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QPainter;

namespace tolvaren {

class BoardBox;
class FrameTicker;
class GameSessionController;
class GestureArea;
class StatPill;

// Space shooter: the lives chip above the framed field (360 : 500). Taps and
// drags put the ship at the finger's x, Left/A and Right/D move it 22 units
// on key-down and key-repeat (all in any state). The frame clock steps the
// engine while the session plays; a destroyed enemy plays the merge chime
// and reports the score; the last life finishes the game as lost with the
// score. The night sky and its stars are painted once per size and palette.
// A daily session sends the day's enemies.
class SpaceShooterView : public QWidget {
    Q_OBJECT

public:
    static constexpr double kKeyStep = 22;

    explicit SpaceShooterView(GameSessionController* controller, QWidget* parent = nullptr,
                              FrameTicker* ticker = nullptr);
    ~SpaceShooterView() override;

    const SpaceShooterEngine& engine() const { return *engine_; }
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

    QPointer<GameSessionController> controller_;
    std::optional<SpaceShooterEngine> engine_;
    StatPill* chip_ = nullptr;
    BoardBox* board_ = nullptr;
    GestureArea* gestures_ = nullptr;
    PaintCache sky_;
    int shownLives_ = -1;
    bool focusTaken_ = false;
};

}  // namespace tolvaren
