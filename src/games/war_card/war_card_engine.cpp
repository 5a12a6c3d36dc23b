/*
 * Plays war rounds on two vector piles whose index 0 is the top card. reset shuffles and splits
 * the deck. flip runs one round, including any chain of wars, and updates the counters, score and
 * end flags that the accessors read.
 */
#include "games/war_card/war_card_engine.h"

#include <algorithm>

namespace tolvaren {
namespace {

// The pile must not be empty. Erasing the front shifts every remaining card.
PokerCard takeTop(std::vector<PokerCard>& pile) {
    const PokerCard card = pile.front();
    pile.erase(pile.begin());
    return card;
}

}  // namespace

// Level 0 gives 10, level 20 gives 15, and level 40 gives 20, which is clamped to 18. Negative
// levels are clamped up to 10.
int WarCardEngine::roundsForLevel(int level) {
    return std::clamp(level / 4 + 10, 10, 18);
}

WarCardEngine::WarCardEngine(int level, std::int64_t seed)
    : random_(static_cast<std::uint64_t>(seed)), roundsToWin_(roundsForLevel(level)) {
    reset();
}

void WarCardEngine::reset() {
    std::vector<PokerCard> deck = orderedPokerDeck();
    random_.shuffle(deck);
    playerPile_.assign(deck.begin(), deck.begin() + 26);
    aiPile_.assign(deck.begin() + 26, deck.end());
    lastPlayerCard_.reset();
    lastAiCard_.reset();
    playerWins_ = 0;
    aiWins_ = 0;
    warCount_ = 0;
    score_ = 0;
    won_ = false;
    lost_ = false;
}

void WarCardEngine::arrangePiles(std::vector<PokerCard> playerPile, std::vector<PokerCard> aiPile) {
    playerPile_ = std::move(playerPile);
    aiPile_ = std::move(aiPile);
}

void WarCardEngine::flip() {
    if (won_ || lost_) {
        return;
    }
    std::vector<PokerCard> pot;
    // Reset on every flip, so it counts only the wars of this round.
    warCount_ = 0;
    while (!playerPile_.empty() && !aiPile_.empty()) {
        const PokerCard mine = takeTop(playerPile_);
        const PokerCard theirs = takeTop(aiPile_);
        lastPlayerCard_ = mine;
        lastAiCard_ = theirs;
        pot.push_back(mine);
        pot.push_back(theirs);
        if (mine.rank > theirs.rank) {
            // The winner takes the whole pot onto the bottom of its pile, in the order the cards
            // were played.
            playerPile_.insert(playerPile_.end(), pot.begin(), pot.end());
            ++playerWins_;
            // A win after one war scores 60 + 100 × 1 = 160. Rounds the computer wins score
            // nothing.
            score_ += kRoundPoints + kWarPoints * warCount_;
            break;
        }
        if (theirs.rank > mine.rank) {
            aiPile_.insert(aiPile_.end(), pot.begin(), pot.end());
            ++aiWins_;
            break;
        }
        // A war: up to two cards a side face down; a side keeps its last
        // card for the next comparison.
        ++warCount_;
        for (int i = 0; i < 2; ++i) {
            // Because the check is size above one, a side with a single card lays none face down
            // and compares that card next.
            if (playerPile_.size() > 1) {
                pot.push_back(takeTop(playerPile_));
            }
            if (aiPile_.size() > 1) {
                pot.push_back(takeTop(aiPile_));
            }
        }
    }
    // A pile emptied during a war leaves the pot out of play.
    if (playerWins_ >= roundsToWin_ || aiPile_.empty()) {
        score_ += kMatchPoints;
        won_ = true;
    } else if (aiWins_ >= roundsToWin_ || playerPile_.empty()) {
        lost_ = true;
    }
}

}  // namespace tolvaren
