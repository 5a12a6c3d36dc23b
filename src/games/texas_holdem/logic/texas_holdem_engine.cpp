/*
 * Scores poker hands and runs a heads-up hold'em match against a computer that calls every bet.
 * evaluateFive sorts five ranks, groups equal ranks and picks the category; evaluateBest7 tries
 * every five-card subset and keeps the one with the highest packed key. The engine deals from a
 * seeded, shuffled deck, moves chips between the two stacks and the pot, and advances one street
 * per player action until a fold or a showdown settles the pot. Stacks plus pot stay constant
 * through blinds, raises, folds and split pots, and each settlement checks whether the match is
 * won or lost.
 */
#include "games/texas_holdem/logic/texas_holdem_engine.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace tolvaren {
namespace {

// A five-card value without a heap list: the category and its tiebreak ranks.
struct FiveValue {
    // Hand category from 0 (high card) to 8 (straight flush), in the order evaluateFive tests
    // them.
    int category = 0;
    std::array<int, 5> tiebreak{};
    // How many tiebreak slots are in use; the unused ones stay 0.
    int length = 0;

    // Within a category every tiebreak has the same length, so the packed
    // key orders values exactly as PokerHandScore::compareTo does.
    std::uint32_t key() const {
        std::uint32_t packed = static_cast<std::uint32_t>(category);
        for (int i = 0; i < 5; ++i) {
            // Each rank becomes one 4-bit digit below the category, and unused slots pad with 0.
            // Example: a pair of kings with ace, nine and four is category 1 with ranks 13, 14, 9,
            // 4, packing to 1·16⁵ + 13·16⁴ + 14·16³ + 9·16² + 4·16 + 0.
            packed = packed * 16 + static_cast<std::uint32_t>(i < length ? tiebreak[static_cast<std::size_t>(i)] : 0);
        }
        return packed;
    }

    PokerHandScore score() const {
        // Only the used slots go into the score's list.
        return PokerHandScore(category, std::vector<int>(tiebreak.begin(), tiebreak.begin() + length));
    }
};

// Fills the tiebreak in the given order; callers pass at most five ranks, the size of the array.
FiveValue valueOf(int category, std::initializer_list<int> ranks) {
    FiveValue value;
    value.category = category;
    for (const int rank : ranks) {
        value.tiebreak[static_cast<std::size_t>(value.length++)] = rank;
    }
    return value;
}

FiveValue evaluateFive(const std::array<PokerCard, 5>& cards) {
    // The five ranks, highest first.
    std::array<int, 5> ranks{};
    for (std::size_t i = 0; i < 5; ++i) {
        const int rank = cards[i].rank;
        std::size_t j = i;
        // Insertion sort, descending: each rank shifts smaller ones to the right. Equal ranks stop
        // the shift, so they end up next to each other.
        for (; j > 0 && ranks[j - 1] < rank; --j) {
            ranks[j] = ranks[j - 1];
        }
        ranks[j] = rank;
    }
    bool flush = true;
    for (std::size_t i = 1; i < 5; ++i) {
        // A flush holds only when every card matches the first card's suit.
        flush = flush && cards[i].suit == cards[0].suit;
    }

    // Groups of equal rank (neighbours in the sorted list), then ordered by
    // count descending; equal counts keep their rank order, highest first.
    struct Group {
        int count;
        int rank;
    };
    std::array<Group, 5> groups{};
    std::size_t groupCount = 0;
    for (const int rank : ranks) {
        // Because the ranks are sorted, equal ranks are neighbours and one pass counts them; five
        // distinct ranks give five groups of one.
        if (groupCount > 0 && groups[groupCount - 1].rank == rank) {
            ++groups[groupCount - 1].count;
        } else {
            groups[groupCount++] = Group{1, rank};
        }
    }
    for (std::size_t i = 1; i < groupCount; ++i) {
        const Group group = groups[i];
        std::size_t j = i;
        // The strict < keeps this sort stable, so among equal counts the higher rank stays first.
        // Example: K 9 9 5 5 groups to (1,K) (2,9) (2,5) and sorts to (2,9) (2,5) (1,K), which is
        // the two-pair tiebreak 9, 5, K.
        for (; j > 0 && groups[j - 1].count < group.count; --j) {
            groups[j] = groups[j - 1];
        }
        groups[j] = group;
    }

    // A straight needs five distinct ranks: five in a row, or A 5 4 3 2 with
    // the ace low. No wrap round the ace.
    int straightHigh = 0;
    if (groupCount == 5) {
        // With distinct ranks sorted high to low, a spread of four means they are consecutive; 9 8
        // 7 6 5 gives a straight high of 9.
        if (ranks[0] - ranks[4] == 4) {
            straightHigh = ranks[0];
        } else if (ranks[0] == 14 && ranks[1] == 5 && ranks[2] == 4 && ranks[3] == 3 && ranks[4] == 2) {
            straightHigh = 5;
        }
    }
    // A straight's high card is at least 5, so 0 means no straight.
    const bool straight = straightHigh >= 1;
    const auto g = [&](std::size_t i) { return groups[i].rank; };
    const auto allRanks = [&](int category) {
        return valueOf(category, {ranks[0], ranks[1], ranks[2], ranks[3], ranks[4]});
    };

    // Checks run from the strongest category down, so each test may assume the earlier ones
    // failed; a three-count group below counts as trips only because the full house test came
    // first.
    if (flush && straight) {
        return valueOf(8, {straightHigh});
    }
    if (groups[0].count == 4) {
        // Four of a kind ranks by the quad rank, then the kicker.
        return valueOf(7, {g(0), g(1)});
    }
    if (groups[0].count == 3 && groups[1].count == 2) {
        return valueOf(6, {g(0), g(1)});
    }
    if (flush) {
        return allRanks(5);
    }
    if (straight) {
        return valueOf(4, {straightHigh});
    }
    if (groups[0].count == 3) {
        return valueOf(3, {g(0), g(1), g(2)});
    }
    if (groups[0].count == 2 && groups[1].count == 2) {
        // Two pair ranks by the higher pair, then the lower pair, then the kicker, as the group
        // sort leaves them.
        return valueOf(2, {g(0), g(1), g(2)});
    }
    if (groups[0].count == 2) {
        return valueOf(1, {g(0), g(1), g(2), g(3)});
    }
    return allRanks(0);
}

}  // namespace

TexasHoldemEngine::TexasHoldemEngine(std::int64_t seed, int targetChips)
    : random_(static_cast<std::uint64_t>(seed)), targetChips_(targetChips) {
    // reset deals the first hand, so a new engine is already at pre-flop with the blinds posted.
    reset();
}

int TexasHoldemEngine::targetForLevel(int level) {
    // Level 1 gives 1400 and level 5 gives 1800.
    return level * 100 + 1300;
}

PokerHandScore TexasHoldemEngine::evaluate5(const std::vector<PokerCard>& cards) {
    std::array<PokerCard, 5> five;
    // Cards past the fifth are ignored; with fewer than five cards, the remaining slots keep
    // default-constructed cards.
    for (std::size_t i = 0; i < 5 && i < cards.size(); ++i) {
        five[i] = cards[i];
    }
    return evaluateFive(five).score();
}

PokerHandScore TexasHoldemEngine::evaluateBest7(const std::vector<PokerCard>& cards) {
    // Subsets in lexicographic order of their positions; a later value
    // replaces the kept one only when strictly greater.
    const std::size_t n = cards.size();
    std::optional<FiveValue> best;
    std::uint32_t bestKey = 0;
    std::array<PokerCard, 5> five;
    // Five nested index loops, each starting past the one before, visit every five-card subset
    // once: 21 for seven cards, one for five. Comparing packed keys avoids building a score for
    // each subset.
    for (std::size_t i = 0; i < n; ++i) {
        five[0] = cards[i];
        for (std::size_t j = i + 1; j < n; ++j) {
            five[1] = cards[j];
            for (std::size_t k = j + 1; k < n; ++k) {
                five[2] = cards[k];
                for (std::size_t l = k + 1; l < n; ++l) {
                    five[3] = cards[l];
                    for (std::size_t m = l + 1; m < n; ++m) {
                        five[4] = cards[m];
                        const FiveValue value = evaluateFive(five);
                        const std::uint32_t key = value.key();
                        // Strictly greater keeps the first of several equal-valued subsets.
                        if (!best || key > bestKey) {
                            best = value;
                            bestKey = key;
                        }
                    }
                }
            }
        }
    }
    // With fewer than five cards the innermost loop never runs, and best stays empty.
    return best ? best->score() : PokerHandScore(0, {2});
}

void TexasHoldemEngine::reset() {
    playerChips_ = kStartingChips;
    aiChips_ = kStartingChips;
    pot_ = 0;
    won_ = false;
    lost_ = false;
    // dealNextHand checks the result first, so a target at or below 1000 wins the match with no
    // hand dealt.
    dealNextHand();
}

void TexasHoldemEngine::dealNextHand() {
    // The win test runs before the loss test.
    if (playerChips_ >= targetChips_ || aiChips_ <= 0) {
        won_ = true;
        return;
    }
    if (playerChips_ <= 0) {
        lost_ = true;
        return;
    }
    // Every hand starts from a full ordered deck shuffled by the running generator, so the same
    // seed and the same actions replay the same hands.
    deck_ = orderedPokerDeck();
    random_.shuffle(deck_);
    playerHole_.clear();
    aiHole_.clear();
    board_.clear();
    // Cards come off the back of the shuffled deck: two to the player, then two to the computer.
    playerHole_.push_back(takeFromDeck());
    playerHole_.push_back(takeFromDeck());
    aiHole_.push_back(takeFromDeck());
    aiHole_.push_back(takeFromDeck());
    // A blind is capped at the stack: a player with 30 chips posts 30, and the pot holds whatever
    // both sides posted.
    const int playerBlind = std::min(playerChips_, kBlind);
    const int aiBlind = std::min(aiChips_, kBlind);
    playerChips_ -= playerBlind;
    aiChips_ -= aiBlind;
    pot_ = playerBlind + aiBlind;
    street_ = HoldemStreet::preFlop;
    // Clearing the scores removes the previous showdown's hand names.
    playerScore_.reset();
    aiScore_.reset();
}

void TexasHoldemEngine::checkOrCall() {
    if (decided() || street_ == HoldemStreet::showdown) {
        return;
    }
    // No chips move, since the computer only ever matches; the hand just advances one street.
    advanceStreet();
}

void TexasHoldemEngine::raiseBet() {
    if (decided() || street_ == HoldemStreet::showdown) {
        return;
    }
    // Both sides pay the same amount, capped by the smaller stack: with 30 and 900 chips each pays
    // 30, and the pot grows by 60. When either stack is empty, no chips move but the street still
    // advances.
    const int c = std::min({playerChips_, aiChips_, kRaise});
    if (c > 0) {
        playerChips_ -= c;
        aiChips_ -= c;
        pot_ += 2 * c;
    }
    advanceStreet();
}

void TexasHoldemEngine::fold() {
    if (decided() || street_ == HoldemStreet::showdown) {
        return;
    }
    // The computer takes the pot, and the street jumps to showdown with no scores, so the
    // computer's hand is never evaluated.
    aiChips_ += pot_;
    pot_ = 0;
    street_ = HoldemStreet::showdown;
    // Only a loss can follow a fold, because the computer's stack only grew.
    if (playerChips_ < 1) {
        lost_ = true;
    }
}

void TexasHoldemEngine::arrangeHand(std::vector<PokerCard> playerHole, std::vector<PokerCard> aiHole,
                                    std::vector<PokerCard> board, std::vector<PokerCard> deck, int playerChips,
                                    int aiChips, int pot, HoldemStreet street) {
    // The generator and target are kept, so dealNextHand after an arranged hand still shuffles
    // from the running seed.
    playerHole_ = std::move(playerHole);
    aiHole_ = std::move(aiHole);
    board_ = std::move(board);
    deck_ = std::move(deck);
    playerChips_ = playerChips;
    aiChips_ = aiChips;
    pot_ = pot;
    street_ = street;
    won_ = false;
    lost_ = false;
    playerScore_.reset();
    aiScore_.reset();
}

PokerCard TexasHoldemEngine::takeFromDeck() {
    // A deck set up short by arrangeHand deals twos of spades rather than fail.
    if (deck_.empty()) {
        return PokerCard();
    }
    // The back of the vector is the top of the deck, so dealing is a pop_back.
    const PokerCard card = deck_.back();
    deck_.pop_back();
    return card;
}

void TexasHoldemEngine::advanceStreet() {
    switch (street_) {
        case HoldemStreet::preFlop:
            for (int i = 0; i < 3; ++i) {
                board_.push_back(takeFromDeck());
            }
            street_ = HoldemStreet::flop;
            break;
        case HoldemStreet::flop:
            board_.push_back(takeFromDeck());
            street_ = HoldemStreet::turn;
            break;
        case HoldemStreet::turn:
            board_.push_back(takeFromDeck());
            street_ = HoldemStreet::river;
            break;
        // Acting on the river ends the hand; the flop deals three cards, and the turn and river
        // one each.
        case HoldemStreet::river: showdown(); break;
        case HoldemStreet::showdown: break;
    }
}

void TexasHoldemEngine::showdown() {
    street_ = HoldemStreet::showdown;
    // Each side's candidates are its two hole cards plus the board, seven cards at a river
    // showdown.
    std::vector<PokerCard> player = playerHole_;
    player.insert(player.end(), board_.begin(), board_.end());
    std::vector<PokerCard> ai = aiHole_;
    ai.insert(ai.end(), board_.begin(), board_.end());
    playerScore_ = evaluateBest7(player);
    aiScore_ = evaluateBest7(ai);
    const int compared = playerScore_->compareTo(*aiScore_);
    if (compared > 0) {
        playerChips_ += pot_;
    } else if (compared < 0) {
        aiChips_ += pot_;
    } else {
        // A tie splits the pot with the odd chip going to the computer: a pot of 101 gives the
        // player 50 and the computer 51.
        const int half = pot_ / 2;
        playerChips_ += half;
        aiChips_ += pot_ - half;
    }
    pot_ = 0;
    // The scores stay set after settlement, so the view can show both hands until the next deal.
    if (playerChips_ >= targetChips_ || aiChips_ < 1) {
        won_ = true;
    } else if (playerChips_ < 1) {
        lost_ = true;
    }
}

}  // namespace tolvaren
