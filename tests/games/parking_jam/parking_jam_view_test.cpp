/*
 * Drives a ParkingJamView inside a game session through the fixture's storage and sound doubles.
 * The tests cover a hard lot cleared in the order found by the test-side solver, an expert lot
 * cleared only through hints, the red mark on a refused car and how it interacts with the hint
 * frame, and taps while paused. They also cover a daily seed replayed after a restart, the
 * module's metadata and icons, and the board and car-piece geometry. Each test first calls start,
 * then show, then taps through tapCar or tapHint, and finally waits on recorded before it checks
 * the stored match rows.
 */
#include "core/session/game_session_controller.h"
#include "games/common/puzzle_session_fixture.h"
#include "games/parking_jam/parking_jam_module.h"
#include "games/parking_jam/ui/parking_jam_board.h"
#include "games/parking_jam/ui/parking_jam_view.h"
#include "shared/rendering/icon_font.h"
#include "shared/widgets/cartoon_pill_button.h"
#include "support/test_support.h"

#include "parking_jam_solver.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <memory>

namespace tolvaren {
namespace {

using testing::PuzzleSessionFixture;
using testing::waitUntil;

const std::string kGameId = "parking_jam";

class ParkingJamViewTest : public PuzzleSessionFixture {
protected:
    // The difficulty is applied only when it is not normal, so normal leaves whatever difficulty
    // the session began with.
    std::unique_ptr<GameSessionController> start(std::optional<Daily> daily = std::nullopt,
                                                 GameDifficulty difficulty = GameDifficulty::normal) {
        auto session = startSession(QString::fromStdString(kGameId), std::move(daily));
        if (difficulty != GameDifficulty::normal) session->setDifficulty(difficulty);
        return session;
    }

    // The returned pointer owns the view. It is resized and shown before any click, so carRect and
    // hintButton geometry come from a laid-out widget.
    std::unique_ptr<ParkingJamView> show(GameSessionController& session, QSize size = QSize(1280, 800)) {
        auto view = std::make_unique<ParkingJamView>(&session);
        view->resize(size);
        view->show();
        return view;
    }

    // Clicks in view coordinates at the centre of the car's rect, so the tap lands on that car's
    // piece.
    static void tapCar(ParkingJamView& view, int id) {
        QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, view.carRect(id).center());
    }

    static void tapHint(ParkingJamView& view) {
        QTest::mouseClick(view.hintButton(), Qt::LeftButton, Qt::NoModifier, view.hintButton()->rect().center());
    }

    // A car that cannot leave now, if the lot has one.
    static std::optional<int> boxedCar(const ParkingJamView& view, std::optional<int> besides = std::nullopt) {
        // Returns the first car in engine order that cannot exit. When besides is empty, comparing
        // an int with an empty optional is always unequal, so no car is skipped.
        for (const ParkedCar& car : view.engine().cars()) {
            if (!view.engine().canExit(car.id) && car.id != besides) return car.id;
        }
        return std::nullopt;
    }

    // Waits until at least one match row exists and the stats query reports true. A timeout only
    // records a failure, so the rows are still returned and checked.
    std::vector<MatchRow> recorded() {
        EXPECT_TRUE(waitUntil([&] { return !matches(kGameId).empty() && storage->getStats(kGameId).wait(); }));
        return matches(kGameId);
    }
};

// The test's own search finds the order; clicks on the cars follow it.
TEST_F(ParkingJamViewTest, ALotClearedInTheSearchedOrderIsWonAndRecorded) {
    auto session = start(std::nullopt, GameDifficulty::hard);
    auto view = show(*session);
    const auto cars = view->engine().cars();
    // The solver's order is computed from a copy of the starting cars, so it stays fixed while the
    // engine removes cars.
    const auto order = testing::clearingOrder(cars, view->engine().size());
    ASSERT_TRUE(order);
    int out = 0;
    for (const int id : *order) {
        ASSERT_EQ(session->status(), GameSessionStatus::playing);
        // Clearing the effects before each tap makes front() the sound played by this tap alone.
        sounds->effects.clear();
        laterForSounds();
        tapCar(*view, id);
        ++out;
        // Each accepted tap removes one car and adds 100. With ten cars, after the third tap there
        // are seven left and the score is 300.
        EXPECT_EQ(view->engine().cars().size(), cars.size() - static_cast<std::size_t>(out));
        EXPECT_EQ(session->score(), 100 * out);
        ASSERT_FALSE(sounds->effects.empty());
        EXPECT_EQ(sounds->effects.front(), "merge");
    }
    EXPECT_EQ(session->status(), GameSessionStatus::won);
    const auto rows = recorded();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].result, "won");
    // Each car is worth 100, widened to the row's 64-bit score; with twelve cars the stored score
    // is 1200.
    EXPECT_EQ(rows[0].score, 100 * static_cast<std::int64_t>(cars.size()));
    EXPECT_EQ(rows[0].difficulty, "hard");
    EXPECT_TRUE(view->board()->cars().empty());
}

TEST_F(ParkingJamViewTest, ALotClearedByHintsIsWon) {
    auto session = start(std::nullopt, GameDifficulty::expert);
    auto view = show(*session);
    const auto count = static_cast<std::int64_t>(view->engine().cars().size());
    // The loop ends as soon as the last car leaves and the status turns won. If a hint yields no
    // car, ASSERT stops the test instead of looping forever.
    while (session->status() == GameSessionStatus::playing) {
        tapHint(*view);
        ASSERT_TRUE(view->hintCarId());
        EXPECT_EQ(view->board()->hintId(), view->hintCarId());
        tapCar(*view, *view->hintCarId());
        // Driving the hinted car out clears the hint.
        EXPECT_FALSE(view->hintCarId());
    }
    EXPECT_EQ(session->status(), GameSessionStatus::won);
    EXPECT_EQ(session->score(), 100 * count);
    const auto rows = recorded();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].score, 100 * count);
    // Over: the hint finds nothing and stays silent.
    sounds->effects.clear();
    laterForSounds();
    tapHint(*view);
    EXPECT_FALSE(view->hintCarId());
    EXPECT_TRUE(sounds->effects.empty());
}

TEST_F(ParkingJamViewTest, ARefusedCarTurnsRedAndAHintKeepsItsFrame) {
    // A lot with two boxed cars.
    std::optional<Daily> daily;
    // Tries seeds from 1 upward, with no cap, until an expert lot has at least two cars that
    // cannot exit yet.
    for (std::int64_t seed = 1; !daily; ++seed) {
        ParkingJamEngine probe(GameDifficulty::expert, seed);
        int boxed = 0;
        for (const ParkedCar& car : probe.cars()) boxed += probe.canExit(car.id) ? 0 : 1;
        if (boxed >= 2) daily = Daily{"2026-12-16", seed};
    }
    auto session = start(daily, GameDifficulty::expert);
    auto view = show(*session);
    const int first = *boxedCar(*view);
    const int second = *boxedCar(*view, first);
    // Yields a default ParkedCar when the id is no longer in the lot.
    const auto carById = [&](int id) {
        for (const ParkedCar& car : view->engine().cars()) if (car.id == id) return car;
        return ParkedCar{};
    };
    const QColor red(0xEF, 0x44, 0x44);

    sounds->effects.clear();
    laterForSounds();
    tapCar(*view, first);
    EXPECT_EQ(sounds->effects, std::vector<std::string>{"error"});
    EXPECT_EQ(view->blockedCarId(), first);
    // The refused car is drawn in the red marker colour and the score stays at 0.
    EXPECT_EQ(view->board()->shownColor(carById(first)), red);
    EXPECT_EQ(session->score(), 0);

    // The mark moves to the next refused car.
    tapCar(*view, second);
    EXPECT_EQ(view->blockedCarId(), second);
    // When the mark moves on, the first car goes back to its palette colour, chosen by its
    // colorIndex.
    EXPECT_EQ(view->board()->shownColor(carById(first)), ParkingJamBoard::carColor(carById(first).colorIndex));

    // A hint clears the mark; a refused tap keeps the hint's frame.
    sounds->effects.clear();
    laterForSounds();
    tapHint(*view);
    // A hint that finds a car plays "tap" only, and it removes the blocked mark.
    EXPECT_EQ(sounds->effects, std::vector<std::string>{"tap"});
    const auto hint = view->hintCarId();
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint, view->engine().findHintCarId());
    EXPECT_FALSE(view->blockedCarId());
    // A refused tap while a hint is shown marks the refused car but leaves the hint on both the
    // view and the board.
    tapCar(*view, first);
    EXPECT_EQ(view->hintCarId(), hint);
    EXPECT_EQ(view->board()->hintId(), hint);
    EXPECT_EQ(view->blockedCarId(), first);

    // A car that drives out clears both marks.
    tapCar(*view, *hint);
    EXPECT_FALSE(view->blockedCarId());
    EXPECT_FALSE(view->hintCarId());
    // The hinted car is the one that leaves, so one car is cleared and the score is 100.
    EXPECT_EQ(session->score(), 100);
}

TEST_F(ParkingJamViewTest, TapsWaitWhilePausedButTheHintWorks) {
    auto session = start();
    auto view = show(*session);
    const auto cars = view->engine().cars();
    session->pause();
    // While paused, a car tap is ignored and the lot compares equal to the starting copy, but the
    // hint still responds.
    tapCar(*view, cars.back().id);
    EXPECT_EQ(view->engine().cars(), cars);
    tapHint(*view);
    EXPECT_EQ(view->hintCarId(), view->engine().findHintCarId());
    session->resume();
    tapCar(*view, cars.back().id);
    EXPECT_EQ(view->engine().cars().size(), cars.size() - 1);
}

TEST_F(ParkingJamViewTest, ADailyLotFollowsTheSeedAndARestartDealsAfresh) {
    auto session = start(Daily{"2026-12-16", 4242}, GameDifficulty::hard);
    auto view = show(*session);
    // The same difficulty and seed give the same lot. After one move and a restart the lot is
    // dealt again from that seed, with the score and hint reset.
    EXPECT_EQ(view->engine().cars(), ParkingJamEngine(GameDifficulty::hard, 4242).cars());
    tapHint(*view);
    tapCar(*view, *view->hintCarId());
    ASSERT_EQ(session->score(), 100);
    session->restart();
    EXPECT_EQ(view->engine().cars(), ParkingJamEngine(GameDifficulty::hard, 4242).cars());
    EXPECT_EQ(view->engine().score(), 0);
    EXPECT_FALSE(view->hintCarId());
}

TEST_F(ParkingJamViewTest, TheModuleDescribesTheGame) {
    const ParkingJamModule module;
    const GameMetadata& metadata = module.metadata();
    EXPECT_EQ(metadata.id, "parking_jam");
    EXPECT_EQ(metadata.titleKey, "gameParkingJamTitle");
    EXPECT_EQ(metadata.descriptionKey, "gameParkingJamDesc");
    EXPECT_EQ(metadata.category, GameCategory::casual);
    EXPECT_TRUE(metadata.dailyEligible);
    EXPECT_FALSE(metadata.resumable);
    EXPECT_FALSE(metadata.isFeatured);
    EXPECT_EQ(metadata.tags, (QStringList{"parking", "cars", "traffic", "unblock", "puzzle"}));
    EXPECT_EQ(module.ruleKeys(),
              (QStringList{"gameParkingJamRule1", "gameParkingJamRule2", "gameParkingJamRule3"}));
    auto session = start();
    QWidget parent;
    // qobject_cast returns null unless buildGame made a ParkingJamView; parent owns the widgets
    // built here.
    EXPECT_NE(qobject_cast<ParkingJamView*>(module.buildGame(&parent, session.get())), nullptr);
    EXPECT_EQ(module.buildIcon(44, &parent)->size(), QSize(44, 44));
    // Every glyph name must resolve in the icon font.
    for (const char* icon : {"swap_horiz_rounded", "swap_vert_rounded", "directions_car_rounded",
                             "lightbulb_outline_rounded"}) {
        EXPECT_TRUE(IconFont::has(QString::fromLatin1(icon))) << icon;
    }
}

TEST_F(ParkingJamViewTest, TheLotIsASquareOfAtMost420AboveTheHint) {
    auto session = start(std::nullopt, GameDifficulty::expert);
    // Two sizes are checked. At 1280×800 the board is 420 wide and 425 tall; at 390×844 it is 390
    // wide and 395 tall.
    for (const QSize size : {QSize(1280, 800), QSize(390, 844)}) {
        auto view = show(*session, size);
        const QRect board = view->board()->geometry();
        const QRect button = view->hintButton()->geometry();
        EXPECT_EQ(board.width(), std::min(420, size.width()));
        EXPECT_EQ(board.height(), board.width() + 5);
        // QRect::bottom is top + height − 1, so a button flush with the bottom edge ends at height
        // − 1, and the gap check adds 1 back.
        EXPECT_EQ(button.bottom(), size.height() - 1);
        EXPECT_LE(board.bottom() + 1 + 12, button.top());
        // Car pieces: 3 px inside their cells.
        const QRectF area = view->board()->area();
        // The cell side is the board area divided by the engine's grid size. For example, a 360
        // area over 6 cells gives 60, so a horizontal car of length 2 spans 120 − 6 = 114 by 54.
        const double cell = area.width() / view->engine().size();
        const ParkedCar& car = view->engine().cars().front();
        const QRectF piece = view->board()->carRect(car.id);
        EXPECT_NEAR(piece.left(), area.left() + car.col * cell + 3, 1e-9);
        EXPECT_NEAR(piece.top(), area.top() + car.row * cell + 3, 1e-9);
        const bool horizontal = car.orientation == CarOrientation::horizontal;
        EXPECT_NEAR(piece.width(), (horizontal ? car.length * cell : cell) - 6, 1e-9);
        EXPECT_NEAR(piece.height(), (horizontal ? cell : car.length * cell) - 6, 1e-9);
    }
}

}  // namespace
}  // namespace tolvaren
