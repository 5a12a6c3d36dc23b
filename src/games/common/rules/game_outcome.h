#pragma once

#include "core/registry/game_enums.h"

namespace tolvaren {

// Where a game stands and the score it records: playing while it goes on,
// else won, lost or drawn with the score its end reports.
struct GameOutcome {
    GameSessionStatus status = GameSessionStatus::playing;
    int score = 0;

    bool isOver() const { return status != GameSessionStatus::playing; }
    friend bool operator==(const GameOutcome&, const GameOutcome&) = default;
};

// Who plays the second side of a board game: the computer, or a second
// player on the same screen.
enum class Opponent { computer, secondPlayer };

// The scores a board game records when its first player wins, loses or draws.
struct DuelScores {
    int won = 0;
    int lost = 0;
    int draw = 0;
};

// The end of a two-sided game, seen from its first player: a draw records
// the draw score; a decided game is won when the first player won or when
// two players play (every decided game between two players is won), else
// lost. Playing while the game is not `over`.
inline GameOutcome duelOutcome(bool over, bool draw, bool firstPlayerWon, Opponent opponent,
                               const DuelScores& scores) {
    if (!over) {
        return {};
    }
    if (draw) {
        return {GameSessionStatus::draw, scores.draw};
    }
    if (firstPlayerWon || opponent == Opponent::secondPlayer) {
        return {GameSessionStatus::won, scores.won};
    }
    return {GameSessionStatus::lost, scores.lost};
}

}  // namespace tolvaren
