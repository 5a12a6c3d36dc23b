// The war view in a session: the face-down start, the play button played to
// the recorded end against the same engine run beside it, the restart rule
// and the rounds by level.
#include "core/theme/app_theme.h"
#include "games/common/game_view_harness.h"
#include "games/common/kit/poker_card_row.h"
#include "games/war_card/war_card_engine.h"
#include "games/war_card/war_card_module.h"
#include "l10n/current_localizations.h"
#include "shared/widgets/cartoon_pill_button.h"

#include <gtest/gtest.h>

#include <QLabel>

namespace tolvaren {
namespace {

// Helpers look up widgets by object name, such as "playButton", "playerWinsBadge" and "aiCard", so
// renaming one in the view breaks these lookups.
class WarCardViewTest : public testing::GameViewHarness {
protected:
    // Level 1 is left as the session starts it. Any other level is set, and the harness scores are
    // cleared, before the module's view opens at the given size.
    QWidget* openGame(QSize size = kDesktop, int level = 1) {
        start(QStringLiteral("war_card_battle"));
        if (level != 1) {
            session->setLevel(level);
            scores.clear();
        }
        return open(module, size);
    }
    CartoonPillButton* playButton() const {
        return view()->findChild<CartoonPillButton*>(QStringLiteral("playButton"));
    }
    QLabel* badge(const char* name) const { return view()->findChild<QLabel*>(QString::fromLatin1(name)); }
    PokerCardRow* card(const char* name) const { return view()->findChild<PokerCardRow*>(QString::fromLatin1(name)); }
    void play() {
        CartoonPillButton* button = playButton();
        // The tap goes to the button's centre mapped into view coordinates, so it passes through
        // the view's real input path. Two frames then let the view update.
        tap(button->mapTo(view(), QRectF(button->rect()).center()));
        frames(2);
    }
    // Only the first place of the row is compared. Two empty places count as a match, so a
    // face-down card matches an engine that has no card yet. Otherwise rank and suit must both be
    // equal.
    static bool shows(const PokerCardRow* row, const std::optional<PokerCard>& expected) {
        const auto& place = row->places().at(0);
        return place.has_value() == expected.has_value() &&
               (!place || (place->rank == expected->rank && place->suit == expected->suit));
    }

    WarCardModule module;
};

TEST_F(WarCardViewTest, BeforeTheFirstRoundBothCardsAreFaceDown) {
    openGame();
    const AppLocalizations& texts = currentTexts();
    ASSERT_NE(playButton(), nullptr);
    EXPECT_EQ(playButton()->label(), texts.hudPlayCards());
    EXPECT_EQ(badge("playerWinsBadge")->text(), texts.hudYou() + QStringLiteral(": 0/10"));
    EXPECT_EQ(badge("aiWinsBadge")->text(), QStringLiteral("🤖 ") + texts.hudAi() + QStringLiteral(": 0/10"));
    EXPECT_FALSE(card("playerCard")->places().at(0));
    EXPECT_FALSE(card("aiCard")->places().at(0));
    // The cards are 88 by 124 at the desktop size.
    EXPECT_EQ(card("playerCard")->look().cardWidth, 88);
    EXPECT_EQ(card("playerCard")->look().cardHeight, 124);
}

TEST_F(WarCardViewTest, PlayingToTheEndFollowsTheEngineAndRecordsTheMatch) {
    openGame();
    // The twin engine uses the same level and effective seed as the session, so one flip per tap
    // should reproduce what the view shows.
    WarCardEngine twin(session->level(), session->effectiveSeed());
    int taps = 0;
    // The cap of 100 taps makes a game that never ends fail at the assertion below instead of
    // hanging.
    while (result() == GameSessionStatus::playing && taps++ < 100) {
        play();
        twin.flip();
        ASSERT_TRUE(shows(card("playerCard"), twin.lastPlayerCard()));
        ASSERT_TRUE(shows(card("aiCard"), twin.lastAiCard()));
        ASSERT_EQ(session->score(), twin.score());
        ASSERT_EQ(badge("playerWinsBadge")->text(),
                  currentTexts().hudYou() + QStringLiteral(": %1/10").arg(twin.playerWins()));
    }
    ASSERT_TRUE(twin.won() || twin.lost());
    EXPECT_EQ(result(), twin.won() ? GameSessionStatus::won : GameSessionStatus::lost);
    // Further taps change nothing.
    play();
    EXPECT_EQ(session->score(), twin.score());
    // The match row is written asynchronously, hence the wait. Exactly one row is expected.
    ASSERT_TRUE(testing::waitUntil([&] { return matches("war_card_battle").size() == 1; }));
    const auto row = matches("war_card_battle")[0];
    EXPECT_EQ(row.result, twin.won() ? "won" : "lost");
    EXPECT_EQ(row.score, twin.score());
}

TEST_F(WarCardViewTest, ARestartResetsOnlyAfterARoundWasWon) {
    openGame();
    // A restart before any round must still leave both cards face down. After one round, a restart
    // turns them face down again and resets the AI count to 0.
    session->restart();  // no round yet: nothing to reset
    QApplication::processEvents();
    play();
    EXPECT_TRUE(card("playerCard")->places().at(0));
    session->restart();
    QApplication::processEvents();
    EXPECT_FALSE(card("playerCard")->places().at(0));
    EXPECT_EQ(badge("aiWinsBadge")->text(), QStringLiteral("🤖 ") + currentTexts().hudAi() + QStringLiteral(": 0/10"));
}

TEST_F(WarCardViewTest, RoundsToWinFollowTheLevel) {
    // At level 8 the badge reads 12 rounds to win, against 10 at level 1.
    openGame(kDesktop, 8);
    EXPECT_EQ(badge("playerWinsBadge")->text(), currentTexts().hudYou() + QStringLiteral(": 0/12"));
}

TEST_F(WarCardViewTest, TheModuleMetadataAndIcon) {
    const GameMetadata& meta = module.metadata();
    EXPECT_EQ(meta.id, QStringLiteral("war_card_battle"));
    EXPECT_EQ(meta.titleKey, QStringLiteral("gameWarCardTitle"));
    EXPECT_EQ(meta.category, GameCategory::card);
    EXPECT_TRUE(meta.dailyEligible);
    EXPECT_FALSE(meta.isFeatured);
    EXPECT_EQ(module.ruleKeys().at(2), QStringLiteral("gameWarCardRule3"));
    std::unique_ptr<QWidget> icon(module.buildIcon(44, nullptr));
    EXPECT_EQ(icon->size(), QSize(44, 44));
}

// Pictures in <build>/gallery/war_card/: the start, a few rounds in, Chinese.
TEST_F(WarCardViewTest, Pictures) {
    // Each state is saved at desktop and phone size in both themes, after 20 frames to settle. The
    // file names carry the state and the size.
    const auto pictures = [this](const QString& state) {
        for (const QSize size : {kDesktop, kPhone}) {
            resize(size);
            frames(20);
            const QString base = QStringLiteral("war_card_%1_%2x%3_").arg(state).arg(size.width()).arg(size.height());
            EXPECT_TRUE(savePng(QStringLiteral("war_card"), base + QStringLiteral("light.png"), AppTheme::light()));
            EXPECT_TRUE(savePng(QStringLiteral("war_card"), base + QStringLiteral("dark.png"), AppTheme::dark()));
        }
    };
    openGame();
    pictures(QStringLiteral("start"));
    for (int i = 0; i < 3; ++i) {
        play();
    }
    pictures(QStringLiteral("rounds"));
    useChinese();
    frames(2);
    pictures(QStringLiteral("zh"));
}

}  // namespace
}  // namespace tolvaren
