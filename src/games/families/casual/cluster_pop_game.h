#pragma once

#include "games/common/kit/board_box.h"
#include "games/families/casual/cluster_pop_engine.h"
#include "games/families/family_view_base.h"

#include <QHash>
#include <QPixmap>

#include <optional>
#include <vector>

class QPushButton;

namespace tolvaren {

class AnimatedValue;
class FrameTicker;

// The cluster pop board: the framed box of cols × rows cells, painted in one
// widget. An empty cell is a faint rounded well; a tile a raised block of its
// palette colour with its white symbol. With hexOffset every odd row is
// indented. A cell whose content changes flips over 200 ms: the new content
// turns in (ease-out-back) while the old one turns away (ease-in), each
// fading and scaling about the cell's centre under a slight perspective.
// Tile faces are painted once into pixmaps and blitted.
class ClusterPopBoard : public BoardBox {
    Q_OBJECT

public:
    static constexpr double kCellPadding = 2.0;
    static constexpr double kHexIndent = 14.0;
    static constexpr double kCellRadius = 10.0;
    static constexpr double kTileDepth = 3.0;
    static constexpr double kTileBorder = 1.8;
    static constexpr double kSymbolSize = 18.0;
    static constexpr int kFlipMs = 200;

    ClusterPopBoard(const ClusterPopConfig& config, FrameTicker* ticker, QWidget* parent = nullptr);

    // Shows the grid; after the first one, cells whose content changed start their flip.
    void setGrid(const std::vector<std::vector<int>>& grid);

    // The cell's rectangle (padding included) in this widget; empty outside the grid.
    QRectF cellRect(int row, int col) const;
    // The cell under a point of this widget.
    std::optional<std::pair<int, int>> cellAt(QPointF point) const;
    bool isFlipping() const;

    // The flip's look at animation value t (the in-curve's value; 1 at rest).
    struct FlipLook {
        double opacity;
        double angle;  // about the vertical axis, radians
        double scale;
    };
    static FlipLook flipLook(double t);

protected:
    void paintWorld(QPainter& painter) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct CellState {
        int shown = ClusterPopEngine::kEmpty;
        int previous = ClusterPopEngine::kEmpty;
        AnimatedValue* flip = nullptr;  // linear progress 0 … 1; none until the first change
    };

    QRectF cellBox(int row, int col) const;  // in box coordinates
    // At rest without t; else flipping with the curve's value t.
    void paintContent(QPainter& painter, int value, const QRectF& inner, std::optional<double> t, qreal pixelRatio);
    const QPixmap& tileFace(int value, QSize size, qreal pixelRatio);

    ClusterPopConfig config_;
    FrameTicker* ticker_;
    std::vector<CellState> cells_;
    QHash<quint64, QPixmap> faces_;
    bool hasGrid_ = false;
    qreal facesRatio_ = 0;
};

// The cluster pop view: a HUD of the goal and the moves above the board.
// The engine plays a copy of the record with the goal scaled by the level
// (k 0.08) and one more colour on hard and expert (3 … 8 colours); it is
// seeded with the session's effectiveSeed, reset in place on a restart once
// a move was made. A tap that the engine refuses changes nothing.
class ClusterPopView : public FamilyViewBase {
    Q_OBJECT

public:
    static constexpr double kGoalFactor = 0.08;

    ClusterPopView(GameSessionController* controller, ClusterPopConfig config, QWidget* parent = nullptr,
                   FrameTicker* ticker = nullptr);

    // The record the engine plays with at a level and difficulty.
    static ClusterPopConfig scaledConfig(const ClusterPopConfig& config, int level, GameDifficulty difficulty);

    const ClusterPopConfig& config() const { return config_; }
    const ClusterPopEngine& engine() const { return engine_; }
    ClusterPopBoard* board() const { return board_; }
    QPushButton* goalChip() const { return goalChip_; }
    QPushButton* movesChip() const { return movesChip_; }
    // The centre of a cell in view coordinates (tests tap there).
    QPointF cellCenter(int row, int col) const;

    // The tap of a tile.
    void handleTap(int row, int col);

protected:
    void refreshTexts() override;
    void rebuild() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitContents() override;
    std::optional<std::pair<int, int>> cellAtViewPoint(QPointF point) const;
    void applyTheme();

    ClusterPopConfig config_;
    ClusterPopEngine engine_;
    QPushButton* goalChip_;
    QPushButton* movesChip_;
    QWidget* hud_ = nullptr;
    QWidget* column_ = nullptr;
    ClusterPopBoard* board_;
    std::optional<std::pair<int, int>> pressedCell_;
};

}  // namespace tolvaren
