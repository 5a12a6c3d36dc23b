/*
 * The constructor writes every number into a row-major grid of pair ids and queues one job per
 * pair, ordered by the Manhattan distance between its two numbers. solve() then recurses through
 * solvePair and walk. solvePair opens a path for the next job, and walk extends the newest path
 * one cell at a time until it reaches the target, then calls solvePair for the following job.
 * taken_ and solution_ are shared by the whole recursion. Every mark and push is undone on the way
 * back, so a failed branch leaves both as they were before it.
 */
#pragma once

// A small path solver for number connect puzzles, for tests: depth-first,
// pairs taken by the distance between their numbers (nearest first), each
// path at most a given number of cells, steps tried nearest to the target
// first. Paths never touch another pair's number or another path.
#include "games/number_connect/logic/number_connect_engine.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace tolvaren::testing {

using NumberConnectSolution = std::vector<std::pair<int, std::vector<NumberConnectCell>>>;

class NumberConnectSolver {
public:
    // Pair ids index ends and seen directly, so they are taken to run from 1 to pairCount(). The
    // first endpoint met for a pair becomes its start, and the second becomes its target.
    NumberConnectSolver(const NumberConnectEngine& engine, int maxCells) : engine_(engine), maxCells_(maxCells) {
        const int n = engine.size();
        taken_.assign(static_cast<std::size_t>(n * n), 0);
        std::vector<std::pair<NumberConnectCell, NumberConnectCell>> ends(static_cast<std::size_t>(engine.pairCount()) + 1);
        std::vector<int> seen(ends.size(), 0);
        for (const auto& [cell, pair] : engine.endpoints()) {
            taken_[idx(cell)] = pair;
            if (seen[static_cast<std::size_t>(pair)]++ == 0) {
                ends[static_cast<std::size_t>(pair)].first = cell;
            } else {
                ends[static_cast<std::size_t>(pair)].second = cell;
            }
        }
        for (int pair = 1; pair <= engine.pairCount(); ++pair) {
            order_.push_back({pair, ends[static_cast<std::size_t>(pair)].first, ends[static_cast<std::size_t>(pair)].second});
        }
        // The sort is stable, so pairs at equal distance keep their id order.
        std::stable_sort(order_.begin(), order_.end(), [](const Job& a, const Job& b) {
            return distance(a.from, a.to) < distance(b.from, b.to);
        });
    }

    std::optional<NumberConnectSolution> solve() {
        solution_.clear();
        // Paths are held by reference while deeper pairs are added.
        solution_.reserve(order_.size());
        // On success solution_ holds one path per pair in order_'s order, each running from its
        // start number to its target, and the optional returns a copy of it.
        if (solvePair(0)) {
            return solution_;
        }
        return std::nullopt;
    }

    // For cells (1,2) and (4,0) the distance is 3 + 2 = 5.
    static int distance(NumberConnectCell a, NumberConnectCell b) {
        return std::abs(a.row - b.row) + std::abs(a.col - b.col);
    }

private:
    struct Job {
        int pair;
        NumberConnectCell from;
        NumberConnectCell to;
    };

    // Row-major: on a 6-wide board, cell (2,3) is entry 15.
    std::size_t idx(NumberConnectCell c) const { return static_cast<std::size_t>(c.row * engine_.size() + c.col); }

    bool solvePair(std::size_t job) {
        if (job == order_.size()) {
            return true;
        }
        solution_.push_back({order_[job].pair, {order_[job].from}});
        if (walk(job)) {
            return true;
        }
        solution_.pop_back();
        return false;
    }

    bool walk(std::size_t job) {
        const Job& j = order_[job];
        std::vector<NumberConnectCell>& path = solution_.back().second;
        const NumberConnectCell at = path.back();
        // Reaching the target hands control to the next pair. If that pair fails, false comes back
        // here and the caller takes this last step back.
        if (at == j.to) {
            return solvePair(job + 1);
        }
        const int n = engine_.size();
        std::vector<NumberConnectCell> next;
        for (const auto& [dr, dc] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}}) {
            const NumberConnectCell c{at.row + dr, at.col + dc};
            if (c.row < 0 || c.col < 0 || c.row >= n || c.col >= n) {
                continue;
            }
            // Every number, including this pair's own start, and every path cell is marked in
            // taken_, so the only marked cell a path may enter is its own target.
            if (!(c == j.to) && taken_[idx(c)] != 0) {
                continue;
            }
            // Adding c gives path.size() + 1 cells, and at least distance(c, j.to) more are needed
            // to finish. With maxCells_ 9, a 4-cell path and a c that is 5 steps from the target
            // total 10, so c is skipped.
            if (static_cast<int>(path.size()) + 1 + distance(c, j.to) > maxCells_) {
                continue;
            }
            next.push_back(c);
        }
        std::stable_sort(next.begin(), next.end(), [&](NumberConnectCell a, NumberConnectCell b) {
            return distance(a, j.to) < distance(b, j.to);
        });
        for (const NumberConnectCell c : next) {
            const bool target = c == j.to;
            // The target is already marked as a number, so it is never marked or cleared here.
            // Clearing it on backtrack would free the number for other paths.
            if (!target) {
                taken_[idx(c)] = j.pair;
            }
            path.push_back(c);
            if (walk(job)) {
                return true;
            }
            path.pop_back();
            if (!target) {
                taken_[idx(c)] = 0;
            }
        }
        return false;
    }

    // Held by reference, so the engine must outlive the solver.
    const NumberConnectEngine& engine_;
    int maxCells_;
    // One entry per cell: 0 when free, otherwise the pair whose number or path fills it.
    std::vector<int> taken_;
    std::vector<Job> order_;
    NumberConnectSolution solution_;
};

}  // namespace tolvaren::testing
