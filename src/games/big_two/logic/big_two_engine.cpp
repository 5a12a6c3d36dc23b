/*
 * Runs a big two deal for one human seat and three computer seats. Cards are ranked by a single
 * power number, sets are checked and compared by size and highest power, and a fixed greedy rule
 * picks the computer plays. reset and setDeal both lead to start, which sorts hands, finds the
 * opening seat and hands play to the computers. Each human play or pass goes through the same
 * commitPlay path the computers use, then runs computer turns until the human is due again or the
 * deal ends. Turn order, the table and pass counting live in the shared ClimbingTurns object;
 * hands, winner and score live here.
 */
#include "games/big_two/logic/big_two_engine.h"

#include <algorithm>

namespace tolvaren {
namespace {

// Gives -1 for an empty set, which is below every real power (the lowest card, the three of
// diamonds, is 12), so an empty set never counts as higher.
int highestPower(const std::vector<DdzCard>& cards) {
    int best = -1;
    for (const DdzCard& card : cards) {
        best = std::max(best, BigTwoEngine::cardPower(card));
    }
    return best;
}

}  // namespace

void sortByBigTwoPower(std::vector<DdzCard>& cards) {
    std::sort(cards.begin(), cards.end(), [](const DdzCard& a, const DdzCard& b) {
        const int pa = BigTwoEngine::cardPower(a);
        const int pb = BigTwoEngine::cardPower(b);
        // Powers tie only for cards of equal rank and suit, and id order then keeps the sort
        // deterministic.
        return pa != pb ? pa > pb : a.id < b.id;
    });
}

BigTwoEngine::BigTwoEngine(std::int64_t seed) : random_(static_cast<std::uint64_t>(seed)) {
    reset();
}

// Example: the two of spades (rank 15, suit 0) is 63 and the three of diamonds (rank 3, suit 3) is
// 12. A suit outside 0 to 3 falls through with strength 3.
int BigTwoEngine::cardPower(const DdzCard& card) {
    int strength = 3;
    switch (card.suit) {
        case 1: strength = 2; break;
        case 2: strength = 1; break;
        case 3: strength = 0; break;
        default: break;
    }
    return card.rank * 4 + strength;
}

void BigTwoEngine::reset() {
    std::vector<DdzCard> deck;
    deck.reserve(kDeckSize);
    // Ranks 3 to 15 times four suits give the 52 cards, with ids 0 to 51 in building order before
    // the shuffle.
    for (int rank = 3; rank <= 15; ++rank) {
        for (int suit = 0; suit < 4; ++suit) {
            deck.emplace_back(static_cast<int>(deck.size()), rank, suit);
        }
    }
    random_.shuffle(deck);
    ddzDealInBlocks(deck, hands_, kHandSize, /*sorted=*/false);
    start();
}

void BigTwoEngine::setDeal(std::array<std::vector<DdzCard>, kSeats> hands) {
    hands_ = std::move(hands);
    start();
}

void BigTwoEngine::start() {
    int first = 0;
    // Sorting happens here rather than in the deal, so hands given to setDeal are ordered too. If
    // no hand holds the three of diamonds, seat 0 opens; if several do, the last of them opens.
    for (int seat = 0; seat < kSeats; ++seat) {
        auto& hand = hands_[static_cast<std::size_t>(seat)];
        sortByBigTwoPower(hand);
        const auto isThreeOfDiamonds = [](const DdzCard& card) { return card.rank == 3 && card.suit == 3; };
        if (std::any_of(hand.begin(), hand.end(), isThreeOfDiamonds)) {
            first = seat;
        }
    }
    turns_.start(first);
    // Winner and score are cleared before runAiTurns because its continue test reads isOver; a
    // stale winner would stop the computers from taking an opening turn.
    winnerSeat_ = -1;
    score_ = 0;
    runAiTurns();
}

std::vector<DdzCard> BigTwoEngine::tableFor(int seat) const {
    return turns_.tableFor(seat).value_or(std::vector<DdzCard>{});
}

const std::vector<DdzCard>& BigTwoEngine::lastPlay() const {
    // A function-local static gives a lasting empty vector to return by reference when nothing is
    // on the table.
    static const std::vector<DdzCard> kClear;
    return turns_.last() ? *turns_.last() : kClear;
}

bool BigTwoEngine::isValidSet(const std::vector<DdzCard>& cards) {
    // Reads cards[0], so it is only called for the two- and three-card sizes.
    const auto sameRank = [&cards] {
        return std::all_of(cards.begin(), cards.end(), [&](const DdzCard& card) { return card.rank == cards[0].rank; });
    };
    switch (cards.size()) {
        case 1: return true;
        case 2:
        case 3: return sameRank();
        case 5: {
            // Five-card sets are judged by the shared combo evaluator, and only its straight and
            // tripleTwo types pass.
            const DdzHandType type = evaluateDdzCombo(cards).type();
            return type == DdzHandType::straight || type == DdzHandType::tripleTwo;
        }
        default: return false;
    }
}

bool BigTwoEngine::canBeat(const std::vector<DdzCard>& cards) const {
    return beats(cards, tableFor(0));
}

bool BigTwoEngine::beats(const std::vector<DdzCard>& cards, const std::vector<DdzCard>& table) {
    if (cards.empty() || !isValidSet(cards)) {
        return false;
    }
    if (table.empty()) {
        return true;
    }
    // Kinds of five-card set are not ranked against each other: only the highest card counts.
    // Example: a single two of spades (63) beats a single ace of hearts (58), but a pair never
    // goes on a single.
    return cards.size() == table.size() && highestPower(cards) > highestPower(table);
}

bool BigTwoEngine::playHuman(const std::set<int>& ids) {
    if (isOver() || turns_.current() != 0) {
        return false;
    }
    // Ids not in the hand add no card, so a selection of only unknown ids is empty and canBeat
    // refuses it.
    const std::vector<DdzCard> selected = ddzCardsWithIds(hands_[0], ids);
    if (!canBeat(selected)) {
        return false;
    }
    commitPlay(0, selected);
    runAiTurns();
    return true;
}

bool BigTwoEngine::humanMayPass() const {
    // tableFor yields a value only when another seat's play is on the table, so the human cannot
    // pass while leading.
    return !isOver() && turns_.current() == 0 && turns_.tableFor(0);
}

bool BigTwoEngine::passHuman() {
    if (!humanMayPass()) {
        return false;
    }
    turns_.pass();
    runAiTurns();
    return true;
}

void BigTwoEngine::runAiTurns() {
    // The turn limit and the not-over test are handed to ClimbingTurns, which drives the loop.
    // Each computer play is committed through commitPlay, just as the human's is.
    turns_.runComputers(
        kMaxAiTurns, [this] { return !isOver(); },
        [this](int seat, const std::optional<std::vector<DdzCard>>& table) {
            return findPlay(hands_[static_cast<std::size_t>(seat)], table.value_or(std::vector<DdzCard>{}));
        },
        [this](int seat, const std::vector<DdzCard>& play) { commitPlay(seat, play); });
}

std::optional<std::vector<DdzCard>> BigTwoEngine::findHintForHuman() const {
    return findPlay(hands_[0], tableFor(0));
}

std::optional<std::vector<DdzCard>> BigTwoEngine::findPlay(const std::vector<DdzCard>& hand,
                                                           const std::vector<DdzCard>& table) {
    if (hand.empty()) {
        return std::nullopt;
    }
    std::vector<DdzCard> ascending = hand;
    sortByBigTwoPower(ascending);
    // The hand is reversed to ascending power, so each search below takes the weakest cards that
    // do the job.
    std::reverse(ascending.begin(), ascending.end());
    if (table.empty()) {
        // When leading, a computer always plays its single weakest card, never a pair or larger.
        return std::vector<DdzCard>{ascending.front()};
    }
    const int toBeat = highestPower(table);
    if (table.size() == 1) {
        for (const DdzCard& card : ascending) {
            if (cardPower(card) > toBeat) {
                return std::vector<DdzCard>{card};
            }
        }
        return std::nullopt;
    }
    if (table.size() == 2 || table.size() == 3) {
        const std::size_t n = table.size();
        // Ascending power keeps each rank's cards together, weakest suit first.
        for (std::size_t from = 0; from < ascending.size();) {
            std::size_t to = from;
            while (to < ascending.size() && ascending[to].rank == ascending[from].rank) {
                ++to;
            }
            // A rank group beats the table when its strongest card does, because the n cards taken
            // are the group's strongest. Example: against a pair topped by the seven of hearts
            // (30), the sevens of diamonds, clubs and spades (28, 29, 31) give clubs and spades,
            // highest 31.
            if (to - from >= n && cardPower(ascending[to - 1]) > toBeat) {
                return std::vector<DdzCard>(ascending.begin() + static_cast<std::ptrdiff_t>(to - n),
                                            ascending.begin() + static_cast<std::ptrdiff_t>(to));
            }
            from = to;
        }
        return std::nullopt;
    }
    // Five-card tables are never answered by this rule.
    return std::nullopt;
}

void BigTwoEngine::commitPlay(int seat, const std::vector<DdzCard>& cards) {
    auto& hand = hands_[static_cast<std::size_t>(seat)];
    ddzRemoveCards(hand, cards);
    turns_.record(seat, cards);
    // Only the human scores: 35 per card played, so a pair is worth 70, plus 450 for emptying the
    // hand.
    if (seat == 0) {
        score_ += kPointsPerCard * static_cast<int>(cards.size());
    }
    if (hand.empty()) {
        winnerSeat_ = seat;
        if (seat == 0) {
            score_ += kWinBonus;
        }
        // A finished deal returns before moveOnFrom, so the turn stays with the winner.
        return;
    }
    turns_.moveOnFrom(seat);
}

}  // namespace tolvaren
