// The shared card-table views: the fanned hand's layout, hit test and
// gestures, the played row, the card face's border, the avatar and the
// table's metrics.
#include "games/common/kit/card_rule_hint_banner.h"
#include "games/common/kit/card_table_3d.h"
#include "games/common/kit/cartoon_player_avatar.h"
#include "games/common/kit/cartoon_playing_card_3d.h"
#include "games/common/kit/gesture_area.h"
#include "games/common/kit/overlapping_card_hand.h"
#include "games/common/kit/played_cards_3d_stack.h"
#include "games/common/kit/shedding_table.h"
#include "shared/rendering/frame_ticker.h"
#include "shared/rendering/matrix4.h"

#include "games/common/rules/ddz_cards_fixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGlyphRun>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include <memory>
#include <optional>
#include <set>
#include <string>

namespace tolvaren {
namespace {

using Layout = OverlappingCardHand::Layout;

TEST(OverlappingCardHandLayout, FansTwentyCardsAcrossANarrowBoxAndCentresAFew) {
    // At width 400, twenty cards use the 54 by 80 card. The step spreads the free width over the
    // 19 gaps, (400 − 54) / 19 ≈ 18.21, so the last card ends exactly at 400 with no margin.
    const Layout twenty = OverlappingCardHand::layoutFor(20, 400);
    EXPECT_EQ(twenty.cardWidth, 54);
    EXPECT_EQ(twenty.cardHeight, 80);
    EXPECT_NEAR(twenty.step, (400.0 - 54) / 19, 1e-9);
    EXPECT_NEAR(twenty.step, 18.2, 0.02);
    EXPECT_NEAR(twenty.margin, 0, 1e-9);
    EXPECT_NEAR(twenty.left(19) + twenty.cardWidth, 400, 1e-9);  // fills the width
    EXPECT_EQ(twenty.boxHeight, 102);

    // Three cards do not need the width: the step is 0.56 × 54 = 30.24 and the fan is centred. The
    // margin is (400 − 114.48) / 2 = 142.76.
    const Layout three = OverlappingCardHand::layoutFor(3, 400);
    EXPECT_NEAR(three.step, 30.24, 1e-9);
    EXPECT_NEAR(three.margin, (400 - (2 * 30.24 + 54)) / 2, 1e-9);

    // At 800 the larger 62 by 92 card is used, with the same 0.56 ratio for the step.
    const Layout wide = OverlappingCardHand::layoutFor(3, 800);
    EXPECT_EQ(wide.cardWidth, 62);
    EXPECT_EQ(wide.cardHeight, 92);
    EXPECT_NEAR(wide.step, 0.56 * 62, 1e-9);

    // A narrow box too small for the 18 px step: the step shrinks so that
    // the last card still ends inside the box.
    const Layout crowded = OverlappingCardHand::layoutFor(20, 300);
    EXPECT_NEAR(crowded.step, (300.0 - 54) / 19, 1e-9);
    EXPECT_EQ(crowded.margin, 0);
    EXPECT_NEAR(crowded.left(19) + crowded.cardWidth, 300, 1e-9);
    // A wide box keeps its 18 px step and overflows to the right from 0.
    const Layout wideCrowded = OverlappingCardHand::layoutFor(30, 500);
    EXPECT_EQ(wideCrowded.step, 18);
    EXPECT_EQ(wideCrowded.margin, 0);
    // Far below any window, the step keeps 10 px of every card.
    for (const double width : {200.0, 54.0, 0.0}) {
        EXPECT_EQ(OverlappingCardHand::layoutFor(20, width).step, 10) << width;
    }

    const Layout empty = OverlappingCardHand::layoutFor(0, 400);
    EXPECT_EQ(empty.boxHeight, 98);
}

// Each card answers over the strip from its left edge to the next card's left edge; only the last
// answers over its full width. Left of the margin, past the last right edge, and on an empty hand
// the answer is nullopt. The right − 1e-9 case checks a point a hair inside the last edge still
// hits.
TEST(OverlappingCardHandLayout, HitTestAnswersOverTheFanOnlyAndTheLastCardOverItsWidth) {
    const Layout three = OverlappingCardHand::layoutFor(3, 400);
    const double right = three.margin + 2 * three.step + three.cardWidth;
    const struct {
        double x;
        std::optional<int> index;
    } cases[] = {
        {three.margin - 0.5, std::nullopt},
        {three.margin, 0},
        {three.margin + three.step - 0.1, 0},
        {three.margin + three.step + 0.1, 1},
        {three.margin + 2 * three.step + 1, 2},
        {right - 0.1, 2},
        {right - 1e-9, 2},
        {right + 0.5, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OverlappingCardHand::hitIndex(three, c.x), c.index) << c.x;
    }
    EXPECT_EQ(OverlappingCardHand::hitIndex(OverlappingCardHand::layoutFor(0, 400), 200), std::nullopt);
}

class HandGestures : public ::testing::Test {
protected:
    HandGestures() {
        // With the ticker driven by hand and reading the fixture's clock, animations only move
        // when a test advances time and calls tick.
        ticker.setDrivenByHand(true);
        hand = std::make_unique<OverlappingCardHand>(nullptr, &ticker);
        hand->resize(400, 102);
        // Each reported selection is recorded, then fed back through setHand with the current
        // cards and hints. The next gesture therefore starts from that selection.
        hand->setOnSelectionChanged([this](const std::set<int>& ids) {
            reported.push_back(ids);
            hand->setHand(hand->cards(), ids, hand->hintIds(), false);
        });
        hand->setHand(testing::cardsOf("3 4 5 6 7 8 9 10"), {}, {}, false);
    }
    // The middle of the strip a card keeps uncovered, so the point hits that card for every index,
    // the last included.
    double centreOf(int index) const {
        const Layout layout = hand->layout();
        return layout.left(index) + layout.step / 2;
    }
    int idAt(int index) const { return hand->cards()[static_cast<std::size_t>(index)].id; }
    // A press and release at the same point 50 ms apart; time is a member, so it keeps rising
    // across calls.
    void tapAt(double x) {
        hand->gestures()->press(GestureArea::kMousePointer, {x, 60}, time);
        hand->gestures()->release(GestureArea::kMousePointer, {x, 60}, time += 50);
    }
    // Presses at the first x, moves 16 ms apart through the rest, then releases at the last x or
    // cancels. Test 275 shows a cancel discards the drag.
    void dragThrough(std::initializer_list<double> xs, bool cancel = false) {
        auto it = xs.begin();
        hand->gestures()->press(GestureArea::kMousePointer, {*it, 60}, time += 20);
        double last = *it;
        for (++it; it != xs.end(); ++it) {
            last = *it;
            hand->gestures()->move(GestureArea::kMousePointer, {last, 60}, time += 16);
        }
        if (cancel) {
            hand->gestures()->cancelAll();
        } else {
            hand->gestures()->release(GestureArea::kMousePointer, {last, 60}, time += 16);
        }
    }

    // The clock lambda reads time, which is declared after the ticker. That only works because the
    // lambda is first called after construction, when time already holds 1000.
    FrameTicker ticker{[this] { return time; }};
    qint64 time = 1000;
    std::unique_ptr<OverlappingCardHand> hand;
    std::vector<std::set<int>> reported;
};

// The second tap on the same card clears it. The taps 3 px left of the margin and 3 px past the
// last card's right edge add no report, so the count stays 2.
TEST_F(HandGestures, TapTogglesAndTapsBesideTheFanChangeNothing) {
    tapAt(centreOf(2));
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported.back(), (std::set<int>{idAt(2)}));
    tapAt(centreOf(2));
    EXPECT_EQ(reported.back(), (std::set<int>{}));
    const Layout layout = hand->layout();
    tapAt(layout.margin - 3);
    tapAt(layout.left(7) + layout.cardWidth + 3);
    EXPECT_EQ(reported.size(), 2u);
}

TEST_F(HandGestures, DragAddsTheSweptCardsAndADragFromASelectedCardRemovesThem) {
    tapAt(centreOf(6));
    // From card 1 across 2 and 3: added to the earlier selection.
    dragThrough({centreOf(1), centreOf(1) + 19, centreOf(2), centreOf(3)});
    EXPECT_EQ(reported.back(), (std::set<int>{idAt(1), idAt(2), idAt(3), idAt(6)}));
    // After release the preview is emptied, while dragSelects keeps the mode of the drag just
    // ended for a later drag to reuse.
    EXPECT_TRUE(hand->dragIndices().empty());
    EXPECT_TRUE(hand->dragSelects());
    // From selected card 3 back over 2: both leave.
    dragThrough({centreOf(3), centreOf(3) - 19, centreOf(2)});
    EXPECT_EQ(reported.back(), (std::set<int>{idAt(1), idAt(6)}));
    EXPECT_FALSE(hand->dragSelects());
}

TEST_F(HandGestures, ACancelledDragChangesNothingButShowsThePreviewMeanwhile) {
    hand->gestures()->press(GestureArea::kMousePointer, {centreOf(0), 60}, time += 20);
    hand->gestures()->move(GestureArea::kMousePointer, {centreOf(0) + 20, 60}, time += 16);
    hand->gestures()->move(GestureArea::kMousePointer, {centreOf(2), 60}, time += 16);
    // While the pointer is still down, the swept indices are exposed as a preview though nothing
    // has been reported.
    EXPECT_EQ(hand->dragIndices(), (std::set<int>{0, 1, 2}));
    hand->gestures()->cancelAll();
    EXPECT_TRUE(hand->dragIndices().empty());
    EXPECT_TRUE(reported.empty());
}

TEST_F(HandGestures, ADragFromBesideTheCardsUsesThePreviousDragsMode) {
    const Layout layout = hand->layout();
    // First drag of the hand: adding.
    dragThrough({layout.margin - 30, layout.margin - 5, centreOf(0), centreOf(1)});
    EXPECT_EQ(reported.back(), (std::set<int>{idAt(0), idAt(1)}));
    // Remove card 1 by a drag from it, then sweep in from the side: removing.
    dragThrough({centreOf(4), centreOf(4) + 25});  // adds 4 and 5, adding mode
    dragThrough({centreOf(5), centreOf(5) + 22});  // from selected 5: removes 5 and 6
    EXPECT_FALSE(hand->dragSelects());
    // The selection is {0, 1, 4} before this sweep. Started beside the fan, it reuses the removing
    // mode, so card 0 leaves and {1, 4} remains.
    dragThrough({layout.margin - 30, layout.margin - 5, centreOf(0)});
    EXPECT_EQ(reported.back(), (std::set<int>{idAt(1), idAt(4)}));
}

TEST_F(HandGestures, AnEmptyHandIsA98PxBoxThatIgnoresGestures) {
    // Emptying the hand gives a 98 px box. Neither the tap nor the drag produces a report.
    hand->setHand({}, {}, {}, false);
    EXPECT_EQ(hand->heightForWidth(400), 98);
    tapAt(200);
    dragThrough({100, 150, 200});
    EXPECT_TRUE(reported.empty());
}

TEST_F(HandGestures, SelectedCardsRiseEighteenAndHintedEightAfterTheMove) {
    // Card 1 is both selected and hinted. After the 200 ms settle, unraised card 0 rests at 18,
    // card 1 rises the full 18 to 0 because selection wins, and hint-only card 2 rises 8 to 10.
    hand->setHand(hand->cards(), {idAt(1)}, {idAt(2), idAt(1)}, false);
    time += 200;
    ticker.tick();
    EXPECT_EQ(hand->shownPosition(0).y(), 18);
    EXPECT_EQ(hand->shownPosition(1).y(), 0);
    EXPECT_EQ(hand->shownPosition(2).y(), 10);
    // Halfway through a move the card is on the ease-out curve, past the linear midpoint.
    hand->setHand(hand->cards(), {}, {}, false);
    time += 55;
    ticker.tick();
    EXPECT_GT(hand->shownPosition(1).y(), 9);
    EXPECT_LT(hand->shownPosition(1).y(), 18);
}

TEST(PlayedCards3DStack, RowWidthAndPerspective) {
    // Zero and one card give the same 46 by 66 box; each further card adds 24, so five are 46 + 96
    // = 142 wide.
    EXPECT_EQ(PlayedCards3DStack::rowSize(0), QSizeF(46, 66));
    EXPECT_EQ(PlayedCards3DStack::rowSize(1), QSizeF(46, 66));
    EXPECT_EQ(PlayedCards3DStack::rowSize(5), QSizeF(46 + 4 * 24, 66));
    // Tilted back about its centre: the centre stays, the top edge narrows.
    const QPointF centre(100, 50);
    const QTransform t = PlayedCards3DStack::rowTransform(centre);
    EXPECT_NEAR(t.map(centre).x(), 100, 1e-9);
    EXPECT_NEAR(t.map(centre).y(), 50, 1e-9);
    // The points at y 17 and 83 lie 33 above and below the centre. Edges of equal width mapping to
    // different widths is the perspective.
    const double top = t.map(QPointF(150, 17)).x() - t.map(QPointF(50, 17)).x();
    const double bottom = t.map(QPointF(150, 83)).x() - t.map(QPointF(50, 83)).x();
    EXPECT_NE(top, bottom);
}

TEST(CartoonPlayingCard3D, BorderPriorityIsSelectedThenPreviewThenHinted) {
    CartoonPlayingCard3D::Face face;
    // The default border is dark at 1.8 and hinted is green at 2.6. Each flag set next changes the
    // colour though the earlier one stays set, which proves the priority.
    EXPECT_EQ(CartoonPlayingCard3D::borderColor(face), QColor(0x0F, 0x17, 0x2A));
    EXPECT_EQ(CartoonPlayingCard3D::borderWidth(face), 1.8);
    face.hinted = true;
    EXPECT_EQ(CartoonPlayingCard3D::borderColor(face), QColor(0x22, 0xC5, 0x5E));
    EXPECT_EQ(CartoonPlayingCard3D::borderWidth(face), 2.6);
    face.dragPreview = true;
    EXPECT_EQ(CartoonPlayingCard3D::borderColor(face), QColor(0x38, 0xBD, 0xF8));
    face.selected = true;
    EXPECT_EQ(CartoonPlayingCard3D::borderColor(face), QColor(0xF5, 0x9E, 0x0B));

    // Id 53 with the second argument true comes out as a red joker with its own rank label.
    const auto joker = CartoonPlayingCard3D::faceOf(DdzCard(53, 17, 4), true, 62, 92, false);
    EXPECT_TRUE(joker.isJoker);
    EXPECT_TRUE(joker.isRed);
    EXPECT_EQ(joker.rankLabel, QStringLiteral("大王"));
}

// In a phone-wide fan of 20 cards the next card leaves a strip of 13-19 px
// of each card: the corner's rank and suit are narrowed (and moved to the
// border) so that "10" shows both digits and every suit shows whole.
TEST(CartoonPlayingCard3D, TheCornerOfAFannedCardFitsTheStripTheNextCardLeaves) {
    // Widths from 300 to 419 cover the phone-wide fans. cornerRoom set to the step tells the face
    // how much of it shows. The strip is the step less the covered edge, with 1e-9 of tolerance,
    // and rank and suit must end inside it. The rank must start clear of the border and be
    // squeezed no narrower than 0.6. Jokers have no suit to check.
    const auto cards = tolvaren::testing::cardsOf("3 4 5 6 7 8 9 10 J Q K A 2 SJ BJ");
    for (const double width : {300.0, 330.0, 360.0, 390.0, 419.0}) {
        const Layout fan = OverlappingCardHand::layoutFor(20, width);
        for (const DdzCard& card : cards) {
            auto face = CartoonPlayingCard3D::faceOf(card, false, fan.cardWidth, fan.cardHeight, false);
            SCOPED_TRACE(face.rankLabel.toStdString() + " at " + std::to_string(width));
            face.cornerRoom = fan.step;
            const double strip = fan.step - CartoonPlayingCard3D::kCoveredEdge + 1e-9;
            const auto [rank, suit] = CartoonPlayingCard3D::cornerLabels(face);
            EXPECT_LE(rank.rect.right(), strip);
            EXPECT_GE(rank.rect.left(), CartoonPlayingCard3D::borderWidth(face));
            EXPECT_GE(rank.squeeze, 0.6 - 1e-9);
            if (!face.isJoker) {
                EXPECT_LE(suit.rect.right(), strip);
                EXPECT_EQ(suit.rect.left(), rank.rect.left());
                EXPECT_GE(rank.font.pixelSize(), 11);  // still the large corner, only narrower
            }
        }
        // Left as it was drawn before, "10" ran under the next card.
        auto ten = CartoonPlayingCard3D::faceOf(cards[7], false, fan.cardWidth, fan.cardHeight, false);
        ASSERT_EQ(ten.rankLabel, QStringLiteral("10"));
        EXPECT_GT(CartoonPlayingCard3D::cornerLabels(ten).first.rect.right(), fan.step);
    }
    // A roomy fan draws the corner as an uncovered card does.
    const Layout wide = OverlappingCardHand::layoutFor(20, 1000);
    auto ten = CartoonPlayingCard3D::faceOf(cards[7], false, wide.cardWidth, wide.cardHeight, false);
    const auto open = CartoonPlayingCard3D::cornerLabels(ten);
    ten.cornerRoom = wide.step;
    const auto fanned = CartoonPlayingCard3D::cornerLabels(ten);
    EXPECT_EQ(fanned.first.rect, open.first.rect);
    EXPECT_EQ(fanned.first.squeeze, 1.0);
    EXPECT_EQ(fanned.second.rect, open.second.rect);
}

TEST(CartoonPlayingCard3D, TheFaceCacheKeepsOnePixmapPerDistinctFace) {
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    CartoonPlayingCard3D::FaceCache cache;
    const auto face = CartoonPlayingCard3D::faceOf(DdzCard(0, 3, 0), false, 46, 66, true);
    // The second paint of the same face at another position adds no entry, so position is not part
    // of the key; setting selected makes a second entry.
    cache.paint(painter, {10, 10}, face);
    cache.paint(painter, {40, 10}, face);
    EXPECT_EQ(cache.size(), 1);
    auto selected = face;
    selected.selected = true;
    cache.paint(painter, {70, 10}, selected);
    EXPECT_EQ(cache.size(), 2);
}

TEST(CartoonPlayerAvatar, FaceByAbsoluteSeedAndTheWarningChip) {
    // A negative seed gives the same face as its absolute value.
    EXPECT_EQ(CartoonPlayerAvatar::faceEmoji(-7, false), CartoonPlayerAvatar::faceEmoji(7, false));
    EXPECT_EQ(CartoonPlayerAvatar::faceEmoji(2, false), QStringLiteral("🦊"));
    EXPECT_EQ(CartoonPlayerAvatar::faceEmoji(6, true), QStringLiteral("🧔"));
    CartoonPlayerAvatar avatar;
    CartoonPlayerAvatar::Seat seat{QStringLiteral("AI A"), QStringLiteral("Farmer"), 2, false, false, 1, false};
    const struct {
        int count;
        const char* chip;
        bool warns;
    } cases[] = {{0, "🂠 0", false}, {1, "🂠 1 ⚠️", true}, {2, "🂠 2 ⚠️", true}, {3, "🂠 3", false}};
    for (const auto& c : cases) {
        seat.cardCount = c.count;
        avatar.setSeat(seat);
        EXPECT_EQ(avatar.chipText(), QString::fromUtf8(c.chip));
        EXPECT_EQ(avatar.chipWarns(), c.warns);
    }
    EXPECT_EQ(avatar.plateText(), QStringLiteral("AI A · Farmer"));
}

TEST(CardTable3D, TheChildLiesInsideFrameAndFelt) {
    auto* child = new QWidget();
    CardTable3D table(child, QColor(0x05, 0x96, 0x69), QColor(0x06, 0x4E, 0x3B));
    table.resize(400, 300);
    table.show();
    QApplication::processEvents();
    // At 400 by 300 the frame sits 8 px in from each side (400 − 16 = 384). The felt sits 9 more
    // (366), and the child a further 12 (342 by 242).
    EXPECT_EQ(table.frameRect(), QRectF(8, 8, 384, 284));
    EXPECT_EQ(table.feltRect(), QRectF(17, 17, 366, 266));
    EXPECT_EQ(child->geometry(), QRect(29, 29, 342, 242));
}

TEST(CardRuleHintBanner, ErrorAndHintLooks) {
    CardRuleHintBanner banner;
    banner.setMessage(QStringLiteral("x"), true);
    // True gives a red border and pale red fill; false a pale yellow fill. message() returns the
    // last text set.
    EXPECT_EQ(banner.borderColor(), QColor(0xEF, 0x44, 0x44));
    EXPECT_EQ(banner.fillColor(), QColor(0xFE, 0xF2, 0xF2));
    banner.setMessage(QStringLiteral("y"), false);
    EXPECT_EQ(banner.fillColor(), QColor(0xFE, 0xF9, 0xC3));
    EXPECT_EQ(banner.message(), QStringLiteral("y"));
}

// The family a piece of text is drawn from in a font.
QString drawingFamily(const QFont& font, const QString& text) {
    // Lays the text out as one line. One glyph run means a single font drew all of it. Otherwise
    // the result is a "(n runs)" string, which never equals a family name, so the checks below
    // fail visibly.
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return runs.size() == 1 ? runs.first().rawFont().familyName() : QStringLiteral("(%1 runs)").arg(runs.size());
}

TEST(CardSuitsInPills, AreTextInThePillsColourBesideColourEmoji) {
    // The big two pill over the felt, the hint banner and the trump badge.
    SheddingTable table(3, SheddingTable::SeatRow::centred, 0xFF0F766E, 0xFF134E4A);
    CardRuleHintBanner banner;
    // The badge has no parent, so the unique_ptr deletes it.
    std::unique_ptr<QLabel> badge(CardTable3D::badge(nullptr, QStringLiteral("trumpChip"), true));
    const std::pair<const char*, QFont> fonts[] = {
        {"table pill", table.tablePill()->font()}, {"banner", banner.textFont()}, {"badge", badge->font()}};
    const QString emojiFamily = QStringLiteral("Noto Color Emoji");
    for (const auto& [name, font] : fonts) {
        SCOPED_TRACE(name);
        for (const QString& suit : {QStringLiteral("♠"), QStringLiteral("♥"), QStringLiteral("♣"), QStringLiteral("♦")}) {
            // Suits must come from a text font, not the colour emoji font, so they take the pill's
            // text colour. The emoji below must come from the emoji font.
            const QString family = drawingFamily(font, suit);
            EXPECT_FALSE(family.isEmpty());
            EXPECT_NE(family, emojiFamily) << suit.toStdString();
        }
        for (const QString& emoji : {QStringLiteral("👆"), QStringLiteral("💡"), QStringLiteral("❌"), QStringLiteral("⭐")}) {
            EXPECT_EQ(drawingFamily(font, emoji), emojiFamily) << emoji.toStdString();
        }
    }
}

}  // namespace
}  // namespace tolvaren
