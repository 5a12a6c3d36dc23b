/*
 * Plays Kalah on a fourteen-place array. playHumanPit checks the move, sows through sow and
 * updates the running score. Unless the game ended or the player earned another turn, it then
 * repeats aiTurn until the turn returns or the game ends. checkEnd sweeps the pits and sets the
 * final score.
 */
#include "games/mancala/logic/mancala_engine.h"

#include <vector>

namespace tolvaren {

MancalaEngine::MancalaEngine(std::uint64_t seed) : random_(seed) {
    reset();
}

void MancalaEngine::reset() {
    pits_ = {4, 4, 4, 4, 4, 4, 0, 4, 4, 4, 4, 4, 4, 0};
    humanTurn_ = true;
    gameOver_ = false;
    score_ = 0;
}

bool MancalaEngine::sow(int pit, bool isHuman) {
    int seeds = place(pit);
    // The start pit is emptied before sowing, so a lap of 13 or more seeds drops one back into it.
    place(pit) = 0;
    const int skipped = isHuman ? kAiStore : kHumanStore;
    int i = pit;
    while (seeds > 0) {
        i = (i + 1) % kPlaces;
        // The opponent's store is passed without using a seed.
        if (i == skipped) {
            continue;
        }
        place(i) += 1;
        --seeds;
    }
    const int first = isHuman ? 0 : 7;
    const int store = isHuman ? kHumanStore : kAiStore;
    // The pit opposite i is 12 - i: pit 2 faces 10, and pit 7 faces 5. A count of 1 means the pit
    // was empty before the last seed.
    if (i >= first && i < first + 6 && place(i) == 1 && place(12 - i) > 0) {
        place(store) += place(12 - i) + 1;
        place(12 - i) = 0;
        place(i) = 0;
    }
    return i == store;
}

bool MancalaEngine::checkEnd() {
    bool humanEmpty = true;
    bool aiEmpty = true;
    for (int i = 0; i < 6; ++i) {
        humanEmpty = humanEmpty && place(i) == 0;
        aiEmpty = aiEmpty && place(7 + i) == 0;
    }
    if (!humanEmpty && !aiEmpty) {
        return false;
    }
    for (int i = 0; i < 6; ++i) {
        place(kHumanStore) += place(i);
        place(i) = 0;
        place(kAiStore) += place(7 + i);
        place(7 + i) = 0;
    }
    gameOver_ = true;
    // 30 points per seed in the player's store, plus 300 when the player won. A win with 25 seeds
    // scores 1050.
    score_ = kSeedScore * place(kHumanStore) + (humanWon() ? kWinBonus : 0);
    return true;
}

bool MancalaEngine::playHumanPit(int index) {
    if (gameOver_ || !humanTurn_ || index < 0 || index > 5 || place(index) == 0) {
        return false;
    }
    const bool again = sow(index, true);
    // The running score counts the store only; the win bonus is added in checkEnd.
    score_ = kSeedScore * place(kHumanStore);
    if (!checkEnd() && !again) {
        humanTurn_ = false;
        // Every sowing that keeps the turn ends in the computer's store, so
        // the seeds left in its pits run out and this ends.
        while (!gameOver_ && !humanTurn_) {
            aiTurn();
        }
    }
    return true;
}

void MancalaEngine::aiTurn() {
    std::vector<int> candidates;
    candidates.reserve(6);
    // A pass stops after 12 sowings; the loop in playHumanPit starts another pass while it is
    // still the computer's turn.
    for (int pass = 0; pass < kAiSowingsPerPass && !gameOver_ && !humanTurn_; ++pass) {
        candidates.clear();
        for (int k = 7; k <= 12; ++k) {
            if (place(k) > 0) {
                candidates.push_back(k);
            }
        }
        if (candidates.empty()) {
            checkEnd();
            return;
        }
        // A random pit is drawn, but the lowest pit whose seed count ends exactly in the store
        // wins instead, for example pit 10 with 3 seeds.
        const int drawn = candidates[static_cast<std::size_t>(random_.nextInt(static_cast<std::int64_t>(candidates.size())))];
        int choice = drawn;
        for (const int k : candidates) {
            if ((k + place(k)) % kPlaces == kAiStore) {
                choice = k;
                break;
            }
        }
        const bool again = sow(choice, false);
        if (checkEnd()) {
            return;
        }
        if (!again) {
            humanTurn_ = true;
        }
    }
}

}  // namespace tolvaren
