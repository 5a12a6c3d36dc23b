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

// Big two for the human (seat 0) and three computer players (seats 1 to 3),
// play passing from seat s to (s + 1) mod 4, 13 cards each from a 52-card
// deck. Plays are one card, a pair, a triple, or five cards forming a
// straight or a full house; a play beats the table with the same number of
// cards and a strictly higher highest card power, the two of spades being
// the highest card. Three passes clear the table. Every computer turn runs
// inside the call that made it due; the only randomness is the shuffle.
class BigTwoEngine {
public:
    static constexpr int kHandSize = 13;
    static constexpr int kDeckSize = 52;
    static constexpr int kSeats = 4;
    static constexpr int kMaxAiTurns = 32;
    static constexpr int kPointsPerCard = 35;
    static constexpr int kWinBonus = 450;

    explicit BigTwoEngine(std::int64_t seed);

    // A new deal from the continuing generator; the holder of the three of
    // diamonds starts, and the computers play at once when it is theirs.
    void reset();
    // Whether the human may play these cards now against his table (the
    // turn aside): a valid set that beats it by size and card power.
    bool canBeat(const std::vector<DdzCard>& cards) const;
    // Plays the human's cards whose ids are in `ids` (other ids are ignored);
    // refused out of turn, after the end and when canBeat refuses.
    bool playHuman(const std::set<int>& ids);
    // Passes when the human is to act and someone else's play is on the table.
    bool passHuman();
    bool humanMayPass() const;
    // The computer rule's play for the human's hand against his table, in any
    // turn and state; none when it finds nothing.
    std::optional<std::vector<DdzCard>> findHintForHuman() const;

    // Rank × 4 + suit strength (spades 3, hearts 2, clubs 1, diamonds 0).
    static int cardPower(const DdzCard& card);
    // One card, two or three of a rank, or a straight or full house of five.
    static bool isValidSet(const std::vector<DdzCard>& cards);
    // Whether `cards` is a valid set that may go on `table` (empty: a clear
    // table): as many cards and a strictly higher highest card power.
    static bool beats(const std::vector<DdzCard>& cards, const std::vector<DdzCard>& table);
    // The computer players' choice for `hand` against `table` (empty: leading).
    static std::optional<std::vector<DdzCard>> findPlay(const std::vector<DdzCard>& hand,
                                                        const std::vector<DdzCard>& table);

    // The play seat `seat` has to beat: empty when the table is clear or the
    // play on it is the seat's own.
    std::vector<DdzCard> tableFor(int seat) const;

    const std::array<std::vector<DdzCard>, kSeats>& hands() const { return hands_; }
    int currentSeat() const { return turns_.current(); }
    int lastSeat() const { return turns_.lastSeat(); }
    // The play on the table; empty when it is clear.
    const std::vector<DdzCard>& lastPlay() const;
    int passCount() const { return turns_.passes(); }
    int winnerSeat() const { return winnerSeat_; }
    bool isOver() const { return winnerSeat_ >= 0; }
    int score() const { return score_; }

    // Replaces the deal with given hands (sorted here) and starts as a deal
    // does: for known positions in tests and benchmarks.
    void setDeal(std::array<std::vector<DdzCard>, kSeats> hands);
    // Lets the computer seats act until the human's turn (at most 32 turns).
    void runAiTurns();

private:
    void start();
    void commitPlay(int seat, const std::vector<DdzCard>& cards);

    SeededRandom random_;
    std::array<std::vector<DdzCard>, kSeats> hands_;
    ClimbingTurns<std::vector<DdzCard>> turns_{kSeats};
    int winnerSeat_ = -1;
    int score_ = 0;
};

// Sorts by card power, highest first.
void sortByBigTwoPower(std::vector<DdzCard>& cards);

}  // namespace tolvaren
