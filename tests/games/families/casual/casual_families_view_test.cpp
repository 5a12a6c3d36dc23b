// The triple tile, tube sort, drop merge and launch brick views played
// offscreen by clicks to their end: the scores the session saw, the result
// and the recorded match. Refused taps report nothing; only tube sort
// repaints after one, so that its dropped selection shows.
#include "casual_families_fixture.h"

#include "games/families/family_view_harness.h"
#include "games/families/family_hud.h"
#include "shared/rendering/bidi_text.h"
#include "shared/widgets/cartoon_block3d.h"
#include "shared/widgets/cartoon_surface.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include <set>

namespace tolvaren {
namespace {

using testing::brickRecord;
using testing::casualModule;
using testing::dropRecord;
using testing::tripleRecord;
using testing::tubeRecord;

// Opens casual views through the session harness and plays them by simulated taps.
class CasualFamiliesViewTest : public testing::FamilyViewHarness {
protected:
    template <class View, class Config>
    View* openView(const QString& id, Config record, std::optional<Daily> daily = std::nullopt) {
        // The ticker is captured as a pointer so the builder lambda copies the pointer, not the
        // fixture.
        FrameTicker* frameTicker = &ticker;
        auto module = casualModule(id, [record, frameTicker](QWidget* parent, GameSessionController* controller) -> QWidget* {
            // Only TubeSortView's constructor takes the ticker; the other views ignore the
            // capture, hence the void cast.
            if constexpr (std::is_same_v<View, TubeSortView>) {
                return new View(controller, record, parent, frameTicker);
            } else {
                (void)frameTicker;
                return new View(controller, record, parent);
            }
        });
        // The session is started with the id and optional daily before the module is opened, so
        // the view is built for a running session.
        start(id, daily);
        return qobject_cast<View*>(open(*module));
    }
};

TEST_F(CasualFamiliesViewTest, TripleTilePlaysACleanClearToTheWin) {
    const QString id = QStringLiteral("triple_view");
    // Eight symbols in groups of three, two sets each, deal 48 tiles.
    auto* view = openView<TripleTileView>(id, tripleRecord(8, 3, 2));
    ASSERT_NE(view, nullptr);
    // The tray chip reads the held tiles out of seven, so it starts at 0/7.
    EXPECT_EQ(chipText(view->groupChip()), QStringLiteral("×3"));
    EXPECT_EQ(chipText(view->trayChip()), QStringLiteral("Goal: 0/7"));
    int taps = 0;
    // Tiles are tapped symbol by symbol in board order, so every third tap clears a group and the
    // tray never holds more than two tiles.
    for (int symbol = 0; symbol < 8; ++symbol) {
        for (int i = 0; i < static_cast<int>(view->engine().board().size()); ++i) {
            if (view->engine().board()[static_cast<std::size_t>(i)] != symbol) {
                continue;
            }
            tap(view->revealCell(i));
            ++taps;
            ASSERT_EQ(view->engine().moves(), taps);
            EXPECT_EQ(session->score(), view->engine().score());
            if (view->engine().tray().size() == 2) {
                // Checked only at the moment two tiles are held, the highest the tray reaches in
                // this play.
                EXPECT_EQ(chipText(view->trayChip()), QStringLiteral("Goal: 2/7"));
            }
        }
    }
    EXPECT_TRUE(view->engine().won());
    // The session must end won with score 5200.
    expectEnd(id, 5200, true);
}

TEST_F(CasualFamiliesViewTest, TripleTileLosesOnAFullTrayAndRefusesAnEmptyCell) {
    const QString id = QStringLiteral("triple_loss");
    auto* view = openView<TripleTileView>(id, tripleRecord(8, 3, 2));
    ASSERT_NE(view, nullptr);
    // One tile of each of seven symbols never completes a group.
    std::set<int> taken;
    int first = -1;
    // One tile each of seven different symbols fills the tray without any group of three forming,
    // which loses.
    for (int i = 0; i < static_cast<int>(view->engine().board().size()) && taken.size() < 7; ++i) {
        const int symbol = view->engine().board()[static_cast<std::size_t>(i)];
        if (taken.insert(symbol).second) {
            // `first` keeps the index of the first tile taken; that cell is empty once its tile
            // has gone to the tray.
            first = first < 0 ? i : first;
            tap(view->revealCell(i));
            if (taken.size() == 1) {
                // The count of reported scores before the refused tap; an unchanged count proves
                // nothing was reported.
                const std::size_t seen = scores.size();
                tap(view->revealCell(first));
                EXPECT_EQ(scores.size(), seen) << "an empty cell reports nothing";
                EXPECT_EQ(view->engine().moves(), 1);
            }
        }
    }
    EXPECT_TRUE(view->engine().lost());
    expectEnd(id, 0, false);
}

// The pours (from, to) that sort the tubes, found depth first; none when the
// deal cannot be sorted within `depth` pours.
std::optional<std::vector<std::pair<int, int>>> solve(const TubeSortEngine& engine, int depth,
                                                      std::set<std::vector<std::vector<int>>>& seen) {
    // A solved deal needs no more pours, so the empty list marks success to the callers above.
    if (engine.solved()) {
        return std::vector<std::pair<int, int>>{};
    }
    // `seen` is shared by the whole search, so a state is pruned once seen, whatever depth
    // remains; depth 0 ends a branch unsolved.
    if (depth == 0 || !seen.insert(engine.tubes()).second) {
        return std::nullopt;
    }
    const int n = static_cast<int>(engine.tubes().size());
    for (int from = 0; from < n; ++from) {
        for (int to = 0; to < n; ++to) {
            if (!engine.canPour(from, to)) {
                continue;
            }
            // Each branch pours on its own copy, leaving `engine` unchanged for the next pair; two
            // tapTube calls make one pour.
            TubeSortEngine next = engine;
            next.tapTube(from);
            next.tapTube(to);
            if (auto rest = solve(next, depth - 1, seen)) {
                // The pour is put in front of the rest, so the list reads from the first pour to
                // the last.
                rest->insert(rest->begin(), {from, to});
                return rest;
            }
        }
    }
    return std::nullopt;
}

TEST_F(CasualFamiliesViewTest, TubeSortPlaysASortableDealToTheWin) {
    const TubeSortConfig record = tubeRecord(3, 3, 2);
    std::optional<std::vector<std::pair<int, int>>> pours;
    qint64 seed = 1;
    // Seeds 1 to 49 are tried until one deal sorts within 40 pours; the increment runs after the
    // success too, so with seed 3 solving the loop ends at 4, hence `seed - 1` below.
    for (; seed < 50 && !pours; ++seed) {
        std::set<std::vector<std::vector<int>>> seen;
        pours = solve(TubeSortEngine(record, static_cast<std::uint64_t>(seed)), 40, seen);
    }
    ASSERT_TRUE(pours.has_value());
    const QString id = QStringLiteral("tube_view");
    // The test relies on the daily seed giving the view the same deal that was solved.
    auto* view = openView<TubeSortView>(id, record, Daily{QStringLiteral("2026-12-16"), seed - 1});
    ASSERT_NE(view, nullptr);
    int moves = 0;
    for (const auto& [from, to] : *pours) {
        tap(view->tubeCenter(from));
        // Ten frames let the lift animation of the selected tube reach 1.0.
        frames(10);
        EXPECT_EQ(view->engine().selected(), from);
        EXPECT_DOUBLE_EQ(view->board()->liftOf(from), 1.0);
        tap(view->tubeCenter(to));
        ++moves;
        ASSERT_EQ(view->engine().moves(), moves);
        EXPECT_EQ(session->score(), view->engine().score());
        EXPECT_EQ(chipText(view->movesChip()), QStringLiteral("Moves: ") + QString::number(moves));
    }
    EXPECT_TRUE(view->engine().solved());
    expectEnd(id, view->engine().score(), true);
    // A completed sort must score at least 300.
    EXPECT_GE(view->engine().score(), 300);
}

TEST_F(CasualFamiliesViewTest, ARefusedTubeTapRepaintsAndReportsNothing) {
    auto* view = openView<TubeSortView>(QStringLiteral("tube_refused"), tubeRecord(5, 4, 2));
    ASSERT_NE(view, nullptr);
    // Tube 0 onto tube 1: both full, so the pour is refused.
    tap(view->tubeCenter(0));
    frames(10);
    ASSERT_EQ(view->engine().selected(), 0);
    const std::size_t seen = scores.size();
    // rebuildCount counts repaints; a refused pour must add exactly one.
    const int repaints = view->rebuildCount();
    tap(view->tubeCenter(1));
    EXPECT_FALSE(view->engine().selected().has_value());
    // The refused pour drops the selection as well as repainting.
    EXPECT_EQ(view->rebuildCount(), repaints + 1);
    EXPECT_EQ(scores.size(), seen);
    EXPECT_EQ(view->engine().moves(), 0);
    frames(10);
    // Once the selection is dropped, ten frames lower tube 0 back to lift 0.
    EXPECT_DOUBLE_EQ(view->board()->liftOf(0), 0.0);
    // An empty tube without a selection: refused, repainted, nothing reported.
    tap(view->tubeCenter(6));
    EXPECT_EQ(view->rebuildCount(), repaints + 2);
    EXPECT_EQ(scores.size(), seen);
    EXPECT_EQ(result(), GameSessionStatus::playing);
}

TEST_F(CasualFamiliesViewTest, DropMergePlaysUntilNoColumnTakesATile) {
    const QString id = QStringLiteral("drop_view");
    auto* view = openView<DropMergeView>(id, dropRecord(4, 3, 9));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->nextLabel()->text(), QStringLiteral("Next:"));
    int drops = 0;
    // The 500-drop cap only keeps the loop finite; the session's status ends it.
    for (int i = 0; i < 500 && result() == GameSessionStatus::playing; ++i) {
        const int next = view->engine().nextTier();
        EXPECT_EQ(chipText(view->nextTile()), DropMergeView::tierLabel(view->engine().config(), next));
        // The first column whose entry cell is free.
        int col = 0;
        // Row 0 is the entry row, so a column is free while its top cell is 0.
        while (col < 3 && view->engine().cell(0, col) != 0) {
            ++col;
        }
        // While the session is playing some column must still take a tile.
        ASSERT_LT(col, 3);
        tap(view->columnCenter(col));
        ++drops;
        ASSERT_EQ(view->engine().drops(), drops);
        EXPECT_EQ(session->score(), view->engine().score());
    }
    ASSERT_TRUE(view->engine().won() || view->engine().lost());
    expectEnd(id, view->engine().score(), view->engine().won());
    // After the end a tap on any column is refused and reports nothing.
    const std::size_t seen = scores.size();
    tap(view->columnCenter(1));
    EXPECT_EQ(view->engine().drops(), drops);
    EXPECT_EQ(scores.size(), seen);
}

TEST_F(CasualFamiliesViewTest, LaunchBrickPlaysShotsToTheEnd) {
    const QString id = QStringLiteral("brick_view");
    auto* view = openView<LaunchBrickView>(id, brickRecord(5, 7, 1200));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->goalChip()->text(), QStringLiteral("Goal: 1200"));
    int shots = 0;
    for (int i = 0; i < 200 && result() == GameSessionStatus::playing; ++i) {
        EXPECT_EQ(view->powerChip()->text(),
                  BidiText::leftToRightUnit(QStringLiteral("×") + QString::number(view->engine().power())));
        // The column whose lowest brick is lowest.
        int best = 0;
        int bestRow = -1;
        for (int c = 0; c < 5; ++c) {
            for (int r = 6; r >= 0; --r) {
                if (view->engine().hpGrid()[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] > 0) {
                    if (r > bestRow) {
                        bestRow = r;
                        best = c;
                    }
                    break;
                }
            }
        }
        // Each tap is one shot, and the session must see the engine's score after every shot.
        tap(view->launcherCenter(best));
        ++shots;
        ASSERT_EQ(view->engine().shots(), shots);
        EXPECT_EQ(session->score(), view->engine().score());
    }
    ASSERT_TRUE(view->engine().won() || view->engine().lost());
    expectEnd(id, view->engine().score(), view->engine().won());
    const std::size_t seen = scores.size();
    tap(view->launcherCenter(0));
    EXPECT_EQ(view->engine().shots(), shots);
    EXPECT_EQ(scores.size(), seen);
}

TEST_F(CasualFamiliesViewTest, LaunchBrickPlaysTheGoalScaledByTheLevel) {
    auto module = casualModule(QStringLiteral("brick_level"), [](QWidget* parent, GameSessionController* controller) -> QWidget* {
        return new LaunchBrickView(controller, brickRecord(5, 7, 1200), parent);
    });
    start(QStringLiteral("brick_level"));
    // The level is set before the view is opened so the engine is built for level 2.
    session->setLevel(2);
    auto* view = qobject_cast<LaunchBrickView*>(open(*module));
    ASSERT_NE(view, nullptr);
    // At level 2 the engine's goal is 1296, 1.08 × 1200, while the view keeps the record's own
    // 1200.
    EXPECT_EQ(view->engine().config().targetScore, 1296);
    EXPECT_EQ(view->config().targetScore, 1200);
    EXPECT_EQ(view->goalChip()->text(), QStringLiteral("Goal: 1296"));
}

TEST_F(CasualFamiliesViewTest, ARestartAfterAnAcceptedInputResetsTheEngineInPlace) {
    struct Case {
        const char* name;
        std::function<QWidget*()> open;
        // The input must be accepted so that the count it raises reaches 1.
        std::function<void(QWidget*)> play;      // one accepted input
        std::function<int(QWidget*)> played;     // the count the restart rule tests
    };
    const std::vector<Case> cases = {
        {"triple tile", [this] { return openView<TripleTileView>(QStringLiteral("triple_restart"), tripleRecord()); },
         [this](QWidget* w) { tap(qobject_cast<TripleTileView*>(w)->revealCell(0)); },
         [](QWidget* w) { return qobject_cast<TripleTileView*>(w)->engine().moves(); }},
        {"tube sort", [this] { return openView<TubeSortView>(QStringLiteral("tube_restart"), tubeRecord()); },
         [this](QWidget* w) {
             auto* view = qobject_cast<TubeSortView*>(w);
             tap(view->tubeCenter(0));
             tap(view->tubeCenter(5));
         },
         [](QWidget* w) { return qobject_cast<TubeSortView*>(w)->engine().moves(); }},
        {"drop merge", [this] { return openView<DropMergeView>(QStringLiteral("drop_restart"), dropRecord()); },
         [this](QWidget* w) { tap(qobject_cast<DropMergeView*>(w)->columnCenter(2)); },
         [](QWidget* w) { return qobject_cast<DropMergeView*>(w)->engine().drops(); }},
        {"launch brick", [this] { return openView<LaunchBrickView>(QStringLiteral("brick_restart"), brickRecord()); },
         [this](QWidget* w) { tap(qobject_cast<LaunchBrickView*>(w)->launcherCenter(2)); },
         [](QWidget* w) { return qobject_cast<LaunchBrickView*>(w)->engine().shots(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* view = c.open();
        ASSERT_NE(view, nullptr);
        // Before any input a restart resets nothing (the first one only
        // records the nonce).
        session->restart();
        session->restart();
        EXPECT_EQ(c.played(view), 0);
        c.play(view);
        ASSERT_EQ(c.played(view), 1);
        session->restart();
        // A restart after an accepted input clears the count to 0 in the same view.
        EXPECT_EQ(c.played(view), 0);
        EXPECT_EQ(view, this->view()) << "reset in place, not rebuilt";
    }
}

TEST(DropMergeLookTest, TiersPastThePaletteAndLabelsWrapAround) {
    DropMergeConfig config = testing::dropRecord(6, 5, 10);
    config.labels = {"2", "4", "8", "16", "32", "64", "128", "256"};
    struct Case {
        int tier;
        std::uint32_t colour;
        const char* label;
    };
    // Palette and labels both have eight entries, so a tier maps to entry (tier − 1) mod 8: tier 9
    // → entry 0, colour 0xFFEF4444 and "2"; tier 10 → entry 1, colour 0xFF3B82F6 and "4".
    for (const Case& c : std::vector<Case>{{1, 0xFFEF4444, "2"}, {8, 0xFFF97316, "256"}, {9, 0xFFEF4444, "2"},
                                           {10, 0xFF3B82F6, "4"}}) {
        SCOPED_TRACE(c.tier);
        EXPECT_EQ(DropMergeView::tierColor(config, c.tier), QColor::fromRgba(c.colour));
        EXPECT_EQ(DropMergeView::tierLabel(config, c.tier), QString::fromLatin1(c.label));
    }
}

}  // namespace
}  // namespace tolvaren
