/*
 * Checks that TextMeasure gives exactly what QFontMetricsF gives, both for advances and for right
 * elision, across several fonts and widths. Each measurement runs twice, so an answer it
 * remembered must also match. Other tests check that it remembers only text that may hold emoji,
 * and that two fonts differing only in their fallback families are kept apart. rememberedCount
 * reports the entries held by the calling thread, and the last test uses it to show that another
 * thread starts with none of its own.
 */
#include "shared/rendering/text_measure.h"

#include "shared/rendering/app_fonts.h"
#include "shared/rendering/emoji_font.h"

#include <QFontMetricsF>
#include <QStringList>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace tolvaren {
namespace {

// Plain words, emoji with and without a following variation selector, card-suit symbols, a text
// long enough to be elided, and an empty string.
const QStringList kTexts{
    QStringLiteral("Puzzle"),
    QStringLiteral("\U0001F9E9 Puzzle"),
    QStringLiteral("\U0001F3C6 12500"),
    QStringLiteral("\u2B50 30"),
    QStringLiteral("\U0001F579\uFE0F Arcade and a long description"),
    QStringLiteral("\u2660 \u2665 A"),
    QString(),
};

// Measured twice (the second answer may be the remembered one), each time as
// the text engine measures it.
TEST(TextMeasureTest, WidthsAndElisionsAreTheTextEnginesOwn) {
    ASSERT_TRUE(AppFonts::ensureRegistered());
    for (const QFont& font : {AppFonts::font(10.5, 700), AppFonts::font(14, 900), QFont()}) {
        const QFontMetricsF metrics(font);
        for (int pass = 0; pass < 2; ++pass) {
            for (const QString& text : kTexts) {
                EXPECT_EQ(TextMeasure::advance(font, text), metrics.horizontalAdvance(text)) << text.toStdString();
                // Widths run from 0, where nothing fits, to 500, where everything fits. The
                // near-equal fractional widths 60.015625 and 60.02 must each give the engine's own
                // elision, so a remembered answer for one width cannot be served for a
                // neighbouring width.
                for (const double width : {0.0, 12.3, 40.0, 60.015625, 60.02, 500.0}) {
                    EXPECT_EQ(TextMeasure::elidedRight(font, text, width),
                              metrics.elidedText(text, Qt::ElideRight, width))
                        << text.toStdString() << " in " << width;
                }
            }
        }
    }
}

TEST(TextMeasureTest, OnlyTextWithEmojiIsRemembered) {
    const QFont font = AppFonts::font(11, 600);
    // Counts are taken relative to this point, since earlier tests on this thread may already have
    // left entries.
    const int before = TextMeasure::rememberedCount();
    TextMeasure::advance(font, QStringLiteral("Plain words"));
    TextMeasure::elidedRight(font, QStringLiteral("Plain words"), 30);
    // Neither the advance nor the elision of plain text adds an entry.
    EXPECT_EQ(TextMeasure::rememberedCount(), before);
    TextMeasure::advance(font, QStringLiteral("\U0001F3C6 1"));
    TextMeasure::advance(font, QStringLiteral("\U0001F3C6 1"));
    // Measuring the same emoji text twice adds one entry, not two.
    EXPECT_EQ(TextMeasure::rememberedCount(), before + 1);

    // Accented Latin, a middle dot and CJK characters are not counted as possible emoji. A heart
    // followed by a variation selector, and a rocket, are counted.
    EXPECT_FALSE(TextMeasure::mayHoldEmoji(QStringLiteral("Niveau 30 \u00B7 \u00E9t\u00E9 \u4E2D\u6587")));
    EXPECT_TRUE(TextMeasure::mayHoldEmoji(QStringLiteral("\u2764\uFE0F")));
    EXPECT_TRUE(TextMeasure::mayHoldEmoji(QStringLiteral("\U0001F680")));
}

// Two fonts that differ only in their fallback families are two entries.
TEST(TextMeasureTest, FallbackFamiliesKeepFontsApart) {
    const QFont plain = AppFonts::font(13, 700);
    QFont alone = plain;
    alone.setFamilies({plain.families().constFirst()});
    // The two fonts share key(), so each advance must still equal its own font's metrics and not
    // the other font's remembered answer.
    ASSERT_EQ(plain.key(), alone.key());
    const QString text = QStringLiteral("\u2665 12");
    EXPECT_EQ(TextMeasure::advance(plain, text), QFontMetricsF(plain).horizontalAdvance(text));
    EXPECT_EQ(TextMeasure::advance(alone, text), QFontMetricsF(alone).horizontalAdvance(text));
    // withEmojiFallback gives a third variant of the same font, which must also get its own
    // measure.
    const QFont emoji = withEmojiFallback(plain);
    EXPECT_EQ(TextMeasure::advance(emoji, text), QFontMetricsF(emoji).horizontalAdvance(text));
}

// Each thread keeps its own entries, so measuring off the GUI thread needs no
// lock and leaves the GUI thread's entries alone.
TEST(TextMeasureTest, EachThreadRemembersItsOwn) {
    const QFont font = AppFonts::font(12, 900);
    const QString text = QStringLiteral("\U0001F3C6 77");
    // Measuring here first makes sure the calling thread holds an entry for this text before the
    // worker starts.
    const double here = TextMeasure::advance(font, text);
    const int count = TextMeasure::rememberedCount();
    double there = -1;
    int thereBefore = -1;
    int thereAfter = -1;
    // The lambda writes into locals captured by reference, and the test reads them only after wait
    // returns.
    std::unique_ptr<QThread> worker(QThread::create([&] {
        thereBefore = TextMeasure::rememberedCount();
        there = TextMeasure::advance(font, text);
        thereAfter = TextMeasure::rememberedCount();
    }));
    worker->start();
    // wait returns false if the worker has not finished within 30 seconds, which fails the test
    // instead of hanging it.
    ASSERT_TRUE(worker->wait(30000));
    EXPECT_EQ(there, here);
    EXPECT_EQ(thereBefore, 0);
    EXPECT_EQ(thereAfter, 1);
    EXPECT_EQ(TextMeasure::rememberedCount(), count);
}

}  // namespace
}  // namespace tolvaren
