#pragma once

#include "games/families/puzzle/lights_toggle_engine.h"
#include "games/families/puzzle/puzzle_grid_view.h"

namespace tolvaren {

class CartoonSurface;

// The lights toggle view: the moves chip (led by the visited squares in
// knight's tour) above the board of raised squares; a tap on a square goes
// to the engine. The engine plays the view's own record, seeded with the
// session's effectiveSeed, and is reset in place on a restart once a tap was
// taken. A refused tap changes nothing.
class LightsToggleView : public PuzzleGridView {
    Q_OBJECT

public:
    static constexpr unsigned kKnightColor = 0xFFF97316;

    LightsToggleView(GameSessionController* controller, LightsToggleConfig config, QWidget* parent = nullptr);

    const LightsToggleConfig& config() const { return config_; }
    const LightsToggleEngine& engine() const { return engine_; }
    // The visited-squares chip (knight's tour only, else null) and the moves chip.
    CartoonSurface* goalChip() const { return goalChip_; }
    CartoonSurface* movesChip() const { return movesChip_; }

    void handleTap(int row, int col);

protected:
    void cellTapped(int row, int col) override { handleTap(row, col); }
    void refreshTexts() override;
    void rebuild() override;

private:
    PuzzleGridBoard::FaceKey faceOf(int row, int col) const;
    void paintFace(QPainter& painter, PuzzleGridBoard::FaceKey key, const QRectF& rect) const;

    LightsToggleConfig config_;
    LightsToggleEngine engine_;
    CartoonSurface* goalChip_ = nullptr;
    CartoonSurface* movesChip_ = nullptr;
};

}  // namespace tolvaren
