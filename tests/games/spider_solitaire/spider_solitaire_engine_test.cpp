// The spider rules: the decks and the deal per difficulty, movable runs,
// where an automatic move sends a run, completed runs during moves and deals,
// the stock's deals and the scores.
#include "games/spider_solitaire/logic/spider_solitaire_engine.h"
#include "spider_layout_fixture.h"

#include <gtest/gtest.h>

#include <map>

namespace tolvaren {
namespace {

using testing::card;
using testing::completedSpider;
using testing::pile;
using testing::run;
using Layout = SpiderSolitaireEngine::Layout;

// Fixed seed, so every engine here deals the same cards.
constexpr std::int64_t kSeed = 20261216;

// Fills the layout out to the full deck for the difficulty, the missing cards face down at the
// bottom of the stock, and expects setLayout to accept it; expert, the four-suit deck, is the
// default.
SpiderSolitaireEngine engineWith(const Layout& layout, GameDifficulty difficulty = GameDifficulty::expert) {
    SpiderSolitaireEngine engine(difficulty, kSeed);
    EXPECT_TRUE(engine.setLayout(completedSpider(layout, difficulty)));
    return engine;
}

TEST(SpiderSolitaireEngineTest, EveryDifficultyDeals104CardsOfItsSuitsInto54AndAStockOf50) {
    // Expected count per suit: spades only on easy and normal, two suits on hard, four on expert,
    // 104 cards in every case.
    struct Case {
        GameDifficulty difficulty;
        std::map<CardSuit, int> perSuit;
    };
    for (const Case& c : {Case{GameDifficulty::easy, {{CardSuit::spades, 104}}},
                          Case{GameDifficulty::normal, {{CardSuit::spades, 104}}},
                          Case{GameDifficulty::hard, {{CardSuit::spades, 52}, {CardSuit::hearts, 52}}},
                          Case{GameDifficulty::expert,
                               {{CardSuit::spades, 26}, {CardSuit::hearts, 26}, {CardSuit::clubs, 26},
                                {CardSuit::diamonds, 26}}}}) {
        const SpiderSolitaireEngine engine(c.difficulty, kSeed);
        std::map<CardSuit, int> perSuit;
        std::map<int, int> perRank;
        for (int column = 0; column < SpiderSolitaireEngine::kColumns; ++column) {
            const auto& cards = engine.tableau()[static_cast<std::size_t>(column)];
            // Columns 0-3 get six cards and 4-9 get five, 24 + 30 = 54, leaving 50 in the stock
            // for five deals of ten.
            ASSERT_EQ(cards.size(), column < 4 ? 6u : 5u);
            for (std::size_t i = 0; i < cards.size(); ++i) {
                // Only the last card of each column lies face up.
                EXPECT_EQ(cards[i].faceUp, i + 1 == cards.size());
                ++perSuit[cards[i].suit()];
                ++perRank[cards[i].rank()];
            }
        }
        ASSERT_EQ(engine.stock().size(), 50u);
        for (const PlayingCard& s : engine.stock()) {
            EXPECT_FALSE(s.faceUp);
            ++perSuit[s.suit()];
            ++perRank[s.rank()];
        }
        EXPECT_EQ(perSuit, c.perSuit);
        // Each rank appears eight times, 104 / 13.
        for (int rank = 1; rank <= 13; ++rank) EXPECT_EQ(perRank[rank], 8);
        EXPECT_EQ(engine.dealsLeft(), 5);
        EXPECT_EQ(engine.completedRuns(), 0);
        EXPECT_EQ(engine.score(), 0);
    }
}

TEST(SpiderSolitaireEngineTest, TheSameSeedDealsTheSameLayout) {
    const SpiderSolitaireEngine a(GameDifficulty::hard, kSeed);
    const SpiderSolitaireEngine b(GameDifficulty::hard, kSeed);
    const SpiderSolitaireEngine other(GameDifficulty::hard, kSeed + 1);
    EXPECT_EQ(a.tableau(), b.tableau());
    EXPECT_EQ(a.stock(), b.stock());
    // One seed more gives a different stock.
    EXPECT_NE(a.stock(), other.stock());
}

TEST(SpiderSolitaireEngineTest, OnlyFaceUpRunsOfOneSuitDownByOneMove) {
    Layout layout;
    layout.tableau[0] = pile({"9S*", "8H", "7H", "6H"});
    layout.tableau[1] = pile({"8S", "7H", "6H"});  // suit change
    layout.tableau[2] = pile({"8C", "6C"});        // rank gap
    layout.tableau[3] = pile({"5D"});
    const SpiderSolitaireEngine engine = engineWith(layout);
    struct Case {
        int column;
        int index;
        bool movable;
    };
    // Column 0: the face-down 9S at 0 can't move, 8H-7H-6H from 1..3 can, 4 and -1 lie past the
    // ends. Column 1 moves only from the 7H below the suit change, column 2 only the 6C past the
    // gap, column 4 is empty, and -1 and 10 are not columns.
    for (const Case& c : {Case{0, 0, false}, Case{0, 1, true}, Case{0, 2, true}, Case{0, 3, true}, Case{0, 4, false},
                          Case{0, -1, false}, Case{1, 0, false}, Case{1, 1, true}, Case{2, 0, false},
                          Case{2, 1, true}, Case{3, 0, true}, Case{4, 0, false}, Case{-1, 0, false},
                          Case{10, 0, false}}) {
        EXPECT_EQ(engine.isMovableRun(c.column, c.index), c.movable) << c.column << "/" << c.index;
    }
    SpiderSolitaireEngine moving = engineWith(layout);
    // Unmovable runs and bad columns are refused and the tableau stays as it was.
    EXPECT_FALSE(moving.tryAutoMove(1, 0));
    EXPECT_FALSE(moving.tryAutoMove(0, 0));
    EXPECT_FALSE(moving.tryAutoMove(10, 0));
    EXPECT_EQ(moving.tableau(), engine.tableau());
}

TEST(SpiderSolitaireEngineTest, ARunGoesToItsSuitThenAnySuitThenAnEmptyColumn) {
    Layout layout;
    layout.tableau[0] = pile({"KH"});
    layout.tableau[1] = pile({"KS*", "QS"});
    layout.tableau[5] = pile({"KS"});
    layout.tableau[7] = pile({"5C"});
    layout.tableau[8] = pile({"5C"});
    layout.tableau[9] = pile({"2H"});
    SpiderSolitaireEngine engine = engineWith(layout);
    // The QS could go on either king; the same-suit KS in column 5 wins over the lower-numbered KH
    // in column 0, and turning up the KS beneath scores 10.
    ASSERT_TRUE(engine.tryAutoMove(1, 1));
    EXPECT_EQ(engine.tableau()[5].size(), 2u);  // the spade king before the heart king
    EXPECT_TRUE(engine.tableau()[1].back().faceUp);
    EXPECT_EQ(engine.score(), 10);

    // The turned-up king goes only to an empty column: the first one.
    ASSERT_TRUE(engine.tryAutoMove(1, 0));
    EXPECT_TRUE(engine.tableau()[1].empty());
    EXPECT_EQ(engine.tableau()[2].size(), 1u);
    // The king's move earns nothing and turns nothing up, so the score stays 10.
    EXPECT_EQ(engine.score(), 10);
}

TEST(SpiderSolitaireEngineTest, TargetPreferenceTable) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, QStringList>> columns;
        int sourceColumn;
        int expectedTarget;  // -1: refused
    };
    // Each case moves a lone QS from column 6: a same-suit king beats an other-suit king in a
    // lower column, any king beats an empty column, a JH can't take it so the first empty column
    // does, ties go to the lowest column, and with every column filled and no king the move is
    // refused.
    const std::vector<Case> cases{
        {"own suit before a lower other suit", {{0, {"KH"}}, {4, {"KS"}}, {6, {"QS"}}}, 6, 4},
        {"any suit before an empty column", {{0, {"5D"}}, {3, {"KH"}}, {6, {"QS"}}}, 6, 3},
        {"empty column when nothing else", {{0, {"5D"}}, {3, {"JH"}}, {6, {"QS"}}}, 6, 1},
        {"the lowest of several", {{2, {"KS"}}, {4, {"KS"}}, {6, {"QS"}}}, 6, 2},
        {"nothing takes it", {{0, {"5D"}}, {1, {"5D"}}, {2, {"5C"}}, {3, {"5C"}}, {4, {"5H"}}, {5, {"5H"}},
                              {6, {"QS"}}, {7, {"6D"}}, {8, {"6D"}}, {9, {"6C"}}}, 6, -1},
    };
    for (const Case& c : cases) {
        Layout layout;
        for (const auto& [column, cards] : c.columns) {
            layout.tableau[static_cast<std::size_t>(column)] = pile(cards);
        }
        SpiderSolitaireEngine engine = engineWith(layout);
        const bool moved = engine.tryAutoMove(c.sourceColumn, 0);
        EXPECT_EQ(moved, c.expectedTarget >= 0) << c.name;
        if (moved) {
            // The queen, rank 12, ends on top of the target.
            EXPECT_EQ(engine.tableau()[static_cast<std::size_t>(c.expectedTarget)].back().rank(), 12) << c.name;
            EXPECT_TRUE(engine.tableau()[static_cast<std::size_t>(c.sourceColumn)].empty()) << c.name;
        }
        // Moving a column's only card turns nothing up, so no case scores.
        EXPECT_EQ(engine.score(), 0) << c.name;
    }
}

TEST(SpiderSolitaireEngineTest, ARunCompletedByAMoveLeavesAtOnceAndTurnsUpTheCardBelowForFree) {
    Layout layout;
    // Column 2: two face-down cards under KS down to 6S; column 5 below: a face-down 3C under 5S
    // down to the ace.
    layout.tableau[2] = pile({"4D*", "9H*"});
    layout.tableau[2].insert(layout.tableau[2].end(), {PlayingCard(CardSuit::spades, 13, true)});
    const auto middle = run(CardSuit::spades, 12, 6);
    layout.tableau[2].insert(layout.tableau[2].end(), middle.begin(), middle.end());
    layout.tableau[5] = pile({"3C*"});
    const auto low = run(CardSuit::spades, 5, 1);
    layout.tableau[5].insert(layout.tableau[5].end(), low.begin(), low.end());
    SpiderSolitaireEngine engine = engineWith(layout);
    // Moving 5S..AS onto the 6S makes K..A of spades in column 2; those thirteen leave at once,
    // the face-down 9H below turns up without score, and the 3C turned up in column 5 scores 10.
    ASSERT_TRUE(engine.tryAutoMove(5, 1));
    EXPECT_EQ(engine.completedRuns(), 1);
    EXPECT_EQ(engine.score(), 10 + 200);  // the three of clubs turned up by the move, the nine of hearts for free
    // Left in column 2: the face-down 4D and the 9H, now face up.
    ASSERT_EQ(engine.tableau()[2].size(), 2u);
    EXPECT_TRUE(engine.tableau()[2].back().faceUp);
    EXPECT_FALSE(engine.tableau()[2].front().faceUp);
    EXPECT_TRUE(engine.tableau()[5].back().faceUp);
}

TEST(SpiderSolitaireEngineTest, ADealCompletesARunAndDealsEndAfterFive) {
    Layout layout;
    layout.tableau[0] = run(CardSuit::hearts, 13, 2);
    layout.tableau[0].insert(layout.tableau[0].begin(), card("7C*"));
    // On expert the thirteen named cards leave 91 for the stock.
    layout = completedSpider(layout, GameDifficulty::expert);
    // The ace of hearts on top of the stock: the deal's first card goes to column 0.
    for (std::size_t i = 0; i < layout.stock.size(); ++i) {
        if (layout.stock[i].suit() == CardSuit::hearts && layout.stock[i].rank() == 1) {
            std::swap(layout.stock[i], layout.stock.back());
            break;
        }
    }
    // Keep the stock to the fifty a game starts with: the rest lies in columns 1..9.
    while (layout.stock.size() > 50) {
        PlayingCard c = layout.stock.front();
        layout.stock.erase(layout.stock.begin());
        c.faceUp = true;
        // The 41 extra cards leave from the stock's bottom face up and go round columns 1..9,
        // picked by the remaining stock size mod 9.
        layout.tableau[1 + layout.stock.size() % 9].push_back(c);
    }
    SpiderSolitaireEngine engine(GameDifficulty::expert, kSeed);
    ASSERT_TRUE(engine.setLayout(layout));
    const std::int64_t before = engine.score();
    // The ace lands on the two and completes KH..AH, which leaves for 200, and the 7C beneath
    // turns up alone in column 0.
    ASSERT_TRUE(engine.dealRowFromStock());
    EXPECT_EQ(engine.completedRuns(), 1);
    EXPECT_EQ(engine.score(), before + 200);
    ASSERT_EQ(engine.tableau()[0].size(), 1u);
    EXPECT_TRUE(engine.tableau()[0].back().faceUp);
    // Four more deals use the remaining 40 cards.
    for (int deal = 2; deal <= 5; ++deal) {
        ASSERT_TRUE(engine.dealRowFromStock()) << deal;
        EXPECT_EQ(engine.dealsLeft(), 5 - deal);
    }
    EXPECT_TRUE(engine.stock().empty());
    const auto tableau = engine.tableau();
    // A sixth deal is refused and leaves the tableau as it was.
    EXPECT_FALSE(engine.dealRowFromStock());
    EXPECT_EQ(engine.tableau(), tableau);
}

TEST(SpiderSolitaireEngineTest, EmptyColumnsTakeADealtCardAndFewerThanTenCardsRefuseTheDeal) {
    Layout layout;
    layout.tableau[3] = pile({"KS"});
    layout = completedSpider(layout, GameDifficulty::easy);
    // Nine stock cards: put the rest face up on columns 4 and 5.
    while (layout.stock.size() > 9) {
        PlayingCard c = layout.stock.back();
        layout.stock.pop_back();
        c.faceUp = true;
        // Alternating by the remaining size, so both columns take face-up cards.
        layout.tableau[4 + layout.stock.size() % 2].push_back(c);
    }
    SpiderSolitaireEngine engine(GameDifficulty::easy, kSeed);
    ASSERT_TRUE(engine.setLayout(layout));
    // Nine cards cannot fill a row of ten, so no deals are counted and the deal is refused with
    // the stock untouched.
    EXPECT_EQ(engine.dealsLeft(), 0);
    EXPECT_FALSE(engine.dealRowFromStock());
    EXPECT_EQ(engine.stock().size(), 9u);

    SpiderSolitaireEngine fresh(GameDifficulty::easy, kSeed);
    Layout emptyColumns = fresh.layout();
    // Column 0's six cards go to the bottom of the stock face down, leaving the column empty and
    // the stock at 56.
    emptyColumns.stock.insert(emptyColumns.stock.begin(), emptyColumns.tableau[0].begin(), emptyColumns.tableau[0].end());
    for (PlayingCard& c : emptyColumns.stock) c.faceUp = false;
    emptyColumns.tableau[0].clear();
    ASSERT_TRUE(fresh.setLayout(emptyColumns));
    ASSERT_TRUE(fresh.dealRowFromStock());
    // The deal still gives the empty column one face-up card.
    EXPECT_EQ(fresh.tableau()[0].size(), 1u);
    EXPECT_TRUE(fresh.tableau()[0].back().faceUp);
}

TEST(SpiderSolitaireEngineTest, TheEighthRunWins) {
    SpiderSolitaireEngine engine(GameDifficulty::easy, kSeed);
    // Seven runs of 13 spades plus the 12 and 1 on the tableau make all 104 easy cards, so nothing
    // is left for the stock.
    ASSERT_TRUE(engine.setLayout(testing::nearlyWonSpider()));
    EXPECT_FALSE(engine.isWon());
    // The ace onto the two completes the eighth run: 8 × 200 points and an empty tableau.
    ASSERT_TRUE(engine.tryAutoMove(1, 0));
    EXPECT_TRUE(engine.isWon());
    EXPECT_EQ(engine.completedRuns(), 8);
    EXPECT_EQ(engine.score(), 8 * 200);
    for (const auto& column : engine.tableau()) EXPECT_TRUE(column.empty());
}

TEST(SpiderSolitaireEngineTest, SetLayoutRefusesCardsTheDeckDoesNotHold) {
    SpiderSolitaireEngine engine(GameDifficulty::hard, kSeed);
    const auto stock = engine.stock();
    Layout clubs;
    // Hard holds spades and hearts only, four copies of each card (8 / 2), so the club, five spade
    // kings and a face-down top card are each refused.
    clubs.tableau[0] = pile({"KC"});
    Layout tooMany;
    tooMany.tableau[0] = pile({"KS", "KS", "KS", "KS", "KS"});
    Layout faceDownTop;
    faceDownTop.tableau[0] = pile({"KS*"});
    for (const Layout& bad : {clubs, tooMany, faceDownTop}) {
        Layout full = bad;
        full.stock.clear();
        EXPECT_FALSE(engine.setLayout(full));
    }
    // A complete hard layout minus one card, 103 cards, is refused too.
    Layout short104 = completedSpider({}, GameDifficulty::hard);
    short104.stock.pop_back();
    EXPECT_FALSE(engine.setLayout(short104));
    // None of the refused layouts changed the dealt stock.
    EXPECT_EQ(engine.stock(), stock);
}

}  // namespace
}  // namespace tolvaren
