#pragma once

#include "games/families/casual/launch_brick_engine.h"
#include "games/families/family_tile_board.h"
#include "games/families/family_view_base.h"

class QPushButton;

namespace tolvaren {

// The launch brick board: rows × cols cells, a brick a raised block of the
// accent colour showing its hit points, then, 6 below, the launcher row: one
// launcher per column with the variant's icon. Each launcher is a tap target.
class LaunchBrickBoard : public FamilyTileBoard {
    Q_OBJECT

public:
    static constexpr double kCell = 56.0;
    static constexpr double kLauncherGap = 6.0;

    explicit LaunchBrickBoard(const LaunchBrickConfig& config, QWidget* parent = nullptr);

    void setGrid(const std::vector<std::vector<int>>& grid);
    // A launcher's rectangle in world units.
    QRectF launcherRect(int col) const;

protected:
    int targetAt(QPointF world) const override;
    void paintWorld(QPainter& painter) override;

private:
    LaunchBrickConfig config_;
    std::vector<std::vector<int>> grid_;
};

// The launch brick view: the power and goal chips above the board. The
// engine plays a copy of the record with the goal scaled by the level
// (k 0.08), seeded with the session's effectiveSeed; a refused shot reports
// and repaints nothing.
class LaunchBrickView : public FamilyViewBase {
    Q_OBJECT

public:
    static constexpr double kGoalFactor = 0.08;

    LaunchBrickView(GameSessionController* controller, LaunchBrickConfig config, QWidget* parent = nullptr);

    // The record the engine plays with at a level.
    static LaunchBrickConfig scaledConfig(const LaunchBrickConfig& config, int level);

    const LaunchBrickConfig& config() const { return config_; }
    const LaunchBrickEngine& engine() const { return engine_; }
    LaunchBrickBoard* board() const { return board_; }
    QPushButton* powerChip() const { return powerChip_; }
    QPushButton* goalChip() const { return goalChip_; }
    // The centre of a launcher in view coordinates.
    QPointF launcherCenter(int col) const;

    void handleTap(int col);

protected:
    void refreshTexts() override;
    void rebuild() override;
    void changeEvent(QEvent* event) override;

private:
    void fitContents() override;
    void applyTheme();

    LaunchBrickConfig config_;
    LaunchBrickEngine engine_;
    QPushButton* powerChip_;
    QPushButton* goalChip_;
    QWidget* hud_;
    QWidget* column_;
    LaunchBrickBoard* board_;
};

}  // namespace tolvaren
