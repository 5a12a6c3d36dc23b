#pragma once

#include "core/random/seeded_random.h"
#include "core/registry/game_difficulty.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace tolvaren {

enum class CarOrientation { horizontal, vertical };

// One car in the lot; row and col are its top-left cell.
struct ParkedCar {
    int id = 0;
    int row = 0;
    int col = 0;
    int length = 2;
    CarOrientation orientation = CarOrientation::horizontal;
    int colorIndex = 0;  // id mod 7

    // The covered cells as (row, column), from the top-left cell onwards.
    std::vector<std::pair<int, int>> cells() const;

    bool operator==(const ParkedCar&) const = default;
};

// The answer of a tap on a car.
struct ParkingTapResult {
    bool exited = false;   // the car drove out
    bool blocked = false;  // it has no free way to the edge (or is not in the lot)
    bool won = false;      // the lot is empty

    bool operator==(const ParkingTapResult&) const = default;
};

// The constants of one difficulty.
struct ParkingJamRow {
    int size = 6;       // the lot is size x size
    int aimedCars = 9;  // generation stops once this many cars are placed

    static ParkingJamRow forDifficulty(GameDifficulty difficulty);
};

// One parking jam: a square lot with cars of length 2 or 3. A tapped car
// drives out (100 points) when its own row (horizontal car) or column
// (vertical car) is free up to the edge on one side. Each generated car
// has a free way out among the cars placed before it, so driving them out
// from the highest id down always empties the lot.
class ParkingJamEngine {
public:
    static constexpr std::int64_t kPointsPerCar = 100;
    static constexpr int kMaxTries = 300;

    explicit ParkingJamEngine(GameDifficulty difficulty, std::optional<std::int64_t> seed = std::nullopt);

    GameDifficulty difficulty() const { return difficulty_; }
    int size() const { return size_; }
    std::int64_t score() const { return score_; }
    // In placement order (ascending id); cars that drove out are gone.
    const std::vector<ParkedCar>& cars() const { return cars_; }

    bool canExit(int id) const;
    ParkingTapResult tapCar(int id);
    // The lowest id that can drive out; nothing once the lot is empty.
    std::optional<int> findHintCarId() const;
    bool isWon() const { return cars_.empty(); }

private:
    using Occupancy = std::vector<bool>;

    void generateSolvableLot();
    Occupancy buildOccupancy(int exceptId) const;
    bool hasClearExitIn(const Occupancy& occupied, const ParkedCar& car) const;
    const ParkedCar* findCar(int id) const;

    GameDifficulty difficulty_;
    int size_;
    int aimedCars_;
    SeededRandom random_;
    std::vector<ParkedCar> cars_;
    std::int64_t score_ = 0;
};

}  // namespace tolvaren
