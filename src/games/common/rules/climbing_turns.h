#pragma once

#include "games/common/rules/ddz_card.h"

#include <array>
#include <cstddef>
#include <optional>
#include <set>
#include <vector>

namespace tolvaren {

// The turn order of a climbing game (dou dizhu, run fast, big two) at a table
// of `seats` seats, play passing from seat s to (s + 1) mod seats: whose turn
// it is, the play on the table and who made it, and the passes since. Once
// every other seat has passed, the table is clear for the one who played
// last. Seat 0 is the human; the others are computer players.
template <typename Play>
class ClimbingTurns {
public:
    explicit ClimbingTurns(int seats) : seats_(seats) {}

    // A clear table with `first` to act.
    void start(int first) {
        current_ = first;
        lastSeat_ = -1;
        last_.reset();
        passes_ = 0;
    }

    // The play `seat` has to beat: none when the table is clear or the play
    // on it is the seat's own.
    std::optional<Play> tableFor(int seat) const {
        if (!last_ || lastSeat_ == seat) {
            return std::nullopt;
        }
        return last_;
    }

    // The seat to act passes; the table clears after the others all passed.
    void pass() {
        ++passes_;
        if (passes_ >= seats_ - 1) {
            last_.reset();
            passes_ = 0;
        }
        current_ = (current_ + 1) % seats_;
    }

    // Puts `seat`'s play on the table; the turn stays until moveOnFrom.
    void record(int seat, Play play) {
        last_ = std::move(play);
        lastSeat_ = seat;
        passes_ = 0;
    }
    // The seat after `seat` is to act.
    void moveOnFrom(int seat) { current_ = (seat + 1) % seats_; }

    // Lets the computer seats act until seat 0 is to act, `going()` turns
    // false or `maxTurns` turns have gone: each commits what `choose(seat,
    // tableFor(seat))` finds with `commit(seat, play)`, or passes.
    template <typename Going, typename Choose, typename Commit>
    void runComputers(int maxTurns, Going going, Choose choose, Commit commit) {
        for (int turn = 0; turn < maxTurns && going() && current_ != 0; ++turn) {
            const int seat = current_;
            if (const auto play = choose(seat, tableFor(seat))) {
                commit(seat, *play);
            } else {
                pass();
            }
        }
    }

    int current() const { return current_; }
    int lastSeat() const { return lastSeat_; }
    const std::optional<Play>& last() const { return last_; }
    int passes() const { return passes_; }

private:
    int seats_;
    int current_ = 0;
    int lastSeat_ = -1;
    std::optional<Play> last_;
    int passes_ = 0;
};

// The ids of `cards`.
std::set<int> ddzIdsOf(const std::vector<DdzCard>& cards);
// The cards of `hand` whose ids are in `ids`, in hand order.
std::vector<DdzCard> ddzCardsWithIds(const std::vector<DdzCard>& hand, const std::set<int>& ids);
// Takes the cards of `played` (told apart by id) out of `hand`.
void ddzRemoveCards(std::vector<DdzCard>& hand, const std::vector<DdzCard>& played);

// Deals `handSize` cards to each hand in turn, in blocks from the front of
// the shuffled `deck`, each hand in natural order when `sorted`.
template <std::size_t Seats>
void ddzDealInBlocks(const std::vector<DdzCard>& deck, std::array<std::vector<DdzCard>, Seats>& hands, int handSize,
                     bool sorted) {
    for (std::size_t seat = 0; seat < Seats; ++seat) {
        const auto from = deck.begin() + static_cast<std::ptrdiff_t>(seat * static_cast<std::size_t>(handSize));
        hands[seat].assign(from, from + handSize);
        if (sorted) {
            sortNatural(hands[seat]);
        }
    }
}

}  // namespace tolvaren
