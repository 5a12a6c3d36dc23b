// The battleship rules: shots by level, the seeded fleet, shots and the
// end of the game with its scores.
#include "games/battleship/logic/battleship_engine.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace tolvaren {
namespace {

using Engine = BattleshipEngine;
using Cell = std::pair<int, int>;

// Scans the board row by row and collects every cell whose shipAt equals `ship`, so the result has
// a fixed row-major order. The helper below and several tests pick cells by index in that order.
std::vector<Cell> cellsWhere(const Engine& engine, bool ship) {
    std::vector<Cell> cells;
    for (int r = 0; r < Engine::kSize; ++r) {
        for (int c = 0; c < Engine::kSize; ++c) {
            if (engine.shipAt(r, c) == ship) {
                cells.emplace_back(r, c);
            }
        }
    }
    return cells;
}

// Fires `misses` shots at empty water, then at the first `hits` ship cells.
void fireMissesThenHits(Engine& engine, int misses, int hits) {
    // Both lists are built before any shot, so firing cannot shift the indices. The indices are
    // unchecked: `misses` must stay within the water cells and `hits` within the 12 ship cells. A
    // refused shot ends this helper through ASSERT_TRUE, but the calling test goes on.
    const auto water = cellsWhere(engine, false);
    const auto ships = cellsWhere(engine, true);
    for (int i = 0; i < misses; ++i) {
        ASSERT_TRUE(engine.fire(water[static_cast<std::size_t>(i)].first, water[static_cast<std::size_t>(i)].second));
    }
    for (int i = 0; i < hits; ++i) {
        ASSERT_TRUE(engine.fire(ships[static_cast<std::size_t>(i)].first, ships[static_cast<std::size_t>(i)].second));
    }
}

// Each pair is a level and the shots it allows: 40 at levels 1 and 2, 39 at 3 and 5, 30 at 30, and
// 24 at both 51 and 90. The static shotsForLevel and a freshly built engine's maxShots and
// shotsLeft must all agree.
TEST(BattleshipEngineTest, TheShotsShrinkWithTheLevel) {
    const std::vector<std::pair<int, int>> table{{1, 40}, {2, 40}, {3, 39}, {5, 39},  {6, 38},
                                                 {17, 35}, {29, 31}, {30, 30}, {51, 24}, {90, 24}};
    for (const auto& [level, shots] : table) {
        EXPECT_EQ(Engine::shotsForLevel(level), shots) << "level " << level;
        const Engine engine(level, 9);
        EXPECT_EQ(engine.maxShots(), shots);
        EXPECT_EQ(engine.shotsLeft(), shots);
    }
}

// Two engines built from the same seed at level 4 must give equal fleets, checked for 200 seeds.
// The count is checked both by shipCells and by counting shipAt over the board, so the two must
// agree.
TEST(BattleshipEngineTest, TheSameSeedAndLevelPlaceTheSameTwelveCells) {
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        const Engine first(4, seed);
        const Engine second(4, seed);
        EXPECT_EQ(first.ships(), second.ships());
        // Four ships of 4, 3, 3 and 2 never overlap: 12 distinct cells.
        EXPECT_EQ(first.shipCells(), 12) << "seed " << seed;
        EXPECT_EQ(cellsWhere(first, true).size(), 12u) << "seed " << seed;
    }
    // One pair of different seeds must differ. The same seed at levels 1 and 30 must place the
    // same fleet.
    EXPECT_NE(Engine(4, 1).ships(), Engine(4, 2).ships());
    EXPECT_EQ(Engine(1, 77).ships(), Engine(30, 77).ships());  // the level sets only the shots
}

TEST(BattleshipEngineTest, NoShipCellStandsAlone) {
    // Every ship cell has a ship neighbour along a row or a column (the
    // shortest ship has two cells).
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        const Engine engine(1, seed);
        // Counts the ship cells that have at least one ship neighbour in the same row or column.
        // The bounds checks on each side keep shipAt inside 0..kSize-1. All 12 must count.
        int inRuns = 0;
        for (const auto& [r, c] : cellsWhere(engine, true)) {
            const bool horizontal = (c > 0 && engine.shipAt(r, c - 1)) || (c + 1 < Engine::kSize && engine.shipAt(r, c + 1));
            const bool vertical = (r > 0 && engine.shipAt(r - 1, c)) || (r + 1 < Engine::kSize && engine.shipAt(r + 1, c));
            inRuns += horizontal || vertical ? 1 : 0;
        }
        EXPECT_EQ(inRuns, 12) << "seed " << seed;
    }
}

// Level 1 gives 40 shots. One miss is taken, then a repeat of that cell and four cells each off
// the sea on one axis are refused. The 39 shots left show that refusals cost nothing.
TEST(BattleshipEngineTest, ARepeatedCellOrACellOffTheSeaCostsNoShot) {
    Engine engine(1, 5);
    const auto water = cellsWhere(engine, false);
    ASSERT_TRUE(engine.fire(water[0].first, water[0].second));
    EXPECT_EQ(engine.shotAt(water[0].first, water[0].second), Engine::kMiss);
    EXPECT_FALSE(engine.fire(water[0].first, water[0].second));
    for (const auto& [r, c] : std::vector<Cell>{{-1, 0}, {0, 8}, {8, 3}, {2, -5}}) {
        EXPECT_FALSE(engine.fire(r, c));
    }
    EXPECT_EQ(engine.shotsLeft(), 39);
    // The first ship cell in row-major order is hit: 120 points per hit, and the shot count drops
    // to 38. A second shot at the same hit is refused.
    const auto ship = cellsWhere(engine, true).front();
    ASSERT_TRUE(engine.fire(ship.first, ship.second));
    EXPECT_EQ(engine.shotAt(ship.first, ship.second), Engine::kHit);
    EXPECT_FALSE(engine.fire(ship.first, ship.second));
    EXPECT_EQ(engine.hits(), 1);
    EXPECT_EQ(engine.score(), 120);
    EXPECT_EQ(engine.shotsLeft(), 38);
}

TEST(BattleshipEngineTest, TheEndsAndTheirScores) {
    // Each case fires `misses` water shots and then `hits` ship shots on one fixed fleet, and
    // gives the expected end. The numbers show a win scores 120 per hit plus 300 plus 25 per shot
    // left. For example, 0 misses and 12 hits leave 28 shots, so 1440 + 300 + 700 = 2440. A loss
    // scores only its hits: 37 misses plus 3 hits use all 40 shots and give 360.
    struct Case {
        const char* name;
        int misses;
        int hits;
        bool won;
        bool lost;
        int shotsLeft;
        int score;
    };
    const std::vector<Case> cases{
        {"sinking with the last shot wins", 28, 12, true, false, 0, 12 * 120 + 300},
        {"a last-shot hit that does not sink loses", 39, 1, false, true, 0, 120},
        {"a loss after three hits", 37, 3, false, true, 0, 360},
        {"a win with ten shots left", 18, 12, true, false, 10, 1990},
        {"a quick win", 0, 12, true, false, 28, 12 * 120 + 300 + 25 * 28},
    };
    for (const Case& c : cases) {
        // Seed 31 is fixed so that every case hits the same 12 cells in the same order.
        Engine engine(1, 31);
        ASSERT_EQ(engine.shipCells(), 12);
        fireMissesThenHits(engine, c.misses, c.hits);
        EXPECT_EQ(engine.won(), c.won) << c.name;
        EXPECT_EQ(engine.lost(), c.lost) << c.name;
        EXPECT_EQ(engine.shotsLeft(), c.shotsLeft) << c.name;
        EXPECT_EQ(engine.score(), c.score) << c.name;
        // Every shot after the end is refused.
        const auto shots = engine.shots();
        for (int r = 0; r < Engine::kSize; ++r) {
            for (int col = 0; col < Engine::kSize; ++col) {
                EXPECT_FALSE(engine.fire(r, col));
            }
        }
        EXPECT_EQ(engine.shots(), shots) << c.name;
        EXPECT_EQ(engine.score(), c.score) << c.name;
    }
}

TEST(BattleshipEngineTest, AResetPlacesANewFleetFromTheContinuingGenerator) {
    // Level 3 allows 39 shots. Two misses and one hit are taken before the reset, so every counter
    // has something to clear.
    Engine engine(3, 12);
    const auto first = engine.ships();
    fireMissesThenHits(engine, 2, 1);
    engine.reset();
    EXPECT_EQ(engine.shotsLeft(), 39);
    EXPECT_EQ(engine.hits(), 0);
    EXPECT_EQ(engine.score(), 0);
    EXPECT_FALSE(engine.won());
    EXPECT_FALSE(engine.lost());
    EXPECT_EQ(engine.shots(), Engine::Shots{});
    EXPECT_EQ(engine.shipCells(), 12);
    // The fleet after the reset differs from the first one, while a new engine with seed 12 deals
    // the first fleet again. This shows that reset draws from the engine's running generator
    // rather than seeding it again.
    EXPECT_NE(engine.ships(), first);
    // A fresh engine of the same seed deals the first fleet again.
    EXPECT_EQ(Engine(3, 12).ships(), first);
}

}  // namespace
}  // namespace tolvaren
