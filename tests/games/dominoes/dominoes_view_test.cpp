// The dominoes view in a session: taps on hand tiles and the draw button
// played to the recorded end, the chips, the score, the button's label and
// sound, daily deals and pictures.
#include "games/common/game_view_harness.h"
#include "games/dominoes/dominoes_module.h"
#include "games/dominoes/ui/domino_strips.h"
#include "games/dominoes/ui/dominoes_icon.h"
#include "games/dominoes/ui/dominoes_view.h"
#include "shared/widgets/cartoon_pill_button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace tolvaren {
namespace {

// Each test starts a "dominoes" session, optionally daily, and taps tiles and the draw button in
// view coordinates.
class DominoesViewTest : public testing::GameViewHarness {
protected:
    DominoesView& openDominoes(QSize size = kDesktop, std::optional<Daily> daily = std::nullopt) {
        start(QStringLiteral("dominoes"), daily);
        return *show(new DominoesView(session.get(), nullptr), size);
    }
    void tapTile(DominoesView& v, int index) {
        // The tile's rectangle is in the hand strip's coordinates and is mapped into the view
        // before the tap; laterForSounds lets the played sounds reach effects().
        tap(v.hand()->mapTo(view(), v.hand()->tileRect(index).center()));
        laterForSounds();
    }
    void tapButton(DominoesView& v) {
        tap(v.drawButton()->mapTo(view(), QPointF(v.drawButton()->rect().center())));
        laterForSounds();
    }
    // Counts how many "tap" effects have been heard.
    int taps() const { return static_cast<int>(std::count(effects().begin(), effects().end(), "tap")); }
};

TEST_F(DominoesViewTest, AGameIsPlayedWithTapsToItsRecordedEnd) {
    DominoesView& view = openDominoes();
    // At the deal the computer holds 7 tiles and the boneyard 14, and with an empty chain every
    // tile fits.
    EXPECT_EQ(view.aiChipText(), QStringLiteral("AI: 7"));
    EXPECT_EQ(view.boneyardChipText(), QStringLiteral("Draw: 14"));
    EXPECT_EQ(view.drawButton()->label(), QStringLiteral("Draw"));
    for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(view.hand()->isPlayable(i));  // anything opens
    }
    int actions = 0;
    // The loop always taps the first playable tile, or the button when none fits, for at most 200
    // actions.
    while (result() == GameSessionStatus::playing && actions < 200) {
        const DominoesEngine& engine = view.engine();
        int playable = -1;
        for (int i = 0; i < view.hand()->count(); ++i) {
            // Each tile's highlight must agree with the engine's canPlayTile.
            EXPECT_EQ(view.hand()->isPlayable(i), engine.canPlayTile(engine.playerHand()[static_cast<std::size_t>(i)]));
            if (playable < 0 && view.hand()->isPlayable(i)) {
                playable = i;
            }
        }
        if (playable >= 0) {
            const auto before = engine.playerHand().size();
            tapTile(view, playable);
            EXPECT_EQ(engine.playerHand().size(), before - 1);
            if (result() == GameSessionStatus::playing) {
                // The score is 50 per tile gone from the first seven, e.g. a hand of 4 gives 150;
                // a hand grown past 7 by draws gives 0. It is checked only while playing, because
                // the end replaces it.
                EXPECT_EQ(session->score(), 50 * std::max<int>(0, 7 - static_cast<int>(engine.playerHand().size())));
            }
        } else {
            EXPECT_EQ(view.drawButton()->label(), engine.boneyard().empty() ? QStringLiteral("Pass") : QStringLiteral("Draw"));
            tapButton(view);
        }
        ++actions;
        EXPECT_EQ(view.aiChipText(), QStringLiteral("AI: %1").arg(engine.aiHand().size()));
        EXPECT_EQ(view.boneyardChipText(), QStringLiteral("Draw: %1").arg(engine.boneyard().size()));
        EXPECT_EQ(view.chain()->tiles(), engine.chain());
    }
    ASSERT_TRUE(view.engine().isOver());
    // Every tile tap and button tap during play made exactly one tap sound.
    EXPECT_EQ(taps(), actions);
    ASSERT_TRUE(testing::waitUntil([&] { return matches("dominoes").size() == 1; }));
    const auto row = matches("dominoes")[0];
    // The recorded row follows the winner: 600 for a win, 100 for a loss, 200 for a blocked draw.
    switch (view.engine().winner()) {
        case DominoesEngine::kPlayerWon: EXPECT_EQ(row.result, "won"); EXPECT_EQ(row.score, 600); break;
        case DominoesEngine::kComputerWon: EXPECT_EQ(row.result, "lost"); EXPECT_EQ(row.score, 100); break;
        default: EXPECT_EQ(row.result, "draw"); EXPECT_EQ(row.score, 200);
    }
    // After the end: the engine refuses, the button still sounds, nothing is recorded again.
    const auto hand = view.engine().playerHand();
    for (int i = 0; i < view.hand()->count(); ++i) {
        tapTile(view, i);
    }
    // After the end, tile taps change nothing and are silent, while the button still sounds once.
    EXPECT_EQ(view.engine().playerHand(), hand);
    EXPECT_EQ(taps(), actions);
    tapButton(view);
    EXPECT_EQ(taps(), actions + 1);
    // Storage is settled first, so a second record would have shown up.
    settleStorage("dominoes");
    EXPECT_EQ(matches("dominoes").size(), 1u);
}

TEST_F(DominoesViewTest, GreyTilesAreInertAndTheButtonDrawsPassesAndAlwaysSounds) {
    DominoesView& view = openDominoes(kPhone);
    tapTile(view, 0);
    // Tapping a tile plays it and the computer answers at once, so the chain holds two tiles and
    // the first reported score is 50.
    ASSERT_EQ(view.engine().chain().size(), 2u);  // the player's and the computer's answer
    EXPECT_EQ(taps(), 1);
    EXPECT_EQ(scores.front(), 50);
    const int grey = [&] {
        for (int i = 0; i < view.hand()->count(); ++i) {
            if (!view.hand()->isPlayable(i)) {
                return i;
            }
        }
        return -1;
    }();
    // A greyed tile, if the hand has one, is neither played nor sounded.
    if (grey >= 0) {
        const auto hand = view.engine().playerHand();
        tapTile(view, grey);
        EXPECT_EQ(view.engine().playerHand(), hand);
        EXPECT_EQ(taps(), 1);
    }
    // Drawing the whole boneyard: the hand grows, the computer never moves.
    const auto aiHand = view.engine().aiHand();
    // Drawing keeps the turn, so emptying the boneyard leaves the computer's hand as it was and
    // turns the button into Pass.
    while (!view.engine().boneyard().empty()) {
        tapButton(view);
    }
    EXPECT_EQ(view.engine().aiHand(), aiHand);
    EXPECT_EQ(view.drawButton()->label(), QStringLiteral("Pass"));
    EXPECT_EQ(view.boneyardChipText(), QStringLiteral("Draw: 0"));
}

TEST_F(DominoesViewTest, ADailySessionDealsTheSameHandsAndARestartDealsAgain) {
    const Daily daily{QStringLiteral("2026-12-16"), 20261216};
    // The daily seed is the engine's seed, so a normal engine built from it deals the same hands
    // and boneyard.
    const DominoesEngine expected(GameDifficulty::normal, daily.seed);
    DominoesView& view = openDominoes(kDesktop, daily);
    EXPECT_EQ(view.engine().playerHand(), expected.playerHand());
    EXPECT_EQ(view.engine().boneyard(), expected.boneyard());
    tapTile(view, 0);
    session->restart();
    QApplication::processEvents();
    // A restart deals the same hand again, with an empty chain and seven tiles for the computer.
    EXPECT_EQ(view.engine().playerHand(), expected.playerHand());
    EXPECT_TRUE(view.engine().chain().empty());
    EXPECT_EQ(view.aiChipText(), QStringLiteral("AI: 7"));
}

TEST_F(DominoesViewTest, Pictures) {
    DominoesView& view = openDominoes(kDesktop, Daily{QStringLiteral("2026-12-16"), 11});
    // Up to 12 actions, stopping at a chain of 10 tiles or at the end of the game, give the
    // pictures a chain in play.
    for (int step = 0; step < 12 && view.engine().chain().size() < 10; ++step) {
        int playable = -1;
        for (int i = 0; i < view.hand()->count() && playable < 0; ++i) {
            playable = view.hand()->isPlayable(i) ? i : -1;
        }
        if (playable < 0) {
            tapButton(view);
        } else {
            tapTile(view, playable);
        }
        if (result() != GameSessionStatus::playing) {
            break;
        }
    }
    // Fifteen frames pass before the pictures are saved at both sizes and in both themes.
    frames(15);
    for (const QSize size : {kDesktop, kPhone}) {
        resize(size);
        const QString base = QStringLiteral("dominoes_%1x%2_").arg(size.width()).arg(size.height());
        EXPECT_TRUE(savePng(QStringLiteral("dominoes"), base + QStringLiteral("light.png"), AppTheme::light()));
        EXPECT_TRUE(savePng(QStringLiteral("dominoes"), base + QStringLiteral("dark.png"), AppTheme::dark()));
    }
    DominoesIcon icon;
    QImage image(QSize(88, 88), QImage::Format_ARGB32);
    // An 88 by 88 image at device ratio 2 gives the icon 44 by 44 units, the size buildIcon
    // returns.
    image.setDevicePixelRatio(2.0);
    image.fill(Qt::white);
    icon.render(&image);
    EXPECT_TRUE(image.save(QDir(testing::galleryFolder(QStringLiteral("dominoes"))).filePath("dominoes_icon.png")));
}

TEST(DominoesModuleTest, CatalogDataRulesAndIcon) {
    const DominoesModule module;
    const GameMetadata& m = module.metadata();
    EXPECT_EQ(m.id, QStringLiteral("dominoes"));
    EXPECT_EQ(m.titleKey, QStringLiteral("gameDominoesTitle"));
    EXPECT_EQ(m.descriptionKey, QStringLiteral("gameDominoesDesc"));
    EXPECT_EQ(m.category, GameCategory::board);
    EXPECT_EQ(m.supportedModes, (QList<GameMode>{GameMode::vsAi}));
    EXPECT_EQ(m.supportedDifficulties.size(), 4);
    EXPECT_TRUE(m.dailyEligible);
    EXPECT_FALSE(m.resumable);
    EXPECT_FALSE(m.isFeatured);
    EXPECT_EQ(m.tags, (QStringList{"dominoes", "tiles", "pips", "board", "classic"}));
    EXPECT_EQ(module.ruleKeys(), (QStringList{"gameDominoesRule1", "gameDominoesRule2", "gameDominoesRule3"}));
    std::unique_ptr<QWidget> icon(module.buildIcon(80, nullptr));
    // The widget is 44 by 44 although 80 was asked for.
    EXPECT_EQ(icon->size(), QSize(44, 44));
}

}  // namespace
}  // namespace tolvaren
