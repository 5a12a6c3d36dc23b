#pragma once

#include "games/families/action/wave_shooter_engine.h"
#include "games/families/family_tile_board.h"
#include "games/families/family_view_base.h"

#include <QHash>
#include <QPixmap>

namespace tolvaren {

class CartoonBlock3D;

// The wave shooter board: lanes columns of 8 cells over a road arena whose
// sky follows the accent colour. The hero's column is lit and carries the
// shot trail; the hero stands on the bottom row, enemies are red (1 hit
// point) or orange blocks. Each column is a tap target.
class WaveShooterBoard : public FamilyTileBoard {
    Q_OBJECT

public:
    static constexpr double kCell = 56.0;

    WaveShooterBoard(const WaveShooterEngine& engine, QWidget* parent = nullptr);

    // A cell's rectangle in world units.
    QRectF cellRect(int lane, int row) const;
    // The sky colours of the arena for an accent colour (top, bottom).
    static std::pair<QColor, QColor> skyOf(const QColor& accent);

protected:
    int targetAt(QPointF world) const override;
    void paintWorld(QPainter& painter) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The arena with the columns, the hero's lit, painted once per hero lane
    // (dropped on resize).
    const QPixmap& background(QSizeF box, qreal ratio, int hero);

    const WaveShooterEngine& engine_;
    QHash<int, QPixmap> backgrounds_;
    QSize backgroundSize_;
    qreal backgroundRatio_ = 0;
};

// The wave shooter view: the lives and goal chips above the board. The
// engine plays a copy of the record with the goal scaled by the level
// (k 0.08), seeded with the session's effectiveSeed, and steps every tickMs
// on the session's timers while the session plays; each step reports the
// score and the end. A/← and D/→ or a tap on a column move the hero.
class WaveShooterView : public FamilyViewBase {
    Q_OBJECT

public:
    static constexpr double kGoalFactor = 0.08;

    WaveShooterView(GameSessionController* controller, WaveShooterConfig config, QWidget* parent = nullptr);

    // The record the engine plays with at a level.
    static WaveShooterConfig scaledConfig(const WaveShooterConfig& config, int level);

    const WaveShooterConfig& config() const { return config_; }
    const WaveShooterEngine& engine() const { return engine_; }
    WaveShooterBoard* board() const { return board_; }
    CartoonBlock3D* livesChip() const { return livesChip_; }
    CartoonBlock3D* goalChip() const { return goalChip_; }
    // The centre of a column's cell in view coordinates.
    QPointF cellCenter(int lane, int row) const;

    void moveTo(int lane);
    // One timer tick.
    void tick();

protected:
    void directionKey(GameDirection direction) override;
    void refreshTexts() override;
    void rebuild() override;

private:
    void fitContents() override;

    WaveShooterConfig config_;
    WaveShooterEngine engine_;
    CartoonBlock3D* livesChip_;
    CartoonBlock3D* goalChip_;
    QWidget* hud_;
    WaveShooterBoard* board_;
    QWidget* column_;
};

}  // namespace tolvaren
