#pragma once

#include "games/penalty_kick/logic/penalty_kick_engine.h"
#include "shared/rendering/paint_cache.h"

#include <QRectF>
#include <QWidget>

#include <optional>

namespace tolvaren {

class BoardBox;
class GameSessionController;
class SessionLink;
class GestureArea;
class StatPill;

// Penalty kick: the goals and shots line above the goal (a framed box of at
// most 460 × 320) with its six zones as raised cells over the painted
// arena. A tap on a zone shoots there while the session plays: the merge
// chime on a goal, the error sound on a save, then the score; the fifth
// shot finishes the game, won with three goals or more. No frame clock:
// the game moves only on taps. The arena is painted once per size and
// palette; the keeper's dives come from the daily seed when there is one.
class PenaltyKickView : public QWidget {
    Q_OBJECT

public:
    // The goal's size in world units (the box keeps this aspect).
    static constexpr double kWorldWidth = 460;
    static constexpr double kWorldHeight = 320;

    explicit PenaltyKickView(GameSessionController* controller, QWidget* parent = nullptr);
    ~PenaltyKickView() override;

    const PenaltyKickEngine& engine() const { return *engine_; }
    BoardBox* board() const { return board_; }
    StatPill* chip() const { return chip_; }
    // A zone's cell in world units (the raised face and its shadow).
    static QRectF cellRect(int zone);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void initFresh();
    void shoot(int zone);
    void refreshChip();
    void paintGoal(QPainter& painter, const BoardBox& box);

    SessionLink* link_;
    std::optional<PenaltyKickEngine> engine_;
    StatPill* chip_ = nullptr;
    BoardBox* board_ = nullptr;
    GestureArea* gestures_ = nullptr;
    PaintCache arena_;
};

}  // namespace tolvaren
