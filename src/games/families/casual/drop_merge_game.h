#pragma once

#include "games/families/casual/drop_merge_engine.h"
#include "games/families/family_tile_board.h"
#include "games/families/family_view_base.h"

class QLabel;

namespace tolvaren {

class CartoonBlock3D;
class CartoonSurface;

// The drop merge board: cols striped columns (white at 42 % and 18 % in
// turn) of rows cells, row 0 at the top. A tile is a raised block of its
// tier's colour with the tier's label in white; an empty cell a faint
// rounded square. Each whole column is one tap target.
class DropMergeBoard : public FamilyTileBoard {
    Q_OBJECT

public:
    static constexpr double kCell = 60.0;

    explicit DropMergeBoard(const DropMergeConfig& config, QWidget* parent = nullptr);

    void setGrid(const std::vector<std::vector<int>>& grid);
    // A column's rectangle in world units.
    QRectF columnRect(int col) const;

protected:
    int targetAt(QPointF world) const override;
    void paintWorld(QPainter& painter) override;

private:
    // A cell's inner rectangle in box coordinates.
    QRectF cellBox(int row, int col) const;

    DropMergeConfig config_;
    std::vector<std::vector<int>> grid_;
};

// The drop merge view: the "Next" chip with the coming tile above the
// board. The engine plays the view's own record, seeded with the session's
// effectiveSeed; a refused drop reports and repaints nothing.
class DropMergeView : public FamilyViewBase {
    Q_OBJECT

public:
    DropMergeView(GameSessionController* controller, DropMergeConfig config, QWidget* parent = nullptr);

    const DropMergeEngine& engine() const { return engine_; }
    DropMergeBoard* board() const { return board_; }
    QLabel* nextLabel() const { return nextLabel_; }
    CartoonBlock3D* nextTile() const { return nextTile_; }
    // The centre of a column in view coordinates.
    QPointF columnCenter(int col) const;

    // The colour and label of a tier.
    static QColor tierColor(const DropMergeConfig& config, int tier);
    static QString tierLabel(const DropMergeConfig& config, int tier);

    void handleTap(int col);

protected:
    void refreshTexts() override;
    void rebuild() override;
    void changeEvent(QEvent* event) override;

private:
    void fitContents() override;
    void applyTheme();

    DropMergeEngine engine_;
    CartoonSurface* nextChip_;
    QLabel* nextLabel_;
    CartoonBlock3D* nextTile_;
    QWidget* hud_;
    QWidget* column_;
    DropMergeBoard* board_;
};

}  // namespace tolvaren
