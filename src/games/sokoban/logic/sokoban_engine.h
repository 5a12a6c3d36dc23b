#pragma once

#include "core/input/game_direction.h"
#include "core/registry/game_difficulty.h"

#include <compare>
#include <set>
#include <string>
#include <vector>

namespace tolvaren {

// One cell of a sokoban level: row 0 is the top line of the level text,
// column 0 its first character.
struct SokobanCell {
    int row = 0;
    int col = 0;

    friend auto operator<=>(const SokobanCell&, const SokobanCell&) = default;
};

// One game of sokoban: a player walks on a walled grid and pushes boxes onto
// goal cells. One fixed level per difficulty and no chance element, so every
// game of a difficulty starts the same. The engine keeps the player, the
// boxes, the move counter and the latest 80 moves for undo.
class SokobanEngine {
public:
    // How many moves can be taken back at most.
    static constexpr int kMaxUndo = 80;
    // Score: per box on a goal, and the finishing bonus (500 - 5 per move,
    // held between 50 and 500) once won.
    static constexpr int kBoxOnGoalPoints = 200;
    static constexpr int kBonusBase = 500;
    static constexpr int kBonusPerMove = 5;
    static constexpr int kBonusFloor = 50;

    explicit SokobanEngine(GameDifficulty difficulty);

    // The level text of a difficulty: equal-length lines, "#" wall, "." goal,
    // "$" box, "@" player, "*" box on a goal, "+" player on a goal, anything
    // else floor.
    static const std::vector<std::string>& levelFor(GameDifficulty difficulty);

    GameDifficulty difficulty() const { return difficulty_; }
    int rows() const { return rows_; }
    int cols() const { return cols_; }
    const std::set<SokobanCell>& walls() const { return walls_; }
    const std::set<SokobanCell>& goals() const { return goals_; }
    const std::set<SokobanCell>& boxes() const { return boxes_; }
    SokobanCell player() const { return player_; }
    int moves() const { return moves_; }
    int historySize() const { return static_cast<int>(history_.size()); }

    // A step of the player, pushing the box ahead of it. Refused (false,
    // nothing changes) into a wall, for a push against a wall or a second
    // box, and once the level is won.
    bool move(GameDirection direction);
    // Takes the latest recorded move back, also after the win.
    bool undo();
    bool canUndo() const { return !history_.empty(); }

    // At least one goal, and every box on a goal (a goal may stay empty).
    bool isWon() const;
    int boxesOnGoals() const;
    int score() const;

private:
    struct Snapshot {
        SokobanCell player;
        std::set<SokobanCell> boxes;
        int moves = 0;
    };

    void loadMap(const std::vector<std::string>& lines);
    void saveUndo();

    GameDifficulty difficulty_;
    int rows_ = 0;
    int cols_ = 0;
    std::set<SokobanCell> walls_;
    std::set<SokobanCell> goals_;
    std::set<SokobanCell> boxes_;
    SokobanCell player_{1, 1};
    int moves_ = 0;
    std::vector<Snapshot> history_;  // oldest first
};

}  // namespace tolvaren
