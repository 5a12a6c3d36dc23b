#pragma once

#include "shared/rendering/paint_cache.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>

#include <array>

class QPainter;

namespace tolvaren {

class BoardBox;
class FruitMergeEngine;

// Draws the fruit box into a BoardBox of W × 520 units: a warm gradient with
// a light strip and the danger dashes, from the outline colour towards red
// with the danger time (painted once per size and dash colour), the guide
// line and the held fruit when a drop is possible, every fruit as a sphere
// with two eyes (one face per tier, painted once at the painter's pixel
// ratio) and a rounded frame.
// Never changes the engine.
class FruitMergePainter {
public:
    static QColor colorOf(int tier);

    void paint(QPainter& painter, const BoardBox& box, const FruitMergeEngine& engine);
    // Drops every cached pixmap (size or palette changed).
    void dropCache();

private:
    const QPixmap& face(int tier, double scale, qreal pixelRatio);

    PaintCache background_;
    std::array<QPixmap, 10> faces_;
    double faceScale_ = 0;
    qreal faceRatio_ = 0;
};

// The next fruit in the chip: a 28 × 28 disc in the tier's colour with a
// navy border and the tier's symbol, painted once per tier (an emoji costs a
// glyph load each time it is laid out).
class NextFruitBadge : public QWidget {
    Q_OBJECT

public:
    explicit NextFruitBadge(QWidget* parent = nullptr);

    void setTier(int tier);
    int tier() const { return tier_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int tier_ = -1;
    PaintCache picture_;
};

}  // namespace tolvaren
