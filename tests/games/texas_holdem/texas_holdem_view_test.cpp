// The hold'em view in a session: the first deal on the table, the streets
// and the showdown shown, a whole match played with the buttons to its
// recorded result, the restart rule, the level's target and Chinese names.
#include "games/common/game_view_harness.h"
#include "games/common/kit/poker_card_row.h"
#include "games/texas_holdem/texas_holdem_module.h"
#include "games/texas_holdem/ui/texas_holdem_icon.h"
#include "games/texas_holdem/ui/texas_holdem_view.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/bidi_text.h"
#include "shared/widgets/cartoon_pill_button.h"
#include "support/visual_order.h"

#include <gtest/gtest.h>

#include <QLabel>

namespace tolvaren {
namespace {

class TexasHoldemViewTest : public testing::GameViewHarness {
protected:
    // Starts the session for the game id. A level other than 1 is set on the session before the
    // view is built, and the harness's scores are cleared after that. The view is shown at the
    // given size and returned by reference.
    TexasHoldemView& openGame(QSize size = kDesktop, int level = 1) {
        start(QStringLiteral("texas_holdem_offline"));
        if (level != 1) {
            session->setLevel(level);
            scores.clear();
        }
        return *show(new TexasHoldemView(session.get(), nullptr, &ticker), size);
    }
    // Asserting visibility first makes a press on a hidden button fail. The tap lands at the
    // button's centre in view coordinates, and two frames let the view update.
    void pressButton(CartoonPillButton* button) {
        ASSERT_TRUE(button->isVisible());
        tap(button->mapTo(view(), QRectF(button->rect()).center()));
        frames(2);
    }
    // Counts the places holding a card; an empty place stands for a face-down card.
    static int faceUp(const PokerCardRow* row) {
        int n = 0;
        for (const auto& place : row->places()) {
            n += place ? 1 : 0;
        }
        return n;
    }
};

// A fresh match shows both stacks at 950 after the blinds, with the player's against the 1400
// target. Only the player's two cards are face up, and the five board places are empty.
TEST_F(TexasHoldemViewTest, ANewMatchShowsTheBlindsAndHiddenComputerCards) {
    TexasHoldemView& game = openGame();
    const AppLocalizations& texts = currentTexts();
    EXPECT_EQ(game.aiBadge()->text(), texts.hudAi() + QStringLiteral(": 950"));
    EXPECT_EQ(game.potBadge()->text(), QStringLiteral("🏆 ") + texts.hudPot() + QStringLiteral(": 100"));
    EXPECT_EQ(game.chipsBadge()->text(), texts.hudChips() + QStringLiteral(": 950/1400"));
    EXPECT_EQ(game.aiLabel()->text(), QStringLiteral("🤖 ") + texts.hudAi());
    EXPECT_EQ(game.playerLabel()->text(), texts.hudYou());
    EXPECT_EQ(game.aiCards()->places().size(), 2u);
    EXPECT_EQ(faceUp(game.aiCards()), 0);
    EXPECT_EQ(game.boardCards()->places().size(), 5u);
    EXPECT_EQ(faceUp(game.boardCards()), 0);
    EXPECT_EQ(faceUp(game.playerCards()), 2);
    EXPECT_TRUE(game.foldButton()->isVisible());
    EXPECT_TRUE(game.checkButton()->isVisible());
    EXPECT_TRUE(game.raiseButton()->isVisible());
    EXPECT_FALSE(game.nextButton()->isVisible());
    // The amount is wrapped as a left-to-right unit so it keeps its reading order inside the
    // translated label.
    EXPECT_EQ(game.raiseButton()->label(),
              texts.hudRaise() + QStringLiteral(" ") + BidiText::leftToRightUnit(QStringLiteral("+50")));
    EXPECT_EQ(session->score(), 0);  // until the first button
}

// The raise reads "+50" on screen after the word in a right-to-left
// language too, not "50+".
TEST_F(TexasHoldemViewTest, TheRaiseReadsPlusFiftyInRightToLeftLanguages) {
    for (const char* language : {"he", "ar"}) {
        SCOPED_TRACE(language);
        useLanguage(QString::fromLatin1(language));
        TexasHoldemView& game = openGame();
        CartoonPillButton* raise = game.raiseButton();
        ASSERT_EQ(raise->layoutDirection(), Qt::RightToLeft);
        // visualOrder gives the label as drawn in a right-to-left layout, so the check covers what
        // is seen on screen, not the stored string.
        const QString shown = testing::visualOrder(raise->label(), raise->font(), Qt::RightToLeft);
        EXPECT_TRUE(shown.contains(QStringLiteral("+50"))) << shown.toStdString();
        EXPECT_FALSE(shown.contains(QStringLiteral("50+"))) << shown.toStdString();
    }
}

TEST_F(TexasHoldemViewTest, ChecksRevealTheStreetsThenTheShowdownNamesBothHands) {
    TexasHoldemView& game = openGame();
    // The first button moves the session score from 0 to the player's 950.
    pressButton(game.checkButton());
    EXPECT_EQ(faceUp(game.boardCards()), 3);
    EXPECT_EQ(session->score(), 950);
    pressButton(game.checkButton());
    EXPECT_EQ(faceUp(game.boardCards()), 4);
    pressButton(game.checkButton());
    EXPECT_EQ(faceUp(game.boardCards()), 5);
    // The computer's cards stay hidden through the river and turn up only at the showdown. There
    // each label gains " · " and the English name of its hand category.
    EXPECT_EQ(faceUp(game.aiCards()), 0);
    pressButton(game.checkButton());
    ASSERT_EQ(game.engine().street(), HoldemStreet::showdown);
    EXPECT_TRUE(game.aiRevealed());
    EXPECT_EQ(faceUp(game.aiCards()), 2);
    EXPECT_EQ(game.aiLabel()->text(), currentTexts().hudAi() + QStringLiteral(" · ") +
                                          PokerHandScore::englishName(game.engine().aiScore()->category()));
    EXPECT_EQ(game.playerLabel()->text(), currentTexts().hudYou() + QStringLiteral(" · ") +
                                              PokerHandScore::englishName(game.engine().playerScore()->category()));
    EXPECT_EQ(session->score(), game.engine().playerChips());
    // At the showdown the betting buttons give way to the next button, which deals a new hand with
    // the computer's cards hidden again.
    EXPECT_FALSE(game.checkButton()->isVisible());
    pressButton(game.nextButton());
    EXPECT_EQ(game.engine().street(), HoldemStreet::preFlop);
    EXPECT_EQ(faceUp(game.aiCards()), 0);
    EXPECT_EQ(faceUp(game.boardCards()), 0);
    EXPECT_TRUE(game.checkButton()->isVisible());
}

TEST_F(TexasHoldemViewTest, AFoldKeepsTheComputerCardsHidden) {
    TexasHoldemView& game = openGame();
    pressButton(game.foldButton());
    EXPECT_EQ(game.engine().street(), HoldemStreet::showdown);
    // A fold reaches the showdown without revealing the computer's cards, so its label keeps the
    // robot prefix.
    EXPECT_FALSE(game.aiRevealed());
    EXPECT_EQ(faceUp(game.aiCards()), 0);
    EXPECT_EQ(game.aiLabel()->text(), QStringLiteral("🤖 ") + currentTexts().hudAi());
    EXPECT_EQ(session->score(), 950);
    EXPECT_TRUE(game.nextButton()->isVisible());
}

TEST_F(TexasHoldemViewTest, AMatchPlayedWithCheckRaiseAndNextEndsInItsRecordedResult) {
    TexasHoldemView& game = openGame();
    int presses = 0;
    // The 3000-press cap keeps the loop finite; the assertion after it still requires the match to
    // end.
    while (result() == GameSessionStatus::playing && presses < 3000) {
        if (game.nextButton()->isVisible()) {
            pressButton(game.nextButton());
        } else {
            // Raise on the flop and the river, check elsewhere.
            const HoldemStreet street = game.engine().street();
            pressButton(street == HoldemStreet::flop || street == HoldemStreet::river ? game.raiseButton()
                                                                                       : game.checkButton());
        }
        ++presses;
        // After every press the session score follows the player's chips, and the 2000 chips stay
        // in play.
        ASSERT_EQ(session->score(), game.engine().playerChips());
        ASSERT_EQ(game.engine().playerChips() + game.engine().aiChips() + game.engine().pot(), 2000);
    }
    ASSERT_NE(result(), GameSessionStatus::playing);
    const bool won = game.engine().won();
    EXPECT_EQ(result(), won ? GameSessionStatus::won : GameSessionStatus::lost);
    if (won) {
        EXPECT_TRUE(game.engine().playerChips() >= 1400 || game.engine().aiChips() == 0);
    } else {
        EXPECT_EQ(game.engine().playerChips(), 0);
    }
    // The decided match shows the three buttons, which change nothing.
    EXPECT_TRUE(game.checkButton()->isVisible());
    const int chips = game.engine().playerChips();
    pressButton(game.checkButton());
    pressButton(game.raiseButton());
    pressButton(game.foldButton());
    EXPECT_EQ(game.engine().playerChips(), chips);
    // waitUntil polls until exactly one match row exists for the game id. Its result and score
    // must agree with the engine.
    ASSERT_TRUE(testing::waitUntil([&] { return matches("texas_holdem_offline").size() == 1; }));
    const auto row = matches("texas_holdem_offline")[0];
    EXPECT_EQ(row.result, won ? "won" : "lost");
    EXPECT_EQ(row.score, chips);
}

TEST_F(TexasHoldemViewTest, ARestartWithAScoreOfZeroResetsTheMatchInPlace) {
    TexasHoldemView& game = openGame();
    pressButton(game.raiseButton());
    pressButton(game.foldButton());
    EXPECT_EQ(game.engine().playerChips(), 900);
    // restart followed by processEvents resets the same view's engine to the opening 950 / 950 /
    // 100 and the badge to 950/1400.
    session->restart();
    QApplication::processEvents();
    EXPECT_EQ(game.engine().playerChips(), 950);
    EXPECT_EQ(game.engine().aiChips(), 950);
    EXPECT_EQ(game.engine().pot(), 100);
    EXPECT_EQ(game.engine().street(), HoldemStreet::preFlop);
    EXPECT_EQ(game.chipsBadge()->text(), currentTexts().hudChips() + QStringLiteral(": 950/1400"));
}

TEST_F(TexasHoldemViewTest, TheTargetFollowsTheLevel) {
    TexasHoldemView& game = openGame(kDesktop, 5);
    // Level 5 sets a target of 1800, shown after the player's chips.
    EXPECT_EQ(game.engine().targetChips(), 1800);
    EXPECT_EQ(game.chipsBadge()->text(), currentTexts().hudChips() + QStringLiteral(": 950/1800"));
}

TEST_F(TexasHoldemViewTest, ChineseHandNames) {
    useChinese();
    TexasHoldemView& game = openGame();
    // Four checks reach the showdown, where the player's label uses the Chinese hand name.
    for (int i = 0; i < 4; ++i) {
        pressButton(game.checkButton());
    }
    ASSERT_TRUE(game.engine().playerScore());
    EXPECT_EQ(game.playerLabel()->text(), currentTexts().hudYou() + QStringLiteral(" · ") +
                                              PokerHandScore::chineseName(game.engine().playerScore()->category()));
}

TEST_F(TexasHoldemViewTest, TheModuleBuildsTheViewAndItsIcon) {
    TexasHoldemModule module;
    const GameMetadata& meta = module.metadata();
    EXPECT_EQ(meta.id, QStringLiteral("texas_holdem_offline"));
    EXPECT_EQ(meta.category, GameCategory::card);
    EXPECT_TRUE(meta.dailyEligible);
    EXPECT_FALSE(meta.resumable);
    EXPECT_TRUE(meta.isFeatured);
    // The module declares three rule keys. open builds a TexasHoldemView, and buildIcon makes a 44
    // by 44 widget owned here by the unique_ptr.
    EXPECT_EQ(module.ruleKeys().size(), 3);
    QWidget* built = open(module);
    EXPECT_NE(qobject_cast<TexasHoldemView*>(built), nullptr);
    std::unique_ptr<QWidget> icon(module.buildIcon(44, nullptr));
    EXPECT_EQ(icon->size(), QSize(44, 44));
}

}  // namespace
}  // namespace tolvaren
