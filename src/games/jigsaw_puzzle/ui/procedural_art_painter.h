#pragma once

#include <QSizeF>

class QPainter;

namespace tolvaren {

// The jigsaw's landscape: a dusk sky with stars, a sun, two mountain ranges,
// rippled water and the sun's reflection; the same picture in every game
// and at every size. The stars and ripples give every piece of plain sky or
// water details of its own, so that no two pieces look alike.
//
// A painter of grid n paints piece (pieceRow, pieceColumn): the picture at
// n times the painted size, shifted so that the piece fills the painted
// area and clipped to it. Grid 1, row 0, column 0 paints the whole picture.
struct ProceduralArtPainter {
    int gridSize = 1;
    int pieceRow = 0;
    int pieceColumn = 0;

    // Paints into (0, 0, size); the painter's state is kept.
    void paint(QPainter& painter, const QSizeF& size) const;

    // The whole picture in (0, 0, size).
    static void paintPicture(QPainter& painter, const QSizeF& size);

    bool operator==(const ProceduralArtPainter&) const = default;
};

}  // namespace tolvaren
