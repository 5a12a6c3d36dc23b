// The wrapping card hand: rows that wrap and centre at the widget's width,
// the height they take, taps on enabled cards only, and the faded disabled
// cards.
#include "games/common/kit/wrapped_card_hand.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <vector>

namespace tolvaren {
namespace {

class WrappedCardHandTest : public ::testing::Test {
protected:
    WrappedCardHandTest()
        : hand(look(), [](QPainter& painter, QPointF at, int, bool) {
              painter.fillRect(QRectF(at, QSizeF(40, 60)), Qt::black);
          },
               [this](int index) { taps.push_back(index); }) {}

    static WrappedCardHand::Look look() {
        WrappedCardHand::Look result;
        result.cardWidth = 40;
        result.cardHeight = 60;
        result.gap = 10;
        result.runGap = 6;
        result.margin = 5;
        return result;
    }

    void click(QPointF at) {
        QMouseEvent press(QEvent::MouseButtonPress, at, hand.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&hand, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, hand.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(&hand, &release);
    }

    std::vector<int> taps;
    WrappedCardHand hand;
};

TEST_F(WrappedCardHandTest, RowsWrapAndCentreAtTheWidth) {
    hand.setEnabledCards({true, true, true, true, true});
    // Cells of 50 (40 + 2 × 5), 10 apart: three fit in 170, two rows of 70, 6 apart.
    hand.resize(170, hand.heightForWidth(170));
    EXPECT_EQ(hand.heightForWidth(170), 146);
    EXPECT_EQ(hand.cardRect(0), QRectF(5, 5, 40, 60));
    EXPECT_EQ(hand.cardRect(2), QRectF(125, 5, 40, 60));
    // The second row of two is centred: 110 wide in 170.
    EXPECT_EQ(hand.cardRect(3), QRectF(35, 81, 40, 60));
    EXPECT_EQ(hand.cardRect(4), QRectF(95, 81, 40, 60));
    // Wide enough for all: one row.
    EXPECT_EQ(hand.heightForWidth(400), 70);
    // Right to left: the first card on the right.
    hand.setLayoutDirection(Qt::RightToLeft);
    EXPECT_EQ(hand.cardRect(0), QRectF(125, 5, 40, 60));
    EXPECT_EQ(hand.cardRect(3), QRectF(95, 81, 40, 60));
}

TEST_F(WrappedCardHandTest, OnlyEnabledCardsTakeTaps) {
    hand.setEnabledCards({true, false, true});
    hand.resize(400, 70);
    click(hand.cardRect(0).center());
    click(hand.cardRect(1).center());
    click(hand.cardRect(2).center());
    click(QPointF(2, 2));  // between cards
    EXPECT_EQ(taps, (std::vector<int>{0, 2}));
    EXPECT_EQ(hand.cardAt(QPointF(2, 2)), -1);
}

TEST_F(WrappedCardHandTest, DisabledCardsAreFaded) {
    hand.setEnabledCards({true, false});
    hand.resize(400, 70);
    QImage image(hand.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    hand.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.end();
    const QPoint on = hand.cardRect(0).center().toPoint();
    const QPoint off = hand.cardRect(1).center().toPoint();
    EXPECT_EQ(image.pixelColor(on).alpha(), 255);
    EXPECT_NEAR(image.pixelColor(off).alpha(), 255 * WrappedCardHand::kDisabledOpacity, 2);
}

}  // namespace
}  // namespace tolvaren
