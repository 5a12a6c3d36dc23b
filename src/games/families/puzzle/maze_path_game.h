#pragma once

#include "games/families/puzzle/maze_path_engine.h"
#include "games/families/puzzle/puzzle_grid_view.h"

class QLabel;

namespace tolvaren {

class CartoonDPad3D;
class CartoonSurface;
class FrameTicker;

// The maze path view: the moves chip above the maze and a direction pad
// below it. Arrow keys, WASD and the pad step the player; with fog only the
// cells within fogRadius (Manhattan distance) of the player are shown. The
// engine plays the view's own record (nothing scales), seeded with the
// session's effectiveSeed, and is reset in place on a restart once a move
// was made. A refused move changes nothing.
class MazePathView : public PuzzleGridView {
    Q_OBJECT

public:
    MazePathView(GameSessionController* controller, MazePathConfig config, QWidget* parent = nullptr,
                 FrameTicker* ticker = nullptr);

    const MazePathConfig& config() const { return config_; }
    const MazePathEngine& engine() const { return engine_; }
    CartoonDPad3D* pad() const { return pad_; }
    CartoonSurface* movesChip() const { return movesChip_; }
    QString movesText() const;
    // Whether the cell is hidden by the fog.
    bool isFogged(int row, int col) const;

    // The one entry of every move (keys and pad).
    void step(int dr, int dc);

    // The glossy badge of a colour and icon filling `rect`.
    static void paintGlossyBadge(QPainter& painter, const QRectF& rect, const QColor& color, const QString& icon);

protected:
    void directionKey(GameDirection direction) override;
    void refreshTexts() override;
    void rebuild() override;

private:
    PuzzleGridBoard::FaceKey faceOf(int row, int col) const;
    void paintFace(QPainter& painter, PuzzleGridBoard::FaceKey key, const QRectF& rect) const;

    MazePathConfig config_;
    MazePathEngine engine_;
    CartoonSurface* movesChip_ = nullptr;
    QLabel* movesLabel_ = nullptr;
    CartoonDPad3D* pad_ = nullptr;
};

}  // namespace tolvaren
