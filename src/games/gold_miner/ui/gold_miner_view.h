#pragma once

#include "games/gold_miner/logic/gold_miner_engine.h"
#include "games/gold_miner/ui/gold_miner_painter.h"

#include <QWidget>

namespace tolvaren {

class BoardBox;
class GameSessionController;
class SessionLink;
class GameTimer;
class GestureArea;
class StatPill;

// Gold miner: the goal and shots chips above the framed mine (aspect 0.92,
// rounded), the whole at most 440 × 520 and centred. A 16 ms timer steps the
// claw while the session plays, reports the money and finishes the game at
// its outcome; a press anywhere on the mine launches the claw, whatever the
// session's status. Seeded by the session's effectiveSeed and level: a
// restart while playing at score 0 after a shot deals again in place.
class GoldMinerView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMaxWidth = 440;
    static constexpr int kMaxHeight = 520;
    static constexpr int kGap = 8;
    static constexpr double kFieldAspect = 0.92;
    static constexpr double kFieldRadius = 16;
    static constexpr int kTickMs = 16;

    explicit GoldMinerView(GameSessionController* controller, QWidget* parent = nullptr);
    ~GoldMinerView() override;

    const GoldMinerEngine& engine() const { return engine_; }
    GoldMinerEngine& engine() { return engine_; }
    BoardBox* board() const { return board_; }
    StatPill* goalPill() const { return goalPill_; }
    StatPill* shotsPill() const { return shotsPill_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void tick();
    void launch();
    void showEngine();
    void refreshTexts();
    void layoutColumn();

    SessionLink* link_;
    GoldMinerEngine engine_;
    GoldMinerPainter painter_;
    StatPill* goalPill_ = nullptr;
    StatPill* shotsPill_ = nullptr;
    BoardBox* board_ = nullptr;
    GestureArea* gestures_ = nullptr;
    GameTimer* timer_ = nullptr;
};

}  // namespace tolvaren
