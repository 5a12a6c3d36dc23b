#pragma once

#include "core/random/seeded_random.h"
#include "games/common/rules/climbing_turns.h"
#include "games/common/rules/ddz_card.h"

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

namespace tolvaren {

// Run fast for the human (seat 0) and two computer players (seats 1 and 2),
// play passing from seat s to (s + 1) mod 3, with a 48-card deck (no jokers,
// no ace of diamonds, only the two of spades). The first to empty the hand
// wins. Beating is forced: the human may pass only when the computer rule
// finds no answer for him. Every computer turn runs inside the call that
// made it due. The only randomness is the shuffle of each deal.
class RunFastEngine {
public:
    static constexpr int kHandSize = 16;
    static constexpr int kDeckSize = 48;
    static constexpr int kMaxAiTurns = 24;
    static constexpr int kPointsPerCard = 30;
    static constexpr int kWinBonus = 250;
    static constexpr int kPointsPerCardLeft = 40;

    explicit RunFastEngine(std::int64_t seed);

    // A new deal from the continuing generator; the holder of the three of
    // spades starts, and the computers play at once when it is theirs.
    void reset();
    // Plays the human's cards whose ids are in `ids` (other ids are ignored)
    // when they beat the human's table; refused out of turn and after the end.
    bool playHuman(const std::set<int>& ids);
    // Passes when passing is allowed (see humanCanPass).
    bool passHuman();
    // Only facing someone else's play that the hint cannot answer.
    bool humanCanPass() const;
    // The play the computer rule would make for the human now, or none.
    std::optional<std::vector<DdzCard>> findHintForHuman() const;

    // The computer players' choice for `hand` (natural order) against
    // `table` (none: leading).
    static std::optional<DdzCombo> findPlay(const std::vector<DdzCard>& hand, const std::optional<DdzCombo>& table);

    // The play seat `seat` has to beat: none when the table is clear or the
    // play on it is the seat's own.
    std::optional<DdzCombo> tableFor(int seat) const;

    const std::array<std::vector<DdzCard>, 3>& hands() const { return hands_; }
    int currentSeat() const { return turns_.current(); }
    int lastSeat() const { return turns_.lastSeat(); }
    const std::optional<DdzCombo>& lastCombo() const { return turns_.last(); }
    int passCount() const { return turns_.passes(); }
    int winnerSeat() const { return winnerSeat_; }
    bool isOver() const { return winnerSeat_ >= 0; }
    int score() const { return score_; }

    // Replaces the deal with given hands (sorted here) and starts as a deal
    // does: for known positions in tests and benchmarks.
    void setDeal(std::array<std::vector<DdzCard>, 3> hands);
    // Lets the computer seats act until the human's turn (at most 24 turns).
    void runAiTurns();

private:
    void start();
    void commitPlay(int seat, const DdzCombo& combo);

    SeededRandom random_;
    std::array<std::vector<DdzCard>, 3> hands_;
    ClimbingTurns<DdzCombo> turns_{3};
    int winnerSeat_ = -1;
    int score_ = 0;
};

}  // namespace tolvaren
