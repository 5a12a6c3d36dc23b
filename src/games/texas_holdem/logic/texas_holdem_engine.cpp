#include "games/texas_holdem/logic/texas_holdem_engine.h"

#include <algorithm>
#include <array>

namespace tolvaren {
namespace {

// The five ranks, highest first.
std::array<int, 5> ranksDescending(const std::vector<PokerCard>& cards) {
    std::array<int, 5> ranks{};
    for (std::size_t i = 0; i < 5; ++i) {
        ranks[i] = cards[i].rank;
    }
    std::sort(ranks.begin(), ranks.end(), std::greater<int>());
    return ranks;
}

}  // namespace

TexasHoldemEngine::TexasHoldemEngine(std::int64_t seed, int targetChips)
    : random_(static_cast<std::uint64_t>(seed)), targetChips_(targetChips) {
    reset();
}

int TexasHoldemEngine::targetForLevel(int level) {
    return level * 100 + 1300;
}

PokerHandScore TexasHoldemEngine::evaluate5(const std::vector<PokerCard>& cards) {
    const std::array<int, 5> ranks = ranksDescending(cards);
    bool flush = true;
    for (std::size_t i = 1; i < 5; ++i) {
        flush = flush && cards[i].suit == cards[0].suit;
    }

    // Distinct ranks, highest first.
    std::array<int, 5> distinct{};
    std::size_t distinctCount = 0;
    for (const int rank : ranks) {
        if (distinctCount == 0 || distinct[distinctCount - 1] != rank) {
            distinct[distinctCount++] = rank;
        }
    }
    int straightHigh = 0;
    if (distinctCount == 5) {
        if (distinct[0] - distinct[4] == 4) {
            straightHigh = distinct[0];
        } else if (distinct[0] == 14 && distinct[1] == 5 && distinct[2] == 4 && distinct[3] == 3 && distinct[4] == 2) {
            straightHigh = 5;
        }
    }
    const bool straight = straightHigh >= 1;
    if (flush && straight) {
        return PokerHandScore(8, {straightHigh});
    }

    // Groups of equal rank by count, then rank, both descending. The ranks
    // come sorted, so equal ranks are neighbours.
    struct Group {
        int count;
        int rank;
    };
    std::array<Group, 5> groups{};
    std::size_t groupCount = 0;
    for (const int rank : ranks) {
        if (groupCount > 0 && groups[groupCount - 1].rank == rank) {
            ++groups[groupCount - 1].count;
        } else {
            groups[groupCount++] = Group{1, rank};
        }
    }
    std::stable_sort(groups.begin(), groups.begin() + static_cast<std::ptrdiff_t>(groupCount),
                     [](const Group& a, const Group& b) { return a.count > b.count; });
    const auto g = [&](std::size_t i) { return groups[i].rank; };

    if (groups[0].count == 4) {
        return PokerHandScore(7, {g(0), g(1)});
    }
    if (groups[0].count == 3 && groups[1].count == 2) {
        return PokerHandScore(6, {g(0), g(1)});
    }
    if (flush) {
        return PokerHandScore(5, {ranks.begin(), ranks.end()});
    }
    if (straight) {
        return PokerHandScore(4, {straightHigh});
    }
    if (groups[0].count == 3) {
        return PokerHandScore(3, {g(0), g(1), g(2)});
    }
    if (groups[0].count == 2 && groups[1].count == 2) {
        return PokerHandScore(2, {g(0), g(1), g(2)});
    }
    if (groups[0].count == 2) {
        return PokerHandScore(1, {g(0), g(1), g(2), g(3)});
    }
    return PokerHandScore(0, {ranks.begin(), ranks.end()});
}

PokerHandScore TexasHoldemEngine::evaluateBest7(const std::vector<PokerCard>& cards) {
    const std::size_t n = cards.size();
    std::optional<PokerHandScore> best;
    std::vector<PokerCard> five(5);
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            for (std::size_t k = j + 1; k < n; ++k) {
                for (std::size_t l = k + 1; l < n; ++l) {
                    for (std::size_t m = l + 1; m < n; ++m) {
                        five[0] = cards[i];
                        five[1] = cards[j];
                        five[2] = cards[k];
                        five[3] = cards[l];
                        five[4] = cards[m];
                        PokerHandScore score = evaluate5(five);
                        if (!best || score.compareTo(*best) > 0) {
                            best = std::move(score);
                        }
                    }
                }
            }
        }
    }
    return best ? *best : PokerHandScore(0, {2});
}

void TexasHoldemEngine::reset() {
    playerChips_ = kStartingChips;
    aiChips_ = kStartingChips;
    pot_ = 0;
    won_ = false;
    lost_ = false;
    dealNextHand();
}

void TexasHoldemEngine::dealNextHand() {
    if (playerChips_ >= targetChips_ || aiChips_ <= 0) {
        won_ = true;
        return;
    }
    if (playerChips_ <= 0) {
        lost_ = true;
        return;
    }
    deck_ = orderedPokerDeck();
    random_.shuffle(deck_);
    playerHole_.clear();
    aiHole_.clear();
    board_.clear();
    playerHole_.push_back(takeFromDeck());
    playerHole_.push_back(takeFromDeck());
    aiHole_.push_back(takeFromDeck());
    aiHole_.push_back(takeFromDeck());
    const int playerBlind = std::min(playerChips_, kBlind);
    const int aiBlind = std::min(aiChips_, kBlind);
    playerChips_ -= playerBlind;
    aiChips_ -= aiBlind;
    pot_ = playerBlind + aiBlind;
    street_ = HoldemStreet::preFlop;
    playerScore_.reset();
    aiScore_.reset();
}

void TexasHoldemEngine::checkOrCall() {
    if (decided() || street_ == HoldemStreet::showdown) {
        return;
    }
    advanceStreet();
}

void TexasHoldemEngine::raiseBet() {
    if (decided() || street_ == HoldemStreet::showdown) {
        return;
    }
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
    aiChips_ += pot_;
    pot_ = 0;
    street_ = HoldemStreet::showdown;
    if (playerChips_ < 1) {
        lost_ = true;
    }
}

void TexasHoldemEngine::arrangeHand(std::vector<PokerCard> playerHole, std::vector<PokerCard> aiHole,
                                    std::vector<PokerCard> board, std::vector<PokerCard> deck, int playerChips,
                                    int aiChips, int pot, HoldemStreet street) {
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
        case HoldemStreet::river: showdown(); break;
        case HoldemStreet::showdown: break;
    }
}

void TexasHoldemEngine::showdown() {
    street_ = HoldemStreet::showdown;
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
        const int half = pot_ / 2;
        playerChips_ += half;
        aiChips_ += pot_ - half;
    }
    pot_ = 0;
    if (playerChips_ >= targetChips_ || aiChips_ < 1) {
        won_ = true;
    } else if (playerChips_ < 1) {
        lost_ = true;
    }
}

}  // namespace tolvaren
