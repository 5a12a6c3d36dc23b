/*
 * Runs one sokoban game on sets of cells. loadMap() parses a difficulty's level text into walls,
 * goals, boxes and the player. move() checks a step, and a possible push, before saving a
 * snapshot, and undo() restores the latest snapshot. The win test and the score are worked out on
 * demand from the box and goal sets and the move counter, so no totals are stored.
 */
#include "games/sokoban/logic/sokoban_engine.h"

#include <algorithm>
#include <array>

namespace tolvaren {
namespace {

// The row offset grows downward, since row 0 is the top line of text. An unlisted enum value gives
// a zero step.
SokobanCell stepOf(GameDirection direction) {
    switch (direction) {
        case GameDirection::up:
            return {-1, 0};
        case GameDirection::down:
            return {1, 0};
        case GameDirection::left:
            return {0, -1};
        case GameDirection::right:
            return {0, 1};
    }
    return {0, 0};
}

SokobanCell operator+(SokobanCell a, SokobanCell b) {
    return {a.row + b.row, a.col + b.col};
}

}  // namespace

SokobanEngine::SokobanEngine(GameDifficulty difficulty) : difficulty_(difficulty) {
    loadMap(levelFor(difficulty));
}

const std::vector<std::string>& SokobanEngine::levelFor(GameDifficulty difficulty) {
    static const std::array<std::vector<std::string>, 4> kLevels{{
#include "games/sokoban/logic/sokoban_levels.inc"
    }};
    const auto index = static_cast<std::size_t>(difficulty);
    // A difficulty past the table clamps to the last level instead of indexing beyond the array.
    return kLevels[std::min(index, kLevels.size() - 1)];
}

void SokobanEngine::loadMap(const std::vector<std::string>& lines) {
    rows_ = static_cast<int>(lines.size());
    // The column count comes from the first line only. Every line is still parsed to its own
    // length.
    cols_ = lines.empty() ? 0 : static_cast<int>(lines.front().size());
    walls_.clear();
    goals_.clear();
    boxes_.clear();
    // The player starts at (1, 1) when the text has no '@' or '+'. When there are several, the
    // last one read wins.
    player_ = {1, 1};
    for (int i = 0; i < rows_; ++i) {
        const std::string& line = lines[static_cast<std::size_t>(i)];
        for (int j = 0; j < static_cast<int>(line.size()); ++j) {
            const SokobanCell cell{i, j};
            switch (line[static_cast<std::size_t>(j)]) {
                case '#':
                    walls_.insert(cell);
                    break;
                case '.':
                    goals_.insert(cell);
                    break;
                case '$':
                    boxes_.insert(cell);
                    break;
                case '@':
                    player_ = cell;
                    break;
                case '*':
                    goals_.insert(cell);
                    boxes_.insert(cell);
                    break;
                case '+':
                    goals_.insert(cell);
                    player_ = cell;
                    break;
                default:
                    break;
            }
        }
    }
}

void SokobanEngine::saveUndo() {
    history_.push_back({player_, boxes_, moves_});
    // At most 80 snapshots are kept, with the oldest dropped first, so the 81st move forgets the
    // first.
    if (history_.size() > static_cast<std::size_t>(kMaxUndo)) {
        history_.erase(history_.begin());
    }
}

bool SokobanEngine::move(GameDirection direction) {
    if (isWon()) {
        return false;
    }
    const SokobanCell step = stepOf(direction);
    const SokobanCell target = player_ + step;
    if (walls_.contains(target)) {
        return false;
    }
    // A push needs the cell beyond the box to be free of walls and boxes. The snapshot is saved
    // only once every check has passed, so a refused move leaves the history untouched.
    if (boxes_.contains(target)) {
        const SokobanCell beyond = target + step;
        if (walls_.contains(beyond) || boxes_.contains(beyond)) {
            return false;
        }
        saveUndo();
        boxes_.erase(target);
        boxes_.insert(beyond);
    } else {
        saveUndo();
    }
    player_ = target;
    ++moves_;
    return true;
}

bool SokobanEngine::undo() {
    if (history_.empty()) {
        return false;
    }
    // Restoring also rewinds the move counter, so undone moves no longer lower the finishing
    // bonus.
    Snapshot last = std::move(history_.back());
    history_.pop_back();
    player_ = last.player;
    boxes_ = std::move(last.boxes);
    moves_ = last.moves;
    return true;
}

int SokobanEngine::boxesOnGoals() const {
    return static_cast<int>(
        std::count_if(boxes_.begin(), boxes_.end(), [this](const SokobanCell& box) { return goals_.contains(box); }));
}

bool SokobanEngine::isWon() const {
    // Requiring a goal stops a level with no goals and no boxes from counting as won, since 0 == 0
    // would otherwise hold.
    return !goals_.empty() && boxesOnGoals() == static_cast<int>(boxes_.size());
}

int SokobanEngine::score() const {
    int score = kBoxOnGoalPoints * boxesOnGoals();
    if (isWon()) {
        // For example, 30 moves give 500 - 150 = 350, so two boxes on goals then score 750 in all.
        // At 90 or more moves the bonus stays at the floor of 50.
        score += std::clamp(kBonusBase - kBonusPerMove * moves_, kBonusFloor, kBonusBase);
    }
    return score;
}

}  // namespace tolvaren
