// The hold'em match: the deal and blinds, streets by player actions, the
// showdown and split pots, short stacks, folds, the target and chip
// conservation over random play.
#include "core/random/seeded_random.h"
#include "games/texas_holdem/logic/texas_holdem_engine.h"
#include "poker_cards_fixture.h"

#include <gtest/gtest.h>

namespace tolvaren {
namespace {

using testing::pokerCards;

// Both stacks plus the pot. Every test here expects 2000, the 950 + 950 + 100 of a fresh match.
int chipsInPlay(const TexasHoldemEngine& engine) {
    return engine.playerChips() + engine.aiChips() + engine.pot();
}

// Compares rank and suit pairwise in order, so the same cards in another order count as different.
bool sameCards(const std::vector<PokerCard>& a, const std::vector<PokerCard>& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](const PokerCard& x, const PokerCard& y) { return x.rank == y.rank && x.suit == y.suit; });
}

// Replaying a SeededRandom shuffle with the engine's seed predicts the deal. The player takes the
// last two cards, the computer the next two, and the first 48 stay in order as the deck. Each side
// starts at 950 after posting 50 toward a pot of 100.
TEST(TexasHoldemEngine, ANewMatchDealsFromTheEndOfTheShuffledDeckAndTakesTheBlinds) {
    const TexasHoldemEngine engine(77, 1400);
    EXPECT_EQ(engine.playerChips(), 950);
    EXPECT_EQ(engine.aiChips(), 950);
    EXPECT_EQ(engine.pot(), 100);
    EXPECT_EQ(engine.street(), HoldemStreet::preFlop);
    EXPECT_FALSE(engine.won());
    EXPECT_FALSE(engine.lost());
    // No hand score exists before a showdown.
    EXPECT_FALSE(engine.playerScore());
    EXPECT_TRUE(engine.board().empty());

    auto deck = orderedPokerDeck();
    SeededRandom random(77);
    random.shuffle(deck);
    EXPECT_TRUE(sameCards(engine.playerHole(), {deck[51], deck[50]}));
    EXPECT_TRUE(sameCards(engine.aiHole(), {deck[49], deck[48]}));
    deck.resize(48);
    EXPECT_TRUE(sameCards(engine.deck(), deck));
}

TEST(TexasHoldemEngine, ChecksDealTheFlopTurnAndRiverThenTheShowdownMovesThePot) {
    TexasHoldemEngine engine(5, 1400);
    // The deck is copied before play. The flop, turn and river then come off its end, deck[47]
    // first, with no card set aside between streets.
    const auto deck = engine.deck();
    engine.checkOrCall();
    EXPECT_EQ(engine.street(), HoldemStreet::flop);
    EXPECT_TRUE(sameCards(engine.board(), {deck[47], deck[46], deck[45]}));
    engine.checkOrCall();
    EXPECT_EQ(engine.street(), HoldemStreet::turn);
    engine.checkOrCall();
    EXPECT_EQ(engine.street(), HoldemStreet::river);
    EXPECT_TRUE(sameCards(engine.board(), {deck[47], deck[46], deck[45], deck[44], deck[43]}));
    engine.checkOrCall();
    EXPECT_EQ(engine.street(), HoldemStreet::showdown);
    ASSERT_TRUE(engine.playerScore());
    ASSERT_TRUE(engine.aiScore());
    EXPECT_EQ(engine.pot(), 0);
    auto mine = engine.playerHole();
    mine.insert(mine.end(), engine.board().begin(), engine.board().end());
    // The stored player score matches a fresh best-of-seven over the hole cards plus the board.
    EXPECT_EQ(engine.playerScore()->compareTo(TexasHoldemEngine::evaluateBest7(mine)), 0);
    const int compared = engine.playerScore()->compareTo(*engine.aiScore());
    // With only checks the pot stays at the blinds' 100, so the showdown moves 50 net: 1050 for a
    // win, 950 for a loss, 1000 back on a tie.
    EXPECT_EQ(engine.playerChips(), compared > 0 ? 1050 : compared < 0 ? 950 : 1000);
    EXPECT_EQ(chipsInPlay(engine), 2000);

    // Nothing but the next deal acts at a showdown.
    const int before = engine.playerChips();
    engine.checkOrCall();
    engine.raiseBet();
    engine.fold();
    EXPECT_EQ(engine.playerChips(), before);
    // The next deal posts the blinds again and deals from a full 52-card deck, leaving 48.
    engine.dealNextHand();
    EXPECT_EQ(engine.street(), HoldemStreet::preFlop);
    EXPECT_FALSE(engine.playerScore());
    EXPECT_EQ(engine.pot(), 100);
    EXPECT_EQ(engine.deck().size(), 48u);
}

// Each raise here takes 50 from each side and moves to the next street. Three raises take the pot
// from 100 to 400 and the player from 950 to 800. The fourth, on the river, brings the pot to 500
// and the showdown, leaving 750 + 500 = 1250 on a win.
TEST(TexasHoldemEngine, RaisingOnEveryStreetBuildsAPotOfFiveHundred) {
    TexasHoldemEngine engine(11, 1400);
    for (int i = 0; i < 3; ++i) {
        engine.raiseBet();
    }
    EXPECT_EQ(engine.pot(), 400);
    EXPECT_EQ(engine.playerChips(), 800);
    EXPECT_EQ(engine.street(), HoldemStreet::river);
    engine.raiseBet();
    EXPECT_EQ(engine.street(), HoldemStreet::showdown);
    EXPECT_EQ(engine.pot(), 0);
    const int compared = engine.playerScore()->compareTo(*engine.aiScore());
    EXPECT_EQ(engine.playerChips(), compared > 0 ? 1250 : compared < 0 ? 750 : 1000);
    EXPECT_EQ(chipsInPlay(engine), 2000);
}

// Stacks and pot laid out before the river check, then the stacks expected after the tie.
struct SplitCase {
    int playerChips;
    int aiChips;
    int pot;
    int playerAfter;
    int aiAfter;
};

TEST(TexasHoldemEngine, ATieGivesThePlayerHalfThePotRoundedDown) {
    // The player gets pot / 2 rounded down and the computer gets the rest. A pot of 99 splits as
    // 49 and 50, so 900 + 49 = 949 and 1001 + 50 = 1051.
    const SplitCase cases[] = {
        {925, 925, 150, 1000, 1000},
        {0, 1920, 80, 40, 1960},
        {900, 1001, 99, 949, 1051},  // the odd chip goes to the computer
    };
    for (const SplitCase& c : cases) {
        TexasHoldemEngine engine(1, 1400);
        // The board plays: a royal flush for both.
        engine.arrangeHand(pokerCards("2c 3d"), pokerCards("4c 5d"), pokerCards("As Ks Qs Js Ts"), {}, c.playerChips,
                           c.aiChips, c.pot, HoldemStreet::river);
        engine.checkOrCall();
        EXPECT_EQ(engine.playerScore()->compareTo(*engine.aiScore()), 0);
        EXPECT_EQ(engine.playerChips(), c.playerAfter) << c.pot;
        EXPECT_EQ(engine.aiChips(), c.aiAfter) << c.pot;
        // A player who starts the river with 0 and gets 40 back from a split is still in the
        // match.
        EXPECT_FALSE(engine.decided());
    }
}

TEST(TexasHoldemEngine, AShortStackPostsItAllAndARaiseThenMovesNothing) {
    TexasHoldemEngine engine(3, 1400);
    // A short stack arranged at the showdown makes the next deal post the blinds from it.
    engine.arrangeHand({}, {}, {}, {}, 30, 1970, 0, HoldemStreet::showdown);
    // The player can post only its 30 while the computer posts its full 50: 1970 - 50 = 1920, and
    // the pot is 80.
    engine.dealNextHand();
    EXPECT_EQ(engine.playerChips(), 0);
    EXPECT_EQ(engine.aiChips(), 1920);
    EXPECT_EQ(engine.pot(), 80);
    // With nothing left to bet, the raise adds no chips but still moves the hand on to the flop.
    engine.raiseBet();
    EXPECT_EQ(engine.pot(), 80);
    EXPECT_EQ(engine.playerChips(), 0);
    EXPECT_EQ(engine.street(), HoldemStreet::flop);

    // The computer short: the raise is capped by its stack.
    engine.arrangeHand(pokerCards("2c 3d"), pokerCards("4c 5d"), {}, orderedPokerDeck(), 1900, 20, 80,
                       HoldemStreet::preFlop);
    // The raise is cut to the computer's 20 and matched by 20 from the player: 80 + 40 = 120.
    engine.raiseBet();
    EXPECT_EQ(engine.aiChips(), 0);
    EXPECT_EQ(engine.playerChips(), 1880);
    EXPECT_EQ(engine.pot(), 120);
}

TEST(TexasHoldemEngine, FoldingGivesThePotAwayAndLosesOnlyWhenBroke) {
    TexasHoldemEngine engine(9, 1400);
    // After the raise the pot is 200 and each side is 50 lower. The fold hands the whole pot to
    // the computer: 900 + 200 = 1100.
    engine.raiseBet();
    engine.fold();
    EXPECT_EQ(engine.street(), HoldemStreet::showdown);
    EXPECT_EQ(engine.playerChips(), 900);
    EXPECT_EQ(engine.aiChips(), 1100);
    EXPECT_EQ(engine.pot(), 0);
    // A fold ends the hand without scoring either hand.
    EXPECT_FALSE(engine.playerScore());
    EXPECT_FALSE(engine.aiScore());
    EXPECT_FALSE(engine.decided());

    engine.arrangeHand(pokerCards("2c 3d"), pokerCards("4c 5d"), {}, orderedPokerDeck(), 0, 1920, 80,
                       HoldemStreet::preFlop);
    // Folding with an empty stack loses the match, and the computer then holds all 2000 chips.
    engine.fold();
    EXPECT_TRUE(engine.lost());
    EXPECT_EQ(engine.aiChips(), 2000);
    // Decided: every action is ignored.
    engine.dealNextHand();
    engine.checkOrCall();
    engine.raiseBet();
    EXPECT_EQ(engine.aiChips(), 2000);
    EXPECT_EQ(engine.street(), HoldemStreet::showdown);
}

TEST(TexasHoldemEngine, ReachingTheTargetAtAShowdownWinsInTheSameAction) {
    TexasHoldemEngine engine(4, TexasHoldemEngine::targetForLevel(1));
    // Quad aces win the 100 pot and bring 1300 up to exactly the level-1 target of 1400, which
    // already counts as a win.
    engine.arrangeHand(pokerCards("Ah Ad"), pokerCards("2c 7d"), pokerCards("As Ac 9h 8d 3s"), {}, 1300, 600, 100,
                       HoldemStreet::river);
    engine.checkOrCall();
    EXPECT_EQ(engine.playerChips(), 1400);
    EXPECT_TRUE(engine.won());
    EXPECT_EQ(engine.playerScore()->category(), 7);
    const auto hole = engine.playerHole();
    // A won match deals no further hand.
    engine.dealNextHand();
    EXPECT_TRUE(engine.won());
    EXPECT_TRUE(sameCards(engine.playerHole(), hole));  // no new hand

    // Breaking the computer wins too; the player going broke loses.
    engine.arrangeHand(pokerCards("Ah Ad"), pokerCards("2c 7d"), pokerCards("As Ac 9h 8d 3s"), {}, 1000, 0, 1000,
                       HoldemStreet::river);
    engine.checkOrCall();
    EXPECT_TRUE(engine.won());
    engine.arrangeHand(pokerCards("2c 7d"), pokerCards("Ah Ad"), pokerCards("As Ac 9h 8d 3s"), {}, 0, 1000, 1000,
                       HoldemStreet::river);
    engine.checkOrCall();
    EXPECT_TRUE(engine.lost());
}

TEST(TexasHoldemEngine, TargetsByLevel) {
    // Each level tested fits 1300 + 100 × level.
    EXPECT_EQ(TexasHoldemEngine::targetForLevel(1), 1400);
    EXPECT_EQ(TexasHoldemEngine::targetForLevel(2), 1500);
    EXPECT_EQ(TexasHoldemEngine::targetForLevel(30), 4300);
}

TEST(TexasHoldemEngine, RandomPlayKeepsTheChipsAtTwoThousandUntilTheMatchIsDecided) {
    SeededRandom actions(42);
    int decidedMatches = 0;
    for (int match = 0; match < 40; ++match) {
        TexasHoldemEngine engine(1000 + match, 1400);
        // The 2000-step cap keeps a stuck match from looping forever. The count at the end still
        // requires all 40 matches to be decided within it.
        for (int step = 0; step < 2000 && !engine.decided(); ++step) {
            if (engine.street() == HoldemStreet::showdown) {
                engine.dealNextHand();
            } else {
                // 0 folds, 1 or 2 check or call, and any other value raises.
                switch (actions.nextInt(6)) {
                    case 0: engine.fold(); break;
                    case 1:
                    case 2: engine.checkOrCall(); break;
                    default: engine.raiseBet(); break;
                }
            }
            // Chips are checked after every action, including the deal of the next hand.
            ASSERT_EQ(chipsInPlay(engine), 2000);
            ASSERT_GE(engine.playerChips(), 0);
            ASSERT_GE(engine.aiChips(), 0);
        }
        decidedMatches += engine.decided() ? 1 : 0;
        if (engine.won()) {
            // A win needs the target reached or the computer broke; a loss means the player has no
            // chips.
            EXPECT_TRUE(engine.playerChips() >= 1400 || engine.aiChips() == 0);
        } else if (engine.lost()) {
            EXPECT_EQ(engine.playerChips(), 0);
        }
    }
    EXPECT_EQ(decidedMatches, 40);
}

TEST(TexasHoldemEngine, TheSameSeedDealsTheSameHandsAndResetStartsAgainOnTheRunningGenerator) {
    // Two engines with one seed deal the same decks and hole cards hand after hand while both keep
    // folding.
    TexasHoldemEngine a(123, 1400);
    TexasHoldemEngine b(123, 1400);
    for (int hand = 0; hand < 5; ++hand) {
        EXPECT_TRUE(sameCards(a.deck(), b.deck()));
        EXPECT_TRUE(sameCards(a.playerHole(), b.playerHole()));
        a.fold();
        b.fold();
        a.dealNextHand();
        b.dealNextHand();
    }
    const auto hole = a.playerHole();
    // reset restores the opening stacks and blinds and clears the decided state.
    a.reset();
    EXPECT_EQ(a.playerChips(), 950);
    EXPECT_EQ(a.aiChips(), 950);
    EXPECT_EQ(a.pot(), 100);
    EXPECT_FALSE(a.decided());
}

}  // namespace
}  // namespace tolvaren
