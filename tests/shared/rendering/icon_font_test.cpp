/*
 * Checks IconFont's name lookup and painting. Names resolve to codepoints, the _rounded suffix
 * included, and unknown names resolve to 0. Outlined names map either to the font's outline glyph
 * or to a stroked-outline flag, and the two icons of a filled/outlined pair differ in ink. The
 * tests also check that reading-direction icons mirror in right-to-left pixmaps, and that paint
 * reports whether a name resolved.
 */
#include "shared/rendering/icon_font.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>

namespace tolvaren {
namespace {

QImage iconImage(const QString& name) {
    // A black 48-pixel pixmap with the default ratio and direction; the other checks compare
    // against it.
    return IconFont::pixmap(name, 48, Qt::black).toImage();
}

int inkCount(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Only pixels with alpha above 128 count, so faint antialiased edges are not taken as
            // ink.
            count += qAlpha(image.pixel(x, y)) > 128 ? 1 : 0;
        }
    }
    return count;
}

TEST(IconFontTest, NamesMapToTheFontsCodepoints) {
    EXPECT_GT(IconFont::codepoints().size(), 2000);
    EXPECT_EQ(IconFont::resolve(QStringLiteral("home")).codepoint, 0xe88aU);
    // The _rounded suffix resolves to the same codepoint as the bare name.
    EXPECT_EQ(IconFont::resolve(QStringLiteral("home_rounded")).codepoint, 0xe88aU);
    EXPECT_EQ(IconFont::resolve(QStringLiteral("no_such_icon")).codepoint, 0U);
}

TEST(IconFontTest, OutlinedPartnersUseTheFontsOutlineGlyphsOrAStrokedForm) {
    const struct {
        const char* outlined;
        char32_t codepoint;
        bool stroked;
    } cases[] = {
        {"favorite_outlined", 0xe87e, false},         // favorite_border
        {"star_outlined", 0xe83a, false},             // star_border
        {"circle_outlined", 0xe836, false},           // radio_button_unchecked
        {"check_circle_outlined", 0xe92d, false},     // check_circle_outline
        {"home_outlined", 0xe88a, true},              // no outline glyph: drawn hollow
        {"favorite_border_rounded", 0xe87e, false},
    };
    for (const auto& c : cases) {
        const IconFont::Glyph glyph = IconFont::resolve(QString::fromLatin1(c.outlined));
        EXPECT_EQ(glyph.codepoint, c.codepoint) << c.outlined;
        // Among these cases, only home_outlined has strokeOutline set, since it has no outline
        // glyph.
        EXPECT_EQ(glyph.strokeOutline, c.stroked) << c.outlined;
    }
}

TEST(IconFontTest, FilledAndOutlinedIconsOfAPairLookDifferent) {
    for (const char* base : {"favorite", "star", "home", "check_circle"}) {
        const QImage filled = iconImage(QString::fromLatin1(base) + QStringLiteral("_rounded"));
        const QImage outlined = iconImage(QString::fromLatin1(base) + QStringLiteral("_outlined"));
        EXPECT_GT(inkCount(filled), 200) << base;
        EXPECT_GT(inkCount(outlined), 50) << base;
        // Outlined must use under 90% of the filled ink, yet more than 50 pixels, so it is neither
        // a copy nor blank.
        EXPECT_LT(inkCount(outlined), inkCount(filled) * 0.9) << base;
    }
}

// Right to left, an arrow along the line of reading is the mirror image of
// its left-to-right self; an arrow at a side of the screen stays as it is.
TEST(IconFontTest, ArrowsAlongTheLineOfReadingMirrorRightToLeft) {
    const struct {
        const char* name;
        bool mirrors;
    } cases[] = {
        {"arrow_forward_rounded", true}, {"arrow_back_rounded", true},    {"undo_rounded", true},
        {"redo_rounded", true},          {"chevron_right_rounded", false}, {"keyboard_arrow_left_rounded", false},
        {"star_rounded", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        EXPECT_EQ(IconFont::followsReading(name), c.mirrors);
        // Ratio 1.0 is passed explicitly so that the direction argument can follow it.
        const QImage leftToRight = IconFont::pixmap(name, 48, Qt::black, 1.0, Qt::LeftToRight).toImage();
        const QImage rightToLeft = IconFont::pixmap(name, 48, Qt::black, 1.0, Qt::RightToLeft).toImage();
        // Left-to-right must equal the default pixmap, so the default direction behaves as left to
        // right.
        ASSERT_EQ(leftToRight, iconImage(name));
        const QImage expected = c.mirrors ? leftToRight.mirrored(true, false) : leftToRight;
        // Edge pixels may be shaded a little differently when mirrored.
        int differing = 0;
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) {
                // A pixel counts only when its alpha differs by more than 64, and at most 8 such
                // pixels are allowed.
                differing += std::abs(qAlpha(expected.pixel(x, y)) - qAlpha(rightToLeft.pixel(x, y))) > 64 ? 1 : 0;
            }
        }
        EXPECT_LE(differing, 8);
        if (c.mirrors) {
            // This keeps a glyph that looks the same when mirrored from passing the mirror check
            // without being flipped.
            EXPECT_NE(rightToLeft, leftToRight);
        }
    }
}

TEST(IconFontTest, UnknownNamePaintsAPlaceholderAndReportsIt) {
    QImage image(24, 24, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The return value says whether the name resolved: false for an unknown name, true for star.
    EXPECT_FALSE(IconFont::paint(painter, QRectF(0, 0, 24, 24), QStringLiteral("nope"), Qt::black));
    EXPECT_TRUE(IconFont::paint(painter, QRectF(0, 0, 24, 24), QStringLiteral("star"), Qt::black));
}

}  // namespace
}  // namespace tolvaren
