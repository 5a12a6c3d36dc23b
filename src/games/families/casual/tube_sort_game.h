#pragma once

#include "games/families/casual/tube_sort_engine.h"
#include "games/families/family_tile_board.h"
#include "games/families/family_view_base.h"

#include <optional>
#include <vector>

namespace tolvaren {

class AnimatedValue;
class CartoonSurface;
class FrameTicker;

// The tube sort board: the tubes in index order in centred rows that wrap
// (12 apart, rows 16 apart), each 60 wide and capacity × 34 + 22 high, a
// glassy gradient with its units standing from the bottom. The selected
// tube is lifted 10 with a yellow border and a deeper hard shadow; lift,
// border and shadow change over 140 ms. Each tube is a tap target.
class TubeSortBoard : public FamilyTileBoard {
    Q_OBJECT

public:
    static constexpr double kTubeWidth = 60.0;
    static constexpr double kLift = 10.0;
    static constexpr int kLiftMs = 140;

    TubeSortBoard(const TubeSortConfig& config, FrameTicker* ticker, QWidget* parent = nullptr);

    void setTubes(const std::vector<std::vector<int>>& tubes, std::optional<int> selected);
    // The resting rectangle of a tube in world units.
    QRectF tubeRect(int index) const;
    // How far a tube is lifted now, 0 … 1.
    double liftOf(int index) const;
    bool isAnimating() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    int targetAt(QPointF world) const override;
    void paintWorld(QPainter& painter) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int perRow(double worldWidth) const;
    double tubeHeight() const;

    TubeSortConfig config_;
    std::vector<std::vector<int>> tubes_;
    std::vector<AnimatedValue*> lifts_;
};

// The tube sort view: the moves chip above the tubes. The engine plays the
// view's own record, seeded with the session's effectiveSeed. An accepted
// tap reports the score (and the win on the solve); a refused one reports
// nothing but repaints, so a selection dropped by a refused pour shows.
class TubeSortView : public FamilyViewBase {
    Q_OBJECT

public:
    TubeSortView(GameSessionController* controller, TubeSortConfig config, QWidget* parent = nullptr,
                 FrameTicker* ticker = nullptr);

    const TubeSortEngine& engine() const { return engine_; }
    TubeSortBoard* board() const { return board_; }
    CartoonSurface* movesChip() const { return movesChip_; }
    // The centre of a tube in view coordinates.
    QPointF tubeCenter(int index) const;
    // Repaints since the view was made (a test reads it).
    int rebuildCount() const { return rebuilds_; }

    void handleTap(int index);

protected:
    void refreshTexts() override;
    void rebuild() override;
    void changeEvent(QEvent* event) override;

private:
    void fitContents() override;
    void applyTheme();

    TubeSortEngine engine_;
    CartoonSurface* movesChip_;
    QWidget* hud_;
    QWidget* column_;
    TubeSortBoard* board_;
    int rebuilds_ = 0;
};

}  // namespace tolvaren
