// The card table, dice board and strategy board rules: twenty-one hands,
// rank match takes, dice throws and banks, captures and the connect
// computer's choices, and one seed giving one game.
#include "games/families/tabletop/card_table_engine.h"
#include "games/families/tabletop/dice_board_engine.h"
#include "games/families/tabletop/strategy_board_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace tolvaren {
namespace {

using Cards = std::vector<PlayingCardItem>;

// Rank comes first and suit defaults to 0; the equality checks below compare whole cards, so the
// suit still counts when two cards share a rank.
PlayingCardItem card(int rank, int suit = 0) { return PlayingCardItem{rank, suit}; }

// Builds a card table config from the mode and target, 600 unless given; no test in this file
// reads the two colour words.
CardTableConfig tableRecord(CardTableMode mode, int target = 600) {
    return CardTableConfig{mode, target, 0xFF064E3B, 0xFF15803D};
}

// ---- card table ----------------------------------------------------------------

TEST(CardTableEngineTest, TheDeckIsSuitMajorShuffledFromTheBack) {
    // Seed 77 is used both here and for the SeededRandom below, so the engine must draw exactly
    // the same numbers for its shuffle.
    CardTableEngine engine(tableRecord(CardTableMode::rankMatchClear), 77);
    // The same shuffle done here: 18 table cards from the top, then the open card.
    Cards deck;
    // Suit-major order puts all thirteen ranks of suit 0 first, then suit 1, and so on, so the 3
    // of suit 2 sits at index 2 * 13 + 2 = 28.
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = 1; rank <= 13; ++rank) {
            deck.push_back(card(rank, suit));
        }
    }
    SeededRandom random(77);
    // A shuffle from the back: for n from 52 down to 2, slot n - 1 is swapped with the index
    // nextInt(n) returns. One extra or missing draw in the engine before or during its shuffle
    // would shift every card after it.
    for (std::size_t n = deck.size(); n >= 2; --n) {
        std::swap(deck[n - 1], deck[static_cast<std::size_t>(random.nextInt(static_cast<std::int64_t>(n)))]);
    }
    // Cards are dealt off the back, so slot 0 gets the last card of the shuffled deck and slot 17
    // the eighteenth from the end.
    for (int slot = 0; slot < 18; ++slot) {
        ASSERT_TRUE(engine.tableau()[static_cast<std::size_t>(slot)].has_value());
        EXPECT_EQ(*engine.tableau()[static_cast<std::size_t>(slot)], deck.back()) << slot;
        deck.pop_back();
    }
    // The open card is the next one off the back, which leaves 52 - 18 - 1 = 33 cards in the stock
    // in their shuffled order.
    EXPECT_EQ(*engine.wasteTop(), deck.back());
    deck.pop_back();
    EXPECT_EQ(engine.deck(), deck);
    EXPECT_EQ(engine.deck().size(), 33u);
    // An ace is labelled "A", ten is spelt out as "10", and rank 12 is "Q".
    EXPECT_EQ(card(1).rankLabel(), QStringLiteral("A"));
    EXPECT_EQ(card(10).rankLabel(), QStringLiteral("10"));
    EXPECT_EQ(card(12).rankLabel(), QStringLiteral("Q"));
}

// A table card is taken when its rank equals the open card's rank or differs from it by one. Ace
// and king also join in both directions, while 2 on a king (1 apart only through the wrap) and 5
// on 7 (2 apart) are refused.
TEST(CardTableEngineTest, RankMatchTakesNeighbouringRanksAndAceWithKing) {
    const struct {
        int table;
        int open;
        bool taken;
    } cases[] = {{12, 13, true}, {13, 12, true}, {13, 1, true}, {1, 13, true},
                 {7, 7, true},   {2, 13, false}, {5, 7, false}, {2, 1, true}};
    for (const auto& c : cases) {
        CardTableEngine engine(tableRecord(CardTableMode::rankMatchClear), 5);
        // Every other slot holds a 9, so one take never clears the table and the score stays at
        // the plain 50 for a take.
        std::vector<std::optional<PlayingCardItem>> tableau(18, card(9, 3));
        tableau[4] = card(c.table, 1);
        engine.setTableauForTest(tableau, card(c.open, 2));
        EXPECT_EQ(engine.tapTableau(4), c.taken) << c.table << " on " << c.open;
        EXPECT_EQ(engine.score(), c.taken ? 50 : 0);
        EXPECT_EQ(engine.tableau()[4].has_value(), !c.taken);
        // A take moves the table card onto the waste, so the waste shows the taken rank. A refusal
        // leaves the old open card there and the score at 0.
        EXPECT_EQ(engine.wasteTop()->rank, c.taken ? c.table : c.open);
    }
}

TEST(CardTableEngineTest, RankMatchEndsByAClearOrByAskingTheEmptyStock) {
    CardTableEngine engine(tableRecord(CardTableMode::rankMatchClear), 9);
    // Each engaged optional converts to true, so this counts the filled slots: all 18 right after
    // the deal.
    EXPECT_EQ(std::count_if(engine.tableau().begin(), engine.tableau().end(), [](const auto& c) { return c; }), 18);
    EXPECT_TRUE(engine.wasteTop().has_value());
    // Indices outside 0 to 17 are refused rather than read.
    EXPECT_FALSE(engine.tapTableau(-1));
    EXPECT_FALSE(engine.tapTableau(18));
    int draws = 0;
    // Each draw from the 33-card stock returns true. The 34th call finds the stock empty, returns
    // false and ends the game as lost.
    while (engine.drawStock()) {
        ++draws;
    }
    EXPECT_EQ(draws, 33);
    EXPECT_TRUE(engine.lost());
    EXPECT_EQ(engine.score(), 0);

    CardTableEngine clearing(tableRecord(CardTableMode::rankMatchClear), 9);
    // Only slots 3 and 17 hold cards, so two takes clear the table.
    std::vector<std::optional<PlayingCardItem>> tableau(18);
    tableau[17] = card(6);
    tableau[3] = card(5);
    clearing.setTableauForTest(tableau, card(5, 1));
    // A 5 on the open 5 is taken. The waste then shows that 5, which is one below the 6 in slot
    // 17.
    EXPECT_TRUE(clearing.tapTableau(3));
    EXPECT_FALSE(clearing.won());
    EXPECT_TRUE(clearing.tapTableau(17));
    EXPECT_TRUE(clearing.won());
    // Two takes at 50 each plus a 300 bonus for clearing the table.
    EXPECT_EQ(clearing.score(), 50 + 50 + 300);
    // Once the game is won, a draw is refused and does not turn the result into a loss.
    EXPECT_FALSE(clearing.drawStock());
    EXPECT_FALSE(clearing.lost());
    // The twenty-one moves do nothing here.
    clearing.hit();
    EXPECT_TRUE(clearing.playerHand().empty());
}

// Each ace counts 11 unless that would push the total past 21, and then it counts 1; face cards
// count 10. A, A gives 11 + 1 = 12. K, Q, A gives 10 + 10 + 1 = 21. K, Q, 2 is 22, a bust with no
// ace to soften it. An empty hand totals 0.
TEST(CardTableEngineTest, HandTotalsCountAcesSoftThenHard) {
    EXPECT_EQ(CardTableEngine::handTotal({}), 0);
    EXPECT_EQ(CardTableEngine::handTotal({card(1), card(1)}), 12);
    EXPECT_EQ(CardTableEngine::handTotal({card(1), card(1), card(9)}), 21);
    EXPECT_EQ(CardTableEngine::handTotal({card(1), card(6)}), 17);
    EXPECT_EQ(CardTableEngine::handTotal({card(13), card(12), card(1)}), 21);
    EXPECT_EQ(CardTableEngine::handTotal({card(13), card(12), card(2)}), 22);
}

// Dealing two cards to each side leaves 52 - 4 = 48 in the deck. The rank match tableau stays
// empty and the stock cannot be drawn in this mode.
TEST(CardTableEngineTest, AFreshHandDealsTwoAndTwoOpenCards) {
    CardTableEngine engine(tableRecord(CardTableMode::blackjack21), 3);
    EXPECT_EQ(engine.playerHand().size(), 2u);
    EXPECT_EQ(engine.dealerHand().size(), 2u);
    EXPECT_EQ(engine.deck().size(), 48u);
    EXPECT_TRUE(engine.tableau().empty());
    EXPECT_FALSE(engine.drawStock());
}

// Each case settles one hand with stand. A win, including a tie, adds 150, and a loss adds
// nothing.
TEST(CardTableEngineTest, StandsSettleHandsForThePlayerOnTiesAndDealerBusts) {
    const struct {
        const char* name;
        Cards player;
        Cards dealer;
        Cards deckTop;  // drawn last-first by the dealer
        int score;
        std::size_t dealerCards;
    } cases[] = {
        {"the dealer stands on a soft 17", {card(10), card(9)}, {card(1), card(6)}, {card(5)}, 150, 2},
        {"a tie wins the hand", {card(10), card(7)}, {card(13), card(7)}, {card(5)}, 150, 2},
        {"the dealer draws below 17 and busts", {card(2), card(3)}, {card(10), card(6)}, {card(13)}, 150, 3},
        {"a higher dealer total wins", {card(10), card(6)}, {card(10), card(8)}, {card(5)}, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CardTableEngine engine(tableRecord(CardTableMode::blackjack21), 11);
        // Twenty filler cards sit under deckTop, and the deck is drawn from the back, so the
        // deckTop cards come out first.
        Cards deck(20, card(4, 3));
        deck.insert(deck.end(), c.deckTop.begin(), c.deckTop.end());
        engine.setDeckForTest(deck);
        engine.setHandsForTest(c.player, c.dealer);
        // The dealer's last hand is read before the next deal replaces it.
        const std::size_t before = engine.deck().size();
        engine.stand();
        // In the soft 17 case the dealer's A + 6 = 17 stands against the player's 19. In the bust
        // case the dealer's 16 draws a king and reaches 26.
        EXPECT_EQ(engine.score(), c.score);
        EXPECT_EQ(engine.handsPlayed(), 1);
        // Cards used are the dealer's draws plus four for the next deal. In the bust case the
        // dealer draws 1 card and the deal takes 4, so 5 leave the deck. Where the dealer stands,
        // only the 4 for the deal leave.
        EXPECT_EQ(before - engine.deck().size(), c.dealerCards - 2 + 4);
        EXPECT_EQ(engine.playerHand().size(), 2u);
    }
}

// setProgressForTest sets the score and the number of hands already played, so (450, 5) makes the
// next settled hand the sixth.
TEST(CardTableEngineTest, TheSixthAndSeventhHandsDecideTheGame) {
    // A bust in the 6th hand loses.
    CardTableEngine bust(tableRecord(CardTableMode::blackjack21, 600), 1);
    bust.setProgressForTest(450, 5);
    // A deck of kings makes any hit on 19 bust: 19 + 10 = 29.
    bust.setDeckForTest(Cards(20, card(13)));
    bust.setHandsForTest({card(10), card(9)}, {card(10), card(8)});
    bust.hit();
    EXPECT_TRUE(bust.lost());
    EXPECT_EQ(bust.handsPlayed(), 6);
    // A lost stand in the 6th hand deals the 7th.
    CardTableEngine stand(tableRecord(CardTableMode::blackjack21, 600), 1);
    stand.setProgressForTest(450, 5);
    stand.setDeckForTest(Cards(20, card(13)));
    stand.setHandsForTest({card(10), card(6)}, {card(10), card(8)});
    stand.stand();
    EXPECT_FALSE(stand.lost());
    EXPECT_EQ(stand.handsPlayed(), 6);
    EXPECT_EQ(stand.playerHand().size(), 2u);
    // A won 7th hand short of the target loses; one reaching it wins.
    stand.setHandsForTest({card(10), card(10)}, {card(10), card(8)});
    stand.stand();
    EXPECT_EQ(stand.score(), 600);
    EXPECT_TRUE(stand.won());
    // After the win a hit is ignored, and the count stays at seven hands.
    stand.hit();
    EXPECT_EQ(stand.handsPlayed(), 7);
    // The target here is 900. Winning the seventh hand gives only 600, so the game ends as lost
    // even though that hand was won.
    CardTableEngine seventh(tableRecord(CardTableMode::blackjack21, 900), 1);
    seventh.setProgressForTest(450, 6);
    seventh.setDeckForTest(Cards(20, card(13)));
    seventh.setHandsForTest({card(10), card(10)}, {card(10), card(8)});
    seventh.stand();
    EXPECT_EQ(seventh.score(), 600);
    EXPECT_TRUE(seventh.lost());
    // A bust in the 5th hand deals the next.
    CardTableEngine early(tableRecord(CardTableMode::blackjack21, 600), 1);
    // Starting at four hands played, a bust settles the fifth hand, and the game carries on with a
    // new deal.
    early.setProgressForTest(0, 4);
    early.setDeckForTest(Cards(20, card(13)));
    early.setHandsForTest({card(10), card(9)}, {card(10), card(8)});
    early.hit();
    EXPECT_FALSE(early.lost());
    EXPECT_EQ(early.handsPlayed(), 5);
}

TEST(CardTableEngineTest, TheDeckIsRebuiltAtADealOnlyBelowTenCards) {
    // Rebuilding only below ten cards, as the test name puts it: 12 cards are kept, while 8 are
    // replaced by a fresh deck before dealing.
    CardTableEngine engine(tableRecord(CardTableMode::blackjack21), 21);
    engine.setDeckForTest(Cards(12, card(2)));
    // The dealer's 17 stands, so the dealer draws nothing and only the four dealt cards come off
    // the 12 twos.
    engine.setHandsForTest({card(10), card(10)}, {card(10), card(7)});
    engine.stand();  // 12 cards left: the deal takes 4 of them
    EXPECT_EQ(engine.deck().size(), 8u);
    EXPECT_EQ(engine.playerHand(), (Cards{card(2), card(2)}));
    engine.setHandsForTest({card(10), card(10)}, {card(10), card(7)});
    engine.stand();  // 8 left: a fresh deck
    // With 8 left the deck is rebuilt to 52 before the deal takes 4, giving 48.
    EXPECT_EQ(engine.deck().size(), 48u);
    // An empty deck mid-hand is replaced.
    engine.setDeckForTest({});
    engine.setHandsForTest({card(2), card(2)}, {card(10), card(7)});
    // A hit on an empty deck rebuilds it to 52 and then draws one card, so the hand has 3 cards
    // and the deck has 51.
    engine.hit();
    EXPECT_EQ(engine.playerHand().size(), 3u);
    EXPECT_EQ(engine.deck().size(), 51u);
}

// ---- dice board ----------------------------------------------------------------

TEST(DiceBoardEngineTest, ThrowsAddTheirSumAndBonusOrLoseThePot) {
    // Worked values: {4, 4} adds 18, its sum of 8 plus 10. {5, 5, 5} adds 40, its sum of 15 plus
    // 25. {3, 3, 3, 3, 2} adds 39, its sum of 14 plus 25. {6, 6, 2} adds only its sum, 14. Only
    // {1, 1} and {1, 1, 1} lose the pot; a single 1 and {1, 1, 2} keep it.
    const struct {
        std::vector<int> faces;
        bool loses;
        int adds;
    } cases[] = {{{1, 1}, true, 0},        {{4, 4}, false, 18},       {{6, 6, 2}, false, 14},
                 {{5, 5, 5}, false, 40},   {{1, 1, 1}, true, 0},      {{3, 3, 3, 3, 2}, false, 39},
                 {{1}, false, 1},          {{1, 1, 2}, false, 4},     {{2, 5}, false, 7},
                 {{6, 6, 6, 6}, false, 49}};
    for (const auto& c : cases) {
        bool loses = false;
        // throwValue returns the amount to add and reports a losing throw through its bool
        // reference. PrintToString names the faces in any failure.
        EXPECT_EQ(DiceBoardEngine::throwValue(c.faces, loses), c.adds) << ::testing::PrintToString(c.faces);
        EXPECT_EQ(loses, c.loses) << ::testing::PrintToString(c.faces);
    }
}

TEST(DiceBoardEngineTest, RollsAndBanksFollowTheTurnRules) {
    // The config holds two dice and a target of 100, followed by a colour and two strings.
    DiceBoardConfig config{2, 100, 0xFFEC4899, "savings_rounded", "Roll Pig"};
    DiceBoardEngine engine(config, 4);
    // Before the first roll both dice show 1.
    EXPECT_EQ(engine.dice(), (std::vector<int>{1, 1}));
    // A bank with an empty pot does nothing, and the computer takes no turn.
    engine.bank();  // nothing to bank
    EXPECT_EQ(engine.aiTotal(), 0);
    // The cap of 400 rolls keeps a game that never ends from hanging the test.
    for (int i = 0; i < 400 && !engine.won() && !engine.lost(); ++i) {
        const int potBefore = engine.pot();
        const int aiBefore = engine.aiTotal();
        engine.roll();
        bool loses = false;
        const int adds = DiceBoardEngine::throwValue(engine.dice(), loses);
        // A losing throw empties the pot and passes play to the computer, and the test expects the
        // computer's total to have grown by the time roll returns.
        if (loses) {
            EXPECT_EQ(engine.pot(), 0);
            EXPECT_GT(engine.aiTotal(), aiBefore);
        } else {
            EXPECT_EQ(engine.pot(), potBefore + adds);
            EXPECT_EQ(engine.aiTotal(), aiBefore);
        }
        // The player banks once the pot reaches 20, and each bank moves the whole pot into the
        // player's total.
        if (engine.pot() >= 20) {
            const int total = engine.playerTotal() + engine.pot();
            engine.bank();
            EXPECT_EQ(engine.pot(), 0);
            EXPECT_EQ(engine.playerTotal(), total);
            // The score is the banked total times ten, plus 300 on a win. For example, a total of
            // 104 that wins scores 1340.
            EXPECT_EQ(engine.score(), total * 10 + (engine.won() ? 300 : 0));
            const int aiAfterBank = engine.aiTotal();
            engine.bank();  // a second bank does nothing
            EXPECT_EQ(engine.aiTotal(), aiAfterBank);
        }
    }
    EXPECT_TRUE(engine.won() || engine.lost());
    // Once the game is over, a roll is ignored and the roll count does not change.
    const int rolls = engine.rolls();
    engine.roll();
    EXPECT_EQ(engine.rolls(), rolls);
}

// Finds a seed whose first throw keeps the pot, and what that throw and the
// computer's next throw give.
struct Opening {
    // The first seed, counting from 1, that fits the search.
    std::uint64_t seed;
    // The pot left by that seed's first throw.
    int pot;
    // The computer's total right after the player banks that pot.
    int aiThrow;
};

// Tries seeds 1, 2, 3 and so on, and returns only when a seed fits. The first throw must keep a
// pot, and banking it must not win. When potBelowComputer is set, the computer's turn must also
// end above that pot.
Opening openingFor(const DiceBoardConfig& config, bool potBelowComputer = false) {
    for (std::uint64_t seed = 1;; ++seed) {
        DiceBoardEngine probe(config, seed);
        probe.roll();
        if (probe.pot() > 0) {
            const int pot = probe.pot();
            probe.bank();
            if (!probe.won() && (!potBelowComputer || pot < probe.aiTotal())) {
                return {seed, pot, probe.aiTotal()};
            }
        }
    }
}

TEST(DiceBoardEngineTest, BankingExactlyToTheTargetWinsBeforeTheComputerThrows) {
    DiceBoardConfig probeConfig{3, 1000, 0xFFEF4444, "looks_5_rounded", "Roll"};
    const Opening opening = openingFor(probeConfig);
    DiceBoardConfig config = probeConfig;
    // The target becomes exactly the first pot. The same seed is reused on the expectation that
    // changing the target does not change the throws.
    config.targetPoints = opening.pot;
    DiceBoardEngine engine(config, opening.seed);
    engine.roll();
    engine.bank();
    EXPECT_TRUE(engine.won());
    EXPECT_EQ(engine.score(), opening.pot * 10 + 300);
    // The bank reaches the target, so the game ends before the computer throws and its total stays
    // 0.
    EXPECT_EQ(engine.aiTotal(), 0);
}

TEST(DiceBoardEngineTest, TheComputerWinsOnReachingTheTargetExactly) {
    DiceBoardConfig probeConfig{2, 1000, 0xFFEF4444, "casino_rounded", "Roll"};
    // The seed is one where the computer's answering turn scores more than the player's opening
    // pot.
    const Opening opening = openingFor(probeConfig, true);
    DiceBoardConfig config = probeConfig;
    // With the target set to the computer's turn total, the player's smaller bank cannot win, but
    // the computer lands on the target exactly.
    config.targetPoints = opening.aiThrow;
    DiceBoardEngine engine(config, opening.seed);
    engine.roll();
    engine.bank();
    EXPECT_EQ(engine.aiTotal(), config.targetPoints);
    EXPECT_TRUE(engine.lost());
    // A loss scores only the banked pot times ten, with no 300 bonus.
    EXPECT_EQ(engine.score(), opening.pot * 10);
}

TEST(DiceBoardEngineTest, OneDieNeverLosesThePot) {
    // With one die no throw loses the pot, so the pot is simply the running sum of the faces. The
    // target of 100000 is never reached in 60 rolls, and since the player never banks, the
    // computer never throws.
    DiceBoardEngine engine(DiceBoardConfig{1, 100000, 0xFF10B981, "stairs_rounded", "Roll"}, 8);
    int expected = 0;
    for (int i = 0; i < 60; ++i) {
        engine.roll();
        expected += engine.dice().front();
        EXPECT_EQ(engine.pot(), expected);
    }
    EXPECT_EQ(engine.aiTotal(), 0);
}

// ---- strategy board ------------------------------------------------------------

StrategyBoardConfig boardRecord(StrategyBoardMode mode, int size, int target) {
    StrategyBoardConfig config;
    config.mode = mode;
    config.size = size;
    config.connectTarget = target;
    // Only the second player's colour depends on the mode; the other colours keep their defaults.
    config.p2Color = mode == StrategyBoardMode::connectN ? 0xFF40C4FF : 0xFFFF4081;
    return config;
}

TEST(StrategyBoardEngineTest, CaptureStartsInTheCornersAndFlipsOneRing) {
    // Each side starts on two opposite corners: the player on (0,0) and (4,4), the computer on
    // (0,4) and (4,0).
    StrategyBoardEngine engine(boardRecord(StrategyBoardMode::territoryCapture, 5, 0), 1);
    EXPECT_EQ(engine.cell(0, 0), 1);
    EXPECT_EQ(engine.cell(4, 4), 1);
    EXPECT_EQ(engine.cell(0, 4), 2);
    EXPECT_EQ(engine.cell(4, 0), 2);
    EXPECT_EQ(engine.count(1), 2);
    EXPECT_EQ(engine.count(2), 2);
    // Three computer pieces around (1, 1), one more beyond them; the
    // player's flips alone (no computer answer).
    // clang-format off
    const std::vector<int> position{1, 2, 0, 0, 2,
                                    2, 0, 2, 2, 0,
                                    0, 0, 0, 0, 0,
                                    0, 0, 0, 0, 0,
                                    2, 0, 0, 0, 1};
    // clang-format on
    StrategyBoardEngine alone(boardRecord(StrategyBoardMode::territoryCapture, 5, 0), 1, false);
    alone.setBoardForTest(position);
    // The piece on (1,1) turns only the computer pieces among its eight neighbours: (0,1), (1,0)
    // and (1,2). The player then has 2 corners, the new piece and 3 turned pieces, which is 6.
    ASSERT_TRUE(alone.play(1, 1));
    EXPECT_EQ(alone.cell(0, 1), 1);
    EXPECT_EQ(alone.cell(1, 0), 1);
    EXPECT_EQ(alone.cell(1, 2), 1);
    EXPECT_EQ(alone.cell(1, 3), 2);  // not a chain
    EXPECT_EQ(alone.count(1), 6);
    // Against the computer it answers on the empty cell next to most player
    // pieces: (0, 2) touches (0,1), (1,1), (1,2), the first cell touching three.
    engine.setBoardForTest(position);
    ASSERT_TRUE(engine.play(1, 1));
    // Each accepted player move scores 25. The computer's answer adds nothing to the score.
    EXPECT_EQ(engine.score(), 25);
    EXPECT_EQ(engine.moves(), 1);
    EXPECT_EQ(engine.lastAiMove(), std::make_pair(0, 2));
    // The computer's piece on (0,2) turns back the player pieces around it. (1,0) and (0,0) are
    // not next to (0,2), so they stay the player's.
    EXPECT_EQ(engine.cell(0, 1), 2);
    EXPECT_EQ(engine.cell(1, 1), 2);
    EXPECT_EQ(engine.cell(1, 2), 2);
    EXPECT_EQ(engine.cell(1, 0), 1);
    EXPECT_EQ(engine.cell(0, 0), 1);
    EXPECT_EQ(engine.currentPlayer(), 1);
    // An occupied cell and a row outside the board are both refused, and the move count stays at
    // 1.
    EXPECT_FALSE(engine.play(0, 0));
    EXPECT_FALSE(engine.play(5, 0));
    EXPECT_EQ(engine.moves(), 1);
}

TEST(StrategyBoardEngineTest, TheCaptureComputerTakesTheFirstCellWhenNoPlayerPieceIsNear) {
    StrategyBoardEngine engine(boardRecord(StrategyBoardMode::territoryCapture, 5, 0), 1);
    // clang-format off
    engine.setBoardForTest({0, 0, 0, 0, 2,
                            0, 0, 0, 0, 0,
                            0, 0, 0, 0, 0,
                            0, 0, 0, 0, 0,
                            2, 0, 0, 0, 0});
    // clang-format on
    ASSERT_TRUE(engine.play(4, 4));
    // Of (3,3), (3,4) and (4,3), each touching the player's one piece, the computer's choice is
    // the first in row-major order.
    EXPECT_EQ(engine.lastAiMove(), std::make_pair(3, 3));
    StrategyBoardEngine far(boardRecord(StrategyBoardMode::territoryCapture, 5, 0), 1);
    far.setBoardForTest(std::vector<int>(25, 0));
    ASSERT_TRUE(far.play(2, 2));
    // On an otherwise empty board, (1,1) is the first cell in row-major order next to (2,2).
    EXPECT_EQ(far.lastAiMove(), std::make_pair(1, 1));
}

TEST(StrategyBoardEngineTest, AFullCaptureBoardIsCounted) {
    const struct {
        // Row-major: cells 0 to 2 are row 0, cells 3 to 5 are row 1, and cells 6 to 8 are row 2.
        std::vector<int> cells;  // 3 × 3 with the last cell empty
        int result;
        int score;
    } cases[] = {
        {{1, 1, 1, 1, 2, 2, 2, 2, 0}, StrategyBoardEngine::playerWon, 425},
        {{2, 2, 2, 2, 2, 2, 2, 2, 0}, StrategyBoardEngine::computerWon, 25},
    };
    for (const auto& c : cases) {
        StrategyBoardEngine engine(boardRecord(StrategyBoardMode::territoryCapture, 3, 0), 1);
        engine.setBoardForTest(c.cells);
        // The move fills the board, so the game is counted at once with no computer answer. In the
        // first case, (2,2) turns (1,1), (1,2) and (2,1), leaving 8 player pieces to 1: that is 25
        // + 400 = 425. In the second case the player ends 4 to 5 behind and scores just 25.
        ASSERT_TRUE(engine.play(2, 2));
        EXPECT_EQ(engine.result(), c.result);
        EXPECT_EQ(engine.score(), c.score);
    }
    // 4 × 4: equal counts after the player's last move are a draw.
    StrategyBoardEngine even(boardRecord(StrategyBoardMode::territoryCapture, 4, 0), 1);
    // clang-format off
    even.setBoardForTest({2, 2, 2, 2,
                          2, 2, 2, 2,
                          1, 1, 1, 1,
                          1, 1, 1, 0});
    // clang-format on
    ASSERT_TRUE(even.play(3, 3));
    EXPECT_EQ(even.result(), StrategyBoardEngine::draw);
    EXPECT_EQ(even.score(), 25);
}

TEST(StrategyBoardEngineTest, TheConnectComputerWinsBeforeItBlocks) {
    StrategyBoardEngine engine(boardRecord(StrategyBoardMode::connectN, 6, 4), 1);
    // clang-format off
    engine.setBoardForTest({1, 1, 1, 0, 0, 0,
                            0, 0, 0, 0, 0, 0,
                            0, 0, 0, 0, 0, 0,
                            0, 0, 0, 0, 0, 0,
                            0, 0, 0, 0, 0, 0,
                            2, 2, 2, 0, 0, 0});
    // clang-format on
    ASSERT_TRUE(engine.play(2, 5));
    EXPECT_EQ(engine.lastAiMove(), std::make_pair(5, 3));
    EXPECT_EQ(engine.result(), StrategyBoardEngine::computerWon);
    // After the computer's winning move the turn stays with the computer, and any later play is
    // refused.
    EXPECT_EQ(engine.currentPlayer(), 2);
    EXPECT_EQ(engine.score(), 25);
    EXPECT_FALSE(engine.play(3, 3));
}

TEST(StrategyBoardEngineTest, TheConnectComputerBlocksALineOfThree) {
    StrategyBoardEngine block(boardRecord(StrategyBoardMode::connectN, 6, 4), 1);
    // clang-format off
    block.setBoardForTest({0, 0, 0, 0, 0, 0,
                           0, 0, 0, 0, 0, 0,
                           0, 0, 0, 0, 0, 1,
                           0, 0, 0, 0, 0, 1,
                           0, 2, 0, 0, 0, 0,
                           0, 0, 2, 0, 0, 0});
    // clang-format on
    ASSERT_TRUE(block.play(4, 5));
    // (1, 5) is the first cell in row-major order that completes the player's four.
    EXPECT_EQ(block.lastAiMove(), std::make_pair(1, 5));
    EXPECT_EQ(block.cell(1, 5), 2);
    EXPECT_EQ(block.result(), StrategyBoardEngine::running);
    EXPECT_EQ(block.currentPlayer(), 1);
    // (5,5) completes (2,5) through (5,5). That is two moves at 25 each plus the 400 win bonus.
    ASSERT_TRUE(block.play(5, 5));
    EXPECT_EQ(block.result(), StrategyBoardEngine::playerWon);
    EXPECT_EQ(block.score(), 25 * 2 + 400);
}

TEST(StrategyBoardEngineTest, AMoveThatFillsTheBoardWithALineWinsAndOneWithoutDraws) {
    StrategyBoardEngine engine(boardRecord(StrategyBoardMode::connectN, 3, 3), 1);
    engine.setBoardForTest({1, 2, 2, 2, 1, 1, 1, 2, 0});
    // (0,0), (1,1) and (2,2) form a line on the move that fills the board, so the line wins over a
    // draw.
    ASSERT_TRUE(engine.play(2, 2));
    EXPECT_EQ(engine.result(), StrategyBoardEngine::playerWon);
    EXPECT_EQ(engine.score(), 425);

    StrategyBoardEngine none(boardRecord(StrategyBoardMode::connectN, 3, 3), 1);
    none.setBoardForTest({1, 2, 1, 1, 2, 2, 2, 1, 0});
    // A 1 on (2,2) completes no row, column or diagonal, so the full board is a draw scoring 25.
    ASSERT_TRUE(none.play(2, 2));
    EXPECT_EQ(none.result(), StrategyBoardEngine::draw);
    EXPECT_EQ(none.score(), 25);
    // A target above the size: play the board full, a draw at 25 a move.
    StrategyBoardEngine wide(boardRecord(StrategyBoardMode::connectN, 3, 4), 2);
    int moves = 0;
    for (int index = 0; index < 9 && wide.result() == StrategyBoardEngine::running; ++index) {
        // play returns false on cells the computer has already taken, so only accepted moves are
        // counted.
        moves += wide.play(index / 3, index % 3) ? 1 : 0;
    }
    EXPECT_EQ(wide.result(), StrategyBoardEngine::draw);
    EXPECT_EQ(wide.score(), 25 * moves);
    EXPECT_EQ(wide.count(1) + wide.count(2), 9);
}

TEST(StrategyBoardEngineTest, TheFallbackMoveStaysNearTheMiddle) {
    // Across seeds 1 to 20 the computer's first answer must be one of the three cells nearest the
    // middle; which of them it picks may vary with the seed.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        StrategyBoardEngine engine(boardRecord(StrategyBoardMode::connectN, 7, 5), seed);
        ASSERT_TRUE(engine.play(0, 0));
        const auto [row, col] = *engine.lastAiMove();
        // Sorted by distance to (3, 3), row-major among equals: (3,3), (2,3), (3,2).
        const std::set<std::pair<int, int>> nearest{{3, 3}, {2, 3}, {3, 2}};
        EXPECT_TRUE(nearest.count({row, col}) == 1) << row << "," << col;
    }
}

// ---- one seed, one game --------------------------------------------------------

TEST(TabletopEnginesTest, TheSameSeedGivesTheSameGame) {
    // Both engines get seed 99, and each stand settles a hand and deals the next, so the hands and
    // decks must match after every step.
    CardTableEngine a(tableRecord(CardTableMode::blackjack21), 99);
    CardTableEngine b(tableRecord(CardTableMode::blackjack21), 99);
    for (int i = 0; i < 6; ++i) {
        a.stand();
        b.stand();
        EXPECT_EQ(a.playerHand(), b.playerHand());
        EXPECT_EQ(a.deck(), b.deck());
    }
    EXPECT_EQ(a.score(), b.score());
    a.reset();
    CardTableEngine fresh(tableRecord(CardTableMode::blackjack21), 99);
    EXPECT_NE(a.deck(), fresh.deck());  // a restart deals on from the generator

    DiceBoardConfig dice{4, 130, 0xFFF59E0B, "casino_rounded", "Roll Farkle"};
    DiceBoardEngine c(dice, 5);
    DiceBoardEngine d(dice, 5);
    for (int i = 0; i < 30; ++i) {
        // Every third step banks instead of rolling, so the computer's turns are compared as well
        // as the throws.
        if (i % 3 == 2) {
            c.bank();
            d.bank();
        } else {
            c.roll();
            d.roll();
        }
        EXPECT_EQ(c.dice(), d.dice());
        EXPECT_EQ(c.aiTotal(), d.aiTotal());
    }

    StrategyBoardEngine e(boardRecord(StrategyBoardMode::connectN, 8, 6), 12);
    StrategyBoardEngine f(boardRecord(StrategyBoardMode::connectN, 8, 6), 12);
    // The loop stops once e's result is no longer 0, and it checks that both engines accept the
    // same cells and answer with the same move.
    for (int index = 0; index < 64 && e.result() == 0; ++index) {
        EXPECT_EQ(e.play(index / 8, index % 8), f.play(index / 8, index % 8));
        EXPECT_EQ(e.lastAiMove(), f.lastAiMove());
    }
    EXPECT_EQ(e.result(), f.result());
}

}  // namespace
}  // namespace tolvaren
