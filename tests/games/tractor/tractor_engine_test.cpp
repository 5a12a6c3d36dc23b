// Tractor: the level rank, trumps and card power, the deal and its hand
// order, following suit, the computer seats' choices, tricks and scoring.
#include "games/tractor/logic/tractor_engine.h"

#include <gtest/gtest.h>

#include <set>

namespace tolvaren {
namespace {

// Suit indexes used as DdzCard's third argument; the jokers in these tests use suit 4.
constexpr int kSpades = 0, kHearts = 1, kClubs = 2, kDiamonds = 3;

// Sums TractorEngine::cardPoints over the cards; used to count the points left among the undealt
// cards.
int points(const std::vector<DdzCard>& cards) {
    int sum = 0;
    for (const DdzCard& card : cards) {
        sum += TractorEngine::cardPoints(card);
    }
    return sum;
}

// Plays the first playable card until the deal ends.
void playOut(TractorEngine& engine) {
    // A deal is 13 tricks with one human play each, so 20 rounds is enough. The guard also stops
    // the loop if no card in the hand is playable.
    int guard = 0;
    while (!engine.gameOver() && guard++ < 20) {
        // Plays the first card canHumanPlay accepts, in hand order. playHumanCard also plays the
        // computer seats until it is the player's turn again.
        for (const DdzCard& card : engine.hand(0)) {
            if (engine.canHumanPlay(card)) {
                ASSERT_TRUE(engine.playHumanCard(card.id));
                break;
            }
        }
    }
}

TEST(TractorEngine, LevelRankWrapsEveryThirteenLevels) {
    // Level 1 gives rank 2 and the rank rises one per level to 14 at level 13, then wraps: level
    // 14 gives 2, and level 30 is 4 levels into its third cycle, giving 5.
    const std::pair<int, int> cases[] = {{1, 2}, {2, 3}, {13, 14}, {14, 2}, {30, 5}};
    for (const auto& [level, rank] : cases) {
        EXPECT_EQ(TractorEngine::levelRankFor(level), rank) << level;
        // The second constructor argument is the deal's seed.
        EXPECT_EQ(TractorEngine(level, 5).levelRank(), rank) << level;
    }
}

TEST(TractorEngine, PowerOrderWithSpadesTrumpsAndTwosLevelCards) {
    TractorEngine engine(1, 1);
    engine.setPosition(kSpades, {});
    // With spades trump and hearts led, the expected powers are: jokers 1000 and 900, the
    // trump-suit two 800, other twos 700, trump-suit cards 500 plus rank, led-suit cards 200 plus
    // rank, and other cards their bare rank. Every value of 500 or more is a trump.
    const std::pair<DdzCard, int> cases[] = {
        {DdzCard(53, 17, 4), 1000},        {DdzCard(52, 16, 4), 900},
        {DdzCard(48, 15, kSpades), 800},   {DdzCard(49, 15, kHearts), 700},
        {DdzCard(50, 15, kClubs), 700},    {DdzCard(51, 15, kDiamonds), 700},
        {DdzCard(44, 14, kSpades), 514},   {DdzCard(40, 13, kSpades), 513},
        {DdzCard(0, 3, kSpades), 503},     {DdzCard(45, 14, kHearts), 214},
        {DdzCard(46, 14, kClubs), 14},
    };
    for (const auto& [card, power] : cases) {
        // The second argument is the led suit, hearts here.
        EXPECT_EQ(engine.cardPower(card, kHearts), power) << card.rank << "/" << card.suit;
        EXPECT_EQ(engine.isTrump(card), power >= 500) << card.rank << "/" << card.suit;
        EXPECT_EQ(engine.effectiveSuit(card), power >= 500 ? TractorEngine::kTrumpSuit : card.suit);
    }
    EXPECT_EQ(engine.trumpSuitSymbol(), QStringLiteral("♠"));
}

TEST(TractorEngine, TheDealSortsTrumpsFirstAndLeavesTwoCardsOut) {
    for (const std::uint64_t seed : {1ULL, 9ULL, 77ULL}) {
        const TractorEngine engine(4, seed);
        std::set<int> ids;
        for (int seat = 0; seat < 4; ++seat) {
            const auto& hand = engine.hand(seat);
            // Four hands of 13 hold 52 cards, so with the two undealt cards all 54 ids must appear
            // exactly once.
            ASSERT_EQ(hand.size(), 13u);
            for (std::size_t i = 0; i < hand.size(); ++i) {
                ids.insert(hand[i].id);
                if (i == 0) {
                    continue;
                }
                const DdzCard& a = hand[i - 1];
                const DdzCard& b = hand[i];
                // Trumps come first in falling power, checked with led suit -1 so no card gets the
                // led-suit bonus. No side card may come before a trump, and side cards are ordered
                // by ascending suit and then by falling rank.
                if (engine.isTrump(a) && engine.isTrump(b)) {
                    EXPECT_GE(engine.cardPower(a, -1), engine.cardPower(b, -1));
                } else {
                    EXPECT_FALSE(!engine.isTrump(a) && engine.isTrump(b));
                    if (!engine.isTrump(a)) {
                        EXPECT_TRUE(a.suit < b.suit || (a.suit == b.suit && a.rank > b.rank));
                    }
                }
            }
        }
        for (const DdzCard& card : engine.undealt()) {
            ids.insert(card.id);
        }
        EXPECT_EQ(ids.size(), 54u);
        // Seat 0, the player, starts and leads the first trick.
        EXPECT_EQ(engine.current(), 0);
        EXPECT_EQ(engine.leader(), 0);
    }
}

TEST(TractorEngine, ALedLevelHeartIsATrumpToFollow) {
    TractorEngine engine(1, 1);  // twos are level cards
    // setPosition takes the trump suit and the cards of each seat, replacing the deal.
    engine.setPosition(kSpades, {std::vector<DdzCard>{DdzCard(49, 15, kHearts), DdzCard(1, 3, kClubs)},
                                 {DdzCard(5, 4, kHearts), DdzCard(4, 4, kSpades)},
                                 {DdzCard(9, 5, kHearts), DdzCard(13, 6, kHearts)},
                                 {DdzCard(17, 7, kHearts), DdzCard(21, 8, kHearts)}});
    // The led two of hearts is a level card, so the led suit is trump rather than hearts.
    ASSERT_TRUE(engine.playHumanCard(49));
    // Seat 1 had to answer with its trump (the four of spades), not its heart.
    ASSERT_EQ(engine.hand(1).size(), 1u);
    EXPECT_EQ(engine.hand(1)[0].id, 5);
    EXPECT_EQ(engine.tricksPlayed(), 1);
    EXPECT_EQ(engine.leader(), 0);  // 700 beats the 4 of spades (504) and the hearts
    // The trick's 5 points go to the player's side because seat 0 won it.
    EXPECT_EQ(engine.teamPoints(), 5);
    EXPECT_EQ(engine.score(), 30 + 50);
}

TEST(TractorEngine, EqualSideSuitLevelCardsGoToTheFirstPlayed) {
    TractorEngine engine(1, 1);
    // Seat 0's two of hearts and seat 1's two of clubs both have power 700; the tie goes to the
    // first card played, so seat 0 wins and leads again.
    engine.setPosition(kSpades, {std::vector<DdzCard>{DdzCard(49, 15, kHearts), DdzCard(1, 3, kClubs)},
                                 {DdzCard(50, 15, kClubs), DdzCard(2, 3, kDiamonds)},
                                 {DdzCard(6, 4, kClubs), DdzCard(3, 3, kHearts)},
                                 {DdzCard(34, 11, kDiamonds), DdzCard(38, 12, kDiamonds)}});
    ASSERT_TRUE(engine.playHumanCard(49));
    EXPECT_EQ(engine.hand(1)[0].id, 2);  // its only trump, the two of clubs, went
    EXPECT_EQ(engine.leader(), 0);
    EXPECT_EQ(engine.current(), 0);
}

TEST(TractorEngine, ComputersPlayStrongestWithPointsOnTheTableElseWeakest) {
    // A led king (10 points): seat 1 answers with its strongest diamond.
    TractorEngine engine(1, 1);
    engine.setPosition(kSpades, {std::vector<DdzCard>{DdzCard(43, 13, kDiamonds), DdzCard(1, 3, kClubs)},
                                 {DdzCard(7, 4, kDiamonds), DdzCard(47, 14, kDiamonds)},
                                 {DdzCard(11, 5, kDiamonds), DdzCard(15, 6, kDiamonds)},
                                 {DdzCard(19, 7, kClubs), DdzCard(23, 8, kClubs)}});
    ASSERT_TRUE(engine.playHumanCard(43));
    // Only the four (id 7) is left, so the ace of diamonds was played.
    EXPECT_EQ(engine.hand(1)[0].id, 7);
    // A led trump without points that nobody can follow: each seat sorts its
    // whole hand weakest first in place, plays the weakest and keeps that
    // order; the player's trump takes the trick.
    engine.setPosition(kSpades, {std::vector<DdzCard>{DdzCard(0, 3, kSpades), DdzCard(1, 3, kHearts)},
                                 {DdzCard(47, 14, kDiamonds), DdzCard(7, 4, kDiamonds)},
                                 {DdzCard(19, 7, kDiamonds), DdzCard(15, 6, kDiamonds)},
                                 {DdzCard(26, 9, kClubs), DdzCard(18, 7, kClubs), DdzCard(22, 8, kClubs)}});
    ASSERT_TRUE(engine.playHumanCard(0));
    EXPECT_EQ(engine.leader(), 0);
    // Seat 1 kept its ace and seat 2 its seven after each played its weakest diamond. Seat 3
    // sorted its clubs to 7, 8, 9, played the 7 and kept 22 then 26.
    EXPECT_EQ(engine.hand(1)[0].id, 47);
    EXPECT_EQ(engine.hand(2)[0].id, 19);
    ASSERT_EQ(engine.hand(3).size(), 2u);
    EXPECT_EQ(engine.hand(3)[0].id, 22);
    EXPECT_EQ(engine.hand(3)[1].id, 26);
}

TEST(TractorEngine, AFollowerWithTheLedSuitMayOnlyPlayIt) {
    TractorEngine engine(1, 1);
    // Seat 1 wins the first trick and leads a club to the player.
    engine.setPosition(kSpades, {std::vector<DdzCard>{DdzCard(1, 3, kHearts), DdzCard(2, 3, kClubs),
                                                      DdzCard(3, 3, kDiamonds)},
                                 {DdzCard(47, 14, kHearts), DdzCard(6, 4, kClubs), DdzCard(7, 4, kDiamonds)},
                                 {DdzCard(13, 6, kHearts), DdzCard(14, 6, kClubs), DdzCard(15, 6, kDiamonds)},
                                 {DdzCard(17, 7, kHearts), DdzCard(18, 7, kClubs), DdzCard(19, 7, kDiamonds)}});
    // Id 999 is not a card, and id 6 is in seat 1's hand, so both plays are refused.
    EXPECT_FALSE(engine.playHumanCard(999));  // unknown
    EXPECT_FALSE(engine.playHumanCard(6));    // not the player's card
    ASSERT_TRUE(engine.playHumanCard(1));
    ASSERT_EQ(engine.current(), 0);
    ASSERT_EQ(engine.leader(), 1);
    ASSERT_TRUE(engine.trick()[1].has_value());
    // The led card sits in seat 1's slot of trick(); its effective suit is kTrumpSuit for a trump
    // and its own suit otherwise.
    const int led = engine.effectiveSuit(*engine.trick()[1]);
    for (const DdzCard& card : engine.hand(0)) {
        // Each card in the player's hand is playable exactly when its effective suit matches the
        // led one, since the player holds a club.
        EXPECT_EQ(engine.canHumanPlay(card), engine.effectiveSuit(card) == led) << card.id;
    }
    EXPECT_FALSE(engine.playHumanCard(3));  // a diamond on a led club
}

TEST(TractorEngine, AllPointsAreWonOrLeftUndealt) {
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        // Levels (seed % 20) + 1 cover levels 1 to 20, so several level ranks and trump layouts
        // are played out.
        TractorEngine engine(static_cast<int>(seed % 20) + 1, seed);
        playOut(engine);
        ASSERT_TRUE(engine.gameOver()) << seed;
        EXPECT_EQ(engine.tricksPlayed(), 13);
        // The point cards total 100: each is won by one side or left among the two undealt cards.
        EXPECT_EQ(engine.teamPoints() + engine.opponentPoints() + points(engine.undealt()), 100) << seed;
        // A won deal scores at least the 300 bonus.
        EXPECT_GE(engine.score(), engine.teamWon() ? 300 : 0);
        // Once the deal is over, no card can be played.
        EXPECT_FALSE(engine.canHumanPlay(DdzCard(0, 3, 0)));
    }
}

TEST(TractorEngine, EqualPointsWinTheDealWithTheBonus) {
    TractorEngine engine(1, 1);
    // One diamond each with no point card among them: seat 3's seven wins the only trick, both
    // sides end with 0, and the tie counts as a win worth 300.
    engine.setPosition(kSpades, {std::vector<DdzCard>{DdzCard(3, 3, kDiamonds)},
                                 {DdzCard(7, 4, kDiamonds)},
                                 {DdzCard(15, 6, kDiamonds)},
                                 {DdzCard(19, 7, kDiamonds)}});
    ASSERT_TRUE(engine.playHumanCard(3));
    EXPECT_TRUE(engine.gameOver());
    EXPECT_EQ(engine.leader(), 3);
    EXPECT_EQ(engine.teamPoints(), 0);
    EXPECT_EQ(engine.opponentPoints(), 0);
    EXPECT_TRUE(engine.teamWon());
    EXPECT_EQ(engine.score(), 300);
}

}  // namespace
}  // namespace tolvaren
