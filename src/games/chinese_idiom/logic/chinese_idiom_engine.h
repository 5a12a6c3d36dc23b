#pragma once

#include "core/random/seeded_random.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace tolvaren {

// The three Chinese multiple-choice word games, in this order.
enum class ChineseWordMode { idiomChain, idiomGuess, poetryFill };

// One question on screen: four options in display order and the position of the right one.
struct ChineseWordQuestion {
    QString prompt;
    QString caption;
    QStringList options;
    int answerIndex = 0;
};

// A run of multiple-choice questions in Chinese: continue an idiom chain, name the idiom a definition describes or
// find the character missing from a line of verse. Three lives; a right answer scores 145 + 25 x the streak before
// it, a wrong one ends the streak and costs a life; all questions answered with lives left add 200 and win. Seeded
// once at construction: a reset goes on with the generator's sequence.
class ChineseIdiomEngine {
public:
    static constexpr int kLives = 3;
    static constexpr int kOptions = 4;
    static constexpr int kPointsPerAnswer = 145;
    static constexpr int kPointsPerStreak = 25;
    static constexpr int kFinishBonus = 200;

    struct ChainEntry {
        QString idiom;
        QString answer;
        QStringList distractors;
    };
    struct GuessEntry {
        QString definition;
        QString idiom;
    };
    struct PoetryEntry {
        QString line;
        QString caption;
        QString answer;
        QStringList distractors;
    };

    // The tables, in order (read once from the application's resources).
    static const std::vector<ChainEntry>& chainTable();
    static const std::vector<GuessEntry>& guessTable();
    static const std::vector<PoetryEntry>& poetryTable();

    // Questions in a run at a session level: 8 up to level 5, one more every six levels.
    static int totalQuestionsForLevel(int level);

    ChineseIdiomEngine(ChineseWordMode mode, std::int64_t seed, int totalQuestions);

    void reset();
    // Whether the option at `index` is the right one; after the end nothing changes and the answer is refused.
    bool answer(int index);

    ChineseWordMode mode() const { return mode_; }
    const ChineseWordQuestion& current() const { return current_; }
    int answered() const { return answered_; }
    int totalQuestions() const { return totalQuestions_; }
    std::int64_t score() const { return score_; }
    int streak() const { return streak_; }
    int lives() const { return lives_; }
    bool finished() const { return finished_; }
    bool failed() const { return failed_; }
    int chainCursor() const { return chainCursor_; }

private:
    ChineseWordQuestion nextQuestion();
    // The right option first, then the others; shuffled, with the right option's new place.
    ChineseWordQuestion withShuffledOptions(QString prompt, QString caption, QStringList options);

    ChineseWordMode mode_;
    int totalQuestions_;
    SeededRandom random_;
    ChineseWordQuestion current_;
    int answered_ = 0;
    std::int64_t score_ = 0;
    int streak_ = 0;
    int lives_ = kLives;
    bool finished_ = false;
    bool failed_ = false;
    int chainCursor_ = 0;
};

}  // namespace tolvaren
