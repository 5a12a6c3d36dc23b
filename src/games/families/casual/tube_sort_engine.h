#pragma once

#include "core/random/seeded_random.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tolvaren {

// The settings of one tube sort variant: colorCount colours of capacity
// units each in as many tubes, then emptyTubes empty ones (at least one).
// Colour c is palette[c mod size]; icon is printed on every unit;
// isSquareSlot only changes the corner radii of the drawing.
struct TubeSortConfig {
    int colorCount = 5;
    int capacity = 4;
    int emptyTubes = 2;
    std::vector<std::uint32_t> palette;
    std::string icon;
    bool isSquareSlot = false;
};

// Tube sort rules: tap a tube to lift it, tap another to pour the run of
// equal units on top of the lifted one onto it (while there is room), for
// 20 a unit; sorting every colour into one full tube adds 300 and ends the
// game. There is no loss: a stuck game stays open. The deal shuffles the
// units (from the back) with the engine's one SeededRandom and never starts
// sorted.
class TubeSortEngine {
public:
    static constexpr int kPointsPerUnit = 20;
    static constexpr int kSolveBonus = 300;

    TubeSortEngine(TubeSortConfig config, std::uint64_t seed);

    // Deals new tubes from the same generator.
    void reset();

    // Selects a tube, puts the selected one down (tapped again) or pours
    // from the selected tube onto this one. Any tap with a selection drops
    // it first, so a refused pour leaves no tube selected. False when
    // refused: after the solve, an empty tube without a selection, or a
    // pour that canPour forbids.
    bool tapTube(int index);
    bool canPour(int from, int to) const;

    const TubeSortConfig& config() const { return config_; }
    // Each tube from its bottom unit to its top one.
    const std::vector<std::vector<int>>& tubes() const { return tubes_; }
    std::optional<int> selected() const { return selected_; }
    int moves() const { return moves_; }
    int score() const { return score_; }
    bool solved() const { return solved_; }

    // Places tubes (tests set up positions with it); drops the selection.
    void setTubes(std::vector<std::vector<int>> tubes);

private:
    bool checkSolved() const;
    bool validTube(int index) const { return index >= 0 && index < static_cast<int>(tubes_.size()); }

    TubeSortConfig config_;
    SeededRandom random_;
    std::vector<std::vector<int>> tubes_;
    std::optional<int> selected_;
    int moves_ = 0;
    int score_ = 0;
    bool solved_ = false;
};

}  // namespace tolvaren
