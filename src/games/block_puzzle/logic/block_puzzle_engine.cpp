/*
 * Runs one block puzzle game on a flat row-major board. The constructor sets up the board and tray
 * from the difficulty's constants or from a restore setup. place drops a tray piece, clears every
 * full row and column, and adds to the score; the tray is redrawn once all three slots are used.
 * Game over is not stored but recomputed by hasAnyValidMove after each attempt. toJson and
 * fromJson round-trip the board, tray ids and score, and fromJson checks the values before handing
 * them to the constructor as a setup.
 */
#include "games/block_puzzle/logic/block_puzzle_engine.h"

#include <algorithm>
#include <exception>
#include <string>

namespace tolvaren {
namespace {

// Rows and cols are one past the largest offsets, assuming no offset is negative. For example, the
// L cells (0,0), (1,0), (2,0), (2,1) give 3 rows and 2 columns.
BlockShape makeShape(int id, std::vector<BlockCell> cells, int colorIndex) {
    int rows = 0;
    int cols = 0;
    for (const BlockCell& cell : cells) {
        rows = std::max(rows, cell.row + 1);
        cols = std::max(cols, cell.column + 1);
    }
    return BlockShape{id, std::move(cells), colorIndex, rows, cols};
}

SeededRandom makeRandom(const std::optional<std::int64_t>& seed) {
    return seed ? SeededRandom(static_cast<std::uint64_t>(*seed)) : SeededRandom();
}

}  // namespace

const std::array<BlockShape, BlockShape::kCount>& BlockShape::all() {
    // Each shape sits at the index equal to its id, which byId relies on. The difficulty's pool
    // size takes a prefix of this order, so the larger shapes come last.
    static const std::array<BlockShape, kCount> kShapes{
        makeShape(0, {{0, 0}}, 1),
        makeShape(1, {{0, 0}, {0, 1}}, 2),
        makeShape(2, {{0, 0}, {1, 0}}, 2),
        makeShape(3, {{0, 0}, {0, 1}, {0, 2}}, 3),
        makeShape(4, {{0, 0}, {1, 0}, {2, 0}}, 3),
        makeShape(5, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}, 4),
        makeShape(6, {{0, 0}, {1, 0}, {1, 1}}, 5),
        makeShape(7, {{0, 0}, {0, 1}, {1, 0}}, 5),
        makeShape(8, {{0, 0}, {0, 1}, {0, 2}, {0, 3}}, 6),
        makeShape(9, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, 6),
        makeShape(10, {{0, 0}, {0, 1}, {0, 2}, {1, 1}}, 7),
        makeShape(11, {{0, 0}, {1, 0}, {2, 0}, {2, 1}}, 8),
        makeShape(12, {{0, 0}, {0, 1}, {1, 1}, {1, 2}}, 1),
        makeShape(13, {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}, 4),
    };
    return kShapes;
}

// Easy is a 10 × 10 board with shapes 0 to 9 only (no T, L, Z or 3 × 3). Normal is 8 × 8 with
// every shape but the 3 × 3. Hard adds the 3 × 3, and expert also starts with 5 obstacles.
BlockPuzzleRow BlockPuzzleRow::forDifficulty(GameDifficulty difficulty) {
    switch (difficulty) {
        case GameDifficulty::easy:
            return {10, 10, 0};
        case GameDifficulty::normal:
            return {8, 13, 0};
        case GameDifficulty::hard:
            return {8, 14, 0};
        case GameDifficulty::expert:
            return {8, 14, 5};
    }
    // Reached only by a value outside the four enumerators; it matches normal.
    return {8, 13, 0};
}

BlockPuzzleEngine::BlockPuzzleEngine(GameDifficulty difficulty, BlockPuzzleSetup setup)
    : difficulty_(difficulty),
      row_(BlockPuzzleRow::forDifficulty(difficulty)),
      size_(row_.size),
      random_(makeRandom(setup.seed)),
      score_(setup.initialScore) {
    const auto cellCount = static_cast<std::size_t>(size_ * size_);
    // A restored board keeps whatever obstacles it had. seedObstacles runs only for fresh boards,
    // so a restore never adds new ones.
    if (setup.initialBoard && setup.initialBoard->size() == cellCount) {
        board_ = std::move(*setup.initialBoard);
    } else {
        board_.assign(cellCount, 0);
        seedObstacles(row_.obstacles);
    }
    if (setup.initialTrayIds && setup.initialTrayIds->size() == static_cast<std::size_t>(kTraySize)) {
        for (std::size_t slot = 0; slot < tray_.size(); ++slot) {
            const auto& id = (*setup.initialTrayIds)[slot];
            // A null id keeps its slot empty. Restored ids are not limited to the difficulty's
            // pool, so any of the 14 shapes may come back.
            tray_[slot] = id ? &BlockShape::byId(static_cast<int>(emod(*id, BlockShape::kCount))) : nullptr;
        }
    } else {
        refillTray();
    }
}

void BlockPuzzleEngine::seedObstacles(int count) {
    const std::int64_t cellCount = static_cast<std::int64_t>(board_.size());
    // Never asks for more obstacles than there are cells.
    count = std::min<std::int64_t>(count, cellCount);
    int placed = 0;
    // Rejection sampling: draws that hit an occupied cell are retried, so on a fresh board the
    // loop ends after count successes. Expert places 5 obstacles on 64 cells.
    while (placed < count) {
        auto& cell = board_[static_cast<std::size_t>(random_.nextInt(cellCount))];
        if (cell == 0) {
            cell = kObstacle;
            ++placed;
        }
    }
}

void BlockPuzzleEngine::refillTray() {
    for (auto& slot : tray_) {
        // Each slot draws on its own from ids 0 to poolSize - 1, so the same shape can appear more
        // than once.
        slot = &BlockShape::byId(static_cast<int>(random_.nextInt(row_.poolSize)));
    }
    const bool hasEmptyCell = std::find(board_.begin(), board_.end(), 0) != board_.end();
    // If the drawn tray has no move but a cell is empty, slot 0 becomes the single square, which
    // fits any empty cell. So a fresh tray has a move whenever the board is not full.
    if (!hasAnyValidMove() && hasEmptyCell) {
        tray_[0] = &BlockShape::byId(0);
    }
}

int BlockPuzzleEngine::cellAt(int row, int column) const {
    if (row < 0 || column < 0 || row >= size_ || column >= size_) {
        return 0;
    }
    return board_[static_cast<std::size_t>(row * size_ + column)];
}

bool BlockPuzzleEngine::canPlace(const BlockShape& shape, int row, int column) const {
    for (const BlockCell& cell : shape.cells) {
        const int r = row + cell.row;
        const int c = column + cell.column;
        if (r < 0 || c < 0 || r >= size_ || c >= size_ || board_[static_cast<std::size_t>(r * size_ + c)] != 0) {
            return false;
        }
    }
    return true;
}

bool BlockPuzzleEngine::fitsAnywhere(const BlockShape& shape) const {
    // Origins from which the piece would leave the board cannot fit.
    for (int row = 0; row + shape.rows <= size_; ++row) {
        // Example: a 3 × 3 piece on an 8 × 8 board tries origins 0 to 5 each way, 36 in all.
        for (int column = 0; column + shape.cols <= size_; ++column) {
            if (canPlace(shape, row, column)) {
                return true;
            }
        }
    }
    return false;
}

bool BlockPuzzleEngine::hasAnyValidMove() const {
    return std::any_of(tray_.begin(), tray_.end(),
                       [this](const BlockShape* shape) { return shape != nullptr && fitsAnywhere(*shape); });
}

BlockPlacementResult BlockPuzzleEngine::place(int trayIndex, int row, int column) {
    if (trayIndex < 0 || trayIndex >= kTraySize) {
        // An out-of-range slot reports gameOver as false without checking the board.
        return {false, 0, false};
    }
    const BlockShape* shape = tray_[static_cast<std::size_t>(trayIndex)];
    if (shape == nullptr || !canPlace(*shape, row, column)) {
        // A refused placement still reports whether any move exists, so a failed drop can end the
        // game.
        return {false, 0, !hasAnyValidMove()};
    }
    for (const BlockCell& cell : shape->cells) {
        board_[static_cast<std::size_t>((row + cell.row) * size_ + column + cell.column)] = shape->colorIndex;
    }
    tray_[static_cast<std::size_t>(trayIndex)] = nullptr;

    // Both kinds of line are found on the board as the piece left it, so a
    // cell in a full row and a full column counts for both.
    std::array<bool, 32> fullRows{};
    // Each array holds 32 flags, so a board can be at most 32 cells a side; the difficulties use 8
    // and 10.
    std::array<bool, 32> fullColumns{};
    int lines = 0;
    for (int i = 0; i < size_; ++i) {
        bool rowFull = true;
        bool columnFull = true;
        // The inner loop stops as soon as both the row and the column are known to be incomplete.
        for (int j = 0; j < size_ && (rowFull || columnFull); ++j) {
            rowFull = rowFull && board_[static_cast<std::size_t>(i * size_ + j)] != 0;
            columnFull = columnFull && board_[static_cast<std::size_t>(j * size_ + i)] != 0;
        }
        fullRows[static_cast<std::size_t>(i)] = rowFull;
        fullColumns[static_cast<std::size_t>(i)] = columnFull;
        lines += (rowFull ? 1 : 0) + (columnFull ? 1 : 0);
    }
    for (int i = 0; i < size_; ++i) {
        for (int j = 0; j < size_; ++j) {
            if (fullRows[static_cast<std::size_t>(i)]) board_[static_cast<std::size_t>(i * size_ + j)] = 0;
            if (fullColumns[static_cast<std::size_t>(i)]) board_[static_cast<std::size_t>(j * size_ + i)] = 0;
        }
    }
    // The score is 10 per piece cell plus 100 × lines squared, which rewards clearing several
    // lines at once. For example, a 4-cell piece that clears one row and one column scores 40 +
    // 400 = 440.
    score_ += 10 * static_cast<std::int64_t>(shape->cells.size()) + 100 * static_cast<std::int64_t>(lines) * lines;

    // The tray is refilled only when all three slots are empty. This happens before the game-over
    // test so that the new pieces count.
    if (std::all_of(tray_.begin(), tray_.end(), [](const BlockShape* slot) { return slot == nullptr; })) {
        refillTray();
    }
    return {true, lines, !hasAnyValidMove()};
}

SavedGamePayload BlockPuzzleEngine::toJson() const {
    SavedGamePayload payload = SavedGamePayload::object();
    payload["difficulty"] = std::string(gameDifficultyName(difficulty_));
    payload["board"] = board_;
    SavedGamePayload tray = SavedGamePayload::array();
    for (const BlockShape* shape : tray_) {
        tray.push_back(shape ? SavedGamePayload(shape->id) : SavedGamePayload(nullptr));
    }
    payload["tray"] = std::move(tray);
    payload["score"] = score_;
    return payload;
}

std::optional<BlockPuzzleEngine> BlockPuzzleEngine::fromJson(const SavedGamePayload& payload,
                                                             GameDifficulty difficulty) {
    try {
        SavedGameReader reader(payload);
        // A missing or mistyped field ends in nullopt, either through the reader's ok state or
        // through the catch below.
        const auto difficultyName = reader.required<std::string>("difficulty");
        const auto board = reader.required<std::vector<std::int64_t>>("board");
        auto tray = reader.required<std::vector<std::optional<std::int64_t>>>("tray");
        const auto score = reader.requiredCount("score");
        // A payload saved at another difficulty is refused, since the board size and the shape
        // pool depend on the difficulty.
        reader.check(difficultyName == gameDifficultyName(difficulty));
        // A value past the palette cannot be drawn, and a negative one would
        // be a well that refuses every piece.
        reader.check(std::all_of(board.begin(), board.end(),
                                 [](std::int64_t value) { return value >= 0 && value <= kMaxCellValue; }));
        if (!reader.ok()) return std::nullopt;

        BlockPuzzleSetup setup;
        // The check above keeps every value in 0 to 8, so narrowing to int loses nothing. A board
        // of the wrong length is not refused here; the constructor replaces it with a fresh one.
        setup.initialBoard = std::vector<int>(board.begin(), board.end());
        setup.initialTrayIds = std::move(tray);
        // No seed is set, so the restored game draws from an unseeded generator.
        setup.initialScore = score;
        return BlockPuzzleEngine(difficulty, std::move(setup));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace tolvaren
