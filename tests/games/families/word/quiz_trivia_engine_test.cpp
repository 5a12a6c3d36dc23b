// The quiz trivia rules: streak scores, lives, the generated questions of
// each topic (found by trying seeds) and the built-in banks.
#include "games/families/word/quiz_trivia_engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>

namespace tolvaren {
namespace {

// Sets only the topic and round count; every other config field keeps its default.
QuizTriviaConfig quizConfig(QuizTopic topic, int rounds = 8) {
    QuizTriviaConfig config;
    config.topic = topic;
    config.totalRounds = rounds;
    return config;
}

// The first seed whose opening question satisfies `wanted`.
std::optional<QuizTriviaEngine> firstWith(QuizTopic topic, bool chinese,
                                          const std::function<bool(const QuizQuestion&)>& wanted) {
    // Builds a fresh engine for each seed from 0 to 199999 and looks only at its opening question,
    // so a match depends on seed and language alone; nullopt means no seed in that range gave the
    // wanted question.
    for (std::uint64_t seed = 0; seed < 200000; ++seed) {
        QuizTriviaEngine engine(quizConfig(topic), chinese, seed);
        if (wanted(engine.current())) {
            return engine;
        }
    }
    return std::nullopt;
}

// One index past the right one, wrapping at 4, so it is never the right answer: a correct index of
// 3 gives 0.
int wrongOf(const QuizTriviaEngine& engine) { return (engine.current().correctIndex + 1) % 4; }

TEST(QuizTriviaEngineTest, AStreakRaisesThePointsAndAWrongAnswerEndsIt) {
    QuizTriviaEngine engine(quizConfig(QuizTopic::mentalMath), false, 7);
    // The expected totals fit 100 + 20 × the streak each right answer reaches: 120 at streak 1,
    // 140 at streak 2.
    EXPECT_TRUE(engine.answer(engine.current().correctIndex));
    EXPECT_TRUE(engine.answer(engine.current().correctIndex));
    EXPECT_FALSE(engine.answer(wrongOf(engine)));
    EXPECT_EQ(engine.streak(), 0);
    // One wrong answer resets the streak and takes one of three lives.
    EXPECT_EQ(engine.lives(), 2);
    EXPECT_TRUE(engine.answer(engine.current().correctIndex));
    // 120 + 140, then 120 again because the wrong answer restarted the streak: 380.
    EXPECT_EQ(engine.score(), 380);
    // Wrong answers count as answered too.
    EXPECT_EQ(engine.answered(), 4);
}

TEST(QuizTriviaEngineTest, TheThirdWrongAnswerLosesEvenOnTheLastQuestion) {
    QuizTriviaEngine engine(quizConfig(QuizTopic::logicSequence, 3), false, 3);
    engine.answer(wrongOf(engine));
    engine.answer(wrongOf(engine));
    EXPECT_FALSE(engine.lost());
    engine.answer(wrongOf(engine));
    EXPECT_TRUE(engine.lost());
    EXPECT_FALSE(engine.won());
    EXPECT_EQ(engine.score(), 0);
    const QString prompt = engine.current().prompt;
    // Once lost, answers are ignored: even the right index returns false, the count stays at 3 and
    // the question does not change.
    EXPECT_FALSE(engine.answer(engine.current().correctIndex));
    EXPECT_EQ(engine.answered(), 3);
    EXPECT_EQ(engine.current().prompt, prompt);
}

TEST(QuizTriviaEngineTest, TheLastQuestionWinsRightOrWrongWithALifeLeft) {
    // Each run loses one life first, so a wrong last answer still ends won with one life left; the
    // totals are 120 + 140 = 260, or 120 when the last answer scores nothing.
    for (const bool lastRight : {true, false}) {
        QuizTriviaEngine engine(quizConfig(QuizTopic::romanNumerals, 3), false, 5);
        engine.answer(wrongOf(engine));
        engine.answer(engine.current().correctIndex);
        engine.answer(lastRight ? engine.current().correctIndex : wrongOf(engine));
        EXPECT_TRUE(engine.won());
        EXPECT_FALSE(engine.lost());
        EXPECT_EQ(engine.score(), lastRight ? 260 : 120);
    }
    // A perfect game of 12 questions.
    QuizTriviaEngine engine(quizConfig(QuizTopic::mentalMath, 12), false, 9);
    while (!engine.won()) {
        // ASSERT returns from the test at the first wrong answer, so the loop cannot run on if won
        // is never reached.
        ASSERT_TRUE(engine.answer(engine.current().correctIndex));
    }
    // Streaks 1 to 12: 12 × 100 + 20 × 78 = 2760.
    EXPECT_EQ(engine.score(), 2760);
}

TEST(QuizTriviaEngineTest, BinaryQuestionsShowTheDigitsWithNearbyOptions) {
    const auto engine = firstWith(QuizTopic::binaryHex, false, [](const QuizQuestion& q) {
        return q.prompt == QStringLiteral("Binary 111110 in Decimal?");
    });
    ASSERT_TRUE(engine.has_value());
    const QuizQuestion& question = engine->current();
    // 111110 is 32 + 16 + 8 + 4 + 2 = 62.
    EXPECT_EQ(question.options[question.correctIndex], QStringLiteral("62"));
    std::set<int> values;
    for (const QString& option : question.options) {
        const int value = option.toInt();
        EXPECT_GT(value, 0);
        // Every option is positive and within 5 of 62, and the set below rules out repeated
        // options.
        EXPECT_LE(std::abs(value - 62), 5);
        values.insert(value);
    }
    EXPECT_EQ(values.size(), 4u);
    const auto chinese = firstWith(QuizTopic::binaryHex, true, [](const QuizQuestion& q) {
        return q.prompt == QStringLiteral("二进制 101 等于十进制多少？");
    });
    ASSERT_TRUE(chinese.has_value());
    EXPECT_EQ(chinese->current().options[chinese->current().correctIndex], QStringLiteral("5"));
}

TEST(QuizTriviaEngineTest, GeneratedPromptsAndAnswers) {
    const struct {
        QuizTopic topic;
        bool chinese;
        const char* prompt;
        const char* answer;
    } cases[] = {
        {QuizTopic::mentalMath, false, "9 - 3 = ?", "6"},
        {QuizTopic::mentalMath, false, "6 + 3 = ?", "9"},
        {QuizTopic::mentalMath, false, "8 × 5 = ?", "40"},
        {QuizTopic::logicSequence, false, "3, 7, 11, 15, ?", "19"},
        {QuizTopic::romanNumerals, false, "Roman numeral XLII = ?", "42"},
        {QuizTopic::romanNumerals, true, "罗马数字 CD = ?", "400"},
    };
    for (const auto& c : cases) {
        const QString prompt = QString::fromUtf8(c.prompt);
        const auto engine =
            firstWith(c.topic, c.chinese, [&](const QuizQuestion& q) { return q.prompt == prompt; });
        ASSERT_TRUE(engine.has_value()) << c.prompt;
        // For example XLII is 40 + 2 = 42 and CD is 500 − 100 = 400.
        EXPECT_EQ(engine->current().options[engine->current().correctIndex], QString::fromUtf8(c.answer));
        // Questions of these topics carry no ink colour.
        EXPECT_FALSE(engine->current().inkColor.has_value());
    }
}

TEST(QuizTriviaEngineTest, TheColourTestAsksForTheInkNotTheWord) {
    const auto engine = firstWith(QuizTopic::stroopColor, false, [](const QuizQuestion& q) {
        // Matching the ink as well as the word pins down one question.
        return q.prompt == QStringLiteral("Tap the INK COLOR: RED") && q.inkColor == 0xFF2196F3u;
    });
    ASSERT_TRUE(engine.has_value());
    // The right option is index 1, "BLUE", not "RED", the word the prompt spells.
    EXPECT_EQ(engine->current().correctIndex, 1);
    EXPECT_EQ(engine->current().options, (QStringList{QStringLiteral("RED"), QStringLiteral("BLUE"),
                                                       QStringLiteral("GREEN"), QStringLiteral("AMBER")}));
    // Only the prompt's start and the first option are checked, so any colour word and ink pass.
    const QuizTriviaEngine chinese(quizConfig(QuizTopic::stroopColor), true, 1);
    EXPECT_TRUE(chinese.current().prompt.startsWith(QStringLiteral("点击文字的颜色：")));
    EXPECT_EQ(chinese.current().options.front(), QStringLiteral("红色"));
}

TEST(QuizTriviaEngineTest, TheBanksHoldTheirEntriesInStoredOrder) {
    int world = 0;
    int science = 0;
    int vocab = 0;
    for (const QuizBankEntry& entry : quizBanks()) {
        world += entry.topic == QuizTopic::worldTrivia ? 1 : 0;
        science += entry.topic == QuizTopic::scienceSpace ? 1 : 0;
        vocab += entry.topic == QuizTopic::vocabSynonyms ? 1 : 0;
        EXPECT_EQ(entry.englishOptions.size(), 4);
        EXPECT_EQ(entry.chineseOptions.size(), 4);
    }
    EXPECT_EQ(world, 8);
    EXPECT_EQ(science, 8);
    EXPECT_EQ(vocab, 6);
    // 8 + 8 + 6 = 22, so each entry belongs to one of these three topics.
    ASSERT_EQ(quizBanks().size(), 22u);
    // Fixed positions are checked, so any reordering of the bank fails here.
    EXPECT_EQ(quizBanks()[17].englishPrompt, QStringLiteral("Antonym of \"Ancient\"?"));
    EXPECT_EQ(quizBanks()[17].chinesePrompt, QStringLiteral("“古老”的反义词是？"));

    // A bank question keeps its options and right answer where they are stored.
    for (std::uint64_t seed = 0; seed < 40; ++seed) {
        for (const bool chinese : {false, true}) {
            const QuizTriviaEngine engine(quizConfig(QuizTopic::worldTrivia), chinese, seed);
            const QuizQuestion& question = engine.current();
            // found shows each opening world-trivia question, over 40 seeds in both languages,
            // comes from the bank; the checks inside show its stored options and correct index are
            // used as they are.
            bool found = false;
            for (const QuizBankEntry& entry : quizBanks()) {
                if ((chinese ? entry.chinesePrompt : entry.englishPrompt) == question.prompt) {
                    found = true;
                    EXPECT_EQ(question.options, chinese ? entry.chineseOptions : entry.englishOptions);
                    EXPECT_EQ(question.correctIndex, entry.correctIndex);
                }
            }
            EXPECT_TRUE(found) << question.prompt.toStdString();
        }
    }
}

TEST(QuizTriviaEngineTest, TheSameSeedAndLanguageGiveTheSameQuestions) {
    for (const QuizTopic topic : {QuizTopic::mentalMath, QuizTopic::scienceSpace, QuizTopic::stroopColor}) {
        // Both engines use seed 77 in Chinese; answering right keeps them on the same round until
        // the eighth answer wins and ends the loop.
        QuizTriviaEngine first(quizConfig(topic, 8), true, 77);
        QuizTriviaEngine second(quizConfig(topic, 8), true, 77);
        while (!first.won()) {
            EXPECT_EQ(first.current().prompt, second.current().prompt);
            EXPECT_EQ(first.current().options, second.current().options);
            first.answer(first.current().correctIndex);
            second.answer(second.current().correctIndex);
        }
    }
}

}  // namespace
}  // namespace tolvaren
