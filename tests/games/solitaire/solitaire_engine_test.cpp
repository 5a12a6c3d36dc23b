// The Klondike rules: the deal, draws and recycling, the placement tests,
// where an automatic move sends a card or run, the scores and the win.
#include "games/solitaire/logic/solitaire_engine.h"
#include "solitaire_layout_fixture.h"

#include <gtest/gtest.h>

#include <set>

namespace tolvaren {
namespace {

using testing::card;
using testing::completed;
using testing::foundationUpTo;
using testing::pile;
using Layout = SolitaireEngine::Layout;

// Every engine in these tests deals from this one seed, so each deal repeats from run to run and
// the expected piles can be written down.
constexpr std::int64_t kSeed = 20261216;

// Passes the layout through completed(), so every card it does not place lies face down under the
// stock. A refused layout is recorded as a test failure through EXPECT rather than ASSERT, so the
// engine is still returned and the test carries on with the game it dealt.
SolitaireEngine engineWith(const Layout& layout, GameDifficulty difficulty = GameDifficulty::normal) {
    SolitaireEngine engine(difficulty, kSeed);
    EXPECT_TRUE(engine.setLayout(completed(layout)));
    return engine;
}

// Turns a pile into rank label plus suit symbol, bottom card first. Piles can then be compared in
// order and printed on failure. The face-up flag is left out, so tests check it separately.
QStringList labels(const CardPile& cards) {
    QStringList out;
    for (const PlayingCard& c : cards) {
        out << c.rankLabel() + cardSuitSymbol(c.suit());
    }
    return out;
}

// Column c must hold c + 1 cards, so 1 + 2 + … + 7 = 28 go to the tableau and 52 - 28 = 24 stay in
// the stock.
TEST(SolitaireEngineTest, DealsSevenColumnsOfOneToSevenWithOnlyTheTopUpAndTwentyFourInTheStock) {
    const SolitaireEngine engine(GameDifficulty::normal, kSeed);
    std::set<std::pair<int, int>> seen;
    for (int c = 0; c < SolitaireEngine::kColumns; ++c) {
        const CardPile& column = engine.tableau()[static_cast<std::size_t>(c)];
        ASSERT_EQ(column.size(), static_cast<std::size_t>(c + 1));
        for (std::size_t k = 0; k < column.size(); ++k) {
            // Only the last card of each column, where k + 1 equals the size, may be face up.
            EXPECT_EQ(column[k].faceUp, k + 1 == column.size()) << c << "/" << k;
            seen.insert({static_cast<int>(column[k].suit()), column[k].rank()});
        }
    }
    EXPECT_EQ(engine.stock().size(), 24u);
    for (const PlayingCard& c : engine.stock()) {
        EXPECT_FALSE(c.faceUp);
        seen.insert({static_cast<int>(c.suit()), c.rank()});
    }
    // The set drops repeats, so 52 distinct (suit, rank) pairs over 28 + 24 cards proves every
    // card was dealt exactly once.
    EXPECT_EQ(seen.size(), 52u);
    EXPECT_TRUE(engine.waste().empty());
    EXPECT_EQ(engine.score(), 0);
}

// Hard draws three cards, but that does not change the deal. The seed alone decides the shuffle.
TEST(SolitaireEngineTest, TheDealFollowsTheSeedAndTheColumnByColumnOrder) {
    // The same shuffle dealt by hand: column i takes i + 1 cards from the
    // end of the shuffled list, one column after the other.
    CardPile deck;
    for (CardSuit suit : {CardSuit::spades, CardSuit::hearts, CardSuit::clubs, CardSuit::diamonds}) {
        for (int rank = 1; rank <= 13; ++rank) deck.emplace_back(suit, rank, false);
    }
    // The engine takes a signed seed, and the same value cast to unsigned must give the same
    // shuffle as the engine's.
    SeededRandom random(static_cast<std::uint64_t>(kSeed));
    random.shuffle(deck);
    const SolitaireEngine engine(GameDifficulty::hard, kSeed);
    for (int c = 0; c < SolitaireEngine::kColumns; ++c) {
        for (int k = 0; k <= c; ++k) {
            // The card is taken from the back. So column 0 gets the last card of the shuffled
            // list, and column 1 the next two, bottom card first.
            const PlayingCard expected = deck.back();
            deck.pop_back();
            const PlayingCard& dealt = engine.tableau()[static_cast<std::size_t>(c)][static_cast<std::size_t>(k)];
            EXPECT_EQ(dealt.suit(), expected.suit());
            EXPECT_EQ(dealt.rank(), expected.rank());
        }
    }
    // After the 28 pops the deck holds the 24 undealt cards in their shuffled order, and the stock
    // must keep exactly that order.
    EXPECT_EQ(labels(engine.stock()), labels(deck));
    EXPECT_EQ(labels(SolitaireEngine(GameDifficulty::hard, kSeed).stock()), labels(engine.stock()));
    // A seed one higher must give a different stock, so the seed really drives the shuffle.
    EXPECT_NE(labels(SolitaireEngine(GameDifficulty::hard, kSeed + 1).stock()), labels(engine.stock()));
}

TEST(SolitaireEngineTest, DrawsTurnOneOrThreeCardsAndStopWhenTheStockRunsOut) {
    struct Case {
        GameDifficulty difficulty;
        std::size_t perDraw;
    };
    // Easy and normal turn one card per draw. Hard and expert turn three.
    for (const Case& c : {Case{GameDifficulty::easy, 1}, Case{GameDifficulty::normal, 1},
                          Case{GameDifficulty::hard, 3}, Case{GameDifficulty::expert, 3}}) {
        SolitaireEngine engine(c.difficulty, kSeed);
        const std::int64_t score = engine.score();
        // The stock's top is its back. The card taken from there must land at the front, the
        // bottom of the waste: 24 - 1 = 23 left for one-card draws, 24 - 3 = 21 for three.
        const PlayingCard top = engine.stock().back();
        engine.drawFromStock();
        ASSERT_EQ(engine.waste().size(), c.perDraw);
        EXPECT_EQ(engine.stock().size(), 24 - c.perDraw);
        EXPECT_EQ(engine.waste().front().rank(), top.rank());
        EXPECT_EQ(engine.waste().front().suit(), top.suit());
        for (const PlayingCard& w : engine.waste()) EXPECT_TRUE(w.faceUp);
        // Turning cards from the stock never changes the score.
        EXPECT_EQ(engine.score(), score);
    }
    // Two cards left on hard: the draw turns both, the next tap recycles.
    Layout layout;
    // With only the king placed, completed() puts the other 51 cards face down into the stock.
    layout.tableau[0] = pile({QStringLiteral("KS")});
    layout = completed(layout);
    // Move all but two stock cards to the waste, face up.
    while (layout.stock.size() > 2) {
        PlayingCard c = layout.stock.front();
        layout.stock.erase(layout.stock.begin());
        c.faceUp = true;
        layout.waste.push_back(c);
    }
    SolitaireEngine hard(GameDifficulty::hard, kSeed);
    ASSERT_TRUE(hard.setLayout(layout));
    hard.drawFromStock();
    EXPECT_TRUE(hard.stock().empty());
    EXPECT_EQ(hard.waste().size(), 51u);
    // With the stock empty, the next draw recycles all 51 waste cards back into the stock face
    // down, and nothing is turned.
    hard.drawFromStock();
    EXPECT_EQ(hard.stock().size(), 51u);
    EXPECT_TRUE(hard.waste().empty());
    for (const PlayingCard& s : hard.stock()) EXPECT_FALSE(s.faceUp);
}

// Normal turns one card at a time and expert three (24 / 3 = 8 draws). Both must rebuild the stock
// in its dealt order, so a second pass turns the same cards in the same order.
TEST(SolitaireEngineTest, RecyclingKeepsTheOrderOfThePreviousPass) {
    for (GameDifficulty difficulty : {GameDifficulty::normal, GameDifficulty::expert}) {
        SolitaireEngine engine(difficulty, kSeed);
        const QStringList stockBefore = labels(engine.stock());
        while (!engine.stock().empty()) engine.drawFromStock();
        const QStringList firstPass = labels(engine.waste());
        engine.drawFromStock();  // recycle
        EXPECT_EQ(labels(engine.stock()), stockBefore);
        while (!engine.stock().empty()) engine.drawFromStock();
        EXPECT_EQ(labels(engine.waste()), firstPass);
        // Recycling costs no points in either difficulty.
        EXPECT_EQ(engine.score(), 0);
    }
    // Both piles empty: nothing happens.
    Layout layout;
    // All four foundations run from ace to king, which places all 52 cards. So the layout is
    // passed without completed() and has an empty stock and waste.
    for (int c = 0; c < 4; ++c) {
        layout.foundations[static_cast<std::size_t>(c)] = foundationUpTo(static_cast<CardSuit>(c), 13);
    }
    SolitaireEngine engine(GameDifficulty::normal, kSeed);
    ASSERT_TRUE(engine.setLayout(layout));
    // A draw with both the stock and the waste empty must leave both empty.
    engine.drawFromStock();
    EXPECT_TRUE(engine.stock().empty());
    EXPECT_TRUE(engine.waste().empty());
}

TEST(SolitaireEngineTest, PlacementTestsFollowColourRankAndEmptyPileRules) {
    Layout layout;
    layout.tableau[0] = pile({QStringLiteral("7S")});
    layout.tableau[1] = pile({QStringLiteral("7H")});
    layout.tableau[2] = pile({QStringLiteral("8C")});
    // The 9 of diamonds is face down under the 7 of clubs, so only the top 7C decides what column
    // 3 accepts.
    layout.tableau[3] = pile({QStringLiteral("9D*"), QStringLiteral("7C")});
    // Only foundation 1 is started, with the ace and two of clubs. The others stay empty.
    layout.foundations[1] = foundationUpTo(CardSuit::clubs, 2);
    const SolitaireEngine engine = engineWith(layout);
    struct Case {
        const char* card;
        int column;
        bool accepted;
    };
    // A card must be one rank lower and of the other colour: 6H and 6D both go on the 7 of spades.
    // 6H is refused on the 7 of hearts (same colour) and on the 8 of clubs (two ranks lower).
    // Empty column 4 takes only a king. Columns -1 and 7 are out of range.
    for (const Case& c : {Case{"6H", 0, true}, Case{"6D", 0, true}, Case{"6H", 1, false}, Case{"6S", 1, true},
                          Case{"6H", 2, false}, Case{"7D", 2, true}, Case{"KH", 4, true}, Case{"QS", 4, false},
                          Case{"6H", 3, true}, Case{"6H", -1, false}, Case{"6H", 7, false}}) {
        EXPECT_EQ(engine.canMoveToTableau(card(QString::fromLatin1(c.card)), c.column), c.accepted)
            << c.card << " on column " << c.column;
    }
    struct FoundationCase {
        const char* card;
        int pile;
        bool accepted;
    };
    // An empty foundation takes any ace whatever its index, as AH on 0 and AS on 3 show, but
    // nothing else. The started clubs pile takes only 3C: not a wrong suit, a skipped rank or a
    // second ace. Indexes 4 and -1 are refused.
    for (const FoundationCase& c :
         {FoundationCase{"AH", 0, true}, FoundationCase{"AS", 3, true}, FoundationCase{"2H", 0, false},
          FoundationCase{"3C", 1, true}, FoundationCase{"3S", 1, false}, FoundationCase{"4C", 1, false},
          FoundationCase{"AD", 1, false}, FoundationCase{"AD", 4, false}, FoundationCase{"AD", -1, false}}) {
        EXPECT_EQ(engine.canMoveToFoundation(card(QString::fromLatin1(c.card)), c.pile), c.accepted)
            << c.card << " on pile " << c.pile;
    }
}

TEST(SolitaireEngineTest, TheWasteCardGoesToAFoundationBeforeAColumn) {
    Layout layout;
    // The 2 of hearts also fits on the 3 of spades in column 1, but it goes to the hearts
    // foundation, which scores 100.
    layout.waste = pile({QStringLiteral("2H")});
    layout.foundations[2] = foundationUpTo(CardSuit::hearts, 1);
    layout.tableau[1] = pile({QStringLiteral("3S")});
    SolitaireEngine engine = engineWith(layout);
    ASSERT_TRUE(engine.tryAutoMoveWaste());
    EXPECT_EQ(engine.foundations()[2].size(), 2u);
    EXPECT_EQ(engine.score(), 100);

    // The waste card fits both black threes. It goes to column 4, the lower index, and a
    // waste-to-column move scores 20 on the fresh engine.
    Layout toColumn;
    toColumn.waste = pile({QStringLiteral("2H")});
    toColumn.tableau[4] = pile({QStringLiteral("3S")});
    toColumn.tableau[6] = pile({QStringLiteral("3C")});
    engine = engineWith(toColumn);
    ASSERT_TRUE(engine.tryAutoMoveWaste());
    EXPECT_EQ(engine.tableau()[4].size(), 2u);
    EXPECT_EQ(engine.score(), 20);
    EXPECT_FALSE(engine.tryAutoMoveWaste());  // the waste is empty now
    EXPECT_EQ(engine.score(), 20);
}

TEST(SolitaireEngineTest, ALoneCardTriesTheFoundationsFirstAndARunTheLowestAcceptingColumn) {
    Layout layout;
    layout.foundations[3] = foundationUpTo(CardSuit::diamonds, 5);
    // The 6 of diamonds could also go on either black 7. As a lone card it goes to the diamonds
    // foundation for 100, and turning up the 9 of clubs adds 15.
    layout.tableau[0] = pile({QStringLiteral("9C*"), QStringLiteral("6D")});
    layout.tableau[2] = pile({QStringLiteral("7S")});
    layout.tableau[5] = pile({QStringLiteral("7C")});
    SolitaireEngine engine = engineWith(layout);
    ASSERT_TRUE(engine.tryAutoMoveTableau(0, 1));
    EXPECT_EQ(engine.foundations()[3].size(), 6u);
    EXPECT_TRUE(engine.tableau()[0].back().faceUp);
    EXPECT_EQ(engine.score(), 100 + 15);

    // A run of two never goes to a foundation, even when its first card fits there.
    Layout run;
    run.foundations[3] = foundationUpTo(CardSuit::diamonds, 5);
    run.tableau[0] = pile({QStringLiteral("6D"), QStringLiteral("5S")});
    run.tableau[3] = pile({QStringLiteral("7C")});
    run.tableau[5] = pile({QStringLiteral("7S")});
    engine = engineWith(run);
    // The run 6D–5S starts at index 0, so it goes to column 3, the lowest column with a black 7.
    // Column 0 is left empty with no face-down card to turn, so only the 25 of a run move counts.
    ASSERT_TRUE(engine.tryAutoMoveTableau(0, 0));
    EXPECT_TRUE(engine.tableau()[0].empty());
    EXPECT_EQ(engine.tableau()[3].size(), 3u);
    EXPECT_EQ(engine.tableau()[5].size(), 1u);
    EXPECT_EQ(engine.foundations()[3].size(), 5u);
    EXPECT_EQ(engine.score(), 25);
}

TEST(SolitaireEngineTest, RefusedTapsChangeNothing) {
    Layout layout;
    layout.tableau[0] = pile({QStringLiteral("9C*"), QStringLiteral("6D")});
    layout.tableau[1] = pile({QStringLiteral("QH")});
    SolitaireEngine engine = engineWith(layout);
    const QStringList before = labels(engine.tableau()[0]) + labels(engine.tableau()[1]);
    struct Tap {
        int column;
        int index;
    };
    // The taps in turn are: the face-down 9C; the 6D with no black 7, no diamonds foundation and
    // no king spot; indexes past each end of the pile; the queen of hearts with no black king out;
    // empty column 3; and columns out of range.
    for (const Tap& tap : {Tap{0, 0}, Tap{0, 1}, Tap{0, 2}, Tap{0, -1}, Tap{1, 0}, Tap{3, 0}, Tap{-1, 0}, Tap{7, 0}}) {
        EXPECT_FALSE(engine.tryAutoMoveTableau(tap.column, tap.index)) << tap.column << "/" << tap.index;
    }
    // completed() put every unplaced card in the stock, so the waste is empty and its tap is
    // refused too.
    EXPECT_FALSE(engine.tryAutoMoveWaste());
    EXPECT_EQ(labels(engine.tableau()[0]) + labels(engine.tableau()[1]), before);
    EXPECT_EQ(engine.score(), 0);
}

TEST(SolitaireEngineTest, RunMovesScoreTwentyFiveEachAndUncoveringAddsFifteen) {
    SolitaireEngine engine = engineWith({});
    Layout uncover;
    // The two face-down cards lie under the run 8D–7S. Tapping index 2 moves the whole run onto
    // the 9 of clubs and turns up only the 5 of clubs. The 4 of hearts stays face down.
    uncover.tableau[2] = pile({QStringLiteral("4H*"), QStringLiteral("5C*"), QStringLiteral("8D"), QStringLiteral("7S")});
    uncover.tableau[4] = pile({QStringLiteral("9C")});
    engine = engineWith(uncover);
    ASSERT_TRUE(engine.tryAutoMoveTableau(2, 2));
    EXPECT_EQ(engine.score(), 25 + 15);
    // The run keeps its order on the new column.
    EXPECT_EQ(labels(engine.tableau()[4]), (QStringList{"9♣", "8♦", "7♠"}));
    EXPECT_TRUE(engine.tableau()[2].back().faceUp);
    EXPECT_FALSE(engine.tableau()[2].front().faceUp);
}

TEST(SolitaireEngineTest, ARunThatCouldGoStraightBackMovesForNothing) {
    // A lone king between two empty columns goes back and forth: ten taps, no points.
    Layout kings;
    kings.tableau[0] = pile({QStringLiteral("KS")});
    SolitaireEngine engine = engineWith(kings);
    int column = 0;
    for (int tap = 0; tap < 10; ++tap) {
        ASSERT_TRUE(engine.tryAutoMoveTableau(column, 0));
        // After each tap the king sits in whichever of columns 0 and 1 holds it. It always moves
        // to the other one, the lowest empty column it does not occupy.
        column = engine.tableau()[1].empty() ? 0 : 1;
        ASSERT_EQ(engine.tableau()[static_cast<std::size_t>(column)].size(), 1u);
    }
    // Each move leaves an empty column that would take the king straight back, so ten moves score
    // nothing.
    EXPECT_EQ(engine.score(), 0);

    // A red 6 between two black 7s: each tap moves it to the other one.
    Layout sevens;
    sevens.tableau[1] = pile({QStringLiteral("7S"), QStringLiteral("6H")});
    sevens.tableau[4] = pile({QStringLiteral("7C")});
    engine = engineWith(sevens);
    // The 6 of hearts moves from the 7 of spades to the 7 of clubs and back, twice. Each move
    // leaves a face-up 7 behind that would take it back.
    for (const int from : {1, 4, 1, 4}) {
        ASSERT_TRUE(engine.tryAutoMoveTableau(from, 1));
    }
    EXPECT_EQ(labels(engine.tableau()[1]), (QStringList{"7♠", "6♥"}));
    EXPECT_EQ(engine.score(), 0);

    // A king that leaves a face-down card, or a run that empties its column
    // for good, still scores.
    Layout forward;
    forward.tableau[0] = pile({QStringLiteral("4H*"), QStringLiteral("KD")});
    forward.tableau[2] = pile({QStringLiteral("6D"), QStringLiteral("5S")});
    forward.tableau[5] = pile({QStringLiteral("7C")});
    engine = engineWith(forward);
    // The king of diamonds goes to an empty column and turns up the 4 of hearts, so it cannot go
    // straight back: 25 + 15.
    ASSERT_TRUE(engine.tryAutoMoveTableau(0, 1));
    EXPECT_EQ(engine.score(), 25 + 15);
    // The run leaves column 2 empty, and only a king can go there, so the 6 of diamonds can never
    // return: 40 + 25 = 65.
    ASSERT_TRUE(engine.tryAutoMoveTableau(2, 0));
    EXPECT_EQ(engine.score(), 25 + 15 + 25);
}

TEST(SolitaireEngineTest, TheGameIsWonExactlyWhenTheFourthKingArrives) {
    SolitaireEngine engine = engineWith(testing::nearlyWon());
    EXPECT_FALSE(engine.isWon());
    // The queen of diamonds goes from the waste onto the jack for 100, but the king is still in
    // column 3.
    ASSERT_TRUE(engine.tryAutoMoveWaste());
    EXPECT_FALSE(engine.isWon());
    // The king leaves column 3 empty with no card to turn, so only the foundation's 100 is added:
    // 200 in all.
    ASSERT_TRUE(engine.tryAutoMoveTableau(3, 0));
    EXPECT_TRUE(engine.isWon());
    EXPECT_EQ(engine.score(), 200);
}

TEST(SolitaireEngineTest, SetLayoutRefusesUnreachableLayoutsAndKeepsTheGame) {
    SolitaireEngine engine(GameDifficulty::normal, kSeed);
    const QStringList stock = labels(engine.stock());
    Layout twice;
    twice.tableau[0] = pile({QStringLiteral("KS")});
    // completed() already puts the king of spades in column 0. Adding a second one in column 1
    // makes 53 cards with a duplicate.
    twice = completed(twice);
    twice.tableau[1] = pile({QStringLiteral("KS")});
    Layout faceDownTop = completed({});
    // Moves a face-down stock card onto column 0, so a column's top card lies face down.
    faceDownTop.tableau[0].push_back(faceDownTop.stock.back());
    faceDownTop.stock.pop_back();
    Layout wrongFoundation;
    // The spades foundation starts with a 2 instead of an ace.
    wrongFoundation.foundations[0] = pile({QStringLiteral("2S")});
    wrongFoundation = completed(wrongFoundation);
    Layout missing = completed({});
    // One card is removed after completing, leaving 51.
    missing.stock.pop_back();
    for (const Layout& bad : {twice, faceDownTop, wrongFoundation, missing}) {
        EXPECT_FALSE(engine.setLayout(bad));
    }
    // Each refused layout must leave the dealt game in place, so the stock still reads as it was
    // dealt.
    EXPECT_EQ(labels(engine.stock()), stock);
}

}  // namespace
}  // namespace tolvaren
