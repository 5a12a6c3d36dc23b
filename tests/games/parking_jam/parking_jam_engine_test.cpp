#include "games/parking_jam/logic/parking_jam_engine.h"

#include "parking_jam_solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

namespace tolvaren {
namespace {

constexpr GameDifficulty kAll[] = {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard,
                                   GameDifficulty::expert};
constexpr int kSeeds = 1000;

// Which car covers each cell of the lot (0: none), from the cars' own cells.
std::vector<int> ownerTable(const ParkingJamEngine& engine) {
    const int n = engine.size();
    std::vector<int> owner(static_cast<std::size_t>(n * n), 0);
    for (const ParkedCar& car : engine.cars()) {
        for (const auto& [r, c] : car.cells()) owner[static_cast<std::size_t>(r * n + c)] = car.id;
    }
    return owner;
}

TEST(ParkingJamRowTest, DifficultyRows) {
    struct Expected {
        GameDifficulty difficulty;
        int size, aimed;
    };
    for (const Expected& e : {Expected{GameDifficulty::easy, 5, 6}, Expected{GameDifficulty::normal, 6, 9},
                              Expected{GameDifficulty::hard, 7, 13}, Expected{GameDifficulty::expert, 8, 17}}) {
        EXPECT_EQ(ParkingJamRow::forDifficulty(e.difficulty).size, e.size);
        EXPECT_EQ(ParkingJamRow::forDifficulty(e.difficulty).aimedCars, e.aimed);
        EXPECT_EQ(ParkingJamEngine(e.difficulty, 5).size(), e.size);
    }
}

TEST(ParkingJamEngineTest, CarCellsRunAlongTheirAxis) {
    const ParkedCar horizontal{1, 2, 1, 3, CarOrientation::horizontal, 1};
    EXPECT_EQ(horizontal.cells(), (std::vector<std::pair<int, int>>{{2, 1}, {2, 2}, {2, 3}}));
    const ParkedCar vertical{2, 0, 4, 2, CarOrientation::vertical, 2};
    EXPECT_EQ(vertical.cells(), (std::vector<std::pair<int, int>>{{0, 4}, {1, 4}}));
}

// The first try always succeeds, so car 1 comes from the first four draws:
// orientation, length, row, column, each in its stated range.
TEST(ParkingJamEngineTest, TheFirstCarComesFromTheFirstFourDraws) {
    for (const GameDifficulty difficulty : kAll) {
        for (std::int64_t seed : {1, 2, 99, 20261216}) {
            SeededRandom draws(static_cast<std::uint64_t>(seed));
            const int n = ParkingJamRow::forDifficulty(difficulty).size;
            const bool horizontal = draws.nextInt(2) == 0;
            const int length = draws.nextDouble() < 0.72 ? 2 : 3;
            const auto row = static_cast<int>(draws.nextInt(horizontal ? n : n - length + 1));
            const auto col = static_cast<int>(draws.nextInt(horizontal ? n - length + 1 : n));
            const ParkingJamEngine engine(difficulty, seed);
            ASSERT_FALSE(engine.cars().empty());
            const ParkedCar expected{1, row, col, length,
                                     horizontal ? CarOrientation::horizontal : CarOrientation::vertical, 1};
            EXPECT_EQ(engine.cars().front(), expected);
        }
    }
}

TEST(ParkingJamEngineTest, OneSeedGivesOneLot) {
    for (const GameDifficulty difficulty : kAll) {
        EXPECT_EQ(ParkingJamEngine(difficulty, 42).cars(), ParkingJamEngine(difficulty, 42).cars());
    }
    // Unseeded lots differ from game to game.
    std::set<std::vector<std::pair<int, int>>> lots;
    for (int i = 0; i < 8; ++i) {
        std::vector<std::pair<int, int>> key;
        const ParkingJamEngine engine(GameDifficulty::expert);
        for (const ParkedCar& car : engine.cars()) key.emplace_back(car.row, car.col);
        lots.insert(key);
    }
    EXPECT_GT(lots.size(), 1u);
}

// Over 1,000 seeds at every difficulty: 1 to the aimed number of cars, in
// the lot, none overlapping, ids 1..n in order with colour id mod 7; a
// search over the sets of parked cars clears the lot; so do taps from the
// highest id down and taps on the hint, 100 a car.
TEST(ParkingJamEngineTest, EveryGeneratedLotCanBeCleared) {
    for (const GameDifficulty difficulty : kAll) {
        const ParkingJamRow row = ParkingJamRow::forDifficulty(difficulty);
        for (int seed = 0; seed < kSeeds; ++seed) {
            SCOPED_TRACE(::testing::Message() << "difficulty " << static_cast<int>(difficulty) << " seed " << seed);
            ParkingJamEngine byHint(difficulty, seed);
            const std::vector<ParkedCar> cars = byHint.cars();
            ASSERT_GE(cars.size(), 1u);
            ASSERT_LE(static_cast<int>(cars.size()), row.aimedCars);
            std::vector<int> covered(static_cast<std::size_t>(row.size * row.size), 0);
            for (std::size_t i = 0; i < cars.size(); ++i) {
                const ParkedCar& car = cars[i];
                ASSERT_EQ(car.id, static_cast<int>(i) + 1);
                ASSERT_EQ(car.colorIndex, car.id % 7);
                ASSERT_TRUE(car.length == 2 || car.length == 3);
                for (const auto& [r, c] : car.cells()) {
                    ASSERT_TRUE(r >= 0 && r < row.size && c >= 0 && c < row.size);
                    ASSERT_EQ(++covered[static_cast<std::size_t>(r * row.size + c)], 1);
                }
            }
            ASSERT_TRUE(testing::clearingOrder(cars, row.size));

            ParkingJamEngine downwards(difficulty, seed);
            for (auto car = cars.rbegin(); car != cars.rend(); ++car) {
                const ParkingTapResult result = downwards.tapCar(car->id);
                ASSERT_TRUE(result.exited);
                ASSERT_EQ(result.won, car->id == 1);
            }
            EXPECT_EQ(downwards.score(), 100 * static_cast<std::int64_t>(cars.size()));

            while (const auto hint = byHint.findHintCarId()) {
                ASSERT_TRUE(byHint.tapCar(*hint).exited);
            }
            EXPECT_TRUE(byHint.isWon());
            EXPECT_EQ(byHint.score(), 100 * static_cast<std::int64_t>(cars.size()));
        }
    }
}

// Over generated lots: a car touching the edge on its axis always exits;
// a horizontal car with cars on both sides in its row (or a vertical one
// in its column) is blocked, whatever lies across its axis, and a tap on
// it changes nothing; the hint is the lowest id that can exit.
TEST(ParkingJamEngineTest, ExitsFollowTheCarsOwnAxisOnly) {
    int edgeCars = 0;
    int boxedCars = 0;
    for (const GameDifficulty difficulty : kAll) {
        for (int seed = 0; seed < 200; ++seed) {
            ParkingJamEngine engine(difficulty, seed);
            const int n = engine.size();
            const std::vector<int> owner = ownerTable(engine);
            const auto occupied = [&](int r, int c) { return owner[static_cast<std::size_t>(r * n + c)] != 0; };
            std::optional<int> lowestFree;
            for (const ParkedCar& car : engine.cars()) {
                const bool horizontal = car.orientation == CarOrientation::horizontal;
                const int start = horizontal ? car.col : car.row;
                if (start == 0 || start + car.length == n) {
                    EXPECT_TRUE(engine.canExit(car.id));
                    ++edgeCars;
                }
                bool before = false;
                bool after = false;
                for (int s = 0; s < start; ++s) before = before || occupied(horizontal ? car.row : s, horizontal ? s : car.col);
                for (int s = start + car.length; s < n; ++s) {
                    after = after || occupied(horizontal ? car.row : s, horizontal ? s : car.col);
                }
                EXPECT_EQ(engine.canExit(car.id), !(before && after));
                if (!lowestFree && engine.canExit(car.id)) lowestFree = car.id;
                if (before && after) {
                    ++boxedCars;
                    const auto carsBefore = engine.cars();
                    EXPECT_EQ(engine.tapCar(car.id), (ParkingTapResult{false, true, false}));
                    EXPECT_EQ(engine.cars(), carsBefore);
                    EXPECT_EQ(engine.score(), 0);
                }
            }
            EXPECT_EQ(engine.findHintCarId(), lowestFree);
        }
    }
    EXPECT_GT(edgeCars, 100);
    EXPECT_GT(boxedCars, 10);
}

// Removing the only car in the way of a boxed car frees it.
TEST(ParkingJamEngineTest, DrivingOutTheOnlyBlockerFreesTheCar) {
    int found = 0;
    for (int seed = 0; seed < 300 && found < 5; ++seed) {
        ParkingJamEngine engine(GameDifficulty::expert, seed);
        for (const ParkedCar& car : engine.cars()) {
            if (engine.canExit(car.id)) continue;
            // The cars in its way on each side; one side held by a single car
            // that can itself drive out.
            const int n = engine.size();
            const std::vector<int> owner = ownerTable(engine);
            const bool horizontal = car.orientation == CarOrientation::horizontal;
            const int start = horizontal ? car.col : car.row;
            std::set<int> before;
            std::set<int> after;
            for (int s = 0; s < n; ++s) {
                const int id = owner[static_cast<std::size_t>(horizontal ? car.row * n + s : s * n + car.col)];
                if (id == 0) continue;
                if (s < start) before.insert(id);
                if (s >= start + car.length) after.insert(id);
            }
            for (const std::set<int>& side : {before, after}) {
                if (side.size() == 1 && engine.canExit(*side.begin())) {
                    ParkingJamEngine copy = engine;
                    ASSERT_TRUE(copy.tapCar(*side.begin()).exited);
                    EXPECT_TRUE(copy.canExit(car.id));
                    ++found;
                    break;
                }
            }
        }
    }
    EXPECT_GE(found, 5);
}

TEST(ParkingJamEngineTest, TheLastCarWinsAndLaterTapsAnswerWon) {
    ParkingJamEngine engine(GameDifficulty::easy, 7);
    const auto cars = engine.cars();
    EXPECT_EQ(engine.tapCar(999), (ParkingTapResult{false, true, false}));  // not in the lot
    EXPECT_EQ(engine.tapCar(0), (ParkingTapResult{false, true, false}));
    EXPECT_FALSE(engine.canExit(999));
    for (std::size_t i = cars.size(); i-- > 1;) {
        ASSERT_EQ(engine.tapCar(cars[i].id), (ParkingTapResult{true, false, false}));
    }
    const std::int64_t before = engine.score();
    EXPECT_EQ(engine.tapCar(cars[0].id), (ParkingTapResult{true, false, true}));
    EXPECT_EQ(engine.score(), before + 100);
    EXPECT_TRUE(engine.isWon());
    EXPECT_FALSE(engine.findHintCarId());
    EXPECT_EQ(engine.tapCar(cars[0].id), (ParkingTapResult{false, false, true}));
    EXPECT_EQ(engine.tapCar(12345), (ParkingTapResult{false, false, true}));
    EXPECT_EQ(engine.score(), 100 * static_cast<std::int64_t>(cars.size()));
}

}  // namespace
}  // namespace tolvaren
