/*
 * Runs a seeded falling-blocks game on a fixed grid, with the piece shapes read once from a
 * bundled text resource. The constructor fills the queue from a shuffled bag before spawning,
 * since spawnPiece takes the queue's front. Moves and turns only touch the current piece; stepDown
 * and hardDrop end in lockPiece, which writes the piece into the grid, clears full rows, scores
 * and spawns the next piece. A piece that does not fit at spawn sets gameOver_ and clears
 * current_, which turns every later call into a no-op.
 */
#include "games/falling_blocks/logic/falling_blocks_engine.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <algorithm>

// Resources of a static library are registered explicitly.
static void registerFallingBlocksResources() { Q_INIT_RESOURCE(falling_blocks_pieces); }

namespace tolvaren {
namespace {

// A negative seed is converted to a large unsigned value, so every int64 seed is usable.
SeededRandom makeRandom(std::optional<std::int64_t> seed) {
    return seed ? SeededRandom(static_cast<std::uint64_t>(*seed)) : SeededRandom();
}

// Lines of "<letter> <row>,<col> ... <ARGB hex>"; malformed lines are skipped.
std::vector<FallingShape> loadShapes() {
    registerFallingBlocksResources();
    std::vector<FallingShape> shapes;
    QFile file(QStringLiteral(":/games/falling_blocks_pieces.txt"));
    // An unreadable resource leaves no shapes, and the first spawn then ends the game at once.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return shapes;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        // The first field is the letter, the last the colour, and every field between is a
        // "row,col" pair.
        const QStringList fields = line.simplified().split(QLatin1Char(' '));
        if (fields.size() < 3) {
            continue;
        }
        FallingShape shape;
        shape.name = fields.front().toStdString();
        bool ok = true;
        for (qsizetype i = 1; i + 1 < fields.size() && ok; ++i) {
            const QStringList pair = fields[i].split(QLatin1Char(','));
            bool rowOk = false;
            bool colOk = false;
            const int row = pair.size() == 2 ? pair[0].toInt(&rowOk) : 0;
            const int col = pair.size() == 2 ? pair[1].toInt(&colOk) : 0;
            // The check accepts rows and columns 0 to 3, the 4 × 4 box a piece is laid out in, and
            // the loop stops after the first pair that fails it.
            ok = rowOk && colOk && row >= 0 && col >= 0 && row < 4 && col < 4;
            shape.cells.push_back({row, col});
        }
        shape.color = fields.back().toUInt(&ok, 16) & 0xFFFFFFFFu;
        if (ok) {
            shapes.push_back(std::move(shape));
        }
    }
    return shapes;
}

}  // namespace

const std::vector<FallingShape>& FallingBlocksEngine::shapes() {
    static const std::vector<FallingShape> kShapes = loadShapes();
    return kShapes;
}

// Ids are kind + 1, so id 1 is the first line of the file; 0 and anything past the last shape give
// 0.
std::uint32_t FallingBlocksEngine::colorOf(int id) {
    const auto& all = shapes();
    return id >= 1 && id <= static_cast<int>(all.size()) ? all[static_cast<std::size_t>(id - 1)].color : 0u;
}

FallingBlocksEngine::FallingBlocksEngine(GameDifficulty difficulty, std::optional<std::int64_t> seed)
    : difficulty_(difficulty), random_(makeRandom(seed)) {
    refillBag();
    spawnPiece();
}

// Cells above row 0 count as blocked as well, so a piece never hangs partly outside the top.
bool FallingBlocksEngine::canFit(const std::vector<FallingCell>& cells, int row, int col) const {
    return std::all_of(cells.begin(), cells.end(), [&](FallingCell c) {
        const int r = row + c.row;
        const int k = col + c.col;
        return r >= 0 && r < kRows && k >= 0 && k < kCols && cell(r, k) == 0;
    });
}

bool FallingBlocksEngine::moveHorizontal(int delta) {
    if (!current_ || gameOver_ || !canFit(current_->cells, current_->row, current_->col + delta)) {
        return false;
    }
    current_->col += delta;
    return true;
}

// Turns clockwise by mapping (row, col) to (col, maxRow - row): the T cells (0,0) (0,1) (0,2)
// (1,1) with maxRow 1 become (0,1) (1,1) (2,1) (1,0).
bool FallingBlocksEngine::rotate() {
    if (!current_ || gameOver_ || current_->id == kOId) {
        return false;
    }
    int maxRow = 0;
    for (const FallingCell& c : current_->cells) {
        maxRow = std::max(maxRow, c.row);
    }
    std::vector<FallingCell> turned;
    turned.reserve(current_->cells.size());
    for (const FallingCell& c : current_->cells) {
        turned.push_back({c.col, maxRow - c.row});
    }
    // Only the column is kicked, never the row; the first shift that fits wins, and the piece
    // stays as it was when none does.
    for (int shift : kKicks) {
        if (canFit(turned, current_->row, current_->col + shift)) {
            current_->cells = std::move(turned);
            current_->col += shift;
            return true;
        }
    }
    return false;
}

int FallingBlocksEngine::stepDown() {
    if (!current_ || gameOver_) {
        return 0;
    }
    if (canFit(current_->cells, current_->row + 1, current_->col)) {
        ++current_->row;
        return 0;
    }
    return lockPiece();
}

int FallingBlocksEngine::hardDrop() {
    if (!current_ || gameOver_) {
        return 0;
    }
    // Each row fallen adds 2 points before the lock, so a drop of 15 rows adds 30.
    while (canFit(current_->cells, current_->row + 1, current_->col)) {
        ++current_->row;
        score_ += kHardDropPointsPerRow;
    }
    return lockPiece();
}

std::chrono::milliseconds FallingBlocksEngine::tickDuration() const {
    const auto index = static_cast<std::size_t>(difficulty_);
    const int base = kBaseIntervalMs[index < kBaseIntervalMs.size() ? index : 1];
    const int faster = std::min(kSpeedUpMs * (lines_ / kLinesPerSpeedUp), base - kFastestIntervalMs);
    return std::chrono::milliseconds(base - faster);
}

int FallingBlocksEngine::lockPiece() {
    for (const FallingCell& c : current_->cells) {
        const int r = current_->row + c.row;
        const int k = current_->col + c.col;
        // The bounds check only guards the write; cells placed by canFit are always inside the
        // grid.
        if (r >= 0 && r < kRows && k >= 0 && k < kCols) {
            grid_[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)] = current_->id;
        }
    }
    int cleared = 0;
    // Scans from the bottom; r only moves up when the row is not full, so a row that drops into a
    // cleared slot is tested too.
    for (int r = kRows - 1; r >= 0;) {
        const auto& row = grid_[static_cast<std::size_t>(r)];
        if (std::none_of(row.begin(), row.end(), [](int v) { return v == 0; })) {
            // The rows above move down one; the same index is examined again.
            for (int above = r; above > 0; --above) {
                grid_[static_cast<std::size_t>(above)] = grid_[static_cast<std::size_t>(above - 1)];
            }
            grid_[0].fill(0);
            ++cleared;
        } else {
            --r;
        }
    }
    if (cleared > 0) {
        lines_ += cleared;
        // More than four rows at once would still score as four, 800.
        score_ += kLinePoints[static_cast<std::size_t>(std::min(cleared, 4))];
    }
    spawnPiece();
    return cleared;
}

void FallingBlocksEngine::spawnPiece() {
    // Refilling while fewer than two kinds are queued leaves at least one kind queued after the
    // pop.
    if (queue_.size() < 2) {
        refillBag();
    }
    const int kind = queue_.front();
    queue_.pop_front();
    const auto& all = shapes();
    FallingPiece piece;
    piece.id = kind + 1;
    // A kind with no loaded shape leaves the piece without cells, which ends the game below.
    if (kind >= 0 && kind < static_cast<int>(all.size())) {
        piece.cells = all[static_cast<std::size_t>(kind)].cells;
    }
    piece.row = kSpawn.row;
    piece.col = kSpawn.col;
    if (!piece.cells.empty() && canFit(piece.cells, piece.row, piece.col)) {
        current_ = std::move(piece);
    } else {
        gameOver_ = true;
        current_.reset();
    }
}

// Each bag holds every kind exactly once in shuffled order, so within one bag no kind repeats.
void FallingBlocksEngine::refillBag() {
    std::array<int, kKinds> bag{0, 1, 2, 3, 4, 5, 6};
    random_.shuffle(bag);
    queue_.insert(queue_.end(), bag.begin(), bag.end());
}

}  // namespace tolvaren
