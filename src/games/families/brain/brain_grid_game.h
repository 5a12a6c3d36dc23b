#pragma once

#include "games/families/brain/brain_grid_engine.h"
#include "games/families/puzzle/puzzle_grid_view.h"

namespace tolvaren {

class CartoonBlock3D;

// The brain grid view: the goal (number table) or round (odd one out) chip
// and the lives chip above a square board of raised cells; a tap on a cell
// goes to the engine and the score and end are reported after every tap.
// The engine plays the view's own record, seeded with the session's
// effectiveSeed, and is reset in place on a restart once a point was scored
// or a life lost.
class BrainGridView : public PuzzleGridView {
    Q_OBJECT

public:
    static constexpr unsigned kChipFill = 0xFFFACC15;
    static constexpr unsigned kLivesFill = 0xFFEF4444;
    static constexpr unsigned kFoundFill = 0xFFE2E8F0;
    static constexpr unsigned kFoundText = 0xFF475569;

    BrainGridView(GameSessionController* controller, BrainGridConfig config, QWidget* parent = nullptr);

    const BrainGridEngine& engine() const { return engine_; }
    CartoonBlock3D* goalChip() const { return goalChip_; }
    CartoonBlock3D* livesChip() const { return livesChip_; }
    // The centre of the cell at a row-major index, in view coordinates.
    QPointF cellCenterOf(int index) const;

    void handleTap(int index);

protected:
    void cellTapped(int row, int col) override { handleTap(row * engine_.size() + col); }
    void refreshTexts() override;
    void rebuild() override;

private:
    PuzzleGridBoard::FaceKey faceOf(int row, int col) const;
    void paintFace(QPainter& painter, PuzzleGridBoard::FaceKey key, const QRectF& rect) const;

    BrainGridEngine engine_;
    CartoonBlock3D* goalChip_ = nullptr;
    CartoonBlock3D* livesChip_ = nullptr;
};

}  // namespace tolvaren
