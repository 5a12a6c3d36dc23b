#pragma once

#include "core/random/seeded_random.h"
#include "core/registry/game_difficulty.h"
#include "games/mahjong_solitaire/logic/mahjong_solitaire_data.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace tolvaren {

// One tile of the stack; a value that is never changed in place.
struct MahjongTile {
    int id = 0;         // its place in the engine's tile list, fixed for the game
    int x = 0;          // column, 0 at the left
    int y = 0;          // row, 0 at the top
    int layer = 0;      // 0 at the bottom
    int symbolId = 0;   // the face; equal faces match
    bool removed = false;

    MahjongTile copyWith(std::optional<int> newSymbolId, std::optional<bool> newRemoved) const {
        return {id, x, y, layer, newSymbolId.value_or(symbolId), newRemoved.value_or(removed)};
    }
    bool operator==(const MahjongTile&) const = default;
};

using MahjongPair = std::pair<int, int>;

// How the symbols of a board were dealt: the tiles, and the pairs in the
// order they were taken while the full stack was cleared in a simulated game.
// `fallbackUsed` tells that some pair was taken while fewer than two tiles
// were free; without it, removing the pairs in this order clears the board.
struct MahjongDeal {
    std::vector<MahjongTile> tiles;
    std::vector<MahjongPair> pairs;
    bool fallbackUsed = false;
};

// Mahjong solitaire: a stack of tiles on up to three layers, cleared by
// removing pairs of equal free tiles. A tile is free when no tile lies on it
// in the layer just above and it is not flanked on both sides in its row.
// The symbols are dealt by clearing the stack at random pair by pair, so a
// way to clear it exists. Every match scores 100.
class MahjongSolitaireEngine {
public:
    static constexpr std::int64_t kPointsPerMatch = 100;

    // An unseeded generator without a seed.
    explicit MahjongSolitaireEngine(GameDifficulty difficulty, std::optional<std::int64_t> seed = std::nullopt);

    GameDifficulty difficulty() const { return difficulty_; }
    // Every tile, removed ones included; entry i has id i.
    const std::vector<MahjongTile>& tiles() const { return tiles_; }
    // The tiles still on the board, in id order.
    std::vector<MahjongTile> activeTiles() const;
    int remainingCount() const;
    bool isWon() const { return remainingCount() == 0; }
    int symbolVariety() const { return symbolVariety_; }
    std::int64_t score() const { return score_; }
    // The pairs of the deal in the order they were generated.
    const MahjongDeal& deal() const { return deal_; }

    // False for a removed tile and an id outside the list.
    bool isFree(int id) const;
    // Removes two free tiles of equal symbol (+100); false and no change otherwise.
    bool tryMatch(int first, int second);
    // The first pair of equal free tiles, scanning the free tiles in id order.
    std::optional<MahjongPair> findHint() const;
    // Deals the symbols of the remaining tiles anew; when that leaves no
    // free pair, the second free tile swaps symbols so it matches the first.
    // With fewer than two free tiles (a stack, where no symbols help), the
    // tiles above the bottom layer first move onto its empty places, in
    // layout order; there the ends of every row are free, so from two
    // remaining tiles on a reshuffle always leaves a pair.
    void shuffleRemaining();

    // The free test of `tile` against the tiles of `list` that are not removed.
    static bool isFreeIn(const std::vector<MahjongTile>& list, const MahjongTile& tile);
    // Deals symbols 0, 1, ... (modulo `symbolVariety`) onto the positions by
    // clearing them pair by pair: each time the free tiles in id order are
    // shuffled and the first two taken, else the first two remaining tiles.
    static MahjongDeal generateSolvablePyramid(const std::vector<MahjongPosition>& positions, int symbolVariety,
                                               SeededRandom& random);

private:
    bool validId(int id) const { return id >= 0 && id < static_cast<int>(tiles_.size()); }
    const MahjongTile& tile(int id) const { return tiles_[static_cast<std::size_t>(id)]; }
    std::vector<int> freeIds() const;
    // Moves every remaining tile above the bottom layer onto an empty place
    // of the bottom layer, in id order onto the places in layout order.
    void layOnBottomLayer();

    GameDifficulty difficulty_;
    SeededRandom random_;
    int symbolVariety_ = 0;
    MahjongDeal deal_;
    std::vector<MahjongTile> tiles_;
    std::int64_t score_ = 0;
};

}  // namespace tolvaren
