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

enum class DdzPhase { bidding, playing, finished };

// Dou dizhu for the human (seat 0) and two computer players (seats 1 and 2),
// play passing from seat s to (s + 1) mod 3. The landlord plays alone
// against the two farmers. Every computer turn runs inside the call that
// made it due, so when a call returns the engine waits for the human or the
// game is over. The only randomness is the shuffle of each deal.
class DouDizhuEngine {
public:
    static constexpr int kHandSize = 17;
    static constexpr int kDeckSize = 54;
    static constexpr int kMaxAiTurns = 20;
    static constexpr int kPointsPerCard = 25;
    static constexpr int kBombBonus = 150;
    static constexpr int kWinBonus = 500;

    explicit DouDizhuEngine(std::int64_t seed);

    // A new deal from the continuing generator, back to bidding.
    void reset();
    // Ends the bidding: the human calls, or the computers pick the landlord
    // by hand strength (a tie goes to seat 1). Nothing outside the bidding.
    void callLandlord(bool humanCalls);
    // Plays the human's cards whose ids are in `ids` (other ids are ignored)
    // when they beat the human's table; refused out of turn and after the end.
    bool playHumanCards(const std::set<int>& ids);
    // Passes when the human is to act and someone else's play is on the table.
    bool passHuman();
    bool humanMayPass() const;
    // Lets the computer seats act until the human's turn (at most 20 turns).
    void runAiTurnsUntilHuman();
    // The play the computer rule would make for the human now, or none.
    std::optional<std::vector<DdzCard>> findHintForHuman() const;

    static DdzCombo evaluateCombo(const std::vector<DdzCard>& cards) { return evaluateDdzCombo(cards); }
    // The computer players' choice for `hand` (natural order) against `table`.
    static std::optional<DdzCombo> findLegalPlay(const std::vector<DdzCard>& hand,
                                                 const std::optional<DdzCombo>& table);
    // 3 per two or joker, 1 per ace.
    static int handStrength(const std::vector<DdzCard>& hand);

    // The play seat `seat` has to beat: none when the table is clear or the
    // play on it is the seat's own.
    std::optional<DdzCombo> tableFor(int seat) const;

    const std::array<std::vector<DdzCard>, 3>& hands() const { return hands_; }
    const std::vector<DdzCard>& bottomCards() const { return bottomCards_; }
    DdzPhase phase() const { return phase_; }
    int landlordSeat() const { return landlordSeat_; }
    int currentSeat() const { return turns_.current(); }
    int lastSeat() const { return turns_.lastSeat(); }
    const std::optional<DdzCombo>& lastCombo() const { return turns_.last(); }
    int passCount() const { return turns_.passes(); }
    int winnerSeat() const { return winnerSeat_; }
    int score() const { return score_; }
    // Whether the winner is on the human's side (false while playing).
    bool humanSideWon() const;

    // Replaces the deal with given hands and bottom cards (sorted here), back
    // in the bidding phase: for known positions in tests and benchmarks.
    void setDeal(std::array<std::vector<DdzCard>, 3> hands, std::vector<DdzCard> bottom);

private:
    void commitPlay(int seat, const DdzCombo& combo);
    void startBidding();

    SeededRandom random_;
    std::array<std::vector<DdzCard>, 3> hands_;
    std::vector<DdzCard> bottomCards_;
    DdzPhase phase_ = DdzPhase::bidding;
    int landlordSeat_ = -1;
    ClimbingTurns<DdzCombo> turns_{3};
    int winnerSeat_ = -1;
    int score_ = 0;
};

}  // namespace tolvaren
