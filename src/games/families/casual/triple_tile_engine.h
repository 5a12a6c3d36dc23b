#pragma once

#include "core/random/seeded_random.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tolvaren {

// The settings of one triple tile variant. Symbol s is drawn with
// symbols[s mod size] in palette[s mod size] (0xAARRGGBB).
struct TripleTileConfig {
    int symbolCount = 8;
    int matchGroupSize = 3;  // 1 … 7
    int setsPerSymbol = 2;
    std::vector<std::string> symbols;
    std::vector<std::uint32_t> palette;
};

// Triple tile rules: every tile of the dealt board lies open; a tap moves it
// into a tray of seven slots kept in ascending symbol order, and the moment
// the tray holds matchGroupSize tiles of one symbol they clear for 100 each.
// An empty board and tray wins with 400 more; a tray left holding seven
// tiles loses. The deal is a shuffle (from the back) of matchGroupSize ×
// setsPerSymbol tiles of each symbol, from the engine's one SeededRandom.
class TripleTileEngine {
public:
    static constexpr int kEmpty = -1;
    static constexpr int kTrayCapacity = 7;
    static constexpr int kPointsPerTile = 100;
    static constexpr int kClearBonus = 400;

    TripleTileEngine(TripleTileConfig config, std::uint64_t seed);

    // Empties the tray and deals a new board from the same generator.
    void reset();

    // Takes the tile at a board index into the tray; false (and nothing
    // changed) after the end, off the board, on an empty cell or with a
    // full tray.
    bool tapBoard(int index);

    const TripleTileConfig& config() const { return config_; }
    // The symbol of every dealt cell in deal order; kEmpty once taken.
    const std::vector<int>& board() const { return board_; }
    // The symbols in the tray, ascending.
    const std::vector<int>& tray() const { return tray_; }
    int score() const { return score_; }
    int moves() const { return moves_; }
    bool won() const { return won_; }
    bool lost() const { return lost_; }

    // Places a board and a tray (tests set up positions with them).
    void setPosition(std::vector<int> board, std::vector<int> tray);

private:
    TripleTileConfig config_;
    SeededRandom random_;
    std::vector<int> board_;
    std::vector<int> tray_;
    int score_ = 0;
    int moves_ = 0;
    bool won_ = false;
    bool lost_ = false;
};

}  // namespace tolvaren
