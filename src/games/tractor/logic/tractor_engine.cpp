/*
 * Plays one deal of single-card tractor against three computer seats. reset or setPosition fills
 * the hands and the trump suit. Trump status, effective suit and card power decide what may follow
 * and who wins a trick. After each card the player plays, advanceAfterPlay lets the computer seats
 * answer in turn and resolves full tricks until seat 0 must act again or the deal ends. Points,
 * score and the finished flag are all updated inside resolveTrick.
 */
#include "games/tractor/logic/tractor_engine.h"

#include <algorithm>

namespace tolvaren {

TractorEngine::TractorEngine(int level, std::uint64_t seed) : random_(seed), levelRank_(levelRankFor(level)) {
    reset();
}

// Cycles through 13 ranks. Level 1 gives 2, level 13 gives 14 (aces), and level 14 wraps back to
// 2.
int TractorEngine::levelRankFor(int level) { return static_cast<int>(emod(level - 1, 13)) + 2; }

// Rank 5 is worth 5 and ranks 10 and 13 (kings) are worth 10, so one deal holds 100 points in all.
int TractorEngine::cardPoints(const DdzCard& card) {
    if (card.rank == 5) {
        return 5;
    }
    return card.rank == 10 || card.rank == 13 ? 10 : 0;
}

void TractorEngine::reset() {
    trumpSuit_ = static_cast<int>(random_.nextInt(4));
    std::vector<DdzCard> deck;
    deck.reserve(54);
    int id = 0;
    // Ranks 3..15 in four suits give ids 0..51. The two jokers follow as ranks 16 and 17 in suit
    // 4, making 54 cards.
    for (int rank = 3; rank <= 15; ++rank) {
        for (int suit = 0; suit < 4; ++suit) {
            deck.emplace_back(id++, rank, suit);
        }
    }
    deck.emplace_back(52, 16, 4);
    deck.emplace_back(53, 17, 4);
    random_.shuffle(deck);
    for (int seat = 0; seat < kSeats; ++seat) {
        auto& hand = hands_[static_cast<std::size_t>(seat)];
        // Each seat takes the next 13 cards of the shuffled deck, sorted trumps first. The 2 cards
        // left over stay undealt.
        hand.assign(deck.begin() + seat * kHandSize, deck.begin() + (seat + 1) * kHandSize);
        std::stable_sort(hand.begin(), hand.end(), [this](const DdzCard& a, const DdzCard& b) { return handOrderBefore(a, b); });
    }
    undealt_.assign(deck.begin() + kSeats * kHandSize, deck.end());
    trick_.fill(std::nullopt);
    leader_ = current_ = 0;
    teamPoints_ = opponentPoints_ = tricksPlayed_ = score_ = 0;
    gameOver_ = false;
}

void TractorEngine::setPosition(int trumpSuit, std::array<std::vector<DdzCard>, kSeats> hands) {
    trumpSuit_ = trumpSuit;
    hands_ = std::move(hands);
    undealt_.clear();
    trick_.fill(std::nullopt);
    leader_ = current_ = 0;
    teamPoints_ = opponentPoints_ = tricksPlayed_ = score_ = 0;
    gameOver_ = false;
}

bool TractorEngine::isLevelCard(const DdzCard& card) const {
    if (card.rank >= 16) {
        return false;
    }
    // Rank 15 is compared as 2, so the twos are the level cards when the level rank is 2.
    return (card.rank == 15 ? 2 : card.rank) == levelRank_;
}

bool TractorEngine::isTrump(const DdzCard& card) const {
    return card.rank >= 16 || card.suit == trumpSuit_ || isLevelCard(card);
}

int TractorEngine::effectiveSuit(const DdzCard& card) const { return isTrump(card) ? kTrumpSuit : card.suit; }

// Power order: big joker 1000, small joker 900, level card of the trump suit 800, other level
// cards 700, trump suit rank + 500, led suit rank + 200, anything else bare rank. For example,
// with a 7 led (207), an ace of the led suit (214) loses to a trump-suit 3 (503).
int TractorEngine::cardPower(const DdzCard& card, int ledSuit) const {
    if (card.rank == 17) {
        return 1000;
    }
    if (card.rank == 16) {
        return 900;
    }
    if (isLevelCard(card)) {
        return card.suit == trumpSuit_ ? 800 : 700;
    }
    if (card.suit == trumpSuit_) {
        return card.rank + 500;
    }
    if (card.suit == ledSuit) {
        return card.rank + 200;
    }
    return card.rank;
}

QString TractorEngine::trumpSuitSymbol() const { return ddzSuitSymbol(DdzCard(0, 3, trumpSuit_)); }

bool TractorEngine::handOrderBefore(const DdzCard& a, const DdzCard& b) const {
    const bool trumpA = isTrump(a);
    const bool trumpB = isTrump(b);
    if (trumpA != trumpB) {
        return trumpA;
    }
    if (trumpA) {
        // A led suit of -1 matches no card, so trumps here are ordered only by their trump power.
        return cardPower(a, -1) > cardPower(b, -1);
    }
    if (a.suit != b.suit) {
        return a.suit < b.suit;
    }
    return a.rank > b.rank;
}

int TractorEngine::ledSuit() const {
    const auto& led = trick_[static_cast<std::size_t>(leader_)];
    // Returns -1 while the leader has not played; a led trump yields kTrumpSuit.
    return led ? effectiveSuit(*led) : -1;
}

bool TractorEngine::canHumanPlay(const DdzCard& card) const {
    if (gameOver_ || current_ != 0) {
        return false;
    }
    const int led = ledSuit();
    // Any card may lead. A card of the led effective suit always follows. Any other card is
    // allowed only when the hand holds none of that suit.
    if (led < 0 || effectiveSuit(card) == led) {
        return true;
    }
    const auto& hand = hands_[0];
    return std::none_of(hand.begin(), hand.end(), [&](const DdzCard& c) { return effectiveSuit(c) == led; });
}

bool TractorEngine::playHumanCard(int cardId) {
    auto& hand = hands_[0];
    const auto it = std::find_if(hand.begin(), hand.end(), [cardId](const DdzCard& c) { return c.id == cardId; });
    if (it == hand.end() || !canHumanPlay(*it)) {
        return false;
    }
    trick_[0] = *it;
    hand.erase(it);
    advanceAfterPlay();
    return true;
}

std::size_t TractorEngine::pickAiCard(int seat) {
    auto& hand = hands_[static_cast<std::size_t>(seat)];
    const int led = ledSuit();
    // On a lead, the computer plays the card at index 0 of its current hand order.
    if (led < 0) {
        return 0;
    }
    const auto byPower = [this, led](const DdzCard& a, const DdzCard& b) {
        return cardPower(a, led) < cardPower(b, led);
    };
    int onTable = 0;
    for (const auto& card : trick_) {
        if (card) {
            onTable += cardPoints(*card);
        }
    }
    // More than 4 points on the table, such as a single 5, makes the seat play its strongest card.
    // Otherwise it plays its weakest.
    const bool strongest = onTable > 4;
    std::vector<std::size_t> candidates;
    for (std::size_t i = 0; i < hand.size(); ++i) {
        if (effectiveSuit(hand[i]) == led) {
            candidates.push_back(i);
        }
    }
    if (candidates.empty()) {
        // Cannot follow: the whole hand is sorted in place and keeps that order.
        std::stable_sort(hand.begin(), hand.end(), byPower);
        return strongest ? hand.size() - 1 : 0;
    }
    // A stable sort keeps equal-power candidates in hand order, so ties go to the earlier card.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&](std::size_t a, std::size_t b) { return byPower(hand[a], hand[b]); });
    return strongest ? candidates.back() : candidates.front();
}

void TractorEngine::advanceAfterPlay() {
    while (!gameOver_) {
        int next = 0;
        // Once all four seats have a card, the trick is resolved and its winner acts next.
        // Otherwise play passes to the following seat.
        if (std::all_of(trick_.begin(), trick_.end(), [](const auto& c) { return c.has_value(); })) {
            resolveTrick();
            next = current_;
        } else {
            next = (current_ + 1) % kSeats;
            current_ = next;
        }
        // The loop stops when the turn returns to the player, who must then act through
        // playHumanCard.
        if (gameOver_ || next == 0) {
            return;
        }
        auto& hand = hands_[static_cast<std::size_t>(next)];
        const std::size_t pick = pickAiCard(next);
        trick_[static_cast<std::size_t>(next)] = hand[pick];
        hand.erase(hand.begin() + static_cast<std::ptrdiff_t>(pick));
    }
}

void TractorEngine::resolveTrick() {
    const int led = ledSuit();
    int winner = leader_;
    int best = -1;
    int points = 0;
    // Cards are visited from the leader on, and the comparison is strict. Equal power therefore
    // goes to the seat that played first.
    for (int k = 0; k < kSeats; ++k) {
        const int seat = (leader_ + k) % kSeats;
        const DdzCard& card = *trick_[static_cast<std::size_t>(seat)];
        points += cardPoints(card);
        const int power = cardPower(card, led);
        if (power > best) {
            best = power;
            winner = seat;
        }
    }
    // Even seats (0 and 2) form the player's team. A won trick holding a king and a 5 adds 15
    // points and 10 * 15 + 30 = 180 to the score.
    if (winner % 2 == 0) {
        teamPoints_ += points;
        score_ += 10 * points + 30;
    } else {
        opponentPoints_ += points;
    }
    ++tricksPlayed_;
    trick_.fill(std::nullopt);
    leader_ = current_ = winner;
    // The deal ends after 13 tricks or when the player's hand is empty. A tie in points still
    // counts as a team win for the 300 bonus.
    if (tricksPlayed_ >= kTricks || hands_[0].empty()) {
        gameOver_ = true;
        if (teamWon()) {
            score_ += 300;
        }
    }
}

}  // namespace tolvaren
