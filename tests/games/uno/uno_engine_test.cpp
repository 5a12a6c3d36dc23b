// Uno: the deal, matching, the actions of both sides, the computer's chained
// turn and its colour choice, the refill of an empty pile and the scoring.
#include "games/uno/logic/uno_engine.h"

#include <gtest/gtest.h>

#include <set>

namespace tolvaren {
namespace {

// Builds a number card whose face value is n, with the id and colour given.
UnoCard num(int id, UnoColor color, int n) { return {id, color, UnoKind::number, n}; }
UnoCard act(int id, UnoColor color, UnoKind kind) {
    // Wild kinds get UnoColor::wild whatever colour is passed, and every card built here gets -1
    // as its number, so act(0, red, wild) still yields a wild-coloured card.
    return {id, kind == UnoKind::wild || kind == UnoKind::wildDrawFour ? UnoColor::wild : color, kind, -1};
}

// A pile of plain cards the computer cannot use against a green number 9.
std::vector<UnoCard> pileOf(int count, int firstId = 500) {
    // Cards are blue with numbers 1 + i % 8, so they never reach 9. For example, pileOf(10) gives
    // numbers 1 to 8, then 1 and 2, with ids 500 to 509. These ids stay clear of the hand ids the
    // tests use.
    std::vector<UnoCard> cards;
    for (int i = 0; i < count; ++i) {
        cards.push_back(num(firstId + i, UnoColor::blue, 1 + i % 8));
    }
    return cards;
}

// Gathers the ids of both hands, the draw pile and the top card into a set. A duplicated id
// collapses, so comparing the set's size with the card count exposes a clash. Of the played cards,
// only the top one is counted.
std::set<int> idsInPlay(const UnoEngine& engine) {
    std::set<int> ids;
    for (const auto* list : {&engine.humanHand(), &engine.aiHand(), &engine.drawPile()}) {
        for (const UnoCard& card : *list) {
            ids.insert(card.id);
        }
    }
    ids.insert(engine.topCard().id);
    return ids;
}

TEST(UnoEngine, ANewMatchDealsSevenEachAndANonWildTopCard) {
    // Each seed must give a full, distinct deck, and the seed is streamed on failure so a bad deal
    // can be reproduced.
    for (const std::uint64_t seed : {0ULL, 1ULL, 42ULL, 20261216ULL}) {
        UnoEngine engine(seed);
        EXPECT_EQ(engine.humanHand().size(), 7u);
        EXPECT_EQ(engine.aiHand().size(), 7u);
        // 108 cards less 7 and 7 in the hands and 1 on top leaves 93.
        EXPECT_EQ(engine.drawPile().size(), 93u);
        EXPECT_FALSE(engine.topCard().isWild());
        EXPECT_EQ(engine.activeColor(), engine.topCard().color);
        EXPECT_EQ(engine.score(), 0);
        EXPECT_FALSE(engine.awaitingColor() || engine.decided());
        const std::set<int> ids = idsInPlay(engine);
        // With 108 distinct ids whose smallest is 0 and largest 107, the ids are exactly 0 to 107.
        ASSERT_EQ(ids.size(), 108u) << seed;
        EXPECT_EQ(*ids.begin(), 0);
        EXPECT_EQ(*ids.rbegin(), 107);
    }
    // One seed deals one game; a reset goes on with the generator.
    UnoEngine a(7);
    // A second engine with the same seed must deal the same first hand card and the same top card.
    UnoEngine b(7);
    EXPECT_EQ(a.humanHand()[0].id, b.humanHand()[0].id);
    EXPECT_EQ(a.topCard().id, b.topCard().id);
    // After reset only the pile size is checked, since the new deal comes from the generator's
    // current state rather than the seed.
    a.reset();
    EXPECT_EQ(a.drawPile().size(), 93u);
}

TEST(UnoEngine, TheDeckHasTheUsualMix) {
    UnoEngine engine(3);
    int zeros = 0, wilds = 0, drawFours = 0, skips = 0;
    // The pile, both hands and the top card together hold the whole deck, so the counts below
    // cover all 108 cards.
    std::vector<UnoCard> all = engine.drawPile();
    all.insert(all.end(), engine.humanHand().begin(), engine.humanHand().end());
    all.insert(all.end(), engine.aiHand().begin(), engine.aiHand().end());
    all.push_back(engine.topCard());
    for (const UnoCard& card : all) {
        // Each comparison adds 1 or 0, since a bool converts to an int.
        zeros += card.kind == UnoKind::number && card.number == 0;
        wilds += card.kind == UnoKind::wild;
        drawFours += card.kind == UnoKind::wildDrawFour;
        skips += card.kind == UnoKind::skip;
    }
    EXPECT_EQ(zeros, 4);
    EXPECT_EQ(wilds, 4);
    EXPECT_EQ(drawFours, 4);
    EXPECT_EQ(skips, 8);
}

TEST(UnoEngine, LabelsOfEveryKind) {
    EXPECT_EQ(num(0, UnoColor::red, 7).label(), QStringLiteral("7"));
    // Red is passed for the wilds too, and act replaces it, so only the kind decides the label.
    EXPECT_EQ(act(0, UnoColor::red, UnoKind::skip).label(), QStringLiteral("⊘"));
    EXPECT_EQ(act(0, UnoColor::red, UnoKind::reverse).label(), QStringLiteral("⇄"));
    EXPECT_EQ(act(0, UnoColor::red, UnoKind::drawTwo).label(), QStringLiteral("+2"));
    EXPECT_EQ(act(0, UnoColor::red, UnoKind::wild).label(), QStringLiteral("★"));
    EXPECT_EQ(act(0, UnoColor::red, UnoKind::wildDrawFour).label(), QStringLiteral("+4"));
}

TEST(UnoEngine, MatchingByColourNumberAndKind) {
    struct Case {
        UnoCard top;
        UnoColor active;
        UnoCard card;
        bool playable;
    };
    // Each row gives the top card, the colour in force, the candidate card and whether it may be
    // played. A number card and an action card never match by number, because act stores -1.
    const Case cases[] = {
        {num(1, UnoColor::red, 5), UnoColor::red, num(2, UnoColor::red, 9), true},          // colour
        {num(1, UnoColor::red, 5), UnoColor::red, num(2, UnoColor::blue, 5), true},         // number
        {num(1, UnoColor::red, 5), UnoColor::red, num(2, UnoColor::blue, 6), false},
        {act(1, UnoColor::red, UnoKind::skip), UnoColor::red, act(2, UnoColor::green, UnoKind::skip), true},
        {act(1, UnoColor::red, UnoKind::skip), UnoColor::red, act(2, UnoColor::green, UnoKind::reverse), false},
        {act(1, UnoColor::red, UnoKind::drawTwo), UnoColor::red, act(2, UnoColor::blue, UnoKind::drawTwo), true},
        {act(1, UnoColor::red, UnoKind::skip), UnoColor::red, num(2, UnoColor::blue, 0), false},
        {num(1, UnoColor::red, 5), UnoColor::red, act(2, UnoColor::wild, UnoKind::wild), true},
        {num(1, UnoColor::red, 5), UnoColor::red, act(2, UnoColor::wild, UnoKind::wildDrawFour), true},
        // A wild top card matches by its chosen colour only.
        {act(1, UnoColor::wild, UnoKind::wild), UnoColor::green, num(2, UnoColor::green, 3), true},
        {act(1, UnoColor::wild, UnoKind::wild), UnoColor::green, num(2, UnoColor::red, 3), false},
    };
    for (const Case& c : cases) {
        // A fresh engine per case keeps a card played in one row from affecting the next.
        UnoEngine engine(1);
        // The player also holds a yellow 1, so playing the candidate never empties the hand and
        // ends the match before the check. The arguments run: player hand, computer hand, pile,
        // top card, active colour.
        engine.setPosition({c.card, num(9, UnoColor::yellow, 1)}, {num(10, UnoColor::yellow, 2)}, pileOf(10),
                           c.top, c.active);
        EXPECT_EQ(engine.canPlay(c.card), c.playable) << c.top.label().toStdString() << " " << c.card.label().toStdString();
        // playHumanCard must accept exactly the cards canPlay accepts, and must refuse the rest.
        EXPECT_EQ(engine.playHumanCard(c.card.id), c.playable);
    }
}

// Every test in the fixture replaces the seeded deal through deal(). The top card is always id 99,
// a green 9, which the blue pile cards cannot follow.
class UnoPosition : public ::testing::Test {
protected:
    // The player holds `human`, the computer `ai`; a green 9 on top.
    void deal(std::vector<UnoCard> human, std::vector<UnoCard> ai, int pile = 20) {
        engine.setPosition(std::move(human), std::move(ai), pileOf(pile), num(99, UnoColor::green, 9), UnoColor::green);
    }
    UnoEngine engine{1};
};

TEST_F(UnoPosition, SkipAndReverseGiveThePlayerAnotherMove) {
    // deal() is called again for each kind, so the second pass starts from a fresh position.
    for (const UnoKind kind : {UnoKind::skip, UnoKind::reverse}) {
        deal({act(1, UnoColor::green, kind), num(2, UnoColor::green, 4), num(3, UnoColor::red, 1)},
             {num(20, UnoColor::green, 1), num(21, UnoColor::green, 2)});
        const int before = engine.score();
        ASSERT_TRUE(engine.playHumanCard(1));
        // The computer holds two green cards it could play, so an unchanged hand shows it got no
        // turn.
        EXPECT_EQ(engine.aiHand().size(), 2u);
        EXPECT_EQ(engine.topCard().id, 1);
        // Playing the action card adds 40 to the score.
        EXPECT_EQ(engine.score(), before + 40);
        EXPECT_TRUE(engine.playHumanCard(2));  // the player again
    }
}

TEST_F(UnoPosition, DrawTwoMakesTheComputerDrawAndLoseItsTurn) {
    deal({act(1, UnoColor::green, UnoKind::drawTwo), num(2, UnoColor::red, 4)}, {num(20, UnoColor::green, 1)});
    ASSERT_TRUE(engine.playHumanCard(1));
    // One card plus the two drawn gives 3. The computer's own card stays at index 0, so drawn
    // cards go after it. Its green 1 stays unplayed because the top card is still id 1.
    EXPECT_EQ(engine.aiHand().size(), 3u);
    EXPECT_EQ(engine.aiHand()[0].id, 20);
    EXPECT_EQ(engine.topCard().id, 1);
    // The 20-card pile gave up exactly the two cards drawn.
    EXPECT_EQ(engine.drawPile().size(), 18u);
}

TEST_F(UnoPosition, WildDrawFourWaitsForTheColourAndTheComputerLosesItsTurn) {
    deal({act(1, UnoColor::wild, UnoKind::wildDrawFour), num(2, UnoColor::red, 4)}, {num(20, UnoColor::blue, 1)});
    ASSERT_TRUE(engine.playHumanCard(1));
    EXPECT_TRUE(engine.awaitingColor());
    // The four cards are drawn as soon as the card is played, before any colour is chosen: 1 + 4 =
    // 5.
    EXPECT_EQ(engine.aiHand().size(), 5u);
    // While the colour is awaited nothing else goes.
    EXPECT_FALSE(engine.canPlay(engine.humanHand()[0]));
    // The red 4 is refused while the colour is awaited, and drawHuman below leaves the hand at its
    // single card.
    EXPECT_FALSE(engine.playHumanCard(2));
    engine.drawHuman();
    EXPECT_EQ(engine.humanHand().size(), 1u);
    engine.chooseWildColor(UnoColor::wild);  // not a colour
    EXPECT_TRUE(engine.awaitingColor());
    engine.chooseWildColor(UnoColor::blue);
    EXPECT_FALSE(engine.awaitingColor());
    EXPECT_EQ(engine.activeColor(), UnoColor::blue);
    EXPECT_EQ(engine.aiHand().size(), 5u);  // the blue 1 stays: no computer turn
    EXPECT_EQ(engine.topCard().id, 1);
    // A colour chosen when none is awaited is ignored.
    engine.chooseWildColor(UnoColor::red);  // no longer awaited
    EXPECT_EQ(engine.activeColor(), UnoColor::blue);
}

TEST_F(UnoPosition, APlainWildLetsTheComputerPlayAfterTheChoice) {
    deal({act(1, UnoColor::wild, UnoKind::wild), num(2, UnoColor::red, 4)},
         {num(20, UnoColor::red, 1), num(21, UnoColor::blue, 1), num(22, UnoColor::blue, 2)});
    ASSERT_TRUE(engine.playHumanCard(1));
    // The computer waits until the colour is chosen.
    EXPECT_EQ(engine.aiHand().size(), 3u);
    engine.chooseWildColor(UnoColor::blue);
    EXPECT_EQ(engine.topCard().id, 21);  // the first blue card in hand order
    // The computer played only the blue 1, not the blue 2 after it, so a number card ends its
    // turn. The red 1 cannot follow blue.
    EXPECT_EQ(engine.aiHand().size(), 2u);
    EXPECT_EQ(engine.activeColor(), UnoColor::blue);
}

TEST_F(UnoPosition, TheComputerChainsSkipDrawTwoAndANumberInOneTurn) {
    // The player plays the green 3. The computer then plays the skip, then the draw two (giving
    // the player two cards), then the green 5. The number ends its turn, leaving the blue 7.
    deal({num(1, UnoColor::green, 3), num(2, UnoColor::red, 4)},
         {act(20, UnoColor::green, UnoKind::skip), act(21, UnoColor::green, UnoKind::drawTwo),
          num(22, UnoColor::green, 5), num(23, UnoColor::blue, 7)});
    ASSERT_TRUE(engine.playHumanCard(1));
    ASSERT_EQ(engine.aiHand().size(), 1u);
    EXPECT_EQ(engine.aiHand()[0].id, 23);
    EXPECT_EQ(engine.topCard().id, 22);
    EXPECT_EQ(engine.humanHand().size(), 3u);  // the red 4 and two drawn
}

TEST_F(UnoPosition, TheComputersWildsTakeItsBestColour) {
    // Plain wild: the colour with most cards (blue), and the turn ends.
    deal({num(1, UnoColor::green, 3), num(2, UnoColor::red, 4)},
         {act(20, UnoColor::wild, UnoKind::wild), num(21, UnoColor::red, 1), num(22, UnoColor::blue, 1),
          num(23, UnoColor::blue, 2)});
    // The wild is played first because none of the computer's coloured cards follows a green 3.
    // Blue counts 2 against red's 1.
    ASSERT_TRUE(engine.playHumanCard(1));
    EXPECT_EQ(engine.topCard().id, 20);
    EXPECT_EQ(engine.activeColor(), UnoColor::blue);
    // 4 cards less the wild leaves 3, because a plain wild ends the computer's turn.
    EXPECT_EQ(engine.aiHand().size(), 3u);
    // Wild draw four: the player draws 4, the computer plays on; equal counts
    // go to the colour seen first (yellow).
    deal({num(1, UnoColor::green, 3), num(2, UnoColor::red, 4)},
         {act(20, UnoColor::wild, UnoKind::wildDrawFour), num(21, UnoColor::yellow, 1), num(22, UnoColor::red, 1),
          num(23, UnoColor::green, 7)});
    // Yellow, red and green each count one, so the tie goes to yellow, the colour seen first.
    ASSERT_TRUE(engine.playHumanCard(1));
    // The player keeps the red 4 and draws 4, giving 5.
    EXPECT_EQ(engine.humanHand().size(), 5u);
    EXPECT_EQ(engine.topCard().id, 21);  // played after the +4 on yellow
    EXPECT_EQ(engine.activeColor(), UnoColor::yellow);
    // No coloured card left: red.
    deal({num(1, UnoColor::green, 3), num(2, UnoColor::red, 4)},
         {act(20, UnoColor::wild, UnoKind::wild), act(21, UnoColor::wild, UnoKind::wild)});
    // With only wilds in hand there is no colour to count, and red is used.
    ASSERT_TRUE(engine.playHumanCard(1));
    EXPECT_EQ(engine.activeColor(), UnoColor::red);
}

TEST_F(UnoPosition, ADrawPassesTheTurnAndTheComputerDrawsWhenStuck) {
    // The computer's blue 1 cannot follow the green 9 on top.
    deal({num(1, UnoColor::red, 3)}, {num(20, UnoColor::blue, 1)});
    engine.drawHuman();
    // The draw gives the player a card and passes the turn. The stuck computer then draws one and
    // does not play it.
    EXPECT_EQ(engine.humanHand().size(), 2u);
    EXPECT_EQ(engine.aiHand().size(), 2u);  // blue 1 cannot follow a green 9
    EXPECT_EQ(engine.topCard().id, 99);
    // A draw adds nothing to the score.
    EXPECT_EQ(engine.score(), 0);
}

TEST_F(UnoPosition, TheComputerPlaysAtMostFiveCardsATurn) {
    std::vector<UnoCard> ai;
    // Seven green skips: each one matches the green top card, and none ends the turn.
    for (int i = 0; i < 7; ++i) {
        ai.push_back(act(20 + i, UnoColor::green, UnoKind::skip));
    }
    deal({num(1, UnoColor::green, 3), num(2, UnoColor::red, 4)}, ai);
    ASSERT_TRUE(engine.playHumanCard(1));
    // Five skips are played and two stay: 7 - 5 = 2.
    EXPECT_EQ(engine.aiHand().size(), 2u);
}

TEST_F(UnoPosition, AnEmptyPileIsRefilledWithNumberCardsOfDistinctIds) {
    // The pile starts empty, so the player's draw forces a refill.
    deal({num(1, UnoColor::red, 3)}, {num(20, UnoColor::blue, 1)}, 0);
    engine.drawHuman();
    // 36 new cards; the player took one and the stuck computer another.
    ASSERT_EQ(engine.drawPile().size(), 34u);
    // The refilled cards are the 34 left in the pile plus the one each side drew, which is the
    // last card of each hand.
    std::vector<UnoCard> fresh = engine.drawPile();
    fresh.push_back(engine.humanHand().back());
    fresh.push_back(engine.aiHand().back());
    int perColour[4] = {};
    for (const UnoCard& card : fresh) {
        EXPECT_EQ(card.kind, UnoKind::number);
        EXPECT_GE(card.number, 1);
        EXPECT_LE(card.number, 9);
        EXPECT_GE(card.id, 0);
        EXPECT_LT(card.id, UnoEngine::kRefillIdRange);
        // The count is indexed by the colour's integer value, so the four real colours must map to
        // 0 to 3.
        ++perColour[static_cast<int>(card.color)];
    }
    for (const int count : perColour) {
        // 9 cards in each of 4 colours makes the 36 refilled cards, one for each number from 1 to
        // 9.
        EXPECT_EQ(count, 9);
    }
    // 34 in the pile, 2 in each hand and the top card make 39 distinct ids. Refill ids must
    // therefore differ from each other and from ids 1, 20 and 99.
    EXPECT_EQ(idsInPlay(engine).size(), 34u + 2u + 2u + 1u);
}

TEST_F(UnoPosition, ALastCardScores590AgainstFiveCards) {
    deal({num(1, UnoColor::green, 3)},
         {num(20, UnoColor::blue, 1), num(21, UnoColor::blue, 2), num(22, UnoColor::blue, 3),
          num(23, UnoColor::blue, 4), num(24, UnoColor::blue, 5)});
    // The player's only card is a green 3 on a green 9, so playing it empties the hand.
    ASSERT_TRUE(engine.playHumanCard(1));
    EXPECT_TRUE(engine.humanWon());
    EXPECT_EQ(engine.score(), 590);
    // After the end everything is refused.
    EXPECT_FALSE(engine.canPlay(num(1, UnoColor::green, 3)));
    engine.drawHuman();
    EXPECT_TRUE(engine.humanHand().empty());
}

TEST_F(UnoPosition, TheComputersLastCardWinsForIt) {
    deal({num(1, UnoColor::green, 3), num(2, UnoColor::red, 4)}, {num(20, UnoColor::green, 1)});
    // The computer follows the green 3 with its only card, the green 1, and wins.
    ASSERT_TRUE(engine.playHumanCard(1));
    EXPECT_TRUE(engine.aiWon());
    EXPECT_EQ(engine.score(), 40);
    // The red 4 is refused because the match is over, although it is still in the player's hand.
    EXPECT_FALSE(engine.playHumanCard(2));
}

TEST_F(UnoPosition, UnknownAndUnplayableCardsAreRefused) {
    deal({num(1, UnoColor::red, 3)}, {num(20, UnoColor::blue, 1)});
    // Three refusals: an id no card has, a red 3 that cannot follow a green 9, and an id held only
    // by the computer.
    EXPECT_FALSE(engine.playHumanCard(12345));
    EXPECT_FALSE(engine.playHumanCard(1));
    EXPECT_FALSE(engine.playHumanCard(20));  // the computer's card
    EXPECT_EQ(engine.humanHand().size(), 1u);
    EXPECT_EQ(engine.score(), 0);
}

TEST(UnoEngine, WholeMatchesEndAndKeepIdsDistinct) {
    // Forty seeded matches are played by a simple player that chooses green whenever a colour is
    // awaited.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        UnoEngine engine(seed);
        int actions = 0;
        // The 2000-action cap stops a match that never ends; the decided() check after the loop
        // then fails for that seed.
        while (!engine.decided() && actions++ < 2000) {
            if (engine.awaitingColor()) {
                engine.chooseWildColor(UnoColor::green);
                continue;
            }
            bool played = false;
            // The first card canPlay accepts is played.
            for (const UnoCard& card : engine.humanHand()) {
                if (engine.canPlay(card)) {
                    played = engine.playHumanCard(card.id);
                    // Breaking at once is needed: playHumanCard changes humanHand, so the range
                    // loop must not keep iterating over it.
                    break;
                }
            }
            if (!played) {
                engine.drawHuman();
            }
            const std::set<int> ids = idsInPlay(engine);
            // The set is as large as the card count plus the top card only when no id is
            // duplicated after any move.
            ASSERT_EQ(ids.size(), engine.humanHand().size() + engine.aiHand().size() + engine.drawPile().size() + 1)
                << seed;
        }
        EXPECT_TRUE(engine.decided()) << seed;
    }
}

}  // namespace
}  // namespace tolvaren
