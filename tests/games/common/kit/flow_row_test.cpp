// The flow row: one centred run when the items fit, more runs when they do
// not, an item wider than the room cut to it; the layout places its visible
// items as the hand-placed row does, mirrored right to left.
#include "games/common/kit/flow_row.h"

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

}  // namespace
}  // namespace tolvaren
