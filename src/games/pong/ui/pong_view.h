#pragma once

#include "games/pong/logic/pong_engine.h"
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

// Pong: the score line above the framed court (460 : 300, at most 520 px
// wide). Up/W and Down/S move the player's paddle 22 units on key-down and
// key-repeat; a tap or drag puts its centre at the finger's height (all in
// any state). The frame clock steps the engine while the session plays;
// every point plays the merge chime and reports the player's points × 100;
// the seventh point of either side finishes with the player's points × 120,
// won when the player has 7. The court, its circle and centre line are
// painted once per size and palette.
class PongView : public QWidget {
    Q_OBJECT

public:
    static constexpr double kKeyStep = 22;
    static constexpr double kMaxCourtWidth = 520;

    explicit PongView(GameSessionController* controller, QWidget* parent = nullptr, FrameTicker* ticker = nullptr);
    ~PongView() override;

    const PongEngine& engine() const { return *engine_; }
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
    void paintCourt(QPainter& painter, const BoardBox& box);

    QPointer<GameSessionController> controller_;
    std::optional<PongEngine> engine_;
    StatPill* chip_ = nullptr;
    BoardBox* board_ = nullptr;
    GestureArea* gestures_ = nullptr;
    PaintCache court_;
    bool focusTaken_ = false;
};

}  // namespace tolvaren
