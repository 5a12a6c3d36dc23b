// The uno view in a session: the table at the start, a whole match played
// like a person (the first enabled card, else a draw, a swatch when a colour
// is awaited) against the same engine run beside it, the restart rule, the
// module and pictures.
#include "core/theme/app_theme.h"
#include "games/common/game_view_harness.h"
#include "games/common/kit/wrapped_card_hand.h"
#include "games/uno/logic/uno_engine.h"
#include "games/uno/ui/uno_view.h"
#include "games/uno/uno_module.h"
#include "l10n/current_localizations.h"
#include "shared/widgets/cartoon_pill_button.h"

#include <gtest/gtest.h>

#include <QLabel>

namespace tolvaren {
namespace {

// Runs the real UnoModule inside the game-view harness. The helpers find the view's widgets by
// object name and tap them at their centres.
class UnoViewTest : public testing::GameViewHarness {
protected:
    // Starts a session for the game's id, opens the module at the given size and returns the view
    // as an UnoView.
    UnoView* openGame(QSize size = kDesktop) {
        start(QStringLiteral("color_uno_cards"));
        return static_cast<UnoView*>(open(module, size));
    }
    UnoView* uno() const { return static_cast<UnoView*>(view()); }
    WrappedCardHand* hand() const { return view()->findChild<WrappedCardHand*>(QStringLiteral("hand")); }
    CartoonPillButton* drawButton() const {
        return view()->findChild<CartoonPillButton*>(QStringLiteral("drawButton"));
    }
    QWidget* swatches() const { return view()->findChild<QWidget*>(QStringLiteral("colorSwatches")); }
    QLabel* badge(const char* name) const { return view()->findChild<QLabel*>(QString::fromLatin1(name)); }

    // Maps a point from the widget's own coordinates into the view's before tapping, so helpers
    // can aim at child widgets.
    void tapOn(QWidget* widget, QPointF local) { tap(widget->mapTo(view(), local)); }
    void tapCard(int index) { tapOn(hand(), hand()->cardRect(index).center()); }
    void tapDraw() { tapOn(drawButton(), QRectF(drawButton()->rect()).center()); }
    // The first swatch (red).
    void tapRedSwatch() { tapOn(swatches(), QPointF(26, 26)); }

    // Daily deals, drawing until a wild card comes and playing it; the first
    // deal whose match lasts that long is taken.
    void reachPicker(QSize size = kDesktop) {
        // The view() check comes first, so uno() is never used before a view has been opened. The
        // loop stops at the first seed whose match reaches the picker, or after seed 30. Callers
        // assert the outcome.
        for (qint64 seed = 1; seed <= 30 && !(view() && uno()->engine().awaitingColor()); ++seed) {
            start(QStringLiteral("color_uno_cards"), Daily{QStringLiteral("2026-12-16"), seed});
            open(module, size);
            // At most 80 taps per deal, and the taps stop once the match is no longer being
            // played.
            for (int i = 0; i < 80 && !uno()->engine().awaitingColor() && result() == GameSessionStatus::playing;
                 ++i) {
                const auto& cards = uno()->engine().humanHand();
                const auto wild =
                    std::find_if(cards.begin(), cards.end(), [](const UnoCard& c) { return c.isWild(); });
                if (wild != cards.end()) {
                    // A wild card in hand is tapped at its index; otherwise the player draws.
                    tapCard(static_cast<int>(wild - cards.begin()));
                } else {
                    tapDraw();
                }
            }
        }
    }

    UnoModule module;
};

TEST_F(UnoViewTest, TheTableAtTheStart) {
    openGame();
    const AppLocalizations& texts = currentTexts();
    // The badges show 7 cards for each side.
    EXPECT_EQ(badge("aiBadge")->text(), QStringLiteral("🤖 ") + texts.hudAi() + QStringLiteral(": 7"));
    EXPECT_EQ(badge("humanBadge")->text(), QStringLiteral("🃏 ") + texts.hudYou() + QStringLiteral(": 7"));
    EXPECT_EQ(drawButton()->label(), texts.gameDraw());
    EXPECT_TRUE(drawButton()->isEnabled());
    EXPECT_FALSE(swatches()->isVisible());
    ASSERT_EQ(hand()->count(), 7);
    for (int i = 0; i < 7; ++i) {
        // Each card's enabled flag must equal the engine's canPlay for the card at the same index.
        // Each card is drawn 56 by 82.
        EXPECT_EQ(hand()->enabledCards()[static_cast<std::size_t>(i)],
                  uno()->engine().canPlay(uno()->engine().humanHand()[static_cast<std::size_t>(i)]));
        EXPECT_EQ(hand()->cardRect(i).size(), QSizeF(56, 82));
    }
}

TEST_F(UnoViewTest, AWholeMatchFollowsTheEngineAndIsRecorded) {
    openGame();
    // Seeded with the session's effective seed, the twin deals the same match. Every tap is
    // mirrored on it, and hands, top card and score are compared after each move.
    UnoEngine twin(static_cast<std::uint64_t>(session->effectiveSeed()));
    int actions = 0;
    // A cap of 1000 actions stops a stuck loop. The decided() assert after the loop reports it.
    while (result() == GameSessionStatus::playing && actions++ < 1000) {
        if (twin.awaitingColor()) {
            ASSERT_TRUE(swatches()->isVisible());
            ASSERT_FALSE(drawButton()->isEnabled());
            const std::size_t cards = twin.humanHand().size();
            // While the colour is awaited the draw button is disabled, and a tap on it must leave
            // the hand unchanged.
            tapDraw();  // inert while the colour is awaited
            ASSERT_EQ(uno()->engine().humanHand().size(), cards);
            for (const bool enabled : hand()->enabledCards()) {
                ASSERT_FALSE(enabled);
            }
            tapRedSwatch();
            twin.chooseWildColor(UnoColor::red);
        } else {
            ASSERT_FALSE(swatches()->isVisible());
            const auto& cards = twin.humanHand();
            // The twin chooses the card, and the view's card at the same index is tapped. This
            // relies on the view keeping the engine's hand order, which the comparisons below
            // check.
            const auto playable = std::find_if(cards.begin(), cards.end(), [&](const UnoCard& c) { return twin.canPlay(c); });
            if (playable != cards.end()) {
                const int index = static_cast<int>(playable - cards.begin());
                const int id = playable->id;
                tapCard(index);
                ASSERT_TRUE(twin.playHumanCard(id));
            } else {
                tapDraw();
                twin.drawHuman();
            }
        }
        ASSERT_EQ(uno()->engine().humanHand().size(), twin.humanHand().size());
        ASSERT_EQ(uno()->engine().aiHand().size(), twin.aiHand().size());
        ASSERT_EQ(uno()->engine().topCard().id, twin.topCard().id);
        // The session's score must follow the engine's after every move.
        ASSERT_EQ(session->score(), twin.score());
    }
    ASSERT_TRUE(twin.decided());
    EXPECT_EQ(result(), twin.humanWon() ? GameSessionStatus::won : GameSessionStatus::lost);
    // Further taps change nothing.
    tapDraw();
    EXPECT_EQ(uno()->engine().humanHand().size(), twin.humanHand().size());
    // The match record is checked only after it appears, waiting until exactly one row exists for
    // the game.
    ASSERT_TRUE(testing::waitUntil([&] { return matches("color_uno_cards").size() == 1; }));
    const auto row = matches("color_uno_cards")[0];
    EXPECT_EQ(row.result, twin.humanWon() ? "won" : "lost");
    EXPECT_EQ(row.score, twin.score());
}

TEST_F(UnoViewTest, AWildCardOpensTheColourPicker) {
    reachPicker();
    ASSERT_TRUE(uno()->engine().awaitingColor());
    EXPECT_TRUE(swatches()->isVisible());
    EXPECT_FALSE(drawButton()->isEnabled());
    const std::size_t cards = uno()->engine().humanHand().size();
    tapDraw();
    EXPECT_EQ(uno()->engine().humanHand().size(), cards);
    for (const bool enabled : hand()->enabledCards()) {
        EXPECT_FALSE(enabled);
    }
    // Choosing the colour must not change the score.
    const int score = session->score();
    const int wildId = uno()->engine().topCard().id;
    tapRedSwatch();
    EXPECT_FALSE(uno()->engine().awaitingColor());
    EXPECT_FALSE(swatches()->isVisible());
    EXPECT_TRUE(drawButton()->isEnabled());
    EXPECT_EQ(session->score(), score);
    // Red, unless the computer played on and changed the colour.
    EXPECT_TRUE(uno()->engine().activeColor() == UnoColor::red || uno()->engine().topCard().id != wildId);
}

TEST_F(UnoViewTest, DisabledCardsIgnoreTaps) {
    openGame();
    const auto& enabled = hand()->enabledCards();
    // Taps the first disabled card; a deal where every card is playable is skipped.
    const auto off = std::find(enabled.begin(), enabled.end(), false);
    if (off == enabled.end()) {
        GTEST_SKIP() << "every card of this deal is playable";
    }
    tapCard(static_cast<int>(off - enabled.begin()));
    // A tap on a disabled card plays nothing: the hand keeps 7 cards and the score stays 0.
    EXPECT_EQ(uno()->engine().humanHand().size(), 7u);
    EXPECT_EQ(session->score(), 0);
}

TEST_F(UnoViewTest, ARestartResetsOnlyAfterAPlay) {
    reachPicker();  // a daily deal with a card played
    // reachPicker played a wild card, so the score is above zero and a restart is allowed to
    // reset.
    ASSERT_GT(uno()->engine().score(), 0);
    session->restart();
    // Processing events lets the restart reach the view before the checks run.
    QApplication::processEvents();
    EXPECT_EQ(uno()->engine().score(), 0);
    EXPECT_EQ(uno()->engine().humanHand().size(), 7u);
    EXPECT_FALSE(uno()->engine().awaitingColor());
    // A draw scores nothing: no reset.
    tapDraw();
    // After only a draw, a restart must leave this hand size as it is.
    const std::size_t cards = uno()->engine().humanHand().size();
    session->restart();
    QApplication::processEvents();
    EXPECT_EQ(uno()->engine().humanHand().size(), cards);
}

TEST_F(UnoViewTest, TheModuleMetadataAndIcon) {
    const GameMetadata& meta = module.metadata();
    EXPECT_EQ(meta.id, QStringLiteral("color_uno_cards"));
    EXPECT_EQ(meta.titleKey, QStringLiteral("gameUnoTitle"));
    EXPECT_EQ(meta.descriptionKey, QStringLiteral("gameUnoDesc"));
    EXPECT_EQ(meta.category, GameCategory::card);
    EXPECT_TRUE(meta.dailyEligible);
    EXPECT_FALSE(meta.resumable);
    EXPECT_TRUE(meta.isFeatured);
    EXPECT_EQ(meta.tags.size(), 5);
    // The third rule key is at index 2.
    EXPECT_EQ(module.ruleKeys().at(2), QStringLiteral("gameUnoRule3"));
    // The icon is built at 44 pixels with no parent, so the unique_ptr deletes it.
    std::unique_ptr<QWidget> icon(module.buildIcon(44, nullptr));
    EXPECT_EQ(icon->size(), QSize(44, 44));
}

// Pictures in <build>/gallery/uno/: the start, the colour picker, Chinese.
TEST_F(UnoViewTest, Pictures) {
    // At each size, two frames are run before saving, and a light and a dark picture are saved for
    // each state.
    const auto pictures = [this](const QString& state) {
        for (const QSize size : {kDesktop, kPhone}) {
            resize(size);
            frames(2);
            // The file name is built from the state and the width and height, then ends in
            // light.png or dark.png.
            const QString base = QStringLiteral("uno_%1_%2x%3_").arg(state).arg(size.width()).arg(size.height());
            EXPECT_TRUE(savePng(QStringLiteral("uno"), base + QStringLiteral("light.png"), AppTheme::light()));
            EXPECT_TRUE(savePng(QStringLiteral("uno"), base + QStringLiteral("dark.png"), AppTheme::dark()));
        }
    };
    openGame();
    pictures(QStringLiteral("start"));
    reachPicker();
    pictures(QStringLiteral("picker"));
    // Switches the texts to Chinese and runs two frames so the new texts are laid out before the
    // pictures.
    useChinese();
    frames(2);
    pictures(QStringLiteral("zh"));
}

}  // namespace
}  // namespace tolvaren
