#pragma once

#include "games/air_hockey/logic/air_hockey_engine.h"
#include "shared/rendering/paint_cache.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QPainter;

namespace tolvaren {

class BoardBox;
class FrameClock;
class FrameTicker;
class GameSessionController;
class GestureArea;
class StatPill;

// Air hockey: the score chip above the framed table (340 : 520). Drags on
// the table move the player's mallet (in any state; no taps); the frame
// clock steps the engine while the session plays. Every goal plays the merge
// chime and reports the player's goals × 100; the fifth goal of either side
// finishes with the player's goals × 150, won when the player has 5. The ice,
// its markings and the goals are painted once per size and palette.
class AirHockeyView : public QWidget {
    Q_OBJECT

public:
    explicit AirHockeyView(GameSessionController* controller, QWidget* parent = nullptr,
                           FrameTicker* ticker = nullptr);
    ~AirHockeyView() override;

    const AirHockeyEngine& engine() const { return *engine_; }
    BoardBox* board() const { return board_; }
    StatPill* chip() const { return chip_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void initFresh();
    void step(double dt);
    void drag(QPointF at);
    void refreshChip();
    void paintTable(QPainter& painter, const BoardBox& box);

    QPointer<GameSessionController> controller_;
    std::optional<AirHockeyEngine> engine_;
    StatPill* chip_ = nullptr;
    BoardBox* board_ = nullptr;
    GestureArea* gestures_ = nullptr;
    PaintCache ice_;
};

}  // namespace tolvaren
