#pragma once

#include "core/registry/game_difficulty.h"

#include <optional>
#include <set>
#include <vector>

namespace tolvaren {

// A dot of a one-line figure: its id is its index in the figure, x and y its
// position as fractions (0 to 1) of the board's width and height, y downwards.
struct GraphNode {
    int id = 0;
    double x = 0.0;
    double y = 0.0;

    friend bool operator==(const GraphNode&, const GraphNode&) = default;
};

// A line of a figure between two dots; it has no direction.
struct GraphEdge {
    int a = 0;
    int b = 0;

    bool joins(int u, int v) const { return (a == u && b == v) || (a == v && b == u); }
    friend bool operator==(const GraphEdge&, const GraphEdge&) = default;
};

// The one-line puzzle: a fixed figure per difficulty is to be traced in one
// stroke that uses every line exactly once. Keeps the traced path (dot ids
// in the order visited) and the set of used lines (indexes in the figure's
// line list); nothing is random.
class OneLinePuzzleEngine {
public:
    static constexpr int kEdgePoints = 100;
    static constexpr int kWinBonus = 300;

    explicit OneLinePuzzleEngine(GameDifficulty difficulty);

    GameDifficulty difficulty() const { return difficulty_; }
    const std::vector<GraphNode>& nodes() const { return nodes_; }
    // In index order: where two lines join the same dots, the first unused one is taken.
    const std::vector<GraphEdge>& edges() const { return edges_; }
    const std::set<int>& usedEdgeIndices() const { return used_; }
    const std::vector<int>& path() const { return path_; }
    // The last dot of the path; none before the first tap.
    std::optional<int> currentNode() const;

    // A tap on dot `id`: the first tap picks the start; the current dot is
    // refused; the dot before the current one steps back; otherwise the
    // first unused line from the current dot to `id` is traced, and without
    // one the tap is refused. Everything is refused once won.
    bool tapNode(int id);
    // Takes the last step back (freeing its line); with only the start left,
    // clears it so that the next tap starts anew.
    bool undo();
    bool canUndo() const { return !path_.empty(); }

    // Every line of the figure used (and the figure has at least one).
    bool isWon() const;
    // 100 per used line, plus 300 once won.
    int score() const;

private:
    void loadLevel(GameDifficulty difficulty);

    GameDifficulty difficulty_;
    std::vector<GraphNode> nodes_;
    std::vector<GraphEdge> edges_;
    std::vector<int> path_;
    std::set<int> used_;
};

}  // namespace tolvaren
