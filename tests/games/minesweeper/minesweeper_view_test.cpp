/*
 * Drives MinesweeperView with mouse events sent straight to the widget, then checks the engine's
 * cells, the session's status and score, the sound effects the fixture records, the stored match
 * rows and the widget layout. Each test starts a session through PuzzleSessionFixture and shows a
 * top-level view that the test owns. Press, release and click aim at a cell's centre, so each test
 * speaks in rows and columns. The fixture's fake timers are moved by hand, which decides long
 * presses exactly. The last two tests cover the module's metadata and the board's count colours
 * without any clicks.
 */
#include "core/session/game_session_controller.h"
#include "games/common/puzzle_session_fixture.h"
#include "games/minesweeper/minesweeper_module.h"
#include "games/minesweeper/ui/minesweeper_board.h"
#include "games/minesweeper/ui/minesweeper_view.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tolvaren {
namespace {

using testing::PuzzleSessionFixture;
using testing::waitUntil;
using Cell = std::pair<int, int>;
using Effects = std::vector<std::string>;

// The same id starts sessions and looks up stored matches and stats, so the two must agree.
const std::string kGameId = "minesweeper";

class MinesweeperViewTest : public PuzzleSessionFixture {
protected:
    // With no daily, the session is an ordinary game. Passing a Daily fixes its field, as the
    // daily and chording tests need.
    std::unique_ptr<GameSessionController> start(std::optional<Daily> daily = std::nullopt) {
        return startSession(QString::fromStdString(kGameId), std::move(daily));
    }

    // The view has no parent, so the returned pointer is its only owner. Resetting it destroys the
    // widget, which the long-press test relies on.
    static std::unique_ptr<MinesweeperView> show(GameSessionController& session, QSize size = QSize(1280, 800)) {
        auto view = std::make_unique<MinesweeperView>(&session);
        view->resize(size);
        view->show();
        return view;
    }

    static void mouse(QWidget* view, QEvent::Type type, QPointF point, Qt::MouseButton button,
                      Qt::MouseButtons held) {
        // sendEvent delivers at once, so the engine already reflects the event when the helper
        // returns. Press passes the button itself as held, release passes NoButton, and moves pass
        // LeftButton.
        QMouseEvent event(type, point, view->mapToGlobal(point), button, held, Qt::NoModifier);
        QApplication::sendEvent(view, &event);
    }

    static void press(MinesweeperView* view, Cell cell, Qt::MouseButton button = Qt::LeftButton) {
        mouse(view, QEvent::MouseButtonPress, view->cellCentre(cell.first, cell.second), button, button);
    }

    // Takes a point rather than a cell, so a test can release where the pointer was moved to.
    static void release(MinesweeperView* view, QPointF point, Qt::MouseButton button = Qt::LeftButton) {
        mouse(view, QEvent::MouseButtonRelease, point, button, Qt::NoButton);
    }

    // No timer advances between press and release, so this always counts as a short tap, never as
    // a long press.
    static void click(MinesweeperView* view, Cell cell, Qt::MouseButton button = Qt::LeftButton) {
        press(view, cell, button);
        release(view, view->cellCentre(cell.first, cell.second), button);
    }

    // Clicks every safe hidden cell in row-major order until the game ends.
    static void clickEverySafeCell(MinesweeperView* view, GameSessionController& session) {
        const MinesweeperEngine& engine = view->engine();
        // The status check ends both loops as soon as the game is won or lost.
        for (int r = 0; r < engine.size() && session.status() == GameSessionStatus::playing; ++r) {
            for (int c = 0; c < engine.size() && session.status() == GameSessionStatus::playing; ++c) {
                const MineCell& cell = engine.cellAt(r, c);
                // Cells a flood fill has already opened are skipped, so only cells still hidden
                // are tapped.
                if (!cell.hasMine && !cell.revealed) {
                    click(view, {r, c});
                }
            }
        }
    }

    // Scans in row-major order and returns the first matching cell, or nullopt if none matches.
    static std::optional<Cell> firstCell(const MinesweeperEngine& engine,
                                         const std::function<bool(const MineCell&)>& test) {
        for (int r = 0; r < engine.size(); ++r) {
            for (int c = 0; c < engine.size(); ++c) {
                if (test(engine.cellAt(r, c))) {
                    return Cell{r, c};
                }
            }
        }
        return std::nullopt;
    }

    void waitForMatch() {
        // Polls until a match row exists for the game and the storage's stats request for it, once
        // waited on, reports true.
        ASSERT_TRUE(waitUntil([&] { return !matches(kGameId).empty() && storage->getStats(kGameId).wait(); }));
    }
};

TEST_F(MinesweeperViewTest, ClearingANormalFieldByClicksWinsWith1240) {
    auto session = start();
    auto view = show(*session);
    EXPECT_EQ(view->engine().size(), 10);
    // Mines are placed on the first tap, so the field only exists after this click.
    click(view.get(), {5, 5});
    ASSERT_TRUE(view->engine().minesPlaced());
    // Each opened cell is worth 10 points. A first tap that opens 23 cells gives 230.
    EXPECT_EQ(session->score(), 10 * view->engine().revealedCount());
    clickEverySafeCell(view.get(), *session);

    EXPECT_EQ(session->status(), GameSessionStatus::won);
    EXPECT_EQ(session->score(), 1240);
    waitForMatch();
    const auto rows = matches(kGameId);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].difficulty, "normal");
    EXPECT_EQ(rows[0].score, 1240);
    EXPECT_EQ(rows[0].result, "won");
    // Winning ends with the success effect, whatever sounds the earlier taps produced.
    EXPECT_EQ(sounds->effects.back(), "success");
}

TEST_F(MinesweeperViewTest, OpeningAMineLosesWithTenPerOpenedCell) {
    auto session = start();
    auto view = show(*session);
    // This tap places the mines and opens some cells. That count is taken before the losing click.
    click(view.get(), {0, 0});
    const int opened = view->engine().revealedCount();
    const auto mine = firstCell(view->engine(), [](const MineCell& c) { return c.hasMine; });
    ASSERT_TRUE(mine);
    // Clearing first leaves only the losing click's sounds to compare.
    sounds->effects.clear();
    laterForSounds();
    click(view.get(), *mine);

    EXPECT_EQ(session->status(), GameSessionStatus::lost);
    // Losing adds nothing to the score: it stays 10 for each cell opened before the mine.
    EXPECT_EQ(session->score(), 10 * opened);
    // The losing reveal leaves its sound to the session.
    EXPECT_EQ(sounds->effects, Effects{"error"});
    waitForMatch();
    const auto rows = matches(kGameId);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].score, 10 * opened);
    EXPECT_EQ(rows[0].result, "lost");

    // The game is over: clicks change nothing.
    const auto safe = firstCell(view->engine(), [](const MineCell& c) { return !c.hasMine && !c.revealed; });
    ASSERT_TRUE(safe);
    // Both a left and a right click on a hidden safe cell must leave it unchanged once the game is
    // lost.
    click(view.get(), *safe);
    click(view.get(), *safe, Qt::RightButton);
    EXPECT_FALSE(view->engine().cellAt(safe->first, safe->second).revealed);
    EXPECT_FALSE(view->engine().cellAt(safe->first, safe->second).flagged);
}

TEST_F(MinesweeperViewTest, RevealsThatChangeSomethingTapAndRefusedOnesAreSilent) {
    auto session = start();
    auto view = show(*session);
    click(view.get(), {5, 5});
    // The first reveal plays merge and then tap, in that order.
    EXPECT_EQ(sounds->effects, (Effects{"merge", "tap"}));

    // An open 0, and a number whose flags do not match: no sound, same score.
    const qint64 score = session->score();
    sounds->effects.clear();
    laterForSounds();
    click(view.get(), {5, 5});
    // No flags have been placed, so no open number has its flags matching and a click on it opens
    // nothing.
    const auto number = firstCell(view->engine(), [](const MineCell& c) { return c.revealed && c.adjacentMines > 0; });
    ASSERT_TRUE(number);
    click(view.get(), *number);
    EXPECT_TRUE(sounds->effects.empty());
    EXPECT_EQ(session->score(), score);

    // Flagging an open cell plays the tap and changes nothing.
    click(view.get(), {5, 5}, Qt::RightButton);
    EXPECT_EQ(sounds->effects, Effects{"tap"});
    // The tap plays even though the open cell cannot take a flag.
    EXPECT_FALSE(view->engine().cellAt(5, 5).flagged);
}

TEST_F(MinesweeperViewTest, ChordingOnASatisfiedNumberOpensItsNeighbours) {
    // A fixed daily seed deals the same field on every run, so a suitable number is always found.
    auto session = start(Daily{"2026-12-16", 4242});
    auto view = show(*session);
    click(view.get(), {5, 5});
    const MinesweeperEngine& engine = view->engine();
    // An open number with a hidden safe neighbour: flag its mines, then click it.
    for (int r = 0; r < engine.size(); ++r) {
        for (int c = 0; c < engine.size(); ++c) {
            const MineCell& cell = engine.cellAt(r, c);
            if (!cell.revealed || cell.adjacentMines == 0) {
                continue;
            }
            std::vector<Cell> mines;
            std::vector<Cell> hidden;
            for (int dr = -1; dr <= 1; ++dr) {
                for (int dc = -1; dc <= 1; ++dc) {
                    const MineCell& n = engine.cellAt(r + dr, c + dc);
                    const bool inside = r + dr >= 0 && c + dc >= 0 && r + dr < engine.size() && c + dc < engine.size();
                    // Off-board neighbours and the centre cell itself are left out.
                    if (!inside || (dr == 0 && dc == 0)) continue;
                    if (n.hasMine) mines.emplace_back(r + dr, c + dc);
                    else if (!n.revealed) hidden.emplace_back(r + dr, c + dc);
                }
            }
            // A number whose hidden neighbours are all mines gives a chord nothing to open, so the
            // search moves on.
            if (hidden.empty()) {
                continue;
            }
            // Flagging exactly the neighbouring mines makes the flag count equal adjacentMines,
            // which satisfies the number.
            for (const Cell& mine : mines) {
                click(view.get(), mine, Qt::RightButton);
            }
            const int before = engine.revealedCount();
            // Clicking an already open, satisfied number opens every hidden unflagged neighbour.
            click(view.get(), {r, c});
            EXPECT_GT(engine.revealedCount(), before);
            for (const Cell& h : hidden) {
                EXPECT_TRUE(engine.cellAt(h.first, h.second).revealed);
            }
            // After a chord the session's score still equals minesweeperScore of the engine.
            EXPECT_EQ(session->score(), minesweeperScore(engine));
            // Stops after the first number that qualifies.
            return;
        }
    }
    FAIL() << "no number with a hidden safe neighbour";
}

TEST_F(MinesweeperViewTest, RightClickAndLongPressFlagWithoutRevealing) {
    auto session = start();
    auto view = show(*session);
    // A right click flags without revealing, so the mines stay unplaced.
    click(view.get(), {0, 0}, Qt::RightButton);
    EXPECT_TRUE(view->engine().cellAt(0, 0).flagged);
    EXPECT_FALSE(view->engine().minesPlaced());
    EXPECT_EQ(sounds->effects, Effects{"tap"});

    // Held for 500 ms: a flag, and the release is no tap.
    press(view.get(), {9, 9});
    // 499 ms is just short of the long press, and one more millisecond reaches 500 ms and sets the
    // flag.
    timers->advance(std::chrono::milliseconds(499));
    EXPECT_FALSE(view->engine().cellAt(9, 9).flagged);
    timers->advance(std::chrono::milliseconds(1));
    EXPECT_TRUE(view->engine().cellAt(9, 9).flagged);
    // A release after a long press is not a tap, so the flagged cell is not revealed and no mines
    // are placed.
    release(view.get(), view->cellCentre(9, 9));
    EXPECT_TRUE(view->engine().cellAt(9, 9).flagged);
    EXPECT_FALSE(view->engine().minesPlaced());
    // The counter is mines minus flags. Cells (0,0) and (9,9) are flagged, so 16 - 2 gives 14.
    EXPECT_EQ(view->minesChip()->text(), "Mines: 14");

    // Released before 500 ms: a tap that reveals, no flag afterwards.
    press(view.get(), {5, 5});
    timers->advance(std::chrono::milliseconds(300));
    // Releasing at 300 ms makes a tap. The 600 ms that follow show the cancelled long press sets
    // no late flag.
    release(view.get(), view->cellCentre(5, 5));
    timers->advance(std::chrono::milliseconds(600));
    EXPECT_TRUE(view->engine().cellAt(5, 5).revealed);
    EXPECT_FALSE(view->engine().cellAt(5, 5).flagged);

    // Moved away past the slop: neither a flag nor a tap.
    const auto hidden = [&] {
        // Looks for a cell that is neither revealed nor flagged, returning {-1, -1} when none is
        // left.
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 10; ++c)
                if (!view->engine().cellAt(r, c).revealed && !view->engine().cellAt(r, c).flagged) return Cell{r, c};
        return Cell{-1, -1};
    }();
    ASSERT_NE(hidden.first, -1);
    press(view.get(), hidden);
    // The pointer moves straight down by two pixels more than kSlop, outside the slop radius.
    const QPointF away = QPointF(view->cellCentre(hidden.first, hidden.second)) + QPointF(0, TapTracker::kSlop + 2);
    mouse(view.get(), QEvent::MouseMove, away, Qt::NoButton, Qt::LeftButton);
    // Moving out of the slop cancels the pending long press, so even 600 ms sets no flag.
    timers->advance(std::chrono::milliseconds(600));
    // A release away from the press point is not a tap either.
    release(view.get(), away);
    EXPECT_FALSE(view->engine().cellAt(hidden.first, hidden.second).flagged);
    EXPECT_FALSE(view->engine().cellAt(hidden.first, hidden.second).revealed);

    // A small wobble within the slop still flags.
    press(view.get(), hidden);
    // A (3, 3) offset is about 4.2 px, which the test treats as inside the slop.
    mouse(view.get(), QEvent::MouseMove, QPointF(view->cellCentre(hidden.first, hidden.second)) + QPointF(3, 3),
          Qt::NoButton, Qt::LeftButton);
    timers->advance(MinesweeperView::kLongPress);
    EXPECT_TRUE(view->engine().cellAt(hidden.first, hidden.second).flagged);
}

// Flag mode lasts only for one engine. A difficulty change builds a new engine and switches the
// mode off.
TEST_F(MinesweeperViewTest, FlagModeTurnsTapsIntoFlagsUntilAFreshEngine) {
    auto session = start();
    auto view = show(*session);
    EXPECT_EQ(view->flagModeChip()->text(), "Flag");
    // The chip is checkable and takes no keyboard focus.
    EXPECT_EQ(view->flagModeChip()->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(view->flagModeChip()->isCheckable());
    view->flagModeChip()->click();
    EXPECT_TRUE(view->flagMode());
    // In flag mode a left tap toggles a flag and does not place mines. The second tap below
    // removes it again.
    click(view.get(), {2, 2});
    EXPECT_TRUE(view->engine().cellAt(2, 2).flagged);
    EXPECT_FALSE(view->engine().minesPlaced());
    click(view.get(), {2, 2});
    EXPECT_FALSE(view->engine().cellAt(2, 2).flagged);
    // A right click flags in flag mode too.
    click(view.get(), {3, 3}, Qt::RightButton);
    EXPECT_TRUE(view->engine().cellAt(3, 3).flagged);

    // A new difficulty gives a new 8×8 easy field with no flags and 10 mines. The chip is
    // unchecked again.
    session->setDifficulty(GameDifficulty::easy);
    EXPECT_FALSE(view->flagMode());
    EXPECT_FALSE(view->flagModeChip()->isChecked());
    EXPECT_EQ(view->engine().size(), 8);
    EXPECT_EQ(view->engine().flagsPlaced(), 0);
    EXPECT_EQ(view->minesChip()->text(), "Mines: 10");
    click(view.get(), {2, 2});
    // With flag mode off, the same tap now reveals.
    EXPECT_TRUE(view->engine().cellAt(2, 2).revealed);
}

TEST_F(MinesweeperViewTest, TwelveFlagsOnAnEasyFieldShowMinusTwo) {
    auto session = start();
    session->setDifficulty(GameDifficulty::easy);
    auto view = show(*session);
    for (int i = 0; i < 12; ++i) {
        // i / 8 and i % 8 fill all 8 cells of row 0, then cells 0 to 3 of row 1.
        click(view.get(), {i / 8, i % 8}, Qt::RightButton);
    }
    // 10 mines minus 12 flags gives -2. The counter does not stop at zero.
    EXPECT_EQ(view->minesChip()->text(), "Mines: -2");
}

TEST_F(MinesweeperViewTest, NothingIsTakenWhileNotPlaying) {
    auto session = start();
    auto view = show(*session);
    // While paused, taps, right clicks, long presses and the flag chip must all leave the engine
    // and the sounds untouched.
    session->pause();
    sounds->effects.clear();
    click(view.get(), {4, 4});
    click(view.get(), {4, 5}, Qt::RightButton);
    press(view.get(), {4, 6});
    timers->advance(MinesweeperView::kLongPress);
    release(view.get(), view->cellCentre(4, 6));
    view->flagModeChip()->click();
    click(view.get(), {4, 7});
    EXPECT_FALSE(view->engine().minesPlaced());
    EXPECT_EQ(view->engine().flagsPlaced(), 0);
    EXPECT_TRUE(sounds->effects.empty());
}

TEST_F(MinesweeperViewTest, AFreshEngineAndTheViewsEndCancelAPendingLongPress) {
    auto session = start();
    auto view = show(*session);
    // The baseline counts timers already running, so the press must add exactly one long-press
    // timer.
    const std::size_t idle = timers->activeTimers();
    press(view.get(), {1, 1});
    EXPECT_EQ(timers->activeTimers(), idle + 1);
    // Restarting builds a fresh engine, and that cancels the pending long press.
    session->restart();
    EXPECT_EQ(timers->activeTimers(), idle);
    timers->advance(std::chrono::milliseconds(600));
    EXPECT_FALSE(view->engine().cellAt(1, 1).flagged);
    release(view.get(), view->cellCentre(1, 1));
    EXPECT_FALSE(view->engine().cellAt(1, 1).revealed);  // the press belonged to the old field

    press(view.get(), {1, 1});
    // Destroying the view cancels its timer. The advance that follows must then find nothing to
    // fire.
    view.reset();
    EXPECT_EQ(timers->activeTimers(), idle);
    timers->advance(std::chrono::milliseconds(600));
}

TEST_F(MinesweeperViewTest, ADailyChallengeDealsTheSameFieldForTheSameFirstTap) {
    auto first = start(Daily{"2026-12-16", 20261216});
    auto a = show(*first);
    // Same seed and same first tap. Mines are placed on the first tap, so the tap cell is part of
    // what makes the fields equal.
    click(a.get(), {3, 6});
    auto second = start(Daily{"2026-12-16", 20261216});
    auto b = show(*second);
    click(b.get(), {3, 6});
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 10; ++c) {
            EXPECT_EQ(a->engine().cellAt(r, c), b->engine().cellAt(r, c));
        }
    }
}

TEST_F(MinesweeperViewTest, TheFieldIsASquareOfAtMost440BelowTheChips) {
    auto session = start();
    const struct {
        QSize view;
        int maxSide;
    } cases[] = {{{1280, 800}, 440}, {{390, 844}, 390}, {{600, 300}, 300}};
    for (const auto& c : cases) {
        // One session serves all three views, each of a different size.
        auto view = show(*session, c.view);
        const QRect board = view->board()->geometry();
        // The board is always 5 px taller than it is wide.
        EXPECT_EQ(board.height(), board.width() + 5);
        EXPECT_LE(board.width(), c.maxSide);
        // The board starts at least kBoardGap below the mines chip, and the chip sits at the very
        // top.
        EXPECT_GE(board.top(), view->minesChip()->geometry().bottom() + MinesweeperView::kBoardGap);
        EXPECT_LE(board.bottom(), c.view.height());
        // A 1 px tolerance allows for integer rounding when centring.
        EXPECT_NEAR(board.center().x(), c.view.width() / 2, 1);
        EXPECT_EQ(view->minesChip()->geometry().top(), 0);
    }
}

TEST_F(MinesweeperViewTest, TheModuleDescribesTheGameAndBuildsItsPieces) {
    const MinesweeperModule module;
    const GameMetadata& metadata = module.metadata();
    EXPECT_EQ(metadata.id, "minesweeper");
    EXPECT_EQ(metadata.titleKey, "gameMinesweeperTitle");
    EXPECT_EQ(metadata.descriptionKey, "gameMinesweeperDesc");
    EXPECT_EQ(metadata.category, GameCategory::puzzle);
    EXPECT_TRUE(metadata.dailyEligible);
    EXPECT_FALSE(metadata.resumable);
    EXPECT_TRUE(metadata.isFeatured);
    EXPECT_EQ(metadata.tags, (QStringList{"minesweeper", "mines", "logic", "grid", "classic"}));
    EXPECT_EQ(module.ruleKeys(),
              (QStringList{"gameMinesweeperRule1", "gameMinesweeperRule2", "gameMinesweeperRule3"}));

    auto session = start();
    QWidget parent;
    // buildGame must return a MinesweeperView, checked by cast, with the given parent.
    EXPECT_NE(qobject_cast<MinesweeperView*>(module.buildGame(&parent, session.get())), nullptr);
    // The icon is built square at the side length requested.
    EXPECT_EQ(module.buildIcon(44, &parent)->size(), QSize(44, 44));
}

TEST(MinesweeperBoardTest, CountColoursTellTheNumbersApart) {
    const quint32 table[] = {0xFF2563EB, 0xFF16A34A, 0xFFDC2626, 0xFF4F46E5,
                             0xFF991B1B, 0xFF0891B2, 0xFF1E293B, 0xFF64748B};
    for (int count = 1; count <= 8; ++count) {
        // Count n is checked against entry n - 1, and streaming count names the failing number.
        EXPECT_EQ(MinesweeperBoard::countColor(count).rgba(), table[count - 1]) << count;
    }
}

}  // namespace
}  // namespace tolvaren
