#pragma once

#include "shared/rendering/paint_cache.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>

#include <array>
#include <vector>

class QPainter;

namespace tolvaren {

class BoardBox;
class BubbleShooterEngine;

// Draws the bubble shooter's world into a BoardBox of 357 × 520 units: a sky
// gradient down to the theme's surfaceContainerHigh with the danger line
// (painted once per size and palette), the aiming dots while a shot is
// possible, every bubble of the grid, the flying bubble and the launcher's.
// Each colour's sphere is painted once at the painter's pixel ratio and
// blitted. Never changes the engine.
class BubbleShooterPainter {
public:
    // ARGB by colour number (0: empty), from the game's data file.
    static const std::vector<QColor>& palette();
    static QColor colorOf(int color);

    void paint(QPainter& painter, const BoardBox& box, const BubbleShooterEngine& engine);
    // Drops every cached pixmap (size or palette changed).
    void dropCache();

private:
    const QPixmap& face(int color, double radius, qreal pixelRatio);

    PaintCache background_;
    std::array<QPixmap, 7> faces_;
    double faceRadius_ = 0;
    qreal faceRatio_ = 0;
    QPixmap launcher_;
    int launcherColor_ = -1;
    double launcherRadius_ = 0;
    qreal launcherRatio_ = 0;
};

// The small preview of the next colour: one sphere filling 0.44 of its
// width; repaints only when the colour changes.
class NextBubblePainter : public QWidget {
    Q_OBJECT

public:
    explicit NextBubblePainter(QWidget* parent = nullptr);

    void setColor(int color);
    int color() const { return color_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int color_ = 0;
};

}  // namespace tolvaren
