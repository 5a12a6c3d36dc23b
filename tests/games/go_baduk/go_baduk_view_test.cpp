// The go view in a session: taps play, the computer answers in the same
// tap, the score and the result reach the session, restarts reset the
// engine in place, the module, and pictures.
#include "core/theme/app_theme.h"
#include "games/common/game_view_harness.h"
#include "games/common/kit/stat_pill.h"
#include "games/go_baduk/go_baduk_module.h"
#include "games/go_baduk/ui/go_baduk_board.h"
#include "games/go_baduk/ui/go_baduk_view.h"
#include "l10n/current_localizations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace tolvaren {
namespace {

// Fixture on the shared game-view harness that opens a go session through the module's id and
// drives the view only by taps at board points. Each test therefore goes through the same path a
// player's press takes.
class GoBadukViewTest : public testing::GameViewHarness {
protected:
    // Starts the session first, optionally with a daily seed, then shows a fresh view at the given
    // size. The view is built on the session that start just made.
    GoBadukView& openGo(QSize size = kDesktop, std::optional<Daily> daily = std::nullopt) {
        start(module.metadata().id, daily);
        return *show(new GoBadukView(session.get()), size);
    }
    void tapCell(GoBadukView& view, int row, int col) {
        // The cell rectangle is in the board widget's coordinates, so its centre is mapped into
        // the view's frame before the tap is sent.
        tap(view.board()->mapTo(&view, view.board()->cellRect(row, col).center()));
    }
    // Taps points in a fixed spread order until the game is over; the boards after each answer.
    std::vector<GoBadukEngine::Board> playToTheEnd(GoBadukView& view) {
        std::vector<GoBadukEngine::Board> boards;
        // The turn cap keeps a game that never ends from looping forever; each turn taps points
        // until the move count goes up.
        for (int turn = 0; turn < 100 && view.engine().result() == 0; ++turn) {
            const int moves = view.engine().moves();
            for (int p = 0; p < 81 && view.engine().moves() == moves; ++p) {
                // Because 7 and 81 share no factor, p from 0 to 80 visits every point exactly once
                // in a spread order, for example p = 1 gives 7, which is row 0, column 7, and p =
                // 2 gives 14, which is row 1, column 5.
                const int at = (p * 7) % 81;
                tapCell(view, at / 9, at % 9);
            }
            // All 81 points were refused, so the game cannot go on; stop rather than spin until
            // the turn cap.
            if (view.engine().moves() == moves) {
                ADD_FAILURE() << "no point was accepted";
                break;
            }
            // The board is taken after the tap, so it already holds the computer's answer to that
            // stone.
            boards.push_back(view.engine().board());
            EXPECT_EQ(session->score(), view.engine().score());
        }
        // Only a finished game stores a match, so the expected count grows only then, and the
        // check polls until the stored go_baduk matches reach it.
        if (view.engine().result() != 0) {
            // The match is stored before the next session starts.
            ++games;
            EXPECT_TRUE(testing::waitUntil([&] { return matches("go_baduk").size() == games; }));
        }
        return boards;
    }

    GoBadukModule module;
    std::size_t games = 0;  // finished games in the test's database
};

TEST_F(GoBadukViewTest, ATapPlaysAStoneAndTheComputerAnswers) {
    GoBadukView& view = openGo();
    tapCell(view, 4, 4);
    EXPECT_EQ(view.engine().at(4, 4), GoBadukEngine::kBlack);
    EXPECT_EQ(view.engine().moves(), 1);
    // One stone with no capture is worth 20 points, as in the engine's totals.
    EXPECT_EQ(session->score(), 20);
    // Exactly one white stone means the computer answered once within the same tap.
    int white = 0;
    for (const auto& line : view.engine().board()) {
        for (const int v : line) {
            white += v == GoBadukEngine::kWhite ? 1 : 0;
        }
    }
    EXPECT_EQ(white, 1);
    // A tap on a taken point changes nothing.
    tapCell(view, 4, 4);
    EXPECT_EQ(view.engine().moves(), 1);
    // No sounds of its own: no tap and no error, only the session's own.
    EXPECT_EQ(std::count(effects().begin(), effects().end(), "tap"), 0);
    EXPECT_EQ(std::count(effects().begin(), effects().end(), "error"), 0);
}

TEST_F(GoBadukViewTest, WholeGamesEndAndAreRecorded) {
    std::set<GameSessionStatus> seen;
    // The seeds stop early once both a win and a loss have been seen.
    for (int seed = 1; seed <= 10 && seen.size() < 2; ++seed) {
        GoBadukView& view = openGo(kPhone, Daily{"2026-12-16", seed});
        playToTheEnd(view);
        const GoBadukEngine& engine = view.engine();
        ASSERT_NE(engine.result(), 0) << "seed " << seed;
        const GameSessionStatus expected = engine.result() == 1 ? GameSessionStatus::won : GameSessionStatus::lost;
        EXPECT_EQ(result(), expected);
        EXPECT_EQ(session->score(), engine.score());
        ASSERT_EQ(matches("go_baduk").size(), games);
        EXPECT_EQ(matches("go_baduk").back().score, engine.score());
        EXPECT_EQ(matches("go_baduk").back().result, expected == GameSessionStatus::won ? "won" : "lost");
        const auto board = engine.board();
        // After the end, taps on two corners must leave the board unchanged.
        tapCell(view, 0, 0);
        tapCell(view, 8, 8);
        EXPECT_EQ(engine.board(), board);
        seen.insert(expected);
    }
    // Only asks that some outcome was seen; both kinds are not required.
    EXPECT_FALSE(seen.empty());
}

TEST_F(GoBadukViewTest, TheSameSeedAndTapsGiveTheSameGame) {
    const Daily daily{"2026-12-16", 20261216};
    // The same daily seed and the same fixed tap order must give the same sequence of boards.
    const auto first = playToTheEnd(openGo(kDesktop, daily));
    const auto second = playToTheEnd(openGo(kDesktop, daily));
    EXPECT_EQ(first, second);
    EXPECT_FALSE(first.empty());
}

TEST_F(GoBadukViewTest, TheChipsShowTheCapturesInTheLanguage) {
    GoBadukView& view = openGo();
    // Each chip counts captures toward the five that end the game.
    EXPECT_EQ(view.youChip()->text(), currentTexts().hudYou() + QStringLiteral(" ●: 0/5"));
    EXPECT_EQ(view.aiChip()->text(), currentTexts().hudAi() + QStringLiteral(" ○: 0/5"));
    useChinese();
    EXPECT_EQ(view.youChip()->text(), QStringLiteral("你 ●: 0/5"));
}

TEST_F(GoBadukViewTest, ARestartResetsTheEngineInPlaceOnlyAfterAStone) {
    GoBadukView& view = openGo();
    const int nonce = session->restartNonce();
    // With no stone played, the view's seen nonce stays behind the session's.
    session->restart();  // nothing played: the engine stays and the nonce waits
    EXPECT_EQ(view.seenRestartNonce(), nonce);
    tapCell(view, 2, 2);
    ASSERT_EQ(view.engine().moves(), 1);
    // After a stone, a restart empties the engine in place and the view catches up with the
    // session's nonce.
    session->restart();
    EXPECT_EQ(view.engine().moves(), 0);
    EXPECT_EQ(view.engine().board(), GoBadukEngine::Board{});
    EXPECT_EQ(view.seenRestartNonce(), session->restartNonce());
    EXPECT_EQ(view.aiChip()->text(), currentTexts().hudAi() + QStringLiteral(" ○: 0/5"));
}

TEST_F(GoBadukViewTest, TheModuleDescribesTheGame) {
    const GameMetadata& metadata = module.metadata();
    EXPECT_EQ(metadata.id, "go_baduk");
    EXPECT_EQ(metadata.titleKey, "gameGoBadukTitle");
    EXPECT_EQ(metadata.descriptionKey, "gameGoBadukDesc");
    EXPECT_EQ(metadata.category, GameCategory::board);
    EXPECT_EQ(metadata.engineTier, GameEngineTier::plainCanvas);
    EXPECT_EQ(metadata.supportedModes, (QList<GameMode>{GameMode::vsAi}));
    EXPECT_TRUE(metadata.dailyEligible);
    EXPECT_FALSE(metadata.resumable);
    EXPECT_TRUE(metadata.isFeatured);
    EXPECT_EQ(metadata.tags, (QStringList{"go", "baduk", "weiqi", QStringLiteral("围棋"), "board"}));
    EXPECT_EQ(module.ruleKeys(), (QStringList{"gameGoBadukRule1", "gameGoBadukRule2", "gameGoBadukRule3"}));
    start(metadata.id);
    QWidget parent;
    // The module builds the view itself when a session is running.
    EXPECT_NE(qobject_cast<GoBadukView*>(module.buildGame(&parent, session.get())), nullptr);
    // The icon comes out 44 by 44 even when 120 is asked for.
    EXPECT_EQ(module.buildIcon(120, &parent)->size(), QSize(44, 44));
}

TEST_F(GoBadukViewTest, Pictures) {
    struct Shot {
        QSize size;
        bool chinese;
        bool dark;
        const char* name;
    };
    for (const Shot& shot : {Shot{kDesktop, false, false, "go_baduk_1280x800_en_light.png"},
                             Shot{kPhone, false, false, "go_baduk_390x844_en_light.png"},
                             Shot{kDesktop, true, true, "go_baduk_1280x800_zh_dark.png"},
                             Shot{kPhone, true, true, "go_baduk_390x844_zh_dark.png"}}) {
        // Chinese is switched on before the view opens and stays on for later shots, so the
        // English shots come first.
        if (shot.chinese) {
            useChinese();
        }
        GoBadukView& view = openGo(shot.size, Daily{"2026-12-16", 20261216});
        // Five fixed taps give each picture some stones and the computer's answers.
        for (const auto& [r, c] : std::vector<std::pair<int, int>>{{4, 4}, {2, 6}, {6, 2}, {3, 3}, {5, 5}}) {
            tapCell(view, r, c);
        }
        ASSERT_TRUE(savePng(QStringLiteral("go_baduk"), QString::fromLatin1(shot.name),
                            shot.dark ? AppTheme::dark() : AppTheme::light()));
    }
}

}  // namespace
}  // namespace tolvaren
