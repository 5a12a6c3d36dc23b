#pragma once

#include "core/random/seeded_random.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace tolvaren {

// Hangman: a hidden word from a fixed list of 24 is found letter by letter
// before six wrong guesses complete the figure. A letter in the word scores
// 60 once, however often it occurs; the word found adds 200 + 80 x (6 -
// misses). Seeded once at construction: a reset takes the generator's next
// word.
class HangmanEngine {
public:
    static constexpr int kMaxMisses = 6;
    static constexpr int kPointsPerLetter = 60;
    static constexpr int kWinBase = 200;
    static constexpr int kPointsPerLifeLeft = 80;

    explicit HangmanEngine(std::int64_t seed);

    // The 24 words, in order (read once from the application's resources).
    static const QStringList& words();

    void reset();
    // Whether the letter was taken as a new guess: refused after the end, for
    // anything but one letter and for a letter already guessed. Lower case
    // counts as its upper case.
    bool guess(const QString& letter);

    const QString& secret() const { return secret_; }
    // Upper-case letters, in the order guessed.
    const QStringList& guessed() const { return guessed_; }
    bool isGuessed(QChar letter) const { return guessed_.contains(QString(letter.toUpper())); }
    int misses() const { return misses_; }
    std::int64_t score() const { return score_; }
    bool won() const { return won_; }
    bool lost() const { return lost_; }

private:
    SeededRandom random_;
    QString secret_;
    QStringList guessed_;
    int misses_ = 0;
    std::int64_t score_ = 0;
    bool won_ = false;
    bool lost_ = false;
};

}  // namespace tolvaren
