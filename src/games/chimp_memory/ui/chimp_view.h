#pragma once

#include "games/chimp_memory/logic/chimp_memory_engine.h"
#include "shared/widgets/tap_tracker.h"

#include <QWidget>

#include <optional>

class QPushButton;

namespace tolvaren {

class CartoonBoard3D;
class ChimpGrid;
class GameSessionController;
class SessionLink;

// The chimp memory test: the "Goal: next/N" chip above a square framed 5 x 5
// grid, at most 420 wide and 500 high, centred. A tap on a number tile goes
// to the engine at any session status (the engine refuses taps after the
// end), reports the score and ends the game on the last number or a wrong
// one; the view plays no sound of its own. Seeded by the session's
// effectiveSeed and level: a restart while playing at score 0 after 1 was
// tapped deals again in place.
class ChimpView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMaxWidth = 420;
    static constexpr int kMaxHeight = 500;
    static constexpr int kBoardGap = 10;
    static constexpr double kBoardPadding = 10;

    explicit ChimpView(GameSessionController* controller, QWidget* parent = nullptr);

    const ChimpMemoryEngine& engine() const { return engine_; }
    QPushButton* goalChip() const { return goalChip_; }
    // The centre of a tile in view coordinates.
    QPoint cellCentre(int index) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void handleTap(int index);
    void showEngine();
    void refreshTexts();
    void layoutColumn();
    std::optional<int> cellAt(QPointF viewPoint) const;

    SessionLink* link_;
    ChimpMemoryEngine engine_;
    QPushButton* goalChip_ = nullptr;
    CartoonBoard3D* board_ = nullptr;
    ChimpGrid* grid_ = nullptr;
    TapTracker tap_;
    std::optional<int> pressedCell_;
};

// The 5 x 5 tiles of the chimp test, drawn from the engine; it takes no input.
class ChimpGrid : public QWidget {
    Q_OBJECT

public:
    static constexpr double kGap = 8;

    ChimpGrid(const ChimpMemoryEngine* engine, QWidget* parent);

    QRectF cellRect(int index) const;
    std::optional<int> cellAt(QPointF point) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double cellSize() const;

    const ChimpMemoryEngine* engine_;
};

}  // namespace tolvaren
