#pragma once

#include "core/random/seeded_random.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tolvaren {

// Where the questions of a quiz come from.
enum class QuizTopic {
    mentalMath,
    binaryHex,
    romanNumerals,
    worldTrivia,
    scienceSpace,
    logicSequence,
    stroopColor,
    vocabSynonyms,
};

// The settings of one quiz trivia variant. Colours are 0xAARRGGBB; the icon
// is a name of the rounded icon set.
struct QuizTriviaConfig {
    QuizTopic topic = QuizTopic::mentalMath;
    int totalRounds = 8;
    std::uint32_t accentColor = 0xFF10B981;
    std::string icon = "calculate_rounded";
};

// One question: four options in display order, the right one's index and,
// for the colour-word test, the colour of the prompt's ink.
struct QuizQuestion {
    QString prompt;
    QStringList options;
    int correctIndex = 0;
    std::optional<std::uint32_t> inkColor;
};

// One entry of a built-in question bank, in both languages.
struct QuizBankEntry {
    QuizTopic topic = QuizTopic::worldTrivia;
    QString englishPrompt;
    QStringList englishOptions;
    QString chinesePrompt;
    QStringList chineseOptions;
    int correctIndex = 0;
};

// The built-in banks (world facts, science and space, synonyms and
// antonyms), read once from the game resources; entries of one topic keep
// their stored order.
const std::vector<QuizBankEntry>& quizBanks();

// A quiz of `totalRounds` questions with three lives: a right answer scores
// 100 + 20 × the streak of right answers it extends, a wrong one ends the
// streak and costs a life (the third loses); answering every question with
// a life left wins. Questions are made from the topic by seeded draws or
// taken whole from a bank, in Chinese or in English as fixed when the
// engine is made.
class QuizTriviaEngine {
public:
    static constexpr int kLives = 3;
    // The ink colours of the colour-word test: red, blue, green, amber.
    static constexpr std::array<std::uint32_t, 4> kInks{0xFFF44336, 0xFF2196F3, 0xFF4CAF50, 0xFFFFC107};

    QuizTriviaEngine(QuizTriviaConfig config, bool useChinese, std::uint64_t seed);

    // A new game from the same generator.
    void reset();
    // True for a right answer; false for a wrong or refused one (after the end).
    bool answer(int index);

    const QuizTriviaConfig& config() const { return config_; }
    bool useChinese() const { return useChinese_; }
    const QuizQuestion& current() const { return current_; }
    int answered() const { return answered_; }
    int totalRounds() const { return totalRounds_; }
    int score() const { return score_; }
    int streak() const { return streak_; }
    int lives() const { return lives_; }
    bool won() const { return won_; }
    bool lost() const { return lost_; }

    // Four numbers around `answer` (itself included) in a shuffled order.
    QuizQuestion numericOptions(const QString& prompt, int answer);

private:
    QuizQuestion nextQuestion();
    QuizQuestion bankQuestion();
    int draw(int bound) { return static_cast<int>(random_.nextInt(bound)); }

    QuizTriviaConfig config_;
    int totalRounds_;
    SeededRandom random_;
    bool useChinese_;
    QuizQuestion current_;
    int answered_ = 0;
    int score_ = 0;
    int streak_ = 0;
    int lives_ = kLives;
    bool won_ = false;
    bool lost_ = false;
};

}  // namespace tolvaren
