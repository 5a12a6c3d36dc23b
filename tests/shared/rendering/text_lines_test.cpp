/*
 * Checks that TextLines::broken splits a string into lines for a font, a width and a layout
 * direction, and reports each line's text, advance and height. The first test runs a table of
 * cases through the same checks: which lines come out, and that each line's advance equals the
 * font's own measure of its trimmed text. The second test gives a single word twice the width it
 * has room for. It expects the word to be split only when the trailing anywhere argument is true.
 */
#include "shared/rendering/text_lines.h"

#include "shared/rendering/app_fonts.h"

#include <QFontMetricsF>
#include <QStringList>

#include <gtest/gtest.h>

namespace tolvaren {
namespace {

// Keeps only each line's text, so a whole breaking result can be compared against a QStringList in
// one EXPECT_EQ.
QStringList textsOf(const QList<TextLines::Line>& lines) {
    QStringList texts;
    for (const TextLines::Line& line : lines) {
        texts.append(line.text);
    }
    return texts;
}

// Lines in the text's order, each keeping the space it ends on, measured
// without it, as many as the width leaves room for, in either direction.
TEST(TextLinesTest, BreaksBetweenWordsAndMeasuresEachLineAsPainted) {
    ASSERT_TRUE(AppFonts::ensureRegistered());
    const QFont font = AppFonts::font(14, 900);
    const QFontMetricsF metrics(font);
    struct Case {
        const char* text;
        Qt::LayoutDirection direction;
        double width;
        QStringList lines;
    };
    const QString hebrew = QStringLiteral("המשך בלי הימור");
    const Case cases[] = {
        {"Raise +50", Qt::LeftToRight, 1000, {QStringLiteral("Raise +50")}},
        {"Raise +50", Qt::LeftToRight, 0, {QStringLiteral("Raise "), QStringLiteral("+50")}},
        {"Check and go on", Qt::LeftToRight, metrics.horizontalAdvance(QStringLiteral("Check and")) + 1,
         {QStringLiteral("Check and "), QStringLiteral("go on")}},
        {nullptr, Qt::RightToLeft, 0, {QStringLiteral("המשך "), QStringLiteral("בלי "), QStringLiteral("הימור")}},
    };
    // A width of 0 leaves room for no word, so each word takes a line of its own, still keeping
    // its trailing space. "Check and" plus one unit fits those two words but not "go" after them.
    for (const Case& c : cases) {
        const QString text = c.text != nullptr ? QString::fromUtf8(c.text) : hebrew;
        const QList<TextLines::Line> lines = TextLines::broken(text, font, c.width, c.direction);
        EXPECT_EQ(textsOf(lines), c.lines) << text.toStdString() << " in " << c.width;
        for (const TextLines::Line& line : lines) {
            // Trimming drops the trailing space each line keeps, so the space is never counted in
            // the advance.
            EXPECT_DOUBLE_EQ(line.advance, metrics.horizontalAdvance(line.text.trimmed())) << line.text.toStdString();
            EXPECT_GT(line.height, 0.0);
        }
    }
}

TEST(TextLinesTest, AWordLongerThanTheLineBreaksInsideOnlyWhenAskedTo) {
    ASSERT_TRUE(AppFonts::ensureRegistered());
    const QFont font = AppFonts::font(14, 900);
    const QString word = QStringLiteral("Pinakamataas");
    // Half the word's advance, so the whole word can never fit on one line.
    const double width = QFontMetricsF(font).horizontalAdvance(word) / 2;
    EXPECT_EQ(textsOf(TextLines::broken(word, font, width, Qt::LeftToRight)), QStringList{word});
    const QList<TextLines::Line> pieces = TextLines::broken(word, font, width, Qt::LeftToRight, /*anywhere=*/true);
    EXPECT_GE(pieces.size(), 2);
    // Joining the pieces gives back the word, so the split neither drops nor adds a character.
    EXPECT_EQ(textsOf(pieces).join(QString()), word);
    for (const TextLines::Line& piece : pieces) {
        // The extra half unit leaves room for fractional rounding in the measured advance.
        EXPECT_LE(piece.advance, width + 0.5) << piece.text.toStdString();
    }
}

}  // namespace
}  // namespace tolvaren
