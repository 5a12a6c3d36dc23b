#pragma once

#include "core/registry/game_difficulty.h"

namespace tolvaren {

// The tug-of-war: the rope starts at 0.5 (1 is player 1's end, 0 the
// opponent's); each pull moves it 0.045 towards the puller, and the side
// that brings it home wins. Against the computer the opponent pulls at the
// difficulty's rate, accumulated over the time given to step().
class TapBattleEngine {
public:
    static constexpr double kStart = 0.5;
    static constexpr double kPull = 0.045;

    TapBattleEngine(GameDifficulty difficulty, bool vsAi);

    // The computer's pulls per second.
    static double aiRate(GameDifficulty difficulty);

    void tapPlayer1();
    void tapPlayer2();
    // The computer's pulls over dt seconds (taken as it comes: a long frame
    // gives several pulls at once); nothing with two players or a winner.
    void step(double dt);

    GameDifficulty difficulty() const { return difficulty_; }
    bool vsAi() const { return vsAi_; }
    double rope() const { return rope_; }
    int p1Taps() const { return p1Taps_; }
    int p2Taps() const { return p2Taps_; }
    double aiProgress() const { return aiProgress_; }
    int winner() const { return winner_; }

private:
    void pullToOpponent();

    GameDifficulty difficulty_;
    bool vsAi_;
    double rope_ = kStart;
    int p1Taps_ = 0;
    int p2Taps_ = 0;
    double aiProgress_ = 0;
    int winner_ = 0;
};

}  // namespace tolvaren
