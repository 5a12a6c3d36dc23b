/*
 * Loads one fixed figure per difficulty into nodes_ and edges_, then tracks a stroke as path_ (dot
 * ids) and used_ (edge indexes). tapNode advances along the first unused matching edge, or hands a
 * step back to undo, which frees one used edge joining the last two dots. isWon and score read
 * only used_ and edges_. The figure table is a function-local static built on first use.
 */
#include "games/one_line_puzzle/logic/one_line_puzzle_engine.h"

#include <algorithm>
#include <array>

namespace tolvaren {
namespace {

struct Figure {
    std::vector<std::pair<double, double>> dots;
    std::vector<std::pair<int, int>> lines;
};

const std::array<Figure, 4>& figures() {
    static const std::array<Figure, 4> kFigures{{
#include "games/one_line_puzzle/logic/one_line_figures.inc"
    }};
    return kFigures;
}

}  // namespace

OneLinePuzzleEngine::OneLinePuzzleEngine(GameDifficulty difficulty) : difficulty_(difficulty) {
    loadLevel(difficulty);
}

void OneLinePuzzleEngine::loadLevel(GameDifficulty difficulty) {
    const auto& all = figures();
    // The difficulty is clamped to the last figure, so any value past index 3 falls back to it.
    const Figure& figure = all[std::min(static_cast<std::size_t>(difficulty), all.size() - 1)];
    nodes_.clear();
    for (const auto& [x, y] : figure.dots) {
        // The id is taken before the push, so it equals the dot's index: the first dot is 0, the
        // next 1.
        nodes_.push_back({static_cast<int>(nodes_.size()), x, y});
    }
    edges_.clear();
    for (const auto& [a, b] : figure.lines) {
        edges_.push_back({a, b});
    }
}

std::optional<int> OneLinePuzzleEngine::currentNode() const {
    if (path_.empty()) {
        return std::nullopt;
    }
    return path_.back();
}

bool OneLinePuzzleEngine::tapNode(int id) {
    if (isWon() || id < 0 || id >= static_cast<int>(nodes_.size())) {
        return false;
    }
    if (path_.empty()) {
        path_.push_back(id);
        return true;
    }
    const int current = path_.back();
    if (id == current) {
        return false;
    }
    // Tapping the previous dot steps back: path 2, 5, 7 and a tap on 5 calls undo, leaving 2, 5.
    if (path_.size() >= 2 && id == path_[path_.size() - 2]) {
        return undo();
    }
    for (std::size_t i = 0; i < edges_.size(); ++i) {
        const int index = static_cast<int>(i);
        // Used lines are skipped, so a second line between the same two dots stays available for a
        // later pass.
        if (!used_.contains(index) && edges_[i].joins(current, id)) {
            used_.insert(index);
            path_.push_back(id);
            return true;
        }
    }
    return false;
}

bool OneLinePuzzleEngine::undo() {
    if (path_.empty()) {
        return false;
    }
    // Removing only the start frees no line.
    if (path_.size() == 1) {
        path_.clear();
        return true;
    }
    const int removed = path_.back();
    path_.pop_back();
    const int current = path_.back();
    for (std::size_t i = 0; i < edges_.size(); ++i) {
        const int index = static_cast<int>(i);
        // The first used line joining the two dots is freed; with two parallel lines both used,
        // the lower index is freed.
        if (used_.contains(index) && edges_[i].joins(removed, current)) {
            used_.erase(index);
            break;
        }
    }
    return true;
}

bool OneLinePuzzleEngine::isWon() const {
    // An empty figure never counts as won.
    return !edges_.empty() && used_.size() == edges_.size();
}

int OneLinePuzzleEngine::score() const {
    // For example, 5 of 8 lines used scores 500; all 8 score 800 + 300 = 1100.
    return kEdgePoints * static_cast<int>(used_.size()) + (isWon() ? kWinBonus : 0);
}

}  // namespace tolvaren
