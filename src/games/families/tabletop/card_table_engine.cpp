/*
 * Runs the two solo card games over one shuffled 52-card deck, kept as a vector whose back is the
 * top card. reset clears progress, rebuilds the deck and deals according to the mode. hit and
 * stand drive twenty-one, and drawStock and tapTableau drive rank match. Each of these actions
 * first checks the mode and that neither won_ nor lost_ is set. takeTop refills from a fresh
 * shuffled deck when the deck runs dry, so twenty-one can keep dealing hands.
 */
#include "games/families/tabletop/card_table_engine.h"

#include <cstdlib>

namespace tolvaren {

QString PlayingCardItem::rankLabel() const {
    switch (rank) {
    case 1:
        return QStringLiteral("A");
    case 11:
        return QStringLiteral("J");
    case 12:
        return QStringLiteral("Q");
    case 13:
        return QStringLiteral("K");
    // Ranks 2 to 10 print as their number; a rank outside 1..13 also lands here and prints as its
    // number.
    default:
        return QString::number(rank);
    }
}

CardTableEngine::CardTableEngine(CardTableConfig config, std::uint64_t seed)
    : config_(config), random_(seed) {
    reset();
}

void CardTableEngine::reset() {
    score_ = 0;
    handsPlayed_ = 0;
    won_ = false;
    lost_ = false;
    buildDeck();
    if (config_.mode == CardTableMode::blackjack21) {
        dealBlackjackRound();
    } else {
        dealTableau();
    }
}

// Suits 0..3 and ranks 1..13 give 4 × 13 = 52 cards in a fixed order, so the deal order comes only
// from random_'s shuffle.
void CardTableEngine::buildDeck() {
    deck_.clear();
    deck_.reserve(52);
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = 1; rank <= 13; ++rank) {
            deck_.push_back(PlayingCardItem{rank, suit});
        }
    }
    random_.shuffle(deck_);
}

PlayingCardItem CardTableEngine::takeTop() {
    if (deck_.empty()) {
        buildDeck();
    }
    const PlayingCardItem card = deck_.back();
    deck_.pop_back();
    return card;
}

// Each ace first counts 11 and is dropped to 1, one at a time, while the total exceeds 21. For
// example, ace, ace, 9 gives 31, which becomes 21 after one drop. Ten, jack, queen and king count
// 10.
int CardTableEngine::handTotal(const std::vector<PlayingCardItem>& hand) {
    int total = 0;
    int softAces = 0;
    for (const PlayingCardItem& card : hand) {
        if (card.rank == 1) {
            total += 11;
            ++softAces;
        } else {
            total += card.rank >= 10 ? 10 : card.rank;
        }
    }
    while (total > 21 && softAces > 0) {
        total -= 10;
        --softAces;
    }
    return total;
}

void CardTableEngine::dealBlackjackRound() {
    // With fewer than 10 cards left, a fresh full deck is built before dealing the four cards;
    // takeTop still refills if the dealer's draws empty it.
    if (deck_.size() < 10) {
        buildDeck();
    }
    playerHand_.clear();
    playerHand_.push_back(takeTop());
    playerHand_.push_back(takeTop());
    dealerHand_.clear();
    dealerHand_.push_back(takeTop());
    dealerHand_.push_back(takeTop());
}

void CardTableEngine::hit() {
    if (!playing(CardTableMode::blackjack21)) {
        return;
    }
    playerHand_.push_back(takeTop());
    if (handTotal(playerHand_) <= 21) {
        return;
    }
    // A bust ends the hand with no points. With kMaxHands at 7, a bust that brings handsPlayed_ to
    // 6 or more while short of the target loses at once; otherwise the next round is dealt.
    ++handsPlayed_;
    if (handsPlayed_ >= kMaxHands - 1 && score_ < config_.targetScore) {
        lost_ = true;
    } else {
        dealBlackjackRound();
    }
}

void CardTableEngine::stand() {
    if (!playing(CardTableMode::blackjack21)) {
        return;
    }
    // The dealer draws until reaching 17 or more, with aces counted as handTotal counts them. A
    // busted player never reaches this point, because hit settles the bust.
    while (handTotal(dealerHand_) < 17) {
        dealerHand_.push_back(takeTop());
    }
    const int player = handTotal(playerHand_);
    const int dealer = handTotal(dealerHand_);
    ++handsPlayed_;
    // Ties and dealer busts go to the player: 19 against 19 scores 150.
    const bool dealerWins = dealer <= 21 && player < dealer;
    if (!dealerWins) {
        score_ += kHandPoints;
    }
    if (score_ >= config_.targetScore) {
        won_ = true;
    } else if (handsPlayed_ < kMaxHands) {
        dealBlackjackRound();
    } else {
        lost_ = true;
    }
}

void CardTableEngine::dealTableau() {
    tableau_.clear();
    // Eighteen slots plus the open card take 19 cards, leaving 33 in the stock.
    for (int slot = 0; slot < kTableauSlots; ++slot) {
        tableau_.emplace_back(takeTop());
    }
    wasteTop_ = takeTop();
}

bool CardTableEngine::drawStock() {
    if (!playing(CardTableMode::rankMatchClear)) {
        return false;
    }
    // Unlike takeTop, this does not refill an empty stock, so asking it for a card ends the game
    // as lost.
    if (deck_.empty()) {
        lost_ = true;
        return false;
    }
    wasteTop_ = deck_.back();
    deck_.pop_back();
    return true;
}

bool CardTableEngine::tapTableau(int slot) {
    if (!playing(CardTableMode::rankMatchClear) || slot < 0 || slot >= static_cast<int>(tableau_.size()) ||
        !tableau_[static_cast<std::size_t>(slot)] || !wasteTop_) {
        return false;
    }
    const PlayingCardItem card = *tableau_[static_cast<std::size_t>(slot)];
    const int t = card.rank;
    const int w = wasteTop_->rank;
    // Ranks wrap between ace and king. A 7 is taken on an open 6, 7 or 8, a king on an ace, and an
    // ace on a king.
    const bool aceKing = (t == 1 && w == 13) || (t == 13 && w == 1);
    if (std::abs(t - w) > 1 && !aceKing) {
        return false;
    }
    // The taken slot becomes an empty optional, so the remaining cards keep their slot numbers,
    // and the taken card becomes the new open card.
    tableau_[static_cast<std::size_t>(slot)].reset();
    wasteTop_ = card;
    score_ += kTakePoints;
    bool cleared = true;
    for (const auto& left : tableau_) {
        cleared = cleared && !left.has_value();
    }
    if (cleared) {
        score_ += kClearBonus;
        won_ = true;
    }
    return true;
}

}  // namespace tolvaren
