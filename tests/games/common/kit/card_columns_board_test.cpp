// The patience pieces of the card views: the playing card's labels, the
// one-line corner of a face, and the column board's areas, hit test, taps
// and scrolling.
#include "games/common/kit/card_columns_board.h"
#include "games/common/rules/playing_card.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <vector>

namespace tolvaren {
namespace {

TEST(PlayingCard, RankLabelsSuitSymbolsAndColours) {
    struct Case {
        int rank;
        const char* label;
    };
    // Ranks 1 and 11–13 read A, J, Q and K; the others read their number.
    for (const Case& c : {Case{1, "A"}, Case{2, "2"}, Case{10, "10"}, Case{11, "J"}, Case{12, "Q"}, Case{13, "K"}}) {
        EXPECT_EQ(PlayingCard(CardSuit::clubs, c.rank).rankLabel(), QString::fromLatin1(c.label));
    }
    EXPECT_EQ(cardSuitSymbol(CardSuit::spades), QStringLiteral("♠"));
    EXPECT_EQ(cardSuitSymbol(CardSuit::hearts), QStringLiteral("♥"));
    EXPECT_EQ(cardSuitSymbol(CardSuit::clubs), QStringLiteral("♣"));
    EXPECT_EQ(cardSuitSymbol(CardSuit::diamonds), QStringLiteral("♦"));
    EXPECT_FALSE(PlayingCard(CardSuit::spades, 1).isRed());
    EXPECT_TRUE(PlayingCard(CardSuit::hearts, 1).isRed());
    EXPECT_FALSE(PlayingCard(CardSuit::clubs, 1).isRed());
    EXPECT_TRUE(PlayingCard(CardSuit::diamonds, 1).isRed());
    // The third argument makes the card face up, as the shown face confirms.
    const auto shown = patienceCard(PlayingCard(CardSuit::hearts, 10, true));
    EXPECT_EQ(shown.rankLabel + shown.suitSymbol, QStringLiteral("10♥"));
    EXPECT_TRUE(shown.isRed);
    EXPECT_TRUE(shown.faceUp);
}

TEST(CartoonPlayingCard3D, AOneLineCornerIsADistinctCachedFace) {
    QImage image(120, 120, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    CartoonPlayingCard3D::Face face;
    face.rankLabel = QStringLiteral("10");
    face.suitSymbol = QStringLiteral("♥");
    face.isRed = true;
    face.width = 30;
    face.height = 52;
    face.compact = true;
    CartoonPlayingCard3D::FaceCache cache;
    // Three paints with different settings make three faces. The fourth repeats the last face at
    // another point and reuses it, so the cache is keyed by face, not by position.
    cache.paint(painter, {10, 10}, face);
    face.suitBesideRank = true;
    cache.paint(painter, {10, 10}, face);
    face.centreSign = false;
    cache.paint(painter, {10, 10}, face);
    cache.paint(painter, {50, 10}, face);
    EXPECT_EQ(cache.size(), 3);
}

class CardColumnsBoardTest : public ::testing::Test {
protected:
    // Four columns, with cards stacked 20 apart. A column's area is 70 plus 22 per card, kept
    // between 80 and 420.
    CardColumnsBoardTest() {
        style.columns = 4;
        style.step = 20;
        style.faceUpHeight = 64;
        style.faceDownHeight = 58;
        style.heightPerCard = 22;
        style.heightBase = 70;
        style.minHeight = 80;
        style.maxHeight = 420;
        style.emptyText = QStringLiteral("K");
    }

    // The first faceDown cards lie face down and the rest face up, labelled 1, 2, … in spades.
    static std::vector<CardColumnsBoard::Card> cards(int faceDown, int faceUp) {
        std::vector<CardColumnsBoard::Card> column;
        for (int i = 0; i < faceDown + faceUp; ++i) {
            column.push_back({QString::number(i + 1), QStringLiteral("♠"), false, i >= faceDown});
        }
        return column;
    }

    // A release carries no held buttons, while a press or a move carries the left button.
    void mouse(CardColumnsBoard& board, QEvent::Type type, QPointF at) {
        QMouseEvent event(type, at, board.mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&board, &event);
    }

    CardColumnsBoard::Style style;
};

TEST_F(CardColumnsBoardTest, AreasCardsAndTheTopmostCardUnderAPoint) {
    CardColumnsBoard board(style);
    board.resize(400, 500);
    board.setColumns({cards(0, 0), cards(2, 1), cards(3, 4), {}});
    // 400 px over four columns gives 100 each, with 2 px margins. The empty column needs 70 and
    // gets the minimum of 80; the three-card column gets 70 + 3 × 22 = 136.
    EXPECT_EQ(board.columnRect(0), QRectF(2, 0, 96, 80));
    EXPECT_EQ(board.columnRect(1), QRectF(102, 0, 96, 136));
    EXPECT_EQ(board.cardRect(1, 0), QRectF(102, 0, 96, 58));
    // Card 2 starts 2 × 20 down and is 64 tall because it is face up, against 58 for face-down
    // cards.
    EXPECT_EQ(board.cardRect(1, 2), QRectF(102, 40, 96, 64));
    EXPECT_DOUBLE_EQ(board.neededHeight(), 7 * 22 + 70);
    // The strip of a covered card answers for it; the top card over its whole face.
    EXPECT_EQ(board.cardAt({150, 10}), std::make_pair(1, 0));
    EXPECT_EQ(board.cardAt({150, 30}), std::make_pair(1, 1));
    EXPECT_EQ(board.cardAt({150, 100}), std::make_pair(1, 2));
    EXPECT_FALSE(board.cardAt({150, 120}).has_value());  // inside the area, below the cards
    EXPECT_FALSE(board.cardAt({50, 20}).has_value());    // the empty column's slot
    EXPECT_FALSE(board.cardAt({100, 20}).has_value());   // between two columns
    // An index past the column's end gives an invalid rect.
    EXPECT_FALSE(board.cardRect(1, 3).isValid());
}

TEST_F(CardColumnsBoardTest, ATapReportsTheCardAndADragScrollsInstead) {
    CardColumnsBoard board(style);
    board.resize(400, 200);  // shorter than a 19-card column wants
    board.setColumns({cards(18, 1), cards(0, 1), {}, {}});
    std::vector<std::pair<int, int>> taps;
    QObject::connect(&board, &CardColumnsBoard::cardTapped, [&taps](int c, int i) { taps.emplace_back(c, i); });
    // A 19-card column wants 19 × 22 + 70 = 488 px and is cut to the board's 200.
    EXPECT_DOUBLE_EQ(board.columnRect(0).height(), 200);
    // The top card's bottom edge at 18 × 20 + 64 = 424, less the 200 px shown, gives 224.
    EXPECT_DOUBLE_EQ(board.maxScroll(0), 18 * 20 + 64 - 200);
    EXPECT_DOUBLE_EQ(board.scrollOffset(0), board.maxScroll(0));  // the new column shows its top card
    mouse(board, QEvent::MouseButtonPress, {150, 10});
    // A 2 px slip between press and release still counts as a tap on column 1's only card.
    mouse(board, QEvent::MouseButtonRelease, {150, 12});
    EXPECT_EQ(taps, (std::vector<std::pair<int, int>>{{1, 0}}));
    const QPointF top = board.cardRect(0, 18).center();
    mouse(board, QEvent::MouseButtonPress, top);
    mouse(board, QEvent::MouseButtonRelease, top);
    EXPECT_EQ(taps.back(), std::make_pair(0, 18));
    // A drag down by 100 shows deeper cards and taps nothing.
    const double before = board.scrollOffset(0);
    mouse(board, QEvent::MouseButtonPress, {50, 100});
    mouse(board, QEvent::MouseMove, {50, 150});
    mouse(board, QEvent::MouseMove, {50, 200});
    mouse(board, QEvent::MouseButtonRelease, {50, 200});
    // Dragging down by 100 lowers the offset by the same 100.
    EXPECT_DOUBLE_EQ(board.scrollOffset(0), before - 100);
    EXPECT_EQ(taps.size(), 2u);
    // Scrolling stops at both ends; an unchanged column keeps its place.
    board.scrollColumn(0, -10000);
    EXPECT_DOUBLE_EQ(board.scrollOffset(0), 0);
    // Column 0 is unchanged while column 1 gains a card, so column 0 keeps its offset of 0.
    board.setColumns({cards(18, 1), cards(0, 2), {}, {}});
    EXPECT_DOUBLE_EQ(board.scrollOffset(0), 0);
    board.scrollColumn(0, 10000);
    EXPECT_DOUBLE_EQ(board.scrollOffset(0), board.maxScroll(0));
}

TEST_F(CardColumnsBoardTest, AShorterBoardKeepsTheTopCardsInView) {
    CardColumnsBoard board(style);
    board.resize(400, 500);
    board.setColumns({cards(10, 1), cards(2, 1), {}, {}});
    board.show();
    QApplication::processEvents();
    // At 500 px tall, the 11-card column needs 10 × 20 + 64 = 264 px and fits, so it cannot
    // scroll.
    EXPECT_DOUBLE_EQ(board.maxScroll(0), 0);
    board.resize(400, 150);
    QApplication::processEvents();
    // Shrunk to 150, the offset becomes 264 − 150 = 114, so the top card ends at the column's
    // bottom edge.
    EXPECT_DOUBLE_EQ(board.scrollOffset(0), 10 * 20 + 64 - 150);
    EXPECT_LE(board.cardRect(0, 10).bottom(), board.columnRect(0).bottom() + 0.01);
    EXPECT_DOUBLE_EQ(board.scrollOffset(1), 0);  // fits still
    // Scrolled away from the top card, a column stays put when the board grows a little.
    board.scrollColumn(0, -50);
    board.resize(400, 160);
    QApplication::processEvents();
    // At 160 tall the offset stays at 64, although the maximum grows to 104.
    EXPECT_DOUBLE_EQ(board.scrollOffset(0), 10 * 20 + 64 - 150 - 50);
}

}  // namespace
}  // namespace tolvaren
