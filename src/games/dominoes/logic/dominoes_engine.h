#pragma once

#include "core/random/seeded_random.h"
#include "core/registry/game_difficulty.h"
#include "games/common/rules/game_outcome.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tolvaren {

// One tile of the double-six set: its two pip counts.
struct DominoTile {
    int left = 0;
    int right = 0;

    DominoTile flipped() const { return {right, left}; }
    int pips() const { return left + right; }
    friend bool operator==(const DominoTile&, const DominoTile&) = default;
};

// Block-and-draw dominoes against the computer: seven tiles each, fourteen
// in the boneyard (drawn from its end), tiles matched to either open end of
// one chain. The player may draw whenever the boneyard has tiles and passes
// only when it is empty; the computer draws until it can play. Emptying a
// hand wins; two passes in a row block the game, which the lower pip total
// wins (equal totals draw). On easy the computer plays its first playable
// tile, otherwise the one with the most pips (the first of equals). The
// player scores 50 per tile gone from a seven-tile hand; the end records 600
// won, 100 lost or 200 for a blocked draw.
class DominoesEngine {
public:
    static constexpr int kPlaying = 0;
    static constexpr int kPlayerWon = 1;
    static constexpr int kComputerWon = 2;
    static constexpr int kBlockedDraw = 3;
    static constexpr int kHandSize = 7;
    static constexpr int kSetSize = 28;
    static constexpr int kTileScore = 50;
    static constexpr DuelScores kScores{600, 100, 200};

    using Tiles = std::vector<DominoTile>;

    // Deals from SeededRandom(seed), or from an unseeded generator.
    DominoesEngine(GameDifficulty difficulty, std::optional<std::int64_t> seed);

    // The 28 tiles (a, b) with a <= b, a from 0 to 6 and b from a up.
    static Tiles fullSet();

    bool canPlayTile(const DominoTile& tile) const;
    // Plays the player's tile at `index`, then the computer answers; false,
    // with nothing changed, when the game is over, the index is out of range
    // or the tile fits neither end.
    bool playFromPlayer(int index);
    // Draws the boneyard's last tile (the player keeps the turn), or passes
    // when it is empty (the computer answers); false only once the game is over.
    bool drawOrPassPlayer();
    // The index in the computer's hand of the tile it would play now; none
    // when nothing fits.
    std::optional<int> aiChoice() const;

    std::optional<int> leftEnd() const;
    std::optional<int> rightEnd() const;
    static int pipTotal(const Tiles& tiles);

    const Tiles& playerHand() const { return playerHand_; }
    const Tiles& aiHand() const { return aiHand_; }
    const Tiles& boneyard() const { return boneyard_; }
    const Tiles& chain() const { return chain_; }
    int passCount() const { return passCount_; }
    int winner() const { return winner_; }
    bool isOver() const { return winner_ != kPlaying; }
    // The player's score: kTileScore per tile fewer than a full first hand.
    int score() const;
    // Playing, or the end with the score it records.
    GameOutcome outcome() const;
    GameDifficulty difficulty() const { return difficulty_; }

    // Sets hands, boneyard and chain directly (tests and benchmarks); the
    // game runs again with no pass counted.
    void setPosition(Tiles playerHand, Tiles aiHand, Tiles boneyard, Tiles chain);

private:
    bool placeTile(const DominoTile& tile);
    void runAiTurn();
    void resolveBlockedWinner();

    GameDifficulty difficulty_;
    SeededRandom random_;
    Tiles playerHand_;
    Tiles aiHand_;
    Tiles boneyard_;
    Tiles chain_;
    int passCount_ = 0;
    int winner_ = kPlaying;
};

}  // namespace tolvaren
