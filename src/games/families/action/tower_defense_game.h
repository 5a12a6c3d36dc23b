#pragma once

#include "games/families/action/tower_defense_engine.h"
#include "games/families/family_view_base.h"

#include <QHash>
#include <QPixmap>

#include <functional>

class QLabel;

namespace tolvaren {

class CartoonBoard3D;
class CartoonSurface;

// The tower defense field: a grass arena under one row per lane, lane 0 at
// the top, each a turret slot (64 × 48, a tap target showing the turret's
// level) and, 8 to its right, the lane strip of six cells for distances 1
// (next to the slot) to 6, an enemy drawn as a red block with its hit points
// on a badge above 1.
class TowerDefenseField : public QWidget {
    Q_OBJECT

public:
    static constexpr int kPadding = 6;
    static constexpr int kRowPadding = 4;
    static constexpr int kRowHeight = 48;
    static constexpr int kSlotWidth = 64;
    static constexpr int kSlotGap = 8;
    static constexpr int kCells = 6;

    explicit TowerDefenseField(const TowerDefenseEngine& engine, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The slot and the cell of a distance (1 to 6) of a lane, in field coordinates.
    QRectF slotRect(int lane) const;
    QRectF cellRect(int lane, int distance) const;
    // The lane whose slot holds a field point; -1 for none.
    int slotAt(QPointF point) const;

signals:
    void slotTapped(int lane);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The grass arena with the lane strips, painted once per size.
    const QPixmap& arena(qreal pixelRatio);
    // Paints the face of `key` into rect, drawn with `paint` the first time
    // (per size and pixel ratio).
    void drawFace(QPainter& painter, quint64 key, const QRectF& rect,
                  const std::function<void(QPainter&, const QRectF&)>& paint);

    const TowerDefenseEngine& engine_;
    QPixmap arena_;
    QHash<quint64, QPixmap> faces_;
    int pressed_ = -1;
};

// The tower defense view: the lives, gold and goal chips, the price list and
// the field. The engine plays a copy of the record with the goal scaled by
// the level (k 0.08), seeded with the session's effectiveSeed, and steps
// every 450 ms on the session's timers while the session plays; each step
// reports the score and the end. A tap on a slot builds or raises its turret
// (refused taps change and repaint nothing); upgrades report nothing.
class TowerDefenseView : public FamilyViewBase {
    Q_OBJECT

public:
    static constexpr double kGoalFactor = 0.08;
    static constexpr std::chrono::milliseconds kTick{450};

    TowerDefenseView(GameSessionController* controller, TowerDefenseConfig config, QWidget* parent = nullptr);

    // The record the engine plays with at a level.
    static TowerDefenseConfig scaledConfig(const TowerDefenseConfig& config, int level);

    const TowerDefenseConfig& config() const { return config_; }
    const TowerDefenseEngine& engine() const { return engine_; }
    TowerDefenseField* field() const { return field_; }
    CartoonSurface* livesChip() const { return livesChip_; }
    CartoonSurface* goldChip() const { return goldChip_; }
    CartoonSurface* goalChip() const { return goalChip_; }
    CartoonSurface* priceChip() const { return priceChip_; }
    // The centre of a lane's slot in view coordinates.
    QPointF slotCenter(int lane) const;

    // A tap on a lane's slot; true when the turret was built or raised.
    bool upgrade(int lane);
    // One timer tick.
    void tick();

protected:
    void refreshTexts() override;
    void rebuild() override;

private:
    void fitContents() override;

    TowerDefenseConfig config_;
    TowerDefenseEngine engine_;
    CartoonSurface* livesChip_;
    CartoonSurface* goldChip_;
    CartoonSurface* goalChip_;
    CartoonSurface* priceChip_;
    QWidget* hud_;
    QWidget* priceRow_;
    CartoonBoard3D* board_;
    TowerDefenseField* field_;
    QWidget* column_;
};

}  // namespace tolvaren
