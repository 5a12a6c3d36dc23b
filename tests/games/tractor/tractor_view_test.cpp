// The tractor view in a session: the chips and hand at the start, a whole
// deal played with the first enabled card against the same engine run
// beside it, the restart rule, the module and pictures.
#include "core/theme/app_theme.h"
#include "games/common/game_view_harness.h"
#include "games/common/kit/wrapped_card_hand.h"
#include "games/tractor/logic/tractor_engine.h"
#include "games/tractor/tractor_module.h"
#include "games/tractor/ui/tractor_view.h"
#include "l10n/current_localizations.h"

#include <gtest/gtest.h>

#include <QLabel>

namespace tolvaren {
namespace {

// openGame starts a "tractor_cards" session. For a level other than 1 it sets that level on the
// session and clears the recorded scores, then opens the module's view at the given size.
class TractorViewTest : public testing::GameViewHarness {
protected:
    TractorView* openGame(QSize size = kDesktop, int level = 1) {
        start(QStringLiteral("tractor_cards"));
        if (level != 1) {
            session->setLevel(level);
            scores.clear();
        }
        return static_cast<TractorView*>(open(module, size));
    }
    TractorView* tractor() const { return static_cast<TractorView*>(view()); }
    // The view's child widgets are found by object name: "hand" here and each chip's own name
    // below.
    WrappedCardHand* hand() const { return view()->findChild<WrappedCardHand*>(QStringLiteral("hand")); }
    QLabel* chip(const char* name) const { return view()->findChild<QLabel*>(QString::fromLatin1(name)); }
    // Taps the centre of the card's rect, mapped from the hand widget's coordinates to the view's.
    void tapCard(int index) { tap(hand()->mapTo(view(), hand()->cardRect(index).center())); }
    void playFirstEnabled() {
        // enabledCards holds one flag per card in hand order; the index of the first true flag is
        // the card tapped.
        const auto& enabled = hand()->enabledCards();
        const auto first = std::find(enabled.begin(), enabled.end(), true);
        ASSERT_NE(first, enabled.end());
        tapCard(static_cast<int>(first - enabled.begin()));
    }

    TractorModule module;
};

TEST_F(TractorViewTest, TheChipsAndHandAtTheStart) {
    openGame();
    const AppLocalizations& texts = currentTexts();
    const TractorEngine& engine = tractor()->engine();
    EXPECT_EQ(chip("trumpChip")->text(),
              QStringLiteral("⭐ ") + texts.hudTrump() + QStringLiteral(": ") + engine.trumpSuitSymbol());
    EXPECT_EQ(chip("teamChip")->text(), texts.hudYou() + QStringLiteral(": 0"));
    EXPECT_EQ(chip("opponentChip")->text(), texts.hudAi() + QStringLiteral(": 0"));
    EXPECT_EQ(chip("roundChip")->text(), texts.hudRound() + QStringLiteral(": 1/13"));
    ASSERT_EQ(hand()->count(), 13);
    for (const bool enabled : hand()->enabledCards()) {
        EXPECT_TRUE(enabled);  // the player leads
    }
    // Cards are drawn 48 × 68 at the desktop size.
    EXPECT_EQ(hand()->cardRect(0).size(), QSizeF(48, 68));
}

TEST_F(TractorViewTest, AWholeDealFollowsTheEngineAndIsRecorded) {
    openGame(kDesktop, 3);
    // A second engine built from the session's level and effective seed must deal the same cards.
    // Its legal moves, score and points can then be compared with the view after every tap.
    TractorEngine twin(session->level(), static_cast<std::uint64_t>(session->effectiveSeed()));
    int taps = 0;
    // A deal takes 13 taps; 20 is a guard against a loop that never ends.
    while (result() == GameSessionStatus::playing && taps++ < 20) {
        const auto& cards = twin.hand(0);
        const auto first = std::find_if(cards.begin(), cards.end(), [&](const DdzCard& c) { return twin.canHumanPlay(c); });
        ASSERT_NE(first, cards.end());
        for (std::size_t i = 0; i < cards.size(); ++i) {
            // The enabled flags match the twin's canHumanPlay card for card, so the view shows the
            // hand in the engine's order.
            ASSERT_EQ(hand()->enabledCards()[i], twin.canHumanPlay(cards[i]));
        }
        const int id = first->id;
        playFirstEnabled();
        // The view tapped the first enabled card; the twin plays the same id.
        ASSERT_TRUE(twin.playHumanCard(id));
        ASSERT_EQ(session->score(), twin.score());
        ASSERT_EQ(chip("teamChip")->text(), currentTexts().hudYou() + QStringLiteral(": %1").arg(twin.teamPoints()));
        ASSERT_EQ(chip("roundChip")->text(),
                  currentTexts().hudRound() + QStringLiteral(": %1/13").arg(std::min(twin.tricksPlayed() + 1, 13)));
    }
    ASSERT_TRUE(twin.gameOver());
    EXPECT_EQ(taps, 13);
    EXPECT_EQ(chip("roundChip")->text(), currentTexts().hudRound() + QStringLiteral(": 13/13"));
    EXPECT_EQ(result(), twin.teamWon() ? GameSessionStatus::won : GameSessionStatus::lost);
    // The match row appears later, so the test waits for it before comparing result and score.
    ASSERT_TRUE(testing::waitUntil([&] { return matches("tractor_cards").size() == 1; }));
    const auto row = matches("tractor_cards")[0];
    EXPECT_EQ(row.result, twin.teamWon() ? "won" : "lost");
    EXPECT_EQ(row.score, twin.score());
}

TEST_F(TractorViewTest, ARestartResetsOnlyAfterATrick) {
    openGame();
    const int trump = tractor()->engine().trumpSuit();
    session->restart();  // no trick yet: nothing to reset
    // Lets the restart's queued work run before the engine is checked.
    QApplication::processEvents();
    EXPECT_EQ(tractor()->engine().trumpSuit(), trump);
    EXPECT_EQ(hand()->count(), 13);
    playFirstEnabled();
    ASSERT_EQ(tractor()->engine().tricksPlayed(), 1);
    // After a trick a restart deals again: no tricks played and 13 cards in hand.
    session->restart();
    QApplication::processEvents();
    EXPECT_EQ(tractor()->engine().tricksPlayed(), 0);
    EXPECT_EQ(hand()->count(), 13);
}

TEST_F(TractorViewTest, TheLevelSetsTheLevelRank) {
    openGame(kDesktop, 30);
    // Level 30 wraps to rank 5, as in the engine's level rank test.
    EXPECT_EQ(tractor()->engine().levelRank(), 5);
}

TEST_F(TractorViewTest, TheModuleMetadataAndIcon) {
    const GameMetadata& meta = module.metadata();
    EXPECT_EQ(meta.id, QStringLiteral("tractor_cards"));
    EXPECT_EQ(meta.titleKey, QStringLiteral("gameTractorTitle"));
    EXPECT_EQ(meta.category, GameCategory::card);
    EXPECT_TRUE(meta.dailyEligible);
    EXPECT_FALSE(meta.isFeatured);
    EXPECT_TRUE(meta.tags.contains(QStringLiteral("拖拉机")));
    EXPECT_EQ(module.ruleKeys().at(0), QStringLiteral("gameTractorRule1"));
    std::unique_ptr<QWidget> icon(module.buildIcon(44, nullptr));
    EXPECT_EQ(icon->size(), QSize(44, 44));
}

// Pictures in <build>/gallery/tractor/: the start, mid-deal, Chinese.
TEST_F(TractorViewTest, Pictures) {
    // For the desktop and phone sizes, resizes the view, runs two frames, then saves a light and a
    // dark PNG named after the state and the size.
    const auto pictures = [this](const QString& state) {
        for (const QSize size : {kDesktop, kPhone}) {
            resize(size);
            frames(2);
            const QString base = QStringLiteral("tractor_%1_%2x%3_").arg(state).arg(size.width()).arg(size.height());
            EXPECT_TRUE(savePng(QStringLiteral("tractor"), base + QStringLiteral("light.png"), AppTheme::light()));
            EXPECT_TRUE(savePng(QStringLiteral("tractor"), base + QStringLiteral("dark.png"), AppTheme::dark()));
        }
    };
    openGame();
    pictures(QStringLiteral("start"));
    // Plays up to four of the player's cards, stopping early if the deal ends.
    for (int i = 0; i < 4 && result() == GameSessionStatus::playing; ++i) {
        playFirstEnabled();
    }
    pictures(QStringLiteral("deal"));
    // Switches the texts to Chinese and runs two frames before the last pictures.
    useChinese();
    frames(2);
    pictures(QStringLiteral("zh"));
}

}  // namespace
}  // namespace tolvaren
