/*
 * Keeps the rope position, the tap counts and the winner of a tug-of-war. Player 1 pulls the rope
 * towards 1. Player 2 and the computer share pullToOpponent, which pulls towards 0. Once winner_
 * is set, every later pull is ignored.
 */
#include "games/tap_battle/logic/tap_battle_engine.h"

#include <algorithm>

namespace tolvaren {

TapBattleEngine::TapBattleEngine(GameDifficulty difficulty, bool vsAi) : difficulty_(difficulty), vsAi_(vsAi) {}

// Normal, and any value not listed, falls through to 4.2 pulls per second.
double TapBattleEngine::aiRate(GameDifficulty difficulty) {
    switch (difficulty) {
        case GameDifficulty::easy: return 2.5;
        case GameDifficulty::hard: return 6.0;
        case GameDifficulty::expert: return 8.0;
        case GameDifficulty::normal: break;
    }
    return 4.2;
}

void TapBattleEngine::tapPlayer1() {
    if (winner_ != 0) {
        return;
    }
    ++p1Taps_;
    // The clamp keeps the rope within 0 to 1. From the 0.5 start, player 1 needs 12 more pulls
    // than the opponent to reach 1.
    rope_ = std::clamp(rope_ + kPull, 0.0, 1.0);
    if (rope_ >= 1.0) {
        winner_ = 1;
    }
}

void TapBattleEngine::pullToOpponent() {
    ++p2Taps_;
    rope_ = std::clamp(rope_ - kPull, 0.0, 1.0);
    if (rope_ <= 0.0) {
        winner_ = 2;
    }
}

void TapBattleEngine::tapPlayer2() {
    if (winner_ == 0) {
        pullToOpponent();
    }
}

void TapBattleEngine::step(double dt) {
    if (!vsAi_ || winner_ != 0) {
        return;
    }
    // Fractional pulls carry over in aiProgress_. At 4.2 per second a 0.5 s frame adds 2.1: two
    // pulls now and 0.1 kept for later. The loop stops as soon as a winner exists.
    aiProgress_ += dt * aiRate(difficulty_);
    while (aiProgress_ >= 1.0 && winner_ == 0) {
        aiProgress_ -= 1.0;
        pullToOpponent();
    }
}

}  // namespace tolvaren
