#pragma once

#include "core/random/seeded_random.h"
#include "games/common/rules/game_outcome.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tolvaren {

// Ludo for two with one die: the player (0) and the computer (1) each race
// four tokens from the yard (-1) round a shared loop of 40 squares (0 to 39,
// relative to the owner's start), up a private home column (40 to 43) to
// home (44). A token leaves the yard only on a 6, home is reached only by
// the exact roll, and landing on a loop square sends every opposing token
// there back to the yard; there are no blocks and no safe squares. A 6 that
// moved a token gives another turn; a roll that moves nothing is forfeited.
// The player scores 250 per token home; the end records 1000 won or 100 lost.
class LudoEngine {
public:
    static constexpr int kPlayers = 2;
    static constexpr int kTokens = 4;
    static constexpr int kYard = -1;
    static constexpr int kLoopLength = 40;
    static constexpr int kHome = 44;
    static constexpr int kHuman = 0;
    static constexpr int kComputer = 1;
    static constexpr int kTokenScore = 250;
    static constexpr DuelScores kScores{1000, 100, 0};

    using Positions = std::array<std::array<int, kTokens>, kPlayers>;

    // The die from SeededRandom(seed), or an unseeded generator.
    explicit LudoEngine(std::optional<std::int64_t> seed);

    // The tokens of `player` (in index order) that may move by `roll`.
    std::vector<int> movableTokens(int player, int roll) const;
    // Rolls for the player to move; a roll that moves nothing passes the
    // turn at once. With a roll pending or the game over nothing is rolled
    // and the pending value (1 when none) comes back.
    int rollDice();
    // Moves a token of the player to move by the pending roll; false, with
    // nothing changed, when there is no roll, the game is over, the index is
    // out of range or the token cannot move.
    bool moveToken(int token);
    // One whole computer turn (roll and move); nothing unless it is the
    // computer's turn in a running game.
    void runAiTurn();
    // The computer's turns one after another until the turn comes back to
    // the player or the game ends (it keeps the turn only after a 6 that
    // moved a token, so this always ends).
    void playComputerTurns();
    // The token the computer moves by `roll`: finishing beats coming out
    // beats the farthest new position, the lowest index among equals; none
    // when nothing can move.
    std::optional<int> aiChoice(int roll) const;

    // The square of the shared loop that a loop position of `player` lies on.
    static int sharedSquare(int player, int position) { return (position + 20 * player) % kLoopLength; }

    int position(int player, int token) const {
        return positions_[static_cast<std::size_t>(player)][static_cast<std::size_t>(token)];
    }
    const Positions& positions() const { return positions_; }
    int tokensHome(int player) const;
    int currentPlayer() const { return currentPlayer_; }
    std::optional<int> dice() const { return dice_; }
    std::optional<int> winner() const { return winner_; }
    // The player's score: kTokenScore per token home.
    int score() const { return kTokenScore * tokensHome(kHuman); }
    // Playing, or the end with the score it records.
    GameOutcome outcome() const;

    // Sets a position directly (tests and benchmarks): no roll pending, no winner.
    void setPosition(const Positions& positions, int currentPlayer);

private:
    int roll() { return static_cast<int>(random_.nextInt(6)) + 1; }
    void advanceTurn(bool extraTurn);

    SeededRandom random_;
    Positions positions_{};
    int currentPlayer_ = kHuman;
    std::optional<int> dice_;
    std::optional<int> winner_;
};

}  // namespace tolvaren
