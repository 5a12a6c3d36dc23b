/*
 * Builds and plays a parking-jam lot. The constructor reads the lot size and the car target from
 * the difficulty row, then places random cars. A car is kept only when it overlaps none of the
 * cars already placed and has a free run to one edge among them. Later taps rebuild the occupancy
 * grid without the tapped car and apply the same exit test. Cars leave by erasure, and the score
 * grows by a fixed amount per car.
 */
#include "games/parking_jam/logic/parking_jam_engine.h"

#include <algorithm>

namespace tolvaren {
namespace {

SeededRandom makeRandom(const std::optional<std::int64_t>& seed) {
    // With a seed the lot is reproducible; without one it comes from the default-constructed
    // generator.
    return seed ? SeededRandom(static_cast<std::uint64_t>(*seed)) : SeededRandom();
}

constexpr int kColorCount = 7;
// About 72% of the candidate cars are length 2; the rest are length 3.
constexpr double kShortCarShare = 0.72;

}  // namespace

std::vector<std::pair<int, int>> ParkedCar::cells() const {
    std::vector<std::pair<int, int>> out;
    out.reserve(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) {
        // Only the coordinate along the car's axis advances, so a vertical car at (1,4) with
        // length 3 covers (1,4), (2,4) and (3,4).
        out.emplace_back(orientation == CarOrientation::vertical ? row + i : row,
                         orientation == CarOrientation::horizontal ? col + i : col);
    }
    return out;
}

ParkingJamRow ParkingJamRow::forDifficulty(GameDifficulty difficulty) {
    switch (difficulty) {
        case GameDifficulty::easy:
            return {5, 6};
        case GameDifficulty::normal:
            return {6, 9};
        case GameDifficulty::hard:
            return {7, 13};
        case GameDifficulty::expert:
            return {8, 17};
    }
    // Any value not listed above falls back to the normal row.
    return {6, 9};
}

ParkingJamEngine::ParkingJamEngine(GameDifficulty difficulty, std::optional<std::int64_t> seed)
    : difficulty_(difficulty),
      size_(ParkingJamRow::forDifficulty(difficulty).size),
      aimedCars_(ParkingJamRow::forDifficulty(difficulty).aimedCars),
      random_(makeRandom(seed)) {
    generateSolvableLot();
}

void ParkingJamEngine::generateSolvableLot() {
    Occupancy occupied(static_cast<std::size_t>(size_ * size_), false);
    cars_.clear();
    int nextId = 1;
    // The loop stops at kMaxTries candidates even when fewer than aimedCars fit, so a lot can hold
    // fewer cars than aimed.
    for (int attempt = 0; attempt < kMaxTries && static_cast<int>(cars_.size()) < aimedCars_; ++attempt) {
        ParkedCar car;
        car.orientation = random_.nextInt(2) == 0 ? CarOrientation::horizontal : CarOrientation::vertical;
        car.length = random_.nextDouble() < kShortCarShare ? 2 : 3;
        const bool horizontal = car.orientation == CarOrientation::horizontal;
        // The start range keeps the whole car inside the lot: on a size-6 lot a horizontal car of
        // length 3 starts at column 0 to 3.
        car.row = static_cast<int>(random_.nextInt(horizontal ? size_ : size_ - car.length + 1));
        car.col = static_cast<int>(random_.nextInt(horizontal ? size_ - car.length + 1 : size_));
        car.id = nextId;
        // Ids run 1, 2, 3 … without gaps, because nextId only advances on a placement; the first
        // car therefore gets colour 1.
        car.colorIndex = nextId % kColorCount;
        const auto cells = car.cells();
        const bool overlaps = std::any_of(cells.begin(), cells.end(), [&](const std::pair<int, int>& cell) {
            return occupied[static_cast<std::size_t>(cell.first * size_ + cell.second)];
        });
        // The exit test sees only the cars placed earlier, which makes it possible to drive the
        // cars out from the highest id downwards.
        if (overlaps || !hasClearExitIn(occupied, car)) {
            continue;
        }
        for (const auto& [r, c] : cells) {
            occupied[static_cast<std::size_t>(r * size_ + c)] = true;
        }
        cars_.push_back(car);
        ++nextId;
    }
}

ParkingJamEngine::Occupancy ParkingJamEngine::buildOccupancy(int exceptId) const {
    // The grid is row-major with size x size cells, and cell (r, c) sits at r*size + c.
    Occupancy occupied(static_cast<std::size_t>(size_ * size_), false);
    for (const ParkedCar& car : cars_) {
        if (car.id == exceptId) {
            continue;
        }
        for (const auto& [r, c] : car.cells()) {
            occupied[static_cast<std::size_t>(r * size_ + c)] = true;
        }
    }
    return occupied;
}

bool ParkingJamEngine::hasClearExitIn(const Occupancy& occupied, const ParkedCar& car) const {
    const auto free = [&](int r, int c) { return !occupied[static_cast<std::size_t>(r * size_ + c)]; };
    bool clear = true;
    if (car.orientation == CarOrientation::horizontal) {
        // A car already at the edge leaves the loop unentered, so clear stays true and it can
        // always exit that side.
        for (int c = car.col - 1; c >= 0 && clear; --c) clear = free(car.row, c);
        if (clear) return true;
        // The left or top side was blocked, so the test is repeated on the right or bottom side;
        // one free side is enough.
        clear = true;
        for (int c = car.col + car.length; c < size_ && clear; ++c) clear = free(car.row, c);
        return clear;
    }
    for (int r = car.row - 1; r >= 0 && clear; --r) clear = free(r, car.col);
    if (clear) return true;
    clear = true;
    for (int r = car.row + car.length; r < size_ && clear; ++r) clear = free(r, car.col);
    return clear;
}

const ParkedCar* ParkingJamEngine::findCar(int id) const {
    const auto found = std::find_if(cars_.begin(), cars_.end(), [id](const ParkedCar& car) { return car.id == id; });
    return found == cars_.end() ? nullptr : &*found;
}

bool ParkingJamEngine::canExit(int id) const {
    const ParkedCar* car = findCar(id);
    // An id that is not in the lot yields false, which tapCar reports as blocked.
    return car && hasClearExitIn(buildOccupancy(id), *car);
}

ParkingTapResult ParkingJamEngine::tapCar(int id) {
    if (cars_.empty()) {
        // Tapping an empty lot only repeats the won answer and adds no score.
        return {false, false, true};
    }
    if (!canExit(id)) {
        return {false, true, false};
    }
    std::erase_if(cars_, [id](const ParkedCar& car) { return car.id == id; });
    score_ += kPointsPerCar;
    return {true, false, cars_.empty()};
}

std::optional<int> ParkingJamEngine::findHintCarId() const {
    for (const ParkedCar& car : cars_) {
        // cars_ stays in ascending id order, so this returns the lowest id that can leave.
        if (canExit(car.id)) {
            return car.id;
        }
    }
    return std::nullopt;
}

}  // namespace tolvaren
