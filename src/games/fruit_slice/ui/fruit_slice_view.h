#pragma once

#include "games/common/kit/arcade_board_view.h"
#include "games/fruit_slice/logic/fruit_slice_engine.h"

#include <QPointF>

#include <deque>
#include <optional>

namespace tolvaren {

// Fruit slice: the "Lives: " hearts chip above the framed field (380 : 500).
// Every tap down and drag update while the session plays cuts at the
// finger and adds it to a trail of at most 10 points, which loses its
// oldest point every frame; a cut fruit plays the merge chime and reports
// the score, a cut bomb finishes the game as lost at once. The frame clock
// steps the engine; the last life lost finishes the game as lost with the
// score. No keys. The sky and floor are painted once per size and palette.
class FruitSliceView : public SeededArcadeView<FruitSliceEngine> {
    Q_OBJECT

public:
    static constexpr std::size_t kTrailLength = 10;

    explicit FruitSliceView(GameSessionController* controller, QWidget* parent = nullptr,
                            FrameTicker* ticker = nullptr);
    ~FruitSliceView() override;

    // The trail in world units, oldest first.
    const std::deque<QPointF>& trail() const { return trail_; }

protected:
    void initFresh() override;
    bool advance(double dt) override;
    int reportedScore() const override;
    std::optional<ArcadeResult> result() const override;
    std::optional<int> lives() const override;
    void pointAt(QPointF world) override;
    void paintBoard(QPainter& painter, const BoardBox& box) override;

private:
    std::deque<QPointF> trail_;
};

}  // namespace tolvaren
