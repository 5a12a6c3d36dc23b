#pragma once

#include <QColor>
#include <QHash>
#include <QPixmap>
#include <QSizeF>

class QPainter;

namespace tolvaren {

class NumberConnectEngine;

// Paints a number connect board into a square area: the pale ground, one
// white well per cell, every path of two or more cells as three strokes
// (navy, the pair's colour, a white gleam) and every number as a glossy
// sphere in its pair's colour with the number in white on it.
//
// The ground with its wells and each pair's numbered sphere are painted once
// into pixmaps at the painter's pixel ratio and reused until the side, the
// board size, the grid colour or the pixel ratio change, so a repaint
// strokes only the paths and blits the rest.
class NumberConnectPainter {
public:
    static constexpr quint32 kBackground = 0xFFF1F5F9;
    static constexpr quint32 kNavy = 0xFF0F172A;

    NumberConnectPainter() = default;

    // The colour of a pair: the palette entry of the pair modulo 13 (the
    // entry 0 is fully transparent).
    static QColor pairColor(int pair);

    void setEngine(const NumberConnectEngine* engine) { engine_ = engine; }
    void setGridColor(const QColor& color);
    void dropCaches();

    // Paints the board into the square (0, 0, side, side) of the painter.
    void paint(QPainter& painter, double side);

private:
    const QPixmap& ground(double side, qreal pixelRatio);
    const QPixmap& sphere(int pair, double cell, qreal pixelRatio);

    const NumberConnectEngine* engine_ = nullptr;
    QColor gridColor_{0xCA, 0xC4, 0xD0};
    QPixmap ground_;
    double groundSide_ = 0;
    int groundSize_ = 0;
    QHash<int, QPixmap> spheres_;
    double sphereCell_ = 0;
    qreal spherePixelRatio_ = 0;
};

}  // namespace tolvaren
