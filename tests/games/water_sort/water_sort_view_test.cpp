/*
 * Drives the water sort view inside a real session, using taps on tube widgets and the undo button
 * while the fixture's timers, storage and sound recorder are watched. Saves are written with
 * storeSave or storeRawSave before a session starts, so the view has to restore them. showRestored
 * waits for that restore to finish. The tests cover a solved daily game being recorded, selection
 * and pour sounds, undo and pause, leaving and returning, dailies never saving, broken and odd
 * saves, how tubes fill their rows, and the module metadata.
 */
#include "core/session/game_session_controller.h"
#include "games/common/kit/tube_rack_board.h"
#include "games/common/kit/tube_rack_rows.h"
#include "games/common/puzzle_session_fixture.h"
#include "games/common/tube_sort_search.h"
#include "games/water_sort/ui/water_sort_view.h"
#include "games/water_sort/water_sort_module.h"
#include "shared/widgets/cartoon_pill_button.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGraphicsEffect>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>

#include <memory>

namespace tolvaren {
namespace {

using testing::PuzzleSessionFixture;
using testing::waitUntil;

const std::string kGameId = "water_sort";

class WaterSortViewTest : public PuzzleSessionFixture {
protected:
    // The date and seed given to daily sessions; the first test checks that the seed fixes the
    // deal.
    const Daily kDaily{"2026-12-16", 20261216};

    // Without a daily the session is a plain one, which restores and autosaves its game.
    std::unique_ptr<GameSessionController> start(std::optional<Daily> daily = std::nullopt) {
        return startSession(QString::fromStdString(kGameId), std::move(daily));
    }

    std::unique_ptr<WaterSortView> show(GameSessionController& session, QSize size = QSize(1280, 800)) {
        auto view = std::make_unique<WaterSortView>(&session);
        view->resize(size);
        view->show();
        return view;
    }

    // The save is built through a normal-difficulty engine, and the test waits for the write so
    // that the next session can read it back.
    void storeSave(const SortTubes& tubes, std::int64_t moves) {
        WaterSortSetup setup;
        setup.initialTubes = tubes;
        setup.initialMoves = moves;
        const WaterSortEngine engine(GameDifficulty::normal, setup);
        storage->saveGameState(kGameId, GameDifficulty::normal, nlohmann::json(engine.toJson())).wait();
    }

    // The restore arrives after the view is shown, hence waitUntil. EXPECT is used rather than
    // ASSERT because this helper returns a value.
    std::unique_ptr<WaterSortView> showRestored(GameSessionController& session, const SortTubes& tubes) {
        auto view = show(session);
        EXPECT_TRUE(waitUntil([&] { return view->engine().tubes() == tubes; }));
        return view;
    }

    // The click lands at the centre of the tube's own widget, so it goes through the view's real
    // input handling. The ASSERT stops the helper if the index has no widget.
    static void tap(WaterSortView& view, int tube) {
        QWidget* widget = view.tubeWidget(tube);
        ASSERT_TRUE(widget);
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    }

    static void tapUndo(WaterSortView& view) {
        QTest::mouseClick(view.undoButton(), Qt::LeftButton, Qt::NoModifier, view.undoButton()->rect().center());
    }

    // Draws the whole view, as a repaint would.
    static void paint(QWidget& view) {
        // Renders into an offscreen image, which runs the paint code for odd layouts without
        // needing a visible screen.
        QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        view.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    }

    // Returns the effects recorded since the last call and clears the list, so each check sees
    // only the sounds of the taps just before it.
    std::vector<std::string> takeSounds() {
        auto effects = sounds->effects;
        sounds->effects.clear();
        laterForSounds();
        return effects;
    }

    // Dimmed means both checks hold: the button is disabled and its graphics effect is switched
    // on.
    static bool undoDimmed(WaterSortView& view) {
        return !view.undoButton()->isEnabled() && view.undoButton()->graphicsEffect()->isEnabled();
    }
};

TEST_F(WaterSortViewTest, ADailyGameSolvedByTapsIsRecordedAsWon) {
    auto session = start(kDaily);
    auto view = show(*session);
    WaterSortSetup same;
    same.seed = kDaily.seed;
    // The daily view must deal the same tubes as a normal engine built from the daily seed.
    EXPECT_EQ(view->engine().tubes(), WaterSortEngine(GameDifficulty::normal, same).tubes());

    // The search's step function applies one pour to a copy of the tubes and reports refusals as
    // false, so the search only follows moves the engine accepts.
    testing::TubeSortSearch search([](SortTubes& tubes, int from, int to) {
        WaterSortEngine engine(GameDifficulty::normal, WaterSortSetup{0, tubes});
        if (engine.pour(from, to) == 0) return false;
        tubes = engine.tubes();
        return true;
    });
    const auto solution = search.solve(view->engine().tubes());
    ASSERT_TRUE(solution);
    // The clock moves on 20 seconds before the solution is played, yet the final score still
    // equals the engine's move-based score.
    timers->advanceSeconds(20);
    for (const auto& [from, to] : *solution) {
        ASSERT_EQ(session->status(), GameSessionStatus::playing);
        tap(*view, from);
        tap(*view, to);
    }
    EXPECT_EQ(session->status(), GameSessionStatus::won);
    EXPECT_TRUE(view->engine().isSolved());
    const std::int64_t score = view->engine().calculateScore();
    // Each (from, to) pair is two taps that make exactly one accepted pour, so moves equals the
    // length of the solution.
    EXPECT_EQ(view->engine().moves(), static_cast<std::int64_t>(solution->size()));
    EXPECT_EQ(session->score(), score);
    ASSERT_TRUE(waitUntil([&] { return !matches(kGameId).empty(); }));
    const auto rows = matches(kGameId);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].result, "won");
    EXPECT_EQ(rows[0].score, score);
    EXPECT_EQ(rows[0].difficulty, "normal");

    // The game is over: taps and the undo button do nothing.
    tap(*view, 0);
    tapUndo(*view);
    EXPECT_FALSE(view->selectedTube());
    EXPECT_TRUE(view->engine().isSolved());
}

TEST_F(WaterSortViewTest, TapsSelectDeselectPourAndRefuseWithTheirSounds) {
    storeSave({{1, 2, 2, 2}, {3, 3, 2}, {}, {4, 4, 4, 4}, {5}}, 2);
    auto session = start();
    auto view = showRestored(*session, {{1, 2, 2, 2}, {3, 3, 2}, {}, {4, 4, 4, 4}, {5}});
    // Two saved moves at normal: 2040 minus 2 × 15.
    EXPECT_EQ(session->score(), 1500 + 540 - 30);
    takeSounds();

    // Tapping an empty tube with nothing selected selects nothing and plays no sound.
    tap(*view, 2);  // an empty tube, nothing selected
    EXPECT_FALSE(view->selectedTube());
    EXPECT_TRUE(takeSounds().empty());

    tap(*view, 0);
    EXPECT_EQ(view->selectedTube(), 0);
    EXPECT_EQ(takeSounds(), std::vector<std::string>{"tap"});
    // Tapping the selected tube again clears the selection without a sound.
    tap(*view, 0);
    EXPECT_FALSE(view->selectedTube());
    EXPECT_TRUE(takeSounds().empty());

    // Refused onto a full tube, then onto another colour: each time the
    // tapped tube becomes the selection, and nothing is saved.
    tap(*view, 4);
    takeSounds();
    tap(*view, 3);
    EXPECT_EQ(view->selectedTube(), 3);
    EXPECT_EQ(takeSounds(), std::vector<std::string>{"error"});
    tap(*view, 1);
    EXPECT_EQ(view->selectedTube(), 1);
    EXPECT_EQ(takeSounds(), std::vector<std::string>{"error"});
    EXPECT_EQ(view->engine().moves(), 2);
    EXPECT_FALSE(view->engine().canUndo());
    // After twice the autosave delay the stored save still says 2 moves, because refusals are
    // neither counted nor saved.
    timers->advance(GameSessionController::kAutoSaveDelay * 2);
    settleStorage(kGameId);
    EXPECT_EQ(nlohmann::json::parse(*rawSave(kGameId))["moves"], 2);

    // Accepted: of the run of three 2s, one fits onto the other tube's 2.
    tap(*view, 1);
    tap(*view, 0);
    EXPECT_EQ(takeSounds(), std::vector<std::string>{"tap"});
    tap(*view, 1);
    EXPECT_FALSE(view->selectedTube());
    EXPECT_EQ(view->engine().tubes()[1], (SortTube{3, 3, 2, 2}));
    EXPECT_EQ(takeSounds(), std::vector<std::string>{"merge"});
    // Three moves: 2040 − 45.
    EXPECT_EQ(session->score(), 1500 + 540 - 45);
    EXPECT_EQ(view->movesLabel()->text(), QStringLiteral("🧪 Moves: 3"));
    runAutoSave(kGameId);
    // Once autosave runs, the stored text equals the engine's own JSON.
    EXPECT_EQ(nlohmann::json::parse(*rawSave(kGameId)), nlohmann::json(view->engine().toJson()));
}

TEST_F(WaterSortViewTest, UndoSavesWithoutTouchingTheScoreAndOnlyWhilePlaying) {
    auto session = start();
    auto view = show(*session);
    settleStorage(kGameId);
    // A fresh deal has nothing to undo, so the button starts dimmed.
    EXPECT_TRUE(undoDimmed(*view));
    const SortTubes dealt = view->engine().tubes();
    // Pour the first tube's top into the first empty tube.
    tap(*view, 0);
    // The last tube of a deal is one of the two empty ones, so this pour is always accepted.
    tap(*view, static_cast<int>(dealt.size()) - 1);
    ASSERT_EQ(view->engine().moves(), 1);
    const qint64 scoreAfterPour = session->score();
    EXPECT_EQ(scoreAfterPour, view->engine().calculateScore());
    EXPECT_FALSE(undoDimmed(*view));
    runAutoSave(kGameId);
    takeSounds();

    // Selecting a tube and then pressing undo reverts the pour and clears the selection. The score
    // stays at its value from after the pour even though moves is back to 0. One "tap" is recorded
    // for the two steps together.
    tap(*view, 1);
    tapUndo(*view);
    EXPECT_EQ(view->engine().tubes(), dealt);
    EXPECT_FALSE(view->selectedTube());
    EXPECT_EQ(view->engine().moves(), 0);
    EXPECT_EQ(view->movesLabel()->text(), QStringLiteral("🧪 Moves: 0"));
    EXPECT_EQ(session->score(), scoreAfterPour);
    EXPECT_EQ(takeSounds(), std::vector<std::string>{"tap"});
    EXPECT_TRUE(undoDimmed(*view));
    runAutoSave(kGameId);
    // The autosaved tubes go back to the dealt layout.
    EXPECT_EQ(nlohmann::json::parse(*rawSave(kGameId))["tubes"], nlohmann::json(dealt));

    // Paused: neither taps nor undo act.
    tap(*view, 0);
    tap(*view, static_cast<int>(dealt.size()) - 1);
    // Once paused, the undo tap and the tube tap change nothing: moves stays 1 and nothing is
    // selected.
    session->pause();
    tapUndo(*view);
    tap(*view, 1);
    EXPECT_EQ(view->engine().moves(), 1);
    EXPECT_FALSE(view->selectedTube());
}

TEST_F(WaterSortViewTest, LeavingAndComingBackRestoresTheGameAndItsScore) {
    SortTubes played;
    std::int64_t moves = 0;
    {
        auto session = start();
        auto view = show(*session);
        settleStorage(kGameId);
        // last and last - 1 are the deal's two empty tubes, so both pours are accepted.
        const int last = view->tubeCount() - 1;
        tap(*view, 0);
        tap(*view, last);
        tap(*view, 1);
        tap(*view, last - 1);
        played = view->engine().tubes();
        moves = view->engine().moves();
        ASSERT_EQ(moves, 2);
        runAutoSave(kGameId);
    }
    auto session = start();
    EXPECT_EQ(session->difficulty(), GameDifficulty::normal);
    auto view = showRestored(*session, played);
    EXPECT_EQ(view->engine().moves(), moves);
    EXPECT_EQ(session->score(), view->engine().calculateScore());
    EXPECT_EQ(view->movesLabel()->text(), QStringLiteral("🧪 Moves: 2"));
    // The undo history is not restored, so the button is dimmed even though 2 moves were made.
    EXPECT_TRUE(undoDimmed(*view));

    // A restart deals afresh and drops the saved game.
    session->restart();
    EXPECT_EQ(view->engine().moves(), 0);
    settleStorage(kGameId);
    EXPECT_FALSE(rawSave(kGameId));
}

TEST_F(WaterSortViewTest, ADailySessionNeitherRestoresNorSaves) {
    // The stored save must come through a daily session unchanged: the daily deals its own 8
    // tubes, and its pour is never written.
    storeSave({{1, 1, 1}, {1}}, 4);
    const std::string stored = *rawSave(kGameId);
    auto session = start(kDaily);
    auto view = show(*session);
    settleStorage(kGameId);
    EXPECT_EQ(view->engine().tubes().size(), 8u);
    tap(*view, 0);
    tap(*view, 7);
    runAutoSave(kGameId);
    EXPECT_EQ(rawSave(kGameId), stored);
}

TEST_F(WaterSortViewTest, ABrokenSavedGameLeavesTheFreshGameAndStays) {
    // Each unreadable or mismatched save leaves a fresh 8-tube game at score 0, and the stored
    // text is left exactly as it was.
    const std::string cases[] = {
        "not json",
        "[[1,2],[3]]",
        R"({"difficulty":"hard","tubes":[[1]],"moves":0,"level":1})",
        R"({"difficulty":"normal","moves":0,"level":1})",
        R"({"difficulty":"normal","tubes":"[[1]]","moves":0,"level":1})",
        R"({"difficulty":"normal","tubes":[[1,"2"]],"moves":0,"level":1})",
        R"({"difficulty":"normal","tubes":[[1]],"moves":"4","level":1})",
        R"({"difficulty":"normal","tubes":[[1]],"moves":4,"level":"1"})",
        R"({"difficulty":"normal","tubes":[[1]],"moves":18446744073709551616,"level":1})",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        storeRawSave(kGameId, text);
        auto session = start();
        auto view = show(*session);
        settleStorage(kGameId);
        QCoreApplication::processEvents();
        EXPECT_EQ(view->engine().tubes().size(), 8u);
        EXPECT_EQ(view->engine().moves(), 0);
        EXPECT_EQ(session->score(), 0);
        EXPECT_EQ(rawSave(kGameId), text);
    }
}

TEST_F(WaterSortViewTest, OddSavedGamesTheRulesAcceptLoadAndDraw) {
    // The rules accept these layouts, including 14 tubes, a five-unit tube and negative colours.
    // Each is painted at desktop and phone size.
    const std::pair<std::string, SortTubes> cases[] = {
        {R"({"difficulty":"normal","tubes":[[1,2],[]]})", {{1, 2}, {}}},
        {R"({"difficulty":"normal","tubes":[[1,1,1,1,1],[-1,0,7],[],[3,3],[11,12,-12]],"moves":3,"level":2})",
         {{1, 1, 1, 1, 1}, {-1, 0, 7}, {}, {3, 3}, {11, 12, -12}}},
        {R"({"difficulty":"normal","tubes":[[1],[2],[3],[4],[5],[6],[7],[8],[9],[10],[1],[2],[3],[4]]})",
         {{1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}, {9}, {10}, {1}, {2}, {3}, {4}}},
    };
    for (const auto& [text, tubes] : cases) {
        SCOPED_TRACE(text);
        storeRawSave(kGameId, text);
        auto session = start();
        auto view = showRestored(*session, tubes);
        EXPECT_EQ(view->tubeCount(), static_cast<int>(tubes.size()));
        EXPECT_EQ(session->score(), view->engine().calculateScore());
        paint(*view);
        view->resize(390, 844);
        paint(*view);
        // The tube of five takes nothing.
        if (tubes[0].size() == 5) {
            tap(*view, 3);
            tap(*view, 0);
            EXPECT_EQ(view->engine().tubes(), tubes);
        }
    }
}

// Whatever the number of tubes (one count per difficulty) and the window,
// the rows share the tubes evenly: at 1280 x 800 seven fit in a row, and
// the eight of a normal game stand as four and four, not seven and a
// lonely one.
TEST_F(WaterSortViewTest, TubesStandInEvenRowsAtEveryDifficultyAndSize) {
    // Every difficulty is tried at several window sizes using daily sessions. The rows of tube
    // widgets must be balanced, and normal at 1280 wide must split 4 and 4.
    testing::forEveryDealAndWindow(
        [this] { return start(kDaily); },
        [this](GameSessionController& session, QSize window) { return show(session, window); },
        [](const WaterSortView& view, GameDifficulty difficulty, QSize window) {
            const std::vector<int> rows = testing::tubeRowLengths(testing::tubeWidgets(view));
            EXPECT_TRUE(testing::tubeRowsBalanced(rows)) << ::testing::PrintToString(rows);
            if (difficulty == GameDifficulty::normal && window.width() == 1280) {
                EXPECT_EQ(rows, (std::vector<int>{4, 4}));
            }
        });
}

// Checks the id, title key, category, flags and rule keys, and that the built icon has the
// requested 44 × 44 size.
TEST(WaterSortModuleTest, DescribesTheGame) {
    const WaterSortModule module;
    const GameMetadata& meta = module.metadata();
    EXPECT_EQ(meta.id, QStringLiteral("water_sort"));
    EXPECT_EQ(meta.titleKey, QStringLiteral("gameWaterSortTitle"));
    EXPECT_EQ(meta.category, GameCategory::casual);
    EXPECT_TRUE(meta.dailyEligible);
    EXPECT_TRUE(meta.resumable);
    EXPECT_TRUE(meta.isFeatured);
    EXPECT_EQ(module.ruleKeys(), (QStringList{QStringLiteral("gameWaterSortRule1"), QStringLiteral("gameWaterSortRule2"),
                                              QStringLiteral("gameWaterSortRule3")}));
    std::unique_ptr<QWidget> icon(module.buildIcon(44, nullptr));
    EXPECT_EQ(icon->size(), QSize(44, 44));
}

}  // namespace
}  // namespace tolvaren
