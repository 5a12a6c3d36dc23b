/*
 * Drives the ball sort view through a real game session: solving a daily deal by taps, lifting,
 * dropping and refusing balls with their sounds, restoring a saved game without its score, a daily
 * session that leaves the save alone, broken and odd saves, the board layout, and the module's
 * metadata. The fixture's helpers start a session, show the view, write a save built from a
 * normal-difficulty engine, tap a tube near its bottom and drain the recorded sound effects. A
 * save is always stored before the session starts, so the view finds it when it is shown.
 */
#include "core/session/game_session_controller.h"
#include "games/ball_sort/ball_sort_module.h"
#include "games/ball_sort/ui/ball_sort_view.h"
#include "games/common/kit/tube_rack_board.h"
#include "games/common/kit/tube_rack_rows.h"
#include "games/common/puzzle_session_fixture.h"
#include "games/common/tube_sort_search.h"
#include "shared/widgets/cartoon_pill_button.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGraphicsEffect>
#include <QImage>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <memory>

namespace tolvaren {
namespace {

using testing::PuzzleSessionFixture;
using testing::waitUntil;

const std::string kGameId = "ball_sort";

class BallSortViewTest : public PuzzleSessionFixture {
protected:
    // A fixed daily entry; its seed decides the deal, and the first test rebuilds that deal from
    // it.
    const Daily kDaily{"2026-12-16", 20261216};

    // Without a daily the session is an ordinary visit, and those are the ones that restore and
    // save games.
    std::unique_ptr<GameSessionController> start(std::optional<Daily> daily = std::nullopt) {
        return startSession(QString::fromStdString(kGameId), std::move(daily));
    }

    std::unique_ptr<BallSortView> show(GameSessionController& session, QSize size = QSize(1280, 800)) {
        auto view = std::make_unique<BallSortView>(&session);
        view->resize(size);
        view->show();
        return view;
    }

    // The save is the JSON of a normal engine built from the given tubes and move count; the wait
    // makes the write finish before the next session reads it.
    void storeSave(const SortTubes& tubes, std::int64_t moves) {
        BallSortSetup setup;
        setup.initialTubes = tubes;
        setup.initialMoves = moves;
        const BallSortEngine engine(GameDifficulty::normal, setup);
        storage->saveGameState(kGameId, GameDifficulty::normal, nlohmann::json(engine.toJson())).wait();
    }

    // The restored tubes reach the view after it is shown, so the check polls until they match.
    std::unique_ptr<BallSortView> showRestored(GameSessionController& session, const SortTubes& tubes) {
        auto view = show(session);
        EXPECT_TRUE(waitUntil([&] { return view->engine().tubes() == tubes; }));
        return view;
    }

    // A tap on the tube's glass.
    static void tap(BallSortView& view, int tube) {
        // The click lands 30 px above the widget's bottom, on the glass, away from the lift slot
        // near the top that one test clicks at y 16.
        QWidget* widget = view.tubeWidget(tube);
        ASSERT_TRUE(widget);
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(widget->width() / 2, widget->height() - 30));
    }

    static void tapUndo(BallSortView& view) {
        // The click goes to the centre of the undo button.
        QTest::mouseClick(view.undoButton(), Qt::LeftButton, Qt::NoModifier, view.undoButton()->rect().center());
    }

    static QImage paint(QWidget& widget) {
        // A white background under the widget lets two renders be compared pixel by pixel to tell
        // a lifted ball from a resting one.
        QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        widget.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }

    std::vector<std::string> takeSounds() {
        // The effects are copied and then cleared, so each call returns only the sounds played
        // since the previous call.
        auto effects = sounds->effects;
        sounds->effects.clear();
        laterForSounds();
        return effects;
    }

    static bool undoDimmed(BallSortView& view) {
        // Dimmed means both a disabled button and its graphics effect switched on.
        return !view.undoButton()->isEnabled() && view.undoButton()->graphicsEffect()->isEnabled();
    }
};

TEST_F(BallSortViewTest, ADailyGameSolvedByTapsIsRecordedAsWon) {
    auto session = start(kDaily);
    auto view = show(*session);
    // The view's deal must equal a normal engine seeded with the daily seed.
    BallSortSetup same;
    same.seed = kDaily.seed;
    EXPECT_EQ(view->engine().tubes(), BallSortEngine(GameDifficulty::normal, same).tubes());

    // The search checks each candidate move on a fresh engine built from the tubes; a move the
    // engine refuses returns false, and that branch is dropped.
    testing::TubeSortSearch search([](SortTubes& tubes, int from, int to) {
        BallSortEngine engine(GameDifficulty::normal, BallSortSetup{0, tubes});
        if (!engine.moveBall(from, to)) return false;
        tubes = engine.tubes();
        return true;
    });
    const auto solution = search.solve(view->engine().tubes());
    ASSERT_TRUE(solution);
    // The timers move on 30 s before any tap, so the game has been running for a while when it
    // ends.
    timers->advanceSeconds(30);
    // Each move is two taps, first the source tube and then the target; checking the status first
    // makes an early end fail the test.
    for (const auto& [from, to] : *solution) {
        ASSERT_EQ(session->status(), GameSessionStatus::playing);
        tap(*view, from);
        tap(*view, to);
    }
    EXPECT_EQ(session->status(), GameSessionStatus::won);
    EXPECT_TRUE(view->engine().isSolved());
    const std::int64_t score = view->engine().calculateScore();
    // Each move in the solution counts once, so the move count equals the solution length.
    EXPECT_EQ(view->engine().moves(), static_cast<std::int64_t>(solution->size()));
    EXPECT_EQ(session->score(), score);
    // The match row is written asynchronously, so the test waits for it.
    ASSERT_TRUE(waitUntil([&] { return !matches(kGameId).empty(); }));
    const auto rows = matches(kGameId);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].result, "won");
    EXPECT_EQ(rows[0].score, score);

    // The game is over: taps do nothing.
    tap(*view, 0);
    EXPECT_FALSE(view->selectedTube());
}

TEST_F(BallSortViewTest, TapsLiftDropAndRefuseOneBallWithTheirSounds) {
    // The last element of each tube is its top ball: tube 2 is empty, tube 3 is full with four 4s,
    // and tube 4 holds a single 5.
    const SortTubes dealt{{1, 2, 2, 2}, {3, 3, 2}, {}, {4, 4, 4, 4}, {5}};
    storeSave(dealt, 2);
    auto session = start();
    auto view = showRestored(*session, dealt);
    // A restore leaves the session's score alone.
    EXPECT_EQ(session->score(), 0);
    EXPECT_TRUE(undoDimmed(*view));
    takeSounds();

    // Tapping an empty tube while nothing is selected lifts nothing and makes no sound.
    tap(*view, 2);
    EXPECT_FALSE(view->selectedTube());
    EXPECT_TRUE(takeSounds().empty());

    const QImage resting = paint(*view->tubeWidget(0));
    tap(*view, 0);
    EXPECT_EQ(view->selectedTube(), 0);
    EXPECT_EQ(takeSounds(), std::vector<std::string>{"tap"});
    EXPECT_NE(paint(*view->tubeWidget(0)), resting);  // the top ball sits in the lift slot
    // The lifted ball takes the taps too: a tap on it puts it back, silently.
    QWidget* tube = view->tubeWidget(0);
    QTest::mouseClick(tube, Qt::LeftButton, Qt::NoModifier, QPoint(tube->width() / 2, 16));
    EXPECT_FALSE(view->selectedTube());
    EXPECT_TRUE(takeSounds().empty());
    EXPECT_EQ(paint(*view->tubeWidget(0)), resting);
    // The empty lift slot of a tube that is not selected takes none.
    QTest::mouseClick(tube, Qt::LeftButton, Qt::NoModifier, QPoint(tube->width() / 2, 16));
    EXPECT_FALSE(view->selectedTube());

    // Tube 4's 5 is lifted; a refused drop plays an error and moves the selection to the tapped
    // tube, so each refusal leaves the tube that refused it selected, and the move count stays at
    // 2.
    tap(*view, 4);
    takeSounds();
    tap(*view, 3);  // onto a full tube
    EXPECT_EQ(view->selectedTube(), 3);
    tap(*view, 1);  // onto another colour
    EXPECT_EQ(view->selectedTube(), 1);
    EXPECT_EQ(takeSounds(), (std::vector<std::string>{"error", "error"}));
    EXPECT_EQ(view->engine().moves(), 2);

    // From a run of three 2s only the top ball moves.
    tap(*view, 1);
    tap(*view, 0);
    takeSounds();
    tap(*view, 2);
    EXPECT_FALSE(view->selectedTube());
    EXPECT_EQ(view->engine().tubes()[0], (SortTube{1, 2, 2}));
    EXPECT_EQ(view->engine().tubes()[2], (SortTube{2}));
    EXPECT_EQ(takeSounds(), std::vector<std::string>{"merge"});
    EXPECT_EQ(session->score(), 1320 + 480 - 30);
    EXPECT_FALSE(undoDimmed(*view));
    // After an auto-save, the stored text parses to exactly the engine's JSON.
    runAutoSave(kGameId);
    EXPECT_EQ(nlohmann::json::parse(*rawSave(kGameId)), nlohmann::json(view->engine().toJson()));

    // Undo: the score stays, the game is saved.
    tapUndo(*view);
    EXPECT_EQ(view->engine().tubes(), dealt);
    EXPECT_EQ(session->score(), 1320 + 480 - 30);
    EXPECT_TRUE(takeSounds().empty());
    EXPECT_TRUE(undoDimmed(*view));
    runAutoSave(kGameId);
    EXPECT_EQ(nlohmann::json::parse(*rawSave(kGameId))["tubes"], nlohmann::json(dealt));
}

TEST_F(BallSortViewTest, LeavingAndComingBackRestoresTheGameButNotItsScore) {
    SortTubes played;
    {
        auto session = start();
        auto view = show(*session);
        settleStorage(kGameId);
        // Tube 0 goes into the last tube and tube 1 into the one before it; the test asserts these
        // taps make two moves.
        const int last = view->tubeCount() - 1;
        tap(*view, 0);
        tap(*view, last);
        tap(*view, 1);
        tap(*view, last - 1);
        ASSERT_EQ(view->engine().moves(), 2);
        EXPECT_EQ(session->score(), view->engine().calculateScore());
        played = view->engine().tubes();
        runAutoSave(kGameId);
    }
    // The restored game keeps its two moves, but the new session's score starts at 0 and undo
    // starts dimmed.
    auto session = start();
    EXPECT_EQ(session->difficulty(), GameDifficulty::normal);
    auto view = showRestored(*session, played);
    EXPECT_EQ(view->engine().moves(), 2);
    EXPECT_EQ(session->score(), 0);
    EXPECT_TRUE(undoDimmed(*view));

    // A restart deals afresh with no moves and clears the stored save.
    session->restart();
    EXPECT_EQ(view->engine().moves(), 0);
    settleStorage(kGameId);
    EXPECT_FALSE(rawSave(kGameId));
}

TEST_F(BallSortViewTest, ADailySessionNeitherRestoresNorSaves) {
    // The stored game has 4 moves and two tubes, but the daily session deals its own 8 tubes, and
    // an auto-save after a move leaves the stored text unchanged.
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

TEST_F(BallSortViewTest, ABrokenSavedGameLeavesTheFreshGameAndStays) {
    // The cases are truncated JSON, a bare number, an expert save for a normal visit, missing
    // tubes, tubes that are not an array, a ball that is not a number, moves that are not a
    // number, and a ball too large for an integer.
    const std::string cases[] = {
        "{\"difficulty\":",
        "42",
        R"({"difficulty":"expert","tubes":[[1]],"moves":0})",
        R"({"difficulty":"normal","moves":0})",
        R"({"difficulty":"normal","tubes":7,"moves":0})",
        R"({"difficulty":"normal","tubes":[["red"]],"moves":0})",
        R"({"difficulty":"normal","tubes":[[1]],"moves":"none"})",
        R"({"difficulty":"normal","tubes":[[1,99999999999999999999999]],"moves":0})",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        storeRawSave(kGameId, text);
        auto session = start();
        auto view = show(*session);
        settleStorage(kGameId);
        // Queued events run before the checks, so a late restore would show up here.
        QCoreApplication::processEvents();
        // Each broken save leaves the fresh 8-tube game with no moves, and the stored text is not
        // rewritten.
        EXPECT_EQ(view->engine().tubes().size(), 8u);
        EXPECT_EQ(view->engine().moves(), 0);
        EXPECT_EQ(rawSave(kGameId), text);
    }
}

TEST_F(BallSortViewTest, OddSavedGamesTheRulesAcceptLoadAndDraw) {
    // Both saves are accepted as given: one with an unknown field and no moves, and one with a
    // five-ball tube, negative and zero colours and four tubes.
    const std::pair<std::string, SortTubes> cases[] = {
        {R"({"difficulty":"normal","tubes":[[1,2],[]],"level":5})", {{1, 2}, {}}},
        {R"({"difficulty":"normal","tubes":[[1,1,1,1,1],[-1,0,7],[],[3,3]],"moves":3})",
         {{1, 1, 1, 1, 1}, {-1, 0, 7}, {}, {3, 3}}},
    };
    for (const auto& [text, tubes] : cases) {
        SCOPED_TRACE(text);
        storeRawSave(kGameId, text);
        auto session = start();
        auto view = showRestored(*session, tubes);
        EXPECT_EQ(view->tubeCount(), static_cast<int>(tubes.size()));
        tap(*view, 0);  // lifts the top of a tube of five too
        // Painting at desktop size and then at phone size, with a ball lifted, must not fail.
        paint(*view);
        view->resize(390, 844);
        paint(*view);
        if (tubes[0].size() == 5) {
            // Tube 0's ball is put back, tube 3 is lifted, and the tap on tube 0 cannot take that
            // ball, so the tubes stay as loaded.
            tap(*view, 0);
            tap(*view, 3);
            tap(*view, 0);
            EXPECT_EQ(view->engine().tubes(), tubes);
        }
    }
}

// The board fills the height above the button; inside it the rows share the
// tubes evenly and every tube shows whole, with nothing to scroll. For every
// number of tubes (one count per difficulty) and window.
TEST_F(BallSortViewTest, TheBoardFillsTheHeightAboveTheButtonWithEvenRows) {
    // The checks run once for each difficulty's deal in each window size the helper goes through.
    testing::forEveryDealAndWindow(
        [this] { return start(kDaily); },
        [this](GameSessionController& session, QSize window) { return show(session, window); },
        [](BallSortView& view, GameDifficulty, QSize) {
            const QRect board = view.board()->geometry();
            const QRect button = view.undoButton()->geometry();
            EXPECT_EQ(board.top(), 0);
            // bottom() is the board's last row, so the button begins exactly kButtonGap pixels
            // below the board.
            EXPECT_EQ(button.top(), board.bottom() + 1 + BallSortView::kButtonGap);
            EXPECT_EQ(button.bottom(), view.height() - 1);
            // A scroll maximum of 0 means the board has nothing to scroll vertically.
            EXPECT_EQ(view.board()->scrollArea()->verticalScrollBar()->maximum(), 0);
            for (QWidget* tube : testing::tubeWidgets(view)) {
                EXPECT_TRUE(board.contains(QRect(tube->mapTo(&view, QPoint(0, 0)), tube->size())));
            }
            const std::vector<int> rows = testing::tubeRowLengths(testing::tubeWidgets(view));
            // The row lengths are printed when the rows are not balanced.
            EXPECT_TRUE(testing::tubeRowsBalanced(rows)) << ::testing::PrintToString(rows);
        });
}

TEST(BallSortModuleTest, DescribesTheGame) {
    const BallSortModule module;
    const GameMetadata& meta = module.metadata();
    EXPECT_EQ(meta.id, QStringLiteral("ball_sort"));
    EXPECT_EQ(meta.titleKey, QStringLiteral("gameBallSortTitle"));
    // dailyEligible and resumable match the daily and restore behaviour tested above.
    EXPECT_EQ(meta.category, GameCategory::casual);
    EXPECT_TRUE(meta.dailyEligible);
    EXPECT_TRUE(meta.resumable);
    EXPECT_FALSE(meta.isFeatured);
    EXPECT_EQ(module.ruleKeys(), (QStringList{QStringLiteral("gameBallSortRule1"), QStringLiteral("gameBallSortRule2"),
                                              QStringLiteral("gameBallSortRule3")}));
}

}  // namespace
}  // namespace tolvaren
