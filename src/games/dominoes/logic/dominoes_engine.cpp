/*
 * Holds one game of block-and-draw dominoes. The constructor shuffles a full set and deals both
 * hands and the boneyard, and the player's moves drive everything after that. playFromPlayer and
 * drawOrPassPlayer each call runAiTurn when the game goes on, so the computer's reply happens
 * inside the player's call. placeTile is the only place the chain grows, and canPlayTile judges a
 * tile by the same two open ends. passCount_ counts consecutive passes by either side and is reset
 * by any placed tile; at two passes resolveBlockedWinner sets winner_, and every later move is
 * then refused.
 */
#include "games/dominoes/logic/dominoes_engine.h"

#include <algorithm>
#include <utility>

namespace tolvaren {
namespace {

SeededRandom makeRandom(std::optional<std::int64_t> seed) {
    return seed ? SeededRandom(static_cast<std::uint64_t>(*seed)) : SeededRandom();
}

}  // namespace

DominoesEngine::DominoesEngine(GameDifficulty difficulty, std::optional<std::int64_t> seed)
    : difficulty_(difficulty), random_(makeRandom(seed)) {
    // The shuffled set is cut in order: the first kHandSize tiles go to the player, the next
    // kHandSize to the computer, and the remaining 14 to the boneyard.
    Tiles tiles = fullSet();
    random_.shuffle(tiles);
    const auto hand = static_cast<std::ptrdiff_t>(kHandSize);
    playerHand_.assign(tiles.begin(), tiles.begin() + hand);
    aiHand_.assign(tiles.begin() + hand, tiles.begin() + 2 * hand);
    boneyard_.assign(tiles.begin() + 2 * hand, tiles.end());
}

DominoesEngine::Tiles DominoesEngine::fullSet() {
    Tiles tiles;
    tiles.reserve(kSetSize);
    for (int a = 0; a <= 6; ++a) {
        // Starting b at a lists each pair once, doubles included: 7 + 6 + … + 1 = 28 tiles.
        for (int b = a; b <= 6; ++b) {
            tiles.push_back({a, b});
        }
    }
    return tiles;
}

std::optional<int> DominoesEngine::leftEnd() const {
    return chain_.empty() ? std::nullopt : std::optional<int>(chain_.front().left);
}

std::optional<int> DominoesEngine::rightEnd() const {
    return chain_.empty() ? std::nullopt : std::optional<int>(chain_.back().right);
}

int DominoesEngine::pipTotal(const Tiles& tiles) {
    int total = 0;
    for (const DominoTile& tile : tiles) {
        total += tile.pips();
    }
    return total;
}

bool DominoesEngine::canPlayTile(const DominoTile& tile) const {
    if (chain_.empty()) {
        return true;
    }
    const int left = chain_.front().left;
    const int right = chain_.back().right;
    return tile.left == left || tile.right == left || tile.left == right || tile.right == right;
}

// Chain tiles are stored so that each tile's right matches the next tile's left. The left end is
// tried before the right, so a tile fitting both goes left; e.g. chain 3…5 and tile {5,3}: its
// right 3 meets the left end and it goes in front unflipped.
bool DominoesEngine::placeTile(const DominoTile& tile) {
    if (chain_.empty()) {
        chain_.push_back(tile);
        return true;
    }
    const int left = chain_.front().left;
    const int right = chain_.back().right;
    if (tile.right == left) {
        chain_.insert(chain_.begin(), tile);
    } else if (tile.left == left) {
        chain_.insert(chain_.begin(), tile.flipped());
    } else if (tile.left == right) {
        chain_.push_back(tile);
    } else if (tile.right == right) {
        chain_.push_back(tile.flipped());
    } else {
        return false;
    }
    return true;
}

bool DominoesEngine::playFromPlayer(int index) {
    if (winner_ != kPlaying || index < 0 || index >= static_cast<int>(playerHand_.size())) {
        return false;
    }
    const auto at = playerHand_.begin() + index;
    if (!placeTile(*at)) {
        return false;
    }
    // The tile is erased only once placeTile has accepted it, so a tile fitting neither end stays
    // in the hand.
    playerHand_.erase(at);
    passCount_ = 0;
    if (playerHand_.empty()) {
        winner_ = kPlayerWon;
    } else {
        runAiTurn();
    }
    return true;
}

bool DominoesEngine::drawOrPassPlayer() {
    if (winner_ != kPlaying) {
        return false;
    }
    if (!boneyard_.empty()) {
        playerHand_.push_back(boneyard_.back());
        boneyard_.pop_back();
        return true;
    }
    // A pass counts only when the boneyard is empty. A first pass hands the turn to the computer;
    // a second means the computer passed just before, so the game is blocked without asking it
    // again.
    ++passCount_;
    if (passCount_ < 2) {
        runAiTurn();
    } else {
        resolveBlockedWinner();
    }
    return true;
}

std::optional<int> DominoesEngine::aiChoice() const {
    std::optional<int> best;
    for (int i = 0; i < static_cast<int>(aiHand_.size()); ++i) {
        const DominoTile& tile = aiHand_[static_cast<std::size_t>(i)];
        if (!canPlayTile(tile)) {
            continue;
        }
        if (difficulty_ == GameDifficulty::easy) {
            return i;
        }
        // Strict > keeps the first of equal pip totals; e.g. {4,5} at index 0 and {3,6} at index 2
        // both total 9, so index 0 is chosen.
        if (!best || tile.pips() > aiHand_[static_cast<std::size_t>(*best)].pips()) {
            best = i;
        }
    }
    return best;
}

void DominoesEngine::runAiTurn() {
    if (winner_ != kPlaying) {
        return;
    }
    // The computer draws from the boneyard's end one tile at a time until a tile fits or the
    // boneyard runs out; only then does it pass.
    for (;;) {
        if (const auto choice = aiChoice()) {
            const auto at = aiHand_.begin() + *choice;
            const DominoTile tile = *at;
            aiHand_.erase(at);
            // aiChoice returns only tiles that canPlayTile accepts against the same ends, so
            // placement succeeds here.
            placeTile(tile);
            passCount_ = 0;
            if (aiHand_.empty()) {
                winner_ = kComputerWon;
            }
            return;
        }
        if (boneyard_.empty()) {
            break;
        }
        aiHand_.push_back(boneyard_.back());
        boneyard_.pop_back();
    }
    ++passCount_;
    if (passCount_ >= 2) {
        resolveBlockedWinner();
    }
}

void DominoesEngine::resolveBlockedWinner() {
    const int player = pipTotal(playerHand_);
    const int computer = pipTotal(aiHand_);
    // Lower remaining pips win; e.g. player 12 against computer 15 gives kPlayerWon, and 12
    // against 12 is a blocked draw.
    winner_ = player < computer ? kPlayerWon : computer < player ? kComputerWon : kBlockedDraw;
}

void DominoesEngine::setPosition(Tiles playerHand, Tiles aiHand, Tiles boneyard, Tiles chain) {
    playerHand_ = std::move(playerHand);
    aiHand_ = std::move(aiHand);
    boneyard_ = std::move(boneyard);
    chain_ = std::move(chain);
    passCount_ = 0;
    winner_ = kPlaying;
}

int DominoesEngine::score() const {
    // E.g. with three tiles left the score is 50 × (7 − 3) = 200; a hand grown past seven by
    // drawing gives 0 rather than a negative score.
    return kTileScore * std::max(0, kHandSize - static_cast<int>(playerHand_.size()));
}

GameOutcome DominoesEngine::outcome() const {
    return duelOutcome(winner_ != kPlaying, winner_ == kBlockedDraw, winner_ == kPlayerWon, Opponent::computer,
                       kScores);
}

}  // namespace tolvaren
