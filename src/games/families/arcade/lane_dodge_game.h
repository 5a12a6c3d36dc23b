#pragma once

#include "games/families/arcade/lane_dodge_engine.h"
#include "games/families/family_tile_board.h"
#include "games/families/family_view_base.h"
#include "shared/rendering/paint_cache.h"

namespace tolvaren {

class CartoonPillButton;

// The lane dodge board: `lanes` columns of 8 rows over the road (kept in a
// PaintCache keyed by the lane count, repainted only when that changes), the
// player's block on row 7, bonus balls and hazard blocks falling. Each column
// is one tap target over its whole height.
class LaneDodgeBoard : public FamilyTileBoard {
    Q_OBJECT

public:
    static constexpr double kCell = 56.0;

    explicit LaneDodgeBoard(const LaneDodgeEngine& engine, QWidget* parent = nullptr);

    // A cell's rectangle in world units.
    static QRectF cellRect(int lane, int row) { return QRectF(lane * kCell, row * kCell, kCell, kCell); }
    // How often the road was painted (it is cached by the lane count).
    int roadPaints() const { return roadPaints_; }

protected:
    int targetAt(QPointF world) const override;
    void paintWorld(QPainter& painter) override;

private:
    const LaneDodgeEngine& engine_;
    PaintCache road_;
    int roadPaints_ = 0;
};

// The lane dodge view: lives and goal chips, the board, then the left and
// right pills. A/← and D/→ change lanes too, and a tap on a column jumps to
// it. The engine plays a copy of the record with targetScore scaled by the
// level (k 0.08) and steps every tickMs (not scaled) on the session's timers.
class LaneDodgeView : public FamilyViewBase {
    Q_OBJECT

public:
    static constexpr double kGoalFactor = 0.08;

    LaneDodgeView(GameSessionController* controller, LaneDodgeConfig config, QWidget* parent = nullptr);

    static LaneDodgeConfig scaledConfig(const LaneDodgeConfig& config, int level);

    const LaneDodgeConfig& config() const { return config_; }
    const LaneDodgeEngine& engine() const { return engine_; }
    LaneDodgeEngine& engine() { return engine_; }
    LaneDodgeBoard* board() const { return board_; }
    QWidget* livesChip() const { return livesChip_; }
    QWidget* goalChip() const { return goalChip_; }
    CartoonPillButton* leftPill() const { return left_; }
    CartoonPillButton* rightPill() const { return right_; }
    // The centre of a column's cell in view coordinates.
    QPointF cellCenter(int lane, int row) const;

protected:
    void refreshTexts() override;
    void rebuild() override;
    void directionKey(GameDirection direction) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void onTick();
    void changeLane(const std::function<void()>& change);

    LaneDodgeConfig config_;
    LaneDodgeEngine engine_;
    QWidget* livesChip_;
    QWidget* goalChip_;
    LaneDodgeBoard* board_;
    CartoonPillButton* left_;
    CartoonPillButton* right_;
    QWidget* hud_ = nullptr;
    QWidget* pills_ = nullptr;
};

}  // namespace tolvaren
