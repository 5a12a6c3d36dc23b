/*
 * Implements two-player ludo over positions_. A token is at -1 in the yard, 0 to 39 on the loop
 * counted from its owner's start, 40 to 43 in the home column, or at 44 when home. A human turn is
 * rollDice followed by moveToken: a roll with no legal move passes the turn inside rollDice, and a
 * move passes it through advanceTurn unless it used a 6 or won the game. The computer's turns are
 * played by playComputerTurns, which repeats runAiTurn (roll, aiChoice, moveToken) for as long as
 * the computer holds the turn.
 */
#include "games/ludo/logic/ludo_engine.h"

#include <algorithm>

namespace tolvaren {
namespace {

// A given seed makes the dice sequence repeatable; without one the generator is unseeded.
SeededRandom makeRandom(std::optional<std::int64_t> seed) {
    return seed ? SeededRandom(static_cast<std::uint64_t>(*seed)) : SeededRandom();
}

bool onLoop(int position) {
    return position >= 0 && position < LudoEngine::kLoopLength;
}

}  // namespace

LudoEngine::LudoEngine(std::optional<std::int64_t> seed) : random_(makeRandom(seed)) {
    for (auto& tokens : positions_) {
        tokens.fill(kYard);
    }
}

std::vector<int> LudoEngine::movableTokens(int player, int roll) const {
    std::vector<int> tokens;
    if (player < 0 || player >= kPlayers || roll < 1 || roll > 6) {
        return tokens;
    }
    for (int token = 0; token < kTokens; ++token) {
        const int at = position(player, token);
        // A yard token needs a 6, and any other token must land on 44 or short of it. A token at
        // 41 moves with a 3, but a 4 would reach 45, so it cannot. Tokens already home never move.
        const bool movable = at == kYard ? roll == 6 : at < kHome && at + roll <= kHome;
        if (movable) {
            tokens.push_back(token);
        }
    }
    return tokens;
}

int LudoEngine::tokensHome(int player) const {
    const auto& tokens = positions_[static_cast<std::size_t>(player)];
    return static_cast<int>(std::count(tokens.begin(), tokens.end(), kHome));
}

int LudoEngine::rollDice() {
    // With a roll pending or a winner, nothing is rolled, so the caller cannot reroll to skip a
    // move.
    if (winner_ || dice_) {
        return dice_.value_or(1);
    }
    const int value = roll();
    dice_ = value;
    if (movableTokens(currentPlayer_, value).empty()) {
        advanceTurn(false);
    }
    return value;
}

bool LudoEngine::moveToken(int token) {
    if (winner_ || !dice_ || token < 0 || token >= kTokens) {
        return false;
    }
    const int value = *dice_;
    const auto movable = movableTokens(currentPlayer_, value);
    if (std::find(movable.begin(), movable.end(), token) == movable.end()) {
        return false;
    }
    auto& mine = positions_[static_cast<std::size_t>(currentPlayer_)];
    const int from = mine[static_cast<std::size_t>(token)];
    // Leaving the yard always lands on position 0, the owner's start square.
    const int to = from == kYard ? 0 : from + value;
    mine[static_cast<std::size_t>(token)] = to;
    if (onLoop(to)) {
        const int other = 1 - currentPlayer_;
        // Captures compare shared squares. Player 1's position 5 maps to square 25, the same
        // square as player 0's position 25, so landing there sends the opposing token back to the
        // yard. Home-column positions are never compared.
        const int square = sharedSquare(currentPlayer_, to);
        for (int& theirs : positions_[static_cast<std::size_t>(other)]) {
            if (onLoop(theirs) && sharedSquare(other, theirs) == square) {
                theirs = kYard;
            }
        }
    }
    // The win is checked before advanceTurn: the roll is cleared and the winner keeps
    // currentPlayer_.
    if (std::all_of(mine.begin(), mine.end(), [](int at) { return at == kHome; })) {
        winner_ = currentPlayer_;
        dice_.reset();
        return true;
    }
    advanceTurn(value == 6);
    return true;
}

std::optional<int> LudoEngine::aiChoice(int roll) const {
    std::optional<int> best;
    int bestValue = 0;
    for (const int token : movableTokens(kComputer, roll)) {
        const int at = position(kComputer, token);
        // Scores each candidate move. Coming out is worth 50 and finishing is worth 144, while
        // other moves score their new position, which is at most 43. So finishing beats coming
        // out, which beats any advance. The strict > keeps the lowest index among equal scores.
        int value = at == kYard ? 50 : at + roll;
        if (value == kHome && at != kYard) {
            value = 144;
        }
        if (!best || value > bestValue) {
            best = token;
            bestValue = value;
        }
    }
    return best;
}

void LudoEngine::runAiTurn() {
    if (winner_ || currentPlayer_ != kComputer) {
        return;
    }
    // The computer's roll overwrites any pending roll; with no movable token the turn passes at
    // once.
    const int value = roll();
    dice_ = value;
    const auto token = aiChoice(value);
    if (!token) {
        advanceTurn(false);
        return;
    }
    moveToken(*token);
}

void LudoEngine::advanceTurn(bool extraTurn) {
    dice_.reset();
    if (!extraTurn) {
        currentPlayer_ = 1 - currentPlayer_;
    }
}

void LudoEngine::setPosition(const Positions& positions, int currentPlayer) {
    positions_ = positions;
    // Any value other than kComputer makes it the human's turn.
    currentPlayer_ = currentPlayer == kComputer ? kComputer : kHuman;
    dice_.reset();
    winner_.reset();
}

void LudoEngine::playComputerTurns() {
    while (!winner_ && currentPlayer_ == kComputer) {
        runAiTurn();
    }
}

GameOutcome LudoEngine::outcome() const {
    // No draw is possible, and the human wins only when a winner exists and it is player 0.
    return duelOutcome(winner_.has_value(), /*draw=*/false, winner_ == kHuman, Opponent::computer, kScores);
}

}  // namespace tolvaren
