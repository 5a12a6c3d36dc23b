// The icon-and-label button: the icon at the start side of the label, the
// group centred, the label's lines together the whole label, in both
// directions and at any width; and the ways a narrow button gives way.

#include "shared/rendering/app_fonts.h"
#include "shared/widgets/icon_label_button.h"

#include <QPixmap>

#include <gtest/gtest.h>

namespace tolvaren {
namespace {

// The pixmap is 16 by 16 to match the icon size set on each button, so the icon rect is expected
// to be exactly 16 by 16.
QIcon squareIcon() {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::black);
    return QIcon(pixmap);
}

// The cases cross two directions with two widths. At 400 px the text fits on one line, and at 110
// px it must wrap.
TEST(IconLabelButton, IconAtTheStartSideOfTheCentredLabelInBothDirections) {
    ASSERT_TRUE(AppFonts::ensureRegistered());
    const QString text = QStringLiteral("Share the poster with friends");
    struct Case {
        const char* name;
        Qt::LayoutDirection direction;
        int width;
        bool wraps;
    };
    const Case cases[] = {
        {"left to right, wide", Qt::LeftToRight, 400, false},
        {"left to right, narrow", Qt::LeftToRight, 110, true},
        {"right to left, wide", Qt::RightToLeft, 400, false},
        {"right to left, narrow", Qt::RightToLeft, 110, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IconLabelButton button(squareIcon(), text);
        button.setFont(AppFonts::font(14, 700));
        button.setIconSize(QSize(16, 16));
        button.setLayoutDirection(c.direction);
        // The height comes from heightForWidth at the same width, so the wrapped lines get all the
        // height they need.
        button.resize(c.width, button.heightForWidth(c.width));
        const QRect icon = button.iconRect();
        const QRect label = button.labelRect();
        const QRect inside = button.labelArea();
        EXPECT_EQ(icon.size(), QSize(16, 16));
        // The failure message joins the lines with '|' so the break points can be seen.
        EXPECT_EQ(button.shownLines().size() > 1, c.wraps) << button.shownLines().join(u'|').toStdString();
        // Joining the shown lines with single spaces must give back the whole text, so wrapping
        // may break only at spaces and may drop nothing.
        EXPECT_EQ(button.shownLines().join(u' '), text);
        // Beside the label, at its start side, the gap apart.
        const int gap = c.direction == Qt::RightToLeft ? icon.left() - label.right() - 1 : label.left() - icon.right() - 1;
        // QRect::right() is left() + width() - 1, so the extra minus one counts only the empty
        // pixels between the two. An icon ending at x 20 and a label starting at x 29 leave a gap
        // of 8.
        EXPECT_EQ(gap, button.giveWay().gap);
        // The group centred, every line inside the label's block.
        EXPECT_LE(std::abs(icon.united(label).center().x() - inside.center().x()), 1);
        EXPECT_LE(std::abs(icon.center().y() - inside.center().y()), 1);
        EXPECT_TRUE(inside.contains(label));
        for (const IconLabelButton::Line& line : button.placement().lines) {
            // Line rects are fractional while labelRect is whole pixels, so the label is widened
            // by half a pixel on each side before the containment check.
            EXPECT_TRUE(QRectF(label).adjusted(-0.5, 0, 0.5, 0).contains(line.rect)) << line.text.toStdString();
        }
    }
}

// Each case turns on one option in a default GiveWay, and the button is sized so the longest word
// fits but the icon does not fit beside it. The default GiveWay (an empty brace) is expected to
// shorten the word with an ellipsis.
TEST(IconLabelButton, NarrowButtonGivesWayAsChosen) {
    ASSERT_TRUE(AppFonts::ensureRegistered());
    const QString word = QStringLiteral("Unbelievably");
    const QString text = word + QStringLiteral(" long");
    enum class Shown { whole, broken, shortened };
    struct Case {
        const char* name;
        IconLabelButton::GiveWay giveWay;
        bool iconAbove;
        bool smallerType;
        Shown shown;
    };
    IconLabelButton::GiveWay above;
    above.iconAboveWhenNarrow = true;
    IconLabelButton::GiveWay smaller;
    smaller.smallestPixelSize = 9;
    IconLabelButton::GiveWay broken;
    broken.overlongWord = IconLabelButton::OverlongWord::breakAnywhere;
    const Case cases[] = {
        {"icon above the label", above, true, false, Shown::whole},
        {"smaller type", smaller, false, true, Shown::whole},
        {"a word broken", broken, false, false, Shown::broken},
        {"a word shortened", {}, false, false, Shown::shortened},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IconLabelButton button(squareIcon(), text);
        QFont font = AppFonts::font(14, 700);
        // The pixel size is pinned at 14 so that the smaller-type check can compare the placed
        // font against 14.
        font.setPixelSize(14);
        button.setFont(font);
        button.setIconSize(QSize(16, 16));
        button.setGiveWay(c.giveWay);
        // Room for the longest word, not for the icon beside it.
        button.resize(400, 100);
        // The frame is everything outside the label area, measured at a roomy 400 by 100.
        const int frame = button.width() - button.labelArea().width();
        // For example, a frame of 40 and a word advance of 100 give 144 px. The extra 4 px keeps
        // the word from missing the fit by rounding.
        const int width = frame + QFontMetrics(font).horizontalAdvance(word) + 4;
        button.resize(width, button.heightForWidth(width));
        const IconLabelButton::Placement placement = button.placement();
        EXPECT_EQ(placement.iconAbove, c.iconAbove);
        EXPECT_EQ(placement.font.pixelSize() < 14, c.smallerType);
        const QRect icon = button.iconRect();
        const QRect label = button.labelRect();
        EXPECT_FALSE(icon.intersects(label));
        EXPECT_TRUE(button.labelArea().contains(label));
        if (c.iconAbove) {
            EXPECT_LT(icon.bottom(), label.top());
        }
        const QStringList lines = button.shownLines();
        ASSERT_FALSE(lines.isEmpty());
        switch (c.shown) {
        case Shown::whole:
            EXPECT_EQ(lines, QStringList({word, QStringLiteral("long")}));
            break;
        case Shown::broken: {
            QString joined;
            for (const IconLabelButton::Line& line : placement.lines) {
                joined += line.text;
            }
            // The lines' texts, concatenated with nothing between them, must give the whole text.
            EXPECT_EQ(joined, text);
            // The first line must be a proper prefix of the word, so the word was broken inside
            // itself.
            EXPECT_TRUE(word.startsWith(lines.first()) && lines.first() != word) << lines.first().toStdString();
            break;
        }
        case Shown::shortened:
            // U+2026 is the horizontal ellipsis. The second word must still stand whole on the
            // last line.
            EXPECT_TRUE(lines.first().endsWith(QChar(0x2026))) << lines.first().toStdString();
            EXPECT_EQ(lines.last(), QStringLiteral("long"));
            break;
        }
    }
}

}  // namespace
}  // namespace tolvaren
