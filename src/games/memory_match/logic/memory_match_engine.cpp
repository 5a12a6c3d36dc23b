/*
 * Deals shuffled pairs and scores a flip-two-cards game. firstIndex_ holds the face-up card
 * waiting for its partner; a second card either matches, which marks both as matched and clears
 * firstIndex_, or mismatches, which sets secondIndex_. While both are set, flip refuses every card
 * until hideMismatch turns the two face down and clears both indices. streak_ counts matches since
 * the last mismatch and raises each match's points.
 */
#include "games/memory_match/logic/memory_match_engine.h"

#include <algorithm>

namespace tolvaren {
namespace {

SeededRandom generatorFor(std::optional<std::int64_t> seed) {
    // The signed seed is cast to unsigned, so a negative seed wraps to a large value.
    return seed ? SeededRandom(static_cast<std::uint64_t>(*seed)) : SeededRandom();
}

}  // namespace

MemoryMatchGrid MemoryMatchEngine::gridFor(GameDifficulty difficulty) {
    switch (difficulty) {
        case GameDifficulty::easy:
            return {3, 4, 6};
        case GameDifficulty::normal:
            return {4, 4, 8};
        case GameDifficulty::hard:
            return {4, 5, 10};
        case GameDifficulty::expert:
            return {6, 6, 18};
    }
    // Reached only for a value outside the four listed difficulties.
    return {4, 4, 8};
}

MemoryMatchEngine::MemoryMatchEngine(GameDifficulty difficulty, std::optional<std::int64_t> seed)
    : difficulty_(difficulty), grid_(gridFor(difficulty)), random_(generatorFor(seed)) {
    std::vector<int> values;
    values.reserve(static_cast<std::size_t>(grid_.pairs) * 2);
    for (int value = 0; value < grid_.pairs; ++value) {
        values.push_back(value);
        values.push_back(value);
    }
    random_.shuffle(values);
    cards_.reserve(values.size());
    // Each card's id is its position in cards_, which is what the board lays out by.
    for (std::size_t i = 0; i < values.size(); ++i) {
        cards_.push_back(MemoryCardItem{static_cast<int>(i), values[i], false, false});
    }
}

bool MemoryMatchEngine::isWon() const {
    return std::all_of(cards_.begin(), cards_.end(), [](const MemoryCardItem& c) { return c.matched; });
}

MemoryFlipResult MemoryMatchEngine::flip(int index) {
    // Won is checked first, so after a win flip reports won = true with nothing accepted.
    const bool won = isWon();
    if (won || isMismatchPending()) {
        return MemoryFlipResult{false, false, false, won};
    }
    if (index < 0 || index >= static_cast<int>(cards_.size()) || card(index).revealed || card(index).matched) {
        return {};
    }
    card(index) = card(index).copyWith(true, std::nullopt);
    if (!firstIndex_) {
        firstIndex_ = index;
        return MemoryFlipResult{true, false, false, false};
    }
    MemoryCardItem& first = card(*firstIndex_);
    if (first.pairValue != card(index).pairValue) {
        secondIndex_ = index;
        streak_ = 0;
        return MemoryFlipResult{true, false, true, false};
    }
    first = first.copyWith(std::nullopt, true);
    card(index) = card(index).copyWith(std::nullopt, true);
    firstIndex_.reset();
    // The first match of a run scores 100, the third 100 + 40 x 2 = 180.
    score_ += 100 + 40 * static_cast<std::int64_t>(streak_);
    ++streak_;
    return MemoryFlipResult{true, true, false, isWon()};
}

void MemoryMatchEngine::hideMismatch() {
    // With only firstIndex_ set, this also turns that single card face down.
    for (const std::optional<int>& index : {firstIndex_, secondIndex_}) {
        if (index) {
            card(*index) = card(*index).copyWith(false, std::nullopt);
        }
    }
    firstIndex_.reset();
    secondIndex_.reset();
}

}  // namespace tolvaren
