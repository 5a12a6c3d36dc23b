/*
 * Renders ProceduralArtPainter into transparent ARGB images and checks what it draws. One group of
 * checks pins exact colours where the sun and the far mountains' peak stand, and keeps water
 * pixels inside the range of its two colours. Another checks that a painter built with a grid
 * size, row and column draws the same pixels as that cell cropped from the whole picture. The rest
 * check that no two pieces of one grid look alike, and that a translated piece leaves everything
 * outside its own square transparent.
 */
#include "games/jigsaw_puzzle/ui/procedural_art_painter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace tolvaren {
namespace {

// Filling with transparent first means any pixel the painter never touches keeps alpha 0, which
// the outside-area test relies on; the painter is ended before the image is returned so all
// drawing has landed in it.
QImage render(const ProceduralArtPainter& art, QSize size) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    art.paint(painter, QSizeF(size));
    painter.end();
    return image;
}

// The largest absolute difference over red, green, blue and alpha; for example 0xFF102030 against
// 0xFF10202A gives 6, from blue 48 minus 42.
int channelGap(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
                     std::abs(qAlpha(a) - qAlpha(b))});
}

TEST(ProceduralArtPainterTest, TheSunSitsAboveTheMountainsAndTheWaterBelow) {
    const QImage picture = render(ProceduralArtPainter{}, QSize(600, 600));
    // An exact match, so any change to where the sun is placed or what colour it has fails here.
    EXPECT_EQ(picture.pixel(300, 264), 0xFFFEF08Au);
    // Water near the bottom, away from the reflection: between its two colours.
    const QColor top(0xFF0EA5E9u);
    const QColor bottom(0xFF1E3A8Au);
    // Each channel is bounded separately by the two colours, so any blend between them passes;
    // SCOPED_TRACE tags a failure with the point's y.
    for (const QPoint point : {QPoint(30, 590), QPoint(570, 560), QPoint(100, 430)}) {
        SCOPED_TRACE(point.y());
        const QColor water = QColor::fromRgba(picture.pixel(point));
        EXPECT_EQ(water.alpha(), 255);
        EXPECT_GE(water.red(), std::min(top.red(), bottom.red()));
        EXPECT_LE(water.red(), std::max(top.red(), bottom.red()));
        EXPECT_GE(water.green(), std::min(top.green(), bottom.green()));
        EXPECT_LE(water.green(), std::max(top.green(), bottom.green()));
        EXPECT_GE(water.blue(), std::min(top.blue(), bottom.blue()));
        EXPECT_LE(water.blue(), std::max(top.blue(), bottom.blue()));
    }
    // Deeper water is darker.
    EXPECT_LT(QColor::fromRgba(picture.pixel(30, 590)).green(), QColor::fromRgba(picture.pixel(30, 430)).green());
    // The top of the sky is near its first colour, the far mountains' peak their own.
    EXPECT_LE(channelGap(picture.pixel(5, 0), 0xFF1E1B4Bu), 2);
    // An exact colour, so this point must fall inside the far mountains' fill and not on an edge.
    EXPECT_EQ(picture.pixel(468, 200), 0xFF312E81u);
}

TEST(ProceduralArtPainterTest, EveryPieceIsTheMatchingCropOfTheWholePicture) {
    const QSize piece(60, 50);
    for (int n = 3; n <= 6; ++n) {
        // The whole picture is n pieces wide and n tall, so cell (row, column) starts at
        // column*60, row*50; with n = 3 the picture is 180 by 150 and cell (1, 2) is cropped from
        // x 120, y 50.
        const QImage whole = render(ProceduralArtPainter{}, QSize(piece.width() * n, piece.height() * n));
        for (int row = 0; row < n; ++row) {
            for (int column = 0; column < n; ++column) {
                SCOPED_TRACE(::testing::Message() << n << ": " << row << ", " << column);
                const QImage part = render(ProceduralArtPainter{n, row, column}, piece);
                const QImage crop =
                    whole.copy(column * piece.width(), row * piece.height(), piece.width(), piece.height());
                int off = 0;
                for (int y = 0; y < piece.height(); ++y) {
                    for (int x = 0; x < piece.width(); ++x) {
                        // A pixel counts as off only when some channel differs by more than 8,
                        // which leaves room for small rounding differences.
                        off += channelGap(part.pixel(x, y), crop.pixel(x, y)) > 8 ? 1 : 0;
                    }
                }
                // At most 1% may be off: 60 * 50 / 100 = 30 pixels per piece.
                EXPECT_LE(off, piece.width() * piece.height() / 100);
            }
        }
    }
}

TEST(ProceduralArtPainterTest, NoTwoPiecesLookAlike) {
    // Plain sky in one row, or plain water, would otherwise repeat: a player
    // could finish the picture to the eye with such pieces swapped and no win.
    // Pieces are compared where a slot shows them (inside the rounded
    // corners), and must differ plainly in a fair number of pixels.
    const QSize piece(80, 80);
    constexpr int kInset = 4;
    constexpr int kPlainGap = 40;
    constexpr int kSeenPixels = 12;
    for (int n = 3; n <= 6; ++n) {
        std::vector<QImage> parts;
        for (int p = 0; p < n * n; ++p) {
            // Piece p is row p / n and column p % n; with n = 4, p = 6 is row 1, column 2.
            parts.push_back(render(ProceduralArtPainter{n, p / n, p % n}, piece));
        }
        for (int a = 0; a < n * n; ++a) {
            // Starting b at a + 1 compares each unordered pair once, which is 630 pairs for n = 6.
            for (int b = a + 1; b < n * n; ++b) {
                int differing = 0;
                // The inset leaves a 72 by 72 interior, and at least 12 of its pixels must differ
                // by more than 40 in some channel.
                for (int y = kInset; y < piece.height() - kInset; ++y) {
                    for (int x = kInset; x < piece.width() - kInset; ++x) {
                        differing += channelGap(parts[static_cast<std::size_t>(a)].pixel(x, y),
                                                parts[static_cast<std::size_t>(b)].pixel(x, y)) > kPlainGap
                                         ? 1
                                         : 0;
                    }
                }
                EXPECT_GE(differing, kSeenPixels) << n << " x " << n << ": pieces " << a << " and " << b;
            }
        }
    }
}

TEST(ProceduralArtPainterTest, APiecePaintsNothingOutsideItsArea) {
    QImage image(QSize(200, 200), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.translate(50, 50);
    // Row 3, column 3 of a 4 by 4 grid is the bottom-right corner piece, and after the translation
    // it covers pixels 50 to 89 in both directions.
    ProceduralArtPainter{4, 3, 3}.paint(painter, QSizeF(40, 40));
    painter.end();
    // (49, 49) lies just before the area and (91, 91) lies just past it, so both must stay
    // transparent, while (70, 70) in the middle must be fully covered.
    EXPECT_EQ(qAlpha(image.pixel(49, 49)), 0);
    EXPECT_EQ(qAlpha(image.pixel(91, 91)), 0);
    EXPECT_EQ(qAlpha(image.pixel(70, 70)), 255);
}

}  // namespace
}  // namespace tolvaren
