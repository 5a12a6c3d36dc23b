#pragma once

#include "games/families/casual/triple_tile_engine.h"
#include "games/families/family_tile_board.h"
#include "games/families/family_view_base.h"

class QScrollArea;

namespace tolvaren {

class CartoonSurface;

// The triple tile board: the dealt tiles six to a row in deal order, square
// cells 6 apart in a row and 8 between rows; a tile is a raised block of its
// symbol's colour with the white icon, a taken cell stays empty. Each
// cell is a tap target.
class TripleTileBoard : public FamilyTileBoard {
    Q_OBJECT

public:
    static constexpr int kColumns = 6;

    explicit TripleTileBoard(const TripleTileConfig& config, QWidget* parent = nullptr);

    void setBoard(const std::vector<int>& board);
    // The cell of a board index in world units.
    QRectF cellRect(int index) const;

protected:
    int targetAt(QPointF world) const override;
    void paintWorld(QPainter& painter) override;

private:
    TripleTileConfig config_;
    std::vector<int> board_;
    int rows_;
};

// The tray of seven slots under the board: a tile per entry in ascending
// symbol order, then empty wells.
class TripleTileTray : public FamilyTileBoard {
    Q_OBJECT

public:
    explicit TripleTileTray(const TripleTileConfig& config, QWidget* parent = nullptr);

    void setTray(const std::vector<int>& tray);

protected:
    int targetAt(QPointF) const override { return -1; }
    void paintWorld(QPainter& painter) override;

private:
    TripleTileConfig config_;
    std::vector<int> tray_;
};

// The triple tile view: the group size and tray count chips, the board
// (scrolling when its rows do not fit) and the tray. The engine plays the
// view's own record, seeded with the session's effectiveSeed; a tap the
// engine refuses reports and repaints nothing.
class TripleTileView : public FamilyViewBase {
    Q_OBJECT

public:
    TripleTileView(GameSessionController* controller, TripleTileConfig config, QWidget* parent = nullptr);

    const TripleTileEngine& engine() const { return engine_; }
    TripleTileBoard* board() const { return board_; }
    TripleTileTray* tray() const { return tray_; }
    CartoonSurface* groupChip() const { return groupChip_; }
    CartoonSurface* trayChip() const { return trayChip_; }
    // Scrolls a board cell into sight and gives its centre in view coordinates.
    QPointF revealCell(int index);

    void handleTap(int index);

protected:
    void refreshTexts() override;
    void rebuild() override;
    void changeEvent(QEvent* event) override;

private:
    void fitContents() override;
    void applyTheme();

    TripleTileEngine engine_;
    CartoonSurface* groupChip_;
    CartoonSurface* trayChip_;
    QWidget* hud_;
    QWidget* column_;
    QScrollArea* scroll_;
    TripleTileBoard* board_;
    TripleTileTray* tray_;
};

}  // namespace tolvaren
