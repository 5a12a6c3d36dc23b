// The mancala view in a session: taps on playable pits play, the computer
// answers in the same tap, the score and the result reach the session,
// restarts reset the engine in place, the module, and pictures.
#include "core/theme/app_theme.h"
#include "games/common/game_view_harness.h"
#include "games/common/kit/stat_pill.h"
#include "games/mancala/mancala_module.h"
#include "games/mancala/ui/mancala_board.h"
#include "games/mancala/ui/mancala_view.h"
#include "l10n/current_localizations.h"

#include <gtest/gtest.h>

#include <set>

namespace tolvaren {
namespace {

class MancalaViewTest : public testing::GameViewHarness {
protected:
    // Starts a session under the module's id, with an optional daily seed, then shows a fresh view
    // at the given size and hands back that view; the tests below reach the engine only through
    // it.
    MancalaView& openMancala(QSize size = kDesktop, std::optional<Daily> daily = std::nullopt) {
        start(module.metadata().id, daily);
        return *show(new MancalaView(session.get()), size);
    }
    // The pit rectangle is in the board's coordinates, so its centre is mapped into the view's
    // coordinates before tapping.
    void tapPit(MancalaView& view, int index) {
        tap(view.board()->mapTo(&view, view.board()->pitRect(index).center()));
    }
    // Taps the rightmost playable pit until the game is over; the boards after each tap.
    std::vector<MancalaEngine::Pits> playToTheEnd(MancalaView& view) {
        std::vector<MancalaEngine::Pits> boards;
        for (int turn = 0; turn < 200 && !view.engine().gameOver(); ++turn) {
            // Scans from pit 5 down to pit 0, the player's side, and takes the first pit with
            // seeds. The choice depends only on the board, so two games with the same seed get the
            // same taps.
            int pit = 5;
            while (pit >= 0 && view.engine().pits()[static_cast<std::size_t>(pit)] == 0) {
                --pit;
            }
            // The player has no seeds left while the engine says the game goes on, which would
            // mean the end was not detected.
            if (pit < 0) {
                ADD_FAILURE() << "no playable pit";
                break;
            }
            tapPit(view, pit);
            boards.push_back(view.engine().pits());
            // The computer's reply runs inside the same tap, so control is back with the player
            // unless the game has ended.
            EXPECT_TRUE(view.engine().humanTurn() || view.engine().gameOver());
            // The session score follows the engine's score after every tap, not only at the end.
            EXPECT_EQ(session->score(), view.engine().score());
        }
        // Only finished games are counted, and the count runs across every session opened by the
        // fixture. waitUntil lets the stored match appear after the tap returns.
        if (view.engine().gameOver()) {
            ++games;  // stored before the next session starts
            EXPECT_TRUE(testing::waitUntil([&] { return matches("mancala_kalah").size() == games; }));
        }
        return boards;
    }

    MancalaModule module;
    // Number of finished games so far in this fixture, which should equal the number of stored
    // "mancala_kalah" matches.
    std::size_t games = 0;
};

TEST_F(MancalaViewTest, PitTwoPlaysAgainAndReportsThirty) {
    MancalaView& view = openMancala();
    tapPit(view, 2);
    // Pit 2's four seeds go to pits 3, 4 and 5 and then the store, so the store holds 1 and the
    // player moves again.
    EXPECT_EQ(view.engine().pits()[MancalaEngine::kHumanStore], 1);
    EXPECT_TRUE(view.engine().humanTurn());
    EXPECT_EQ(session->score(), 30);
    // Each chip shows its side's store count after the localized label, so 1 for the player and 0
    // for the computer here.
    EXPECT_EQ(view.youChip()->text(), currentTexts().hudYou() + QStringLiteral(": 1"));
    EXPECT_EQ(view.aiChip()->text(), currentTexts().hudAi() + QStringLiteral(": 0"));
    // The computer's pits and the emptied pit do not react.
    const auto pits = view.engine().pits();
    // Pit 2 is now empty and pit 9 belongs to the computer, so neither tap may change the board.
    tapPit(view, 2);
    tapPit(view, 9);
    EXPECT_EQ(view.engine().pits(), pits);
}

TEST_F(MancalaViewTest, WholeGamesEndAndAreRecorded) {
    std::set<GameSessionStatus> seen;
    // Tries daily seeds until both a win and a loss have been seen, giving up after 12.
    for (int seed = 1; seed <= 12 && seen.size() < 2; ++seed) {
        MancalaView& view = openMancala(kPhone, Daily{"2026-12-16", seed});
        playToTheEnd(view);
        const MancalaEngine& engine = view.engine();
        ASSERT_TRUE(engine.gameOver()) << "seed " << seed;
        const GameSessionStatus expected = engine.humanWon() ? GameSessionStatus::won : GameSessionStatus::lost;
        EXPECT_EQ(result(), expected);
        EXPECT_EQ(session->score(), engine.score());
        // games counts every game finished in this fixture, so the list grows by one per seed.
        ASSERT_EQ(matches("mancala_kalah").size(), games);
        EXPECT_EQ(matches("mancala_kalah").back().score, engine.score());
        EXPECT_EQ(matches("mancala_kalah").back().result, expected == GameSessionStatus::won ? "won" : "lost");
        const auto pits = engine.pits();
        // Once the game is over, taps on all six of the player's pits are ignored.
        for (int pit = 0; pit < 6; ++pit) {
            tapPit(view, pit);
        }
        EXPECT_EQ(engine.pits(), pits);
        seen.insert(expected);
    }
    // Passes only if the rightmost-pit strategy both wins and loses within the first 12 seeds.
    EXPECT_EQ(seen, (std::set<GameSessionStatus>{GameSessionStatus::won, GameSessionStatus::lost}));
}

TEST_F(MancalaViewTest, TheSameSeedAndTapsGiveTheSameGame) {
    const Daily daily{"2026-12-16", 20261216};
    const auto first = playToTheEnd(openMancala(kDesktop, daily));
    const auto second = playToTheEnd(openMancala(kDesktop, daily));
    // Same daily seed and the same deterministic taps, so the sequence of boards after each tap
    // must match exactly.
    EXPECT_EQ(first, second);
    EXPECT_FALSE(first.empty());
}

TEST_F(MancalaViewTest, ARestartResetsTheEngineInPlaceOnceAStoreHoldsSeeds) {
    MancalaView& view = openMancala();
    // A restart is signalled by a new nonce; the view records the nonce it has acted on.
    const int nonce = session->restartNonce();
    session->restart();  // nothing in the stores: the engine stays and the nonce waits
    EXPECT_EQ(view.seenRestartNonce(), nonce);
    tapPit(view, 2);
    ASSERT_EQ(view.engine().pits()[MancalaEngine::kHumanStore], 1);
    // Now the player's store holds a seed, so this restart resets the board in the same view and
    // the view catches up to the current nonce.
    session->restart();
    EXPECT_EQ(view.engine().pits(), (MancalaEngine::Pits{4, 4, 4, 4, 4, 4, 0, 4, 4, 4, 4, 4, 4, 0}));
    EXPECT_EQ(view.seenRestartNonce(), session->restartNonce());
    EXPECT_EQ(view.youChip()->text(), currentTexts().hudYou() + QStringLiteral(": 0"));
}

TEST_F(MancalaViewTest, TheModuleDescribesTheGame) {
    const GameMetadata& metadata = module.metadata();
    EXPECT_EQ(metadata.id, "mancala_kalah");
    EXPECT_EQ(metadata.titleKey, "gameMancalaTitle");
    EXPECT_EQ(metadata.descriptionKey, "gameMancalaDesc");
    EXPECT_EQ(metadata.category, GameCategory::board);
    EXPECT_EQ(metadata.engineTier, GameEngineTier::plainCanvas);
    EXPECT_EQ(metadata.supportedModes, (QList<GameMode>{GameMode::vsAi}));
    EXPECT_TRUE(metadata.dailyEligible);
    EXPECT_FALSE(metadata.resumable);
    EXPECT_FALSE(metadata.isFeatured);
    EXPECT_EQ(metadata.tags, (QStringList{"mancala", "kalah", QStringLiteral("播棋"), "board", "classic"}));
    EXPECT_EQ(module.ruleKeys(), (QStringList{"gameMancalaRule1", "gameMancalaRule2", "gameMancalaRule3"}));
    start(metadata.id);
    QWidget parent;
    // buildGame has to return the mancala view for a started session.
    EXPECT_NE(qobject_cast<MancalaView*>(module.buildGame(&parent, session.get())), nullptr);
    // Although 120 is passed to buildIcon, the icon widget comes out 44 by 44.
    EXPECT_EQ(module.buildIcon(120, &parent)->size(), QSize(44, 44));
}

TEST_F(MancalaViewTest, Pictures) {
    struct Shot {
        QSize size;
        bool chinese;
        bool dark;
        const char* name;
    };
    // Two sizes, each drawn in English with the light theme and in Chinese with the dark theme.
    for (const Shot& shot : {Shot{kDesktop, false, false, "mancala_1280x800_en_light.png"},
                             Shot{kPhone, false, false, "mancala_390x844_en_light.png"},
                             Shot{kDesktop, true, true, "mancala_1280x800_zh_dark.png"},
                             Shot{kPhone, true, true, "mancala_390x844_zh_dark.png"}}) {
        // Chinese is switched on and never switched back, so the Chinese shots have to come after
        // the English ones.
        if (shot.chinese) {
            useChinese();
        }
        MancalaView& view = openMancala(shot.size, Daily{"2026-12-16", 20261216});
        // Pit 2 ends in the store and gives another turn. Pit 2 then holds 5 seeds, which end on
        // the computer's side, so the picture shows a position after the computer has replied.
        tapPit(view, 2);
        tapPit(view, 5);
        ASSERT_TRUE(savePng(QStringLiteral("mancala"), QString::fromLatin1(shot.name),
                            shot.dark ? AppTheme::dark() : AppTheme::light()));
    }
}

}  // namespace
}  // namespace tolvaren
