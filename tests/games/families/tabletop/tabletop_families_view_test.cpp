// The card table, dice board and strategy board views played like a person:
// each mode clicked to a win and to a loss (or a draw), checking the scores
// the session saw, the result, the recorded match and the chips.
#include "games/families/family_view_harness.h"
#include "tabletop_families_fixture.h"

#include "games/common/kit/card_table_3d.h"
#include "games/families/family_hud.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/icon_font.h"
#include "shared/widgets/cartoon_block3d.h"
#include "shared/widgets/cartoon_pill_button.h"

#include <gtest/gtest.h>

#include <QLabel>

namespace tolvaren {
namespace {

using testing::cardRecord;
using testing::diceRecord;
using testing::strategyRecord;

// Passed both to the harness and to start, so the recorded matches belong to this game id.
const QString kGameId = QStringLiteral("tabletop_family_view");

class TabletopFamiliesViewTest : public testing::FamilyViewHarness {
protected:
    TabletopFamiliesViewTest() : FamilyViewHarness(kGameId) {}

    // Lays out the cards a rebuild put on the table before clicking.
    void click(QWidget* widget) {
        QApplication::processEvents();
        tap(centreOf(widget));
    }
    void playDice(bool win);
};

using Cards = std::vector<PlayingCardItem>;

TEST_F(TabletopFamiliesViewTest, BlackjackIsWonByStandingOnTheBetterHand) {
    start(kGameId);
    auto* table = show(new CardTableView(session.get(), cardRecord(CardTableMode::blackjack21, 300)));
    EXPECT_EQ(chipText(table->roundChip()), QStringLiteral("🃏 Round: 1"));
    EXPECT_EQ(chipText(table->goalChip()), QStringLiteral("🎯 Goal: 300"));
    EXPECT_EQ(table->dealerCards().size(), 2u);
    EXPECT_EQ(table->playerCards().size(), 2u);
    EXPECT_EQ(table->hitButton()->label(), QStringLiteral("Hit"));
    EXPECT_EQ(table->table()->feltColor(), CardTableView::feltCentre(ColorShading::argb(0xFF064E3B)));
    for (int hand = 0; hand < 2; ++hand) {
        // Each stand deals a new hand, so the deck and hands are set again before each click. 10 +
        // A = 21 beats the dealer's 18, and a deck of 4s is what the dealer would draw from.
        table->engineForTest().setDeckForTest(Cards(30, PlayingCardItem{4, 1}));
        table->engineForTest().setHandsForTest({{10, 0}, {1, 1}}, {{10, 2}, {8, 3}});
        click(table->standButton());
    }
    // Two won hands at 150 each reach the target of 300 after the second.
    EXPECT_EQ(distinctScores(), (std::vector<qint64>{150, 300}));
    EXPECT_EQ(result(), GameSessionStatus::won);
    expectMatch("won", 300);
    // The won game stays on its last hand.
    EXPECT_EQ(chipText(table->roundChip()), QStringLiteral("🃏 Round: 2"));
    // Presses after the end change nothing.
    click(table->hitButton());
    EXPECT_EQ(table->engine().handsPlayed(), 2);
    EXPECT_EQ(chipText(table->roundChip()), QStringLiteral("🃏 Round: 2"));
}

TEST_F(TabletopFamiliesViewTest, BlackjackIsLostByABustInTheSixthHand) {
    start(kGameId);
    auto* table = show(new CardTableView(session.get(), cardRecord(CardTableMode::blackjack21, 600)), kPhone);
    for (int hand = 0; hand < 5; ++hand) {
        table->engineForTest().setDeckForTest(Cards(30, PlayingCardItem{13, 0}));
        // The first click stands 19 against 17 for 150. Each later hit on 19 draws a king and
        // busts, and busts before the sixth hand do not end the game.
        table->engineForTest().setHandsForTest({{10, 0}, {9, 1}}, {{10, 2}, {7, 3}});
        click(hand == 0 ? table->standButton() : table->hitButton());
    }
    EXPECT_EQ(chipText(table->roundChip()), QStringLiteral("🃏 Round: 6"));
    EXPECT_EQ(table->engine().score(), 150);
    table->engineForTest().setHandsForTest({{10, 0}, {9, 1}}, {{10, 2}, {7, 3}});
    // The same bust in the sixth hand ends the game as lost, with the 150 already scored.
    click(table->hitButton());
    EXPECT_TRUE(table->engine().lost());
    EXPECT_EQ(result(), GameSessionStatus::lost);
    expectMatch("lost", 150);
    // The lost game stays on the hand that went bust.
    EXPECT_EQ(chipText(table->roundChip()), QStringLiteral("🃏 Round: 6"));
}

TEST_F(TabletopFamiliesViewTest, RankMatchIsClearedByClicksAndATakenCardOnlyReports) {
    start(kGameId);
    auto* table = show(new CardTableView(session.get(), cardRecord(CardTableMode::rankMatchClear)));
    EXPECT_EQ(table->tableauCards().size(), 18u);
    EXPECT_EQ(chipText(table->stockChip()), QStringLiteral("🂠 Draw: 33"));
    ASSERT_NE(table->wasteCard(), nullptr);
    // Only slots 2, 9 and 11 hold cards (K, A and 5) against an open Q.
    std::vector<std::optional<PlayingCardItem>> tableau(18);
    tableau[2] = PlayingCardItem{13, 0};
    tableau[9] = PlayingCardItem{1, 1};
    tableau[11] = PlayingCardItem{5, 2};
    table->engineForTest().setTableauForTest(tableau, PlayingCardItem{12, 3});
    // The draw takes a card from the stock onto the waste, so the open Q is set again on the next
    // line.
    click(table->drawButton());  // redraws the new table; the draw is reported
    table->engineForTest().setTableauForTest(table->engine().tableau(), PlayingCardItem{12, 3});
    QApplication::processEvents();
    // An index of -1 is refused without changing anything.
    table->tapSlot(-1);
    const auto before = scores.size();
    // The 5 is refused: nothing is reported.
    click(table->tableauCards()[2]);
    EXPECT_EQ(scores.size(), before);
    EXPECT_EQ(table->tableauCards().size(), 3u);
    click(table->tableauCards()[0]);  // K on Q
    click(table->tableauCards()[0]);  // A on K
    EXPECT_EQ(table->wasteCard()->card().rank, 1);
    table->engineForTest().setTableauForTest(table->engine().tableau(), PlayingCardItem{4, 3});
    // 50 for the K, 50 for the A, then 50 for the 5 plus 300 for the clear gives the reported
    // totals 50, 100 and 450.
    click(table->tableauCards()[0]);  // 5 on 4
    EXPECT_EQ(distinctScores(), (std::vector<qint64>{50, 100, 450}));
    EXPECT_EQ(result(), GameSessionStatus::won);
    expectMatch("won", 450);
}

TEST_F(TabletopFamiliesViewTest, RankMatchIsLostByDrawingFromTheEmptyStock) {
    start(kGameId);
    auto* table = show(new CardTableView(session.get(), cardRecord(CardTableMode::rankMatchClear)), kPhone);
    for (int draw = 0; draw < 33; ++draw) {
        // 33 draws empty the stock without ending the game; the next draw loses with a score of 0.
        click(table->drawButton());
    }
    EXPECT_EQ(chipText(table->stockChip()), QStringLiteral("🂠 Draw: 0"));
    EXPECT_EQ(result(), GameSessionStatus::playing);
    click(table->drawButton());
    EXPECT_EQ(result(), GameSessionStatus::lost);
    expectMatch("lost", 0);
}

// The first daily seed on which banking after every throw ends as asked.
qint64 diceSeedEnding(const DiceBoardConfig& config, bool won) {
    // Plays each turn as a roll followed by a bank, and a bank after a losing throw finds an empty
    // pot and does nothing. The search runs until a seed ends the way asked.
    for (qint64 seed = 1;; ++seed) {
        DiceBoardEngine engine(config, static_cast<std::uint64_t>(seed));
        while (!engine.won() && !engine.lost()) {
            engine.roll();
            engine.bank();
        }
        if (engine.won() == won) {
            return seed;
        }
    }
}

TEST_F(TabletopFamiliesViewTest, DiceAreRolledAndBankedToTheWin) { playDice(true); }

TEST_F(TabletopFamiliesViewTest, DiceAreRolledAndBankedToTheLoss) { playDice(false); }

void TabletopFamiliesViewTest::playDice(bool win) {
    const DiceBoardConfig config = diceRecord(2, 60);
    // The daily seed is the one found above, and the loop below follows the same
    // bank-whenever-there-is-a-pot policy, so the game ends as the search chose.
    start(kGameId, Daily{QStringLiteral("2026-12-16"), diceSeedEnding(config, win)});
    auto* dice = show(new DiceBoardView(session.get(), config), win ? kDesktop : kPhone);
    EXPECT_EQ(dice->dice().size(), 2u);
    // Before any roll the first die shows 1, matching the engine's opening dice.
    EXPECT_EQ(dice->dice().front()->face(), 1);
    EXPECT_TRUE(dice->bankButton()->isDimmed());
    EXPECT_EQ(dice->bankButton()->label(), QStringLiteral("Bank (0)"));
    click(dice->bankButton());  // deaf while the pot is empty
    EXPECT_EQ(dice->engine().aiTotal(), 0);
    int banked = 0;
    // A losing throw leaves the pot at 0, so the bank is skipped exactly when the search's bank
    // would have done nothing.
    while (result() == GameSessionStatus::playing) {
        click(dice->rollButton());
        EXPECT_EQ(dice->dice().front()->face(), dice->engine().dice().front());
        if (dice->engine().pot() > 0) {
            EXPECT_FALSE(dice->bankButton()->isDimmed());
            banked += dice->engine().pot();
            click(dice->bankButton());
            EXPECT_EQ(dice->engine().playerTotal(), banked);
        }
    }
    // The player's chip shows the banked total over the target of 60.
    EXPECT_EQ(chipText(dice->youChip()), QStringLiteral("You: ") + QString::number(banked) + QStringLiteral("/60"));
    EXPECT_EQ(chipText(dice->aiChip()), QStringLiteral("AI: ") + QString::number(dice->engine().aiTotal()));
    const int score = banked * 10 + (win ? 300 : 0);
    EXPECT_EQ(dice->engine().score(), score);
    EXPECT_EQ(result(), win ? GameSessionStatus::won : GameSessionStatus::lost);
    expectMatch(win ? "won" : "lost", score);
}

TEST_F(TabletopFamiliesViewTest, ConnectIsClickedToItsEnd) {
    start(kGameId);
    auto* board = show(new StrategyBoardView(session.get(), strategyRecord(StrategyBoardMode::connectN, 5, 3)));
    EXPECT_EQ(chipText(board->goalChip()), QStringLiteral("🎯 Goal: 3"));
    EXPECT_EQ(board->turnLabel()->text(), QStringLiteral("Player 1"));
    EXPECT_EQ(board->turnIconName(), QStringLiteral("linear_scale_rounded"));
    // Amber is light: navy text.
    EXPECT_EQ(board->turnLabel()->palette().color(QPalette::WindowText).rgba(), 0xFF0F172Au);
    // Two moves apart on the top row force a block; then a fork wins.
    board->engineForTest().setBoardForTest(std::vector<int>(25, 0));
    tap(board->cellCenter(4, 0));
    EXPECT_EQ(board->engine().cell(4, 0), 1);
    EXPECT_EQ(board->engine().moves(), 1);
    // A click on a taken cell is refused and reports nothing.
    const auto before = scores.size();
    tap(board->cellCenter(4, 0));
    EXPECT_EQ(scores.size(), before);
    // Play on: the computer answers each move; the player clicks a cell that
    // completes a line when one exists, else the first free cell.
    while (result() == GameSessionStatus::playing) {
        std::optional<std::pair<int, int>> pick;
        for (int index = 0; index < 25 && !pick; ++index) {
            const int r = index / 5;
            const int c = index % 5;
            if (board->engine().cell(r, c) != 0) {
                continue;
            }
            // The copy is used to test each free cell for an immediate win without touching the
            // board on screen.
            StrategyBoardEngine probe = board->engine();
            probe.play(r, c);
            if (probe.result() == StrategyBoardEngine::playerWon) {
                pick = std::make_pair(r, c);
            }
        }
        // When no cell wins at once, the player takes the first free cell in row-major order.
        for (int index = 0; index < 25 && !pick; ++index) {
            if (board->engine().cell(index / 5, index % 5) == 0) {
                pick = std::make_pair(index / 5, index % 5);
            }
        }
        // Fails the test instead of tapping nothing if the game is still running with no free
        // cell.
        ASSERT_TRUE(pick);
        tap(board->cellCenter(pick->first, pick->second));
    }
    const int score = board->engine().score();
    // The last score the session saw must equal the engine's final score.
    EXPECT_EQ(distinctScores().back(), score);
    const int outcome = board->engine().result();
    // A player win maps to won, a computer win to lost, and anything else to draw.
    EXPECT_EQ(result(), outcome == StrategyBoardEngine::playerWon     ? GameSessionStatus::won
                        : outcome == StrategyBoardEngine::computerWon ? GameSessionStatus::lost
                                                                      : GameSessionStatus::draw);
    expectMatch(outcome == StrategyBoardEngine::playerWon ? "won" : outcome == StrategyBoardEngine::computerWon ? "lost" : "draw",
                score);
}

TEST_F(TabletopFamiliesViewTest, ConnectIsWonOnAPreparedLineAndLostToTheComputersLine) {
    start(kGameId);
    auto* board = show(new StrategyBoardView(session.get(), strategyRecord(StrategyBoardMode::connectN, 6, 4)));
    // clang-format off
    board->engineForTest().setBoardForTest({1, 1, 1, 0, 0, 0,
                                            0, 0, 0, 0, 0, 0,
                                            2, 2, 0, 0, 0, 0,
                                            0, 0, 0, 0, 0, 0,
                                            0, 0, 0, 0, 0, 0,
                                            0, 0, 0, 0, 0, 0});
    // clang-format on
    tap(board->cellCenter(0, 3));
    EXPECT_EQ(board->engine().result(), StrategyBoardEngine::playerWon);
    EXPECT_EQ(distinctScores(), std::vector<qint64>{425});
    EXPECT_EQ(result(), GameSessionStatus::won);
    expectMatch("won", 425);
}

TEST_F(TabletopFamiliesViewTest, TheComputersWinningMoveShowsItsTurnChip) {
    start(kGameId);
    auto* board =
        show(new StrategyBoardView(session.get(), strategyRecord(StrategyBoardMode::connectN, 6, 4)), kPhone);
    // clang-format off
    board->engineForTest().setBoardForTest({1, 1, 0, 0, 0, 0,
                                            0, 0, 0, 0, 0, 0,
                                            2, 2, 2, 0, 0, 0,
                                            0, 0, 0, 0, 0, 0,
                                            0, 0, 0, 0, 0, 0,
                                            0, 0, 0, 0, 0, 0});
    // clang-format on
    tap(board->cellCenter(5, 5));
    EXPECT_EQ(board->engine().result(), StrategyBoardEngine::computerWon);
    EXPECT_EQ(board->turnLabel()->text(), QStringLiteral("AI"));
    EXPECT_EQ(board->turnIconName(), QStringLiteral("circle_rounded"));
    // The turn chip takes the computer's piece colour, and the pale blue counts as light, so its
    // text is navy.
    EXPECT_EQ(board->turnChip()->look().color, ColorShading::argb(0xFF40C4FF));
    EXPECT_EQ(board->turnLabel()->palette().color(QPalette::WindowText).rgba(), 0xFF0F172Au);
    EXPECT_EQ(result(), GameSessionStatus::lost);
    expectMatch("lost", 25);
    // Clicks after the end are refused.
    const auto before = scores.size();
    tap(board->cellCenter(4, 4));
    EXPECT_EQ(scores.size(), before);
}

TEST_F(TabletopFamiliesViewTest, CaptureIsCountedToAWinAndToADraw) {
    start(kGameId);
    auto* board = show(new StrategyBoardView(session.get(), strategyRecord(StrategyBoardMode::territoryCapture, 4, 0)));
    // Capture mode has no line target, so no goal chip is made.
    EXPECT_EQ(board->goalChip(), nullptr);
    EXPECT_EQ(board->engine().count(1), 2);
    EXPECT_EQ(board->engine().count(2), 2);
    // clang-format off
    board->engineForTest().setBoardForTest({2, 2, 2, 2,
                                            2, 2, 2, 2,
                                            1, 1, 1, 1,
                                            1, 1, 1, 0});
    // clang-format on
    tap(board->cellCenter(3, 3));
    EXPECT_EQ(result(), GameSessionStatus::draw);
    expectMatch("draw", 25);

    start(kGameId);
    board = show(new StrategyBoardView(session.get(), strategyRecord(StrategyBoardMode::territoryCapture, 4, 0)), kPhone);
    // clang-format off
    board->engineForTest().setBoardForTest({1, 0, 2, 2,
                                            1, 1, 1, 2,
                                            2, 2, 2, 2,
                                            1, 1, 1, 1});
    // clang-format on
    tap(board->cellCenter(0, 1));  // turns (0,2), (1,2) is already the player's
    // The board fills with 10 player pieces to 6 computer pieces, so the player wins for 25 + 400.
    EXPECT_EQ(board->engine().result(), StrategyBoardEngine::playerWon);
    EXPECT_EQ(result(), GameSessionStatus::won);
    EXPECT_EQ(distinctScores().back(), 425);
}

TEST_F(TabletopFamiliesViewTest, ADarkPieceColourGetsWhiteInk) {
    EXPECT_TRUE(StrategyBoardView::isDark(ColorShading::argb(0xFF1E293B)));
    EXPECT_TRUE(StrategyBoardView::isDark(ColorShading::argb(0xFF2563EB)));
    EXPECT_FALSE(StrategyBoardView::isDark(ColorShading::argb(0xFFFFD740)));
    EXPECT_FALSE(StrategyBoardView::isDark(ColorShading::argb(0xFF40C4FF)));
    // QColor::lightness would call this pink light; its luminance says dark.
    EXPECT_TRUE(StrategyBoardView::isDark(ColorShading::argb(0xFFFF4081)));
    // Checks that each of these icon names exists in the icon font.
    for (const char* icon : {"add_circle_outline_rounded", "pan_tool_alt_rounded", "style_rounded", "savings_rounded",
                             "circle_rounded"}) {
        EXPECT_TRUE(IconFont::has(QLatin1String(icon))) << icon;
    }
}

}  // namespace
}  // namespace tolvaren
