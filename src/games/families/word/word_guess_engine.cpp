/*
 * Holds one word guess game: a secret drawn from the bank, the typed input, the accepted guesses,
 * the score and the end flags. Editing calls change only the input; submit moves the input into
 * the guesses and settles a win or a loss.
 */
#include "games/families/word/word_guess_engine.h"

#include <algorithm>
#include <utility>

namespace tolvaren {

WordGuessEngine::WordGuessEngine(WordGuessConfig config, std::uint64_t seed)
    : config_(std::move(config)), maxAttempts_(std::max(1, config_.maxAttempts)), random_(seed) {
    reset();
}

void WordGuessEngine::reset() {
    const auto size = static_cast<std::int64_t>(config_.wordBank.size());
    // An empty bank gives an empty secret, and submit then always refuses.
    secret_ = size > 0 ? config_.wordBank[static_cast<qsizetype>(random_.nextInt(size))].toUpper() : QString();
    guesses_.clear();
    input_.clear();
    score_ = 0;
    won_ = false;
    lost_ = false;
}

void WordGuessEngine::addLetter(QChar letter) {
    if (won_ || lost_ || input_.size() >= secret_.size()) {
        return;
    }
    input_ += letter.toUpper();
}

void WordGuessEngine::backspace() {
    if (won_ || lost_ || input_.isEmpty()) {
        return;
    }
    input_.chop(1);
}

bool WordGuessEngine::submit() {
    if (won_ || lost_ || secret_.isEmpty() || input_.size() != secret_.size()) {
        return false;
    }
    guesses_.append(input_);
    input_.clear();
    const auto used = static_cast<int>(guesses_.size());
    if (guesses_.back() == secret_) {
        // With 6 attempts, a right third guess scores 150 × (6 − 3 + 1) = 600, and a right sixth
        // guess scores 150.
        score_ = kPointsPerAttempt * (maxAttempts_ - used + 1);
        won_ = true;
    } else if (used >= maxAttempts_) {
        score_ = 0;
        lost_ = true;
    }
    return true;
}

int WordGuessEngine::letterState(const QString& guess, int index) const {
    if (index < 0 || index >= guess.size()) {
        return 0;
    }
    const QChar letter = guess[index];
    // Each letter is judged alone against the secret. For secret APPLE and guess PAPER the marks
    // are 1, 1, 2, 1, 0.
    if (index < secret_.size() && secret_[index] == letter) {
        return 2;
    }
    return secret_.contains(letter) ? 1 : 0;
}

}  // namespace tolvaren
