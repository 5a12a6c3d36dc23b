#pragma once

#include "games/common/kit/arcade_board_view.h"
#include "games/tower_stack/logic/tower_stack_engine.h"

#include <optional>

namespace tolvaren {

// Tower stack: the framed field alone (3 : 4, no chip). A tap down anywhere
// on it, Space or Down (key-down only, so a held key drops once) drops the
// slab while the session plays: a placed slab plays the merge chime and
// reports the score, a miss finishes the game as lost with the score. The
// frame clock slides the slab. The top 12 slabs are drawn, so the tower
// sinks as it grows; the sky and floor are painted once per size and
// palette.
class TowerStackView : public ArcadeBoardView {
    Q_OBJECT

public:
    static constexpr int kShownSlabs = 12;

    explicit TowerStackView(GameSessionController* controller, QWidget* parent = nullptr,
                            FrameTicker* ticker = nullptr);
    ~TowerStackView() override;

    const TowerStackEngine& engine() const { return *engine_; }

protected:
    void initFresh() override;
    bool advance(double dt) override;
    int reportedScore() const override;
    std::optional<ArcadeResult> result() const override;
    void pointAt(QPointF world) override;
    void paintBoard(QPainter& painter, const BoardBox& box) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void drop();

    std::optional<TowerStackEngine> engine_;
};

}  // namespace tolvaren
