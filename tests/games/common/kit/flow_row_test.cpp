// The flow row: one centred run when the items fit, more runs when they do
// not, an item wider than the room cut to it, or, when it gives way (a
// pill), given the room's width and the height it needs there; the layout
// places its visible items as the hand-placed row does, mirrored right to
// left.
#include "games/common/kit/flow_row.h"

#include "shared/widgets/cartoon_pill_button.h"
#include "sized_chip.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <vector>

namespace tolvaren {
namespace {

using Chip = testing::SizedChip;

TEST(FlowRowTest, ChipsShareARunWhenTheyFitAndWrapWhenTheyDoNot) {
    QWidget host;
    auto* first = new Chip(QSize(100, 30), &host);
    auto* second = new Chip(QSize(80, 26), &host);
    struct Case {
        int width;
        int height;
        QRect first;
        QRect second;
    };
    const std::vector<Case> cases{
        // 100 + 8 + 80 = 188 wide, centred in 300: from 56.
        {300, 30, QRect(56, 10, 100, 30), QRect(164, 12, 80, 26)},
        {188, 30, QRect(0, 10, 100, 30), QRect(108, 12, 80, 26)},
        // Too narrow: two runs 6 apart, each centred.
        {187, 30 + 6 + 26, QRect(43, 10, 100, 30), QRect(53, 46, 80, 26)},
        // Narrower than the first chip: cut to the room.
        {90, 30 + 6 + 26, QRect(0, 10, 90, 30), QRect(5, 46, 80, 26)},
    };
    const auto reflected = [](const QRect& rect, int width) {
        return QRect(width - rect.right() - 1, rect.top(), rect.width(), rect.height());
    };
    for (const Case& c : cases) {
        EXPECT_EQ(flowRowHeight({first, second}, c.width, 8, 6), c.height) << c.width;
        EXPECT_EQ(layoutFlowRow({first, second}, QRect(0, 10, c.width, c.height), 8, 6), c.height) << c.width;
        EXPECT_EQ(first->geometry(), c.first) << c.width;
        EXPECT_EQ(second->geometry(), c.second) << c.width;
        // Mirrored, the first chip of a run is the rightmost.
        EXPECT_EQ(layoutFlowRow({first, second}, QRect(0, 10, c.width, c.height), 8, 6, true), c.height) << c.width;
        EXPECT_EQ(first->geometry(), reflected(c.first, c.width)) << c.width;
        EXPECT_EQ(second->geometry(), reflected(c.second, c.width)) << c.width;
    }
}

TEST(FlowRowTest, TheLayoutPlacesItsVisibleItemsLikeTheRowAndMirrorsRightToLeft) {
    for (const bool rightToLeft : {false, true}) {
        QWidget host;
        host.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        auto* layout = new CenteredFlowLayout(&host, 8, 6);
        auto* first = new Chip(QSize(100, 30), &host);
        auto* hidden = new Chip(QSize(500, 40), &host);
        auto* second = new Chip(QSize(80, 26), &host);
        hidden->hide();
        layout->addWidget(first);
        layout->addWidget(hidden);
        layout->addWidget(second);
        EXPECT_EQ(layout->heightForWidth(300), 30);
        EXPECT_EQ(layout->heightForWidth(187), 30 + 6 + 26);
        EXPECT_EQ(layout->sizeHint(), QSize(188, 30));
        layout->setGeometry(QRect(0, 10, 300, 30));
        // Left to right as the hand-placed row; right to left the first is the rightmost.
        EXPECT_EQ(first->geometry(), rightToLeft ? QRect(144, 10, 100, 30) : QRect(56, 10, 100, 30)) << rightToLeft;
        EXPECT_EQ(second->geometry(), rightToLeft ? QRect(56, 12, 80, 26) : QRect(164, 12, 80, 26)) << rightToLeft;
    }
}

TEST(FlowRowTest, AHiddenItemThatKeepsItsSizeKeepsItsRun) {
    QWidget host;
    auto* layout = new CenteredFlowLayout(&host, 8, 6);
    auto* first = new Chip(QSize(100, 30), &host);
    auto* kept = new Chip(QSize(80, 26), &host);
    QSizePolicy policy = kept->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    kept->setSizePolicy(policy);
    kept->hide();
    layout->addWidget(first);
    layout->addWidget(kept);
    EXPECT_EQ(layout->heightForWidth(150), 30 + 6 + 26);
    layout->setGeometry(QRect(0, 0, 150, 62));
    EXPECT_EQ(first->geometry(), QRect(25, 0, 100, 30));
}

// A pill wider than the room takes the room's width and the height of its
// label's lines there, in the row a view places and in the layout (past the
// fixed height of the pill's size policy); the next item runs below it.
TEST(FlowRowTest, APillWiderThanTheRoomBreaksItsLabelInTheRoom) {
    for (const bool byLayout : {false, true}) {
        SCOPED_TRACE(byLayout ? "layout" : "placed by the view");
        QWidget host;
        auto* pill = new CartoonPillButton(QStringLiteral("Plusează miza cu +50"), &host);
        pill->setIconName(QStringLiteral("trending_up_rounded"));
        auto* chip = new Chip(QSize(60, 30), &host);
        const int room = (pill->sizeHint().width() + pill->minimumSizeHint().width()) / 2;
        const int tall = pill->heightForWidth(room);
        ASSERT_GT(tall, pill->sizeHint().height());
        if (byLayout) {
            auto* layout = new CenteredFlowLayout(&host, 8, 6);
            layout->addWidget(pill);
            layout->addWidget(chip);
            EXPECT_EQ(layout->heightForWidth(room), tall + 6 + 30);
            EXPECT_LE(layout->minimumSize().width(), room);
            layout->setGeometry(QRect(0, 0, room, tall + 6 + 30));
        } else {
            EXPECT_EQ(flowRowHeight({pill, chip}, room, 8, 6), tall + 6 + 30);
            layoutFlowRow({pill, chip}, QRect(0, 0, room, tall + 6 + 30), 8, 6);
        }
        EXPECT_EQ(pill->geometry(), QRect(0, 0, room, tall));
        EXPECT_EQ(chip->geometry().top(), tall + 6);
        EXPECT_GT(pill->labelLines().size(), 1);
        EXPECT_EQ(pill->shownLines().join(u' '), pill->label());
        for (const CartoonPillButton::Line& line : pill->labelLines()) {
            EXPECT_TRUE(pill->faceRect().contains(line.rect.adjusted(0, 0, -1, 0))) << line.text.toStdString();
        }
    }
}

}  // namespace
}  // namespace tolvaren
