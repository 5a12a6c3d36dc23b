/*
 * Runs one game of the arrow puzzle. The constructor either takes a saved grid or generates a
 * board that can be cleared. tap removes free arrows or counts mistakes, findHint scans for a free
 * arrow, and toJson and fromJson round-trip the state. isRayClear is the one test behind
 * generation, tapping and hints. remaining_ is counted once from the grid and then kept in step by
 * tap, so the win check needs no scan.
 */
#include "games/arrow_puzzle/logic/arrow_puzzle_engine.h"

#include <algorithm>
#include <array>
#include <exception>
#include <string>

namespace tolvaren {
namespace {

// A given seed is reinterpreted as unsigned, so a negative seed still gives a fixed sequence;
// without one the generator is unseeded.
SeededRandom makeRandom(const std::optional<std::int64_t>& seed) {
    return seed ? SeededRandom(static_cast<std::uint64_t>(*seed)) : SeededRandom();
}

constexpr std::array<GameDirection, 4> kDirections{GameDirection::up, GameDirection::down, GameDirection::left,
                                                   GameDirection::right};

}  // namespace

// Easy to hard grow the board from 4 to 6 with 999 mistakes allowed. Expert is 7 x 7 and lost at
// the third mistake. A value outside the enum falls back to the normal row.
ArrowPuzzleRow ArrowPuzzleRow::forDifficulty(GameDifficulty difficulty) {
    switch (difficulty) {
        case GameDifficulty::easy:
            return {4, 999};
        case GameDifficulty::normal:
            return {5, 999};
        case GameDifficulty::hard:
            return {6, 999};
        case GameDifficulty::expert:
            return {7, 3};
    }
    return {5, 999};
}

ArrowPuzzleEngine::ArrowPuzzleEngine(GameDifficulty difficulty, ArrowPuzzleSetup setup)
    : difficulty_(difficulty),
      size_(ArrowPuzzleRow::forDifficulty(difficulty).size),
      maxMistakes_(ArrowPuzzleRow::forDifficulty(difficulty).maxMistakes),
      random_(makeRandom(setup.seed)),
      score_(setup.initialScore),
      mistakes_(setup.initialMistakes) {
    // A saved grid is taken only when its length matches this difficulty. For example, a 25-cell
    // save loaded at expert (49 cells) is dropped and a new board is generated.
    const auto cellCount = static_cast<std::size_t>(size_ * size_);
    if (setup.initialGrid && setup.initialGrid->size() == cellCount) {
        grid_ = std::move(*setup.initialGrid);
    } else {
        generateSolvableGrid();
    }
    // Counted from whichever grid was taken, so a board with cells left empty counts only its
    // arrows.
    remaining_ = static_cast<int>(std::count_if(grid_.begin(), grid_.end(), [](const ArrowCell& c) { return c.has_value(); }));
}

bool ArrowPuzzleEngine::isRayClear(const std::vector<ArrowCell>& grid, int size, int row, int column,
                                   GameDirection direction) {
    int dr = 0;
    int dc = 0;
    switch (direction) {
        case GameDirection::up: dr = -1; break;
        case GameDirection::down: dr = 1; break;
        case GameDirection::left: dc = -1; break;
        case GameDirection::right: dc = 1; break;
    }
    // The walk starts one cell past the arrow, so the arrow never blocks itself. An arrow on the
    // left edge pointing left checks no cell and is clear.
    for (int r = row + dr, c = column + dc; r >= 0 && c >= 0 && r < size && c < size; r += dr, c += dc) {
        if (grid[static_cast<std::size_t>(r * size + c)]) {
            return false;
        }
    }
    return true;
}

void ArrowPuzzleEngine::generateSolvableGrid() {
    const int cellCount = size_ * size_;
    grid_.assign(static_cast<std::size_t>(cellCount), std::nullopt);
    std::vector<int> order(static_cast<std::size_t>(cellCount));
    for (int i = 0; i < cellCount; ++i) order[static_cast<std::size_t>(i)] = i;
    // Cells get arrows in a random order. Each cell takes a random direction among those whose ray
    // crosses only cells still empty at that moment.
    random_.shuffle(order);
    // Each arrow points only through cells that are still empty, so taking
    // the arrows off in the reverse order of placement always works.
    std::array<GameDirection, 4> candidates{};
    for (const int index : order) {
        const int row = index / size_;
        const int column = index % size_;
        int count = 0;
        for (const GameDirection direction : kDirections) {
            if (isRayClear(grid_, size_, row, column, direction)) candidates[static_cast<std::size_t>(count++)] = direction;
        }
        // A cell boxed in on all four sides stays empty, so a board may hold fewer than size x
        // size arrows. The first cell placed always has all four choices.
        if (count > 0) {
            grid_[static_cast<std::size_t>(index)] = candidates[static_cast<std::size_t>(random_.nextInt(count))];
        }
    }
}

ArrowCell ArrowPuzzleEngine::cellAt(int row, int column) const {
    if (row < 0 || column < 0 || row >= size_ || column >= size_) {
        return std::nullopt;
    }
    return grid_[static_cast<std::size_t>(row * size_ + column)];
}

bool ArrowPuzzleEngine::canClear(int row, int column) const {
    const ArrowCell cell = cellAt(row, column);
    return cell && isRayClear(grid_, size_, row, column, *cell);
}

ArrowTapResult ArrowPuzzleEngine::tap(int row, int column) {
    // The board changes only while arrows remain and the mistake limit is not reached. After the
    // end, the won and lost flags are reported again with no change.
    if (remaining_ > 0 && mistakes_ < maxMistakes_) {
        const ArrowCell cell = cellAt(row, column);
        // An empty or off-board cell counts as neither a clear nor a mistake.
        if (!cell) {
            return {};
        }
        if (isRayClear(grid_, size_, row, column, *cell)) {
            grid_[static_cast<std::size_t>(row * size_ + column)] = std::nullopt;
            --remaining_;
            score_ += kPointsPerArrow;
            return {true, false, remaining_ == 0, false};
        }
        // On expert with 2 mistakes, a blocked tap makes 3 and sets lost.
        ++mistakes_;
        return {false, true, false, mistakes_ >= maxMistakes_};
    }
    return {false, false, remaining_ == 0, mistakes_ >= maxMistakes_};
}

// Scans row by row and returns the first clearable arrow, so repeated calls on an unchanged board
// give the same cell.
std::optional<std::pair<int, int>> ArrowPuzzleEngine::findHint() const {
    for (int row = 0; row < size_; ++row) {
        for (int column = 0; column < size_; ++column) {
            if (canClear(row, column)) {
                return std::make_pair(row, column);
            }
        }
    }
    return std::nullopt;
}

SavedGamePayload ArrowPuzzleEngine::toJson() const {
    SavedGamePayload payload = SavedGamePayload::object();
    payload["difficulty"] = std::string(gameDifficultyName(difficulty_));
    SavedGamePayload grid = SavedGamePayload::array();
    for (const ArrowCell& cell : grid_) {
        // A direction is stored as its enum index, an empty cell as null.
        grid.push_back(cell ? SavedGamePayload(static_cast<int>(*cell)) : SavedGamePayload(nullptr));
    }
    payload["grid"] = std::move(grid);
    payload["score"] = score_;
    payload["mistakes"] = mistakes_;
    return payload;
}

std::optional<ArrowPuzzleEngine> ArrowPuzzleEngine::fromJson(const SavedGamePayload& payload,
                                                             GameDifficulty difficulty) {
    try {
        SavedGameReader reader(payload);
        const auto difficultyName = reader.required<std::string>("difficulty");
        const auto entries = reader.required<std::vector<std::optional<std::int64_t>>>("grid");
        const auto score = reader.count("score");
        const auto mistakes = reader.count("mistakes");
        // The reader gathers failed checks instead of throwing. A type error, a difficulty
        // mismatch or a direction outside 0 to 3 makes the result nothing.
        reader.check(difficultyName == gameDifficultyName(difficulty));
        reader.check(std::all_of(entries.begin(), entries.end(),
                                 [](const std::optional<std::int64_t>& e) { return !e || (*e >= 0 && *e <= 3); }));
        if (!reader.ok()) return std::nullopt;

        std::vector<ArrowCell> grid;
        grid.reserve(entries.size());
        for (const auto& entry : entries) {
            grid.push_back(entry ? ArrowCell(static_cast<GameDirection>(*entry)) : ArrowCell());
        }
        ArrowPuzzleSetup setup;
        // A grid of the wrong length is not rejected here. The constructor then generates a new,
        // unseeded board while keeping the saved score and mistakes.
        setup.initialGrid = std::move(grid);
        setup.initialScore = score;
        setup.initialMistakes = mistakes;
        return ArrowPuzzleEngine(difficulty, std::move(setup));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace tolvaren
