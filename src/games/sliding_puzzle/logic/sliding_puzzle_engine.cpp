/*
 * Keeps a sliding puzzle as a row-major vector of size × size tile numbers, with 0 as the blank.
 * The constructor either takes a saved board of the right length or builds the solved board and
 * shuffles it with a random walk of the blank, which keeps it solvable. tapTile slides every tile
 * between the tapped cell and the blank in one move, and slideDirection turns a direction into a
 * tap on the blank's neighbour. toJson and fromJson carry the difficulty, the board and the move
 * count.
 */
#include "games/sliding_puzzle/logic/sliding_puzzle_engine.h"

#include <algorithm>
#include <array>
#include <exception>
#include <limits>
#include <string>

namespace tolvaren {
namespace {

// With no seed the generator is default-constructed.
SeededRandom makeRandom(const std::optional<std::int64_t>& seed) {
    return seed ? SeededRandom(static_cast<std::uint64_t>(*seed)) : SeededRandom();
}

}  // namespace

// Each difficulty gives a side length and a number of shuffle steps. The return after the switch
// covers a value outside the listed ones.
SlidingPuzzleRow SlidingPuzzleRow::forDifficulty(GameDifficulty difficulty) {
    switch (difficulty) {
        case GameDifficulty::easy:
            return {3, 45};
        case GameDifficulty::normal:
            return {4, 120};
        case GameDifficulty::hard:
            return {4, 240};
        case GameDifficulty::expert:
            return {5, 360};
    }
    return {4, 120};
}

// A saved board of the wrong length is dropped and a fresh board is dealt; the move count from the
// setup is kept either way.
SlidingPuzzleEngine::SlidingPuzzleEngine(GameDifficulty difficulty, SlidingPuzzleSetup setup)
    : difficulty_(difficulty),
      size_(SlidingPuzzleRow::forDifficulty(difficulty).size),
      random_(makeRandom(setup.seed)),
      moves_(setup.initialMoves) {
    const auto cellCount = static_cast<std::size_t>(size_ * size_);
    if (setup.initialBoard && setup.initialBoard->size() == cellCount) {
        board_ = std::move(*setup.initialBoard);
        return;
    }
    board_.resize(cellCount);
    // For side 3 the solved board is 1 to 8 followed by the blank.
    for (std::size_t i = 0; i + 1 < cellCount; ++i) board_[i] = static_cast<std::int64_t>(i + 1);
    board_[cellCount - 1] = 0;
    shuffleSolvable(SlidingPuzzleRow::forDifficulty(difficulty).shuffleSteps);
}

// The blank starts in the bottom-right corner and moves to a random neighbour on each step, but
// never straight back, so no step undoes the one before. Even in a corner, one neighbour is left
// after excluding the previous cell, so count is never 0.
void SlidingPuzzleEngine::shuffleSolvable(int steps) {
    const int n = size_;
    int blank = n * n - 1;
    int previous = -1;  // where the blank stood before the last step
    std::array<int, 4> candidates{};
    for (int step = 0; step < steps; ++step) {
        const int r = blank / n;
        const int c = blank % n;
        int count = 0;
        const auto offer = [&](bool inside, int cell) {
            if (inside && cell != previous) candidates[static_cast<std::size_t>(count++)] = cell;
        };
        offer(r > 0, blank - n);
        offer(r + 1 < n, blank + n);
        offer(c > 0, blank - 1);
        offer(c + 1 < n, blank + 1);
        const int chosen = candidates[static_cast<std::size_t>(random_.nextInt(count))];
        std::swap(board_[static_cast<std::size_t>(blank)], board_[static_cast<std::size_t>(chosen)]);
        previous = blank;
        blank = chosen;
    }
    // A walk that ends on the solved board gets one more blank move, so the board stays solvable
    // but is not solved.
    if (isWon()) {
        std::swap(board_[board_.size() - 1], board_[board_.size() - 2]);
    }
}

// A cell outside the board reads as 0, the same as the blank.
std::int64_t SlidingPuzzleEngine::tileAt(int row, int column) const {
    if (row < 0 || row >= size_ || column < 0 || column >= size_) return 0;
    return board_[static_cast<std::size_t>(row * size_ + column)];
}

int SlidingPuzzleEngine::blankIndex() const {
    const auto found = std::find(board_.begin(), board_.end(), std::int64_t{0});
    return found == board_.end() ? -1 : static_cast<int>(found - board_.begin());
}

std::pair<int, int> SlidingPuzzleEngine::blankPos() const {
    const int index = blankIndex();
    if (index < 0) return {-1, -1};
    return {index / size_, index % size_};
}

// Won means tiles 1 to n² - 1 in order and the blank in the last cell.
bool SlidingPuzzleEngine::isWon() const {
    const std::size_t last = board_.size() - 1;
    for (std::size_t i = 0; i < last; ++i) {
        if (board_[i] != static_cast<std::int64_t>(i + 1)) return false;
    }
    return board_[last] == 0;
}

// In a 4 by 4 row [1, 0, 2, 3], a tap on column 3 moves 2 and 3 left: [1, 2, 3, 0]. That counts as
// one move. A won board, a tap on the blank and a tap off the blank's row and column all return
// false.
bool SlidingPuzzleEngine::tapTile(int row, int column) {
    if (row < 0 || row >= size_ || column < 0 || column >= size_ || isWon()) return false;
    const auto [blankRow, blankColumn] = blankPos();
    // A board without a blank (only a corrupt saved game can give one) moves nothing.
    if (blankRow < 0 || (row == blankRow && column == blankColumn)) return false;
    const auto at = [this](int r, int c) -> std::int64_t& { return board_[static_cast<std::size_t>(r * size_ + c)]; };
    if (row == blankRow) {
        const int step = column < blankColumn ? -1 : 1;
        for (int c = blankColumn; c != column; c += step) at(row, c) = at(row, c + step);
    } else if (column == blankColumn) {
        const int step = row < blankRow ? -1 : 1;
        for (int r = blankRow; r != row; r += step) at(r, column) = at(r + step, column);
    } else {
        return false;
    }
    at(row, column) = 0;
    // The move count stops at the largest int64 instead of wrapping.
    if (moves_ < std::numeric_limits<std::int64_t>::max()) ++moves_;
    return true;
}

// The direction is the way a tile moves into the blank: up slides the tile below the blank. With
// the blank in the bottom row, up returns false.
bool SlidingPuzzleEngine::slideDirection(GameDirection direction) {
    const auto [r, c] = blankPos();
    if (r < 0) return false;
    switch (direction) {
        case GameDirection::up:
            return r + 1 < size_ && tapTile(r + 1, c);
        case GameDirection::down:
            return r > 0 && tapTile(r - 1, c);
        case GameDirection::left:
            return c + 1 < size_ && tapTile(r, c + 1);
        case GameDirection::right:
            return c > 0 && tapTile(r, c - 1);
    }
    return false;
}

SavedGamePayload SlidingPuzzleEngine::toJson() const {
    SavedGamePayload payload = SavedGamePayload::object();
    payload["difficulty"] = std::string(gameDifficultyName(difficulty_));
    payload["board"] = board_;
    payload["moves"] = moves_;
    return payload;
}

// A wrong difficulty name, a full-size board without a blank, a failed read or any exception gives
// std::nullopt. A board of another length passes, and the constructor then deals a fresh one that
// keeps the saved move count.
std::optional<SlidingPuzzleEngine> SlidingPuzzleEngine::fromJson(const SavedGamePayload& payload,
                                                                 GameDifficulty difficulty) {
    try {
        SavedGameReader reader(payload);
        const auto name = reader.required<std::string>("difficulty");
        auto board = reader.required<std::vector<std::int64_t>>("board");
        const auto moves = reader.count("moves");
        reader.check(name == gameDifficultyName(difficulty));
        // A board of full size is taken as it stands, but it needs its blank:
        // every move starts from it.
        const int size = SlidingPuzzleRow::forDifficulty(difficulty).size;
        const bool fullSize = board.size() == static_cast<std::size_t>(size * size);
        reader.check(!fullSize || std::find(board.begin(), board.end(), std::int64_t{0}) != board.end());
        if (!reader.ok()) return std::nullopt;
        return SlidingPuzzleEngine(difficulty, SlidingPuzzleSetup{std::nullopt, std::move(board), moves});
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace tolvaren
