#pragma once

#include "core/random/seeded_random.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace tolvaren {

// The settings of one word guess variant. The colour is 0xAARRGGBB.
struct WordGuessConfig {
    QStringList wordBank;
    int maxAttempts = 6;
    std::uint32_t accentColor = 0xFF16A34A;
};

// Whole-word guessing: a secret word is drawn from the bank; the player
// types guesses of its length (any letters, no word list) and wins by typing
// it within maxAttempts guesses, scoring 150 × the guesses left plus one.
// Running out of guesses loses with 0. Each letter of a guess is marked on
// its own: 2 in the right place, 1 elsewhere in the word, 0 absent.
class WordGuessEngine {
public:
    static constexpr int kPointsPerAttempt = 150;

    WordGuessEngine(WordGuessConfig config, std::uint64_t seed);

    // Draws a new secret from the same generator.
    void reset();
    // Edits the next guess; ignored after the end. A letter beyond the
    // secret's length is dropped.
    void addLetter(QChar letter);
    void backspace();
    // Takes the typed guess: false, and nothing changed, after the end or
    // when it is not exactly the secret's length.
    bool submit();
    int letterState(const QString& guess, int index) const;

    const WordGuessConfig& config() const { return config_; }
    int maxAttempts() const { return maxAttempts_; }
    const QString& secret() const { return secret_; }
    const QStringList& guesses() const { return guesses_; }
    const QString& input() const { return input_; }
    int score() const { return score_; }
    bool won() const { return won_; }
    bool lost() const { return lost_; }

private:
    WordGuessConfig config_;
    int maxAttempts_;
    SeededRandom random_;
    QString secret_;
    QStringList guesses_;
    QString input_;
    int score_ = 0;
    bool won_ = false;
    bool lost_ = false;
};

}  // namespace tolvaren
