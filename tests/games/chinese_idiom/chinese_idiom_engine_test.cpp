/*
 * Tests ChineseIdiomEngine without any widgets: the three static tables, how many questions a
 * level asks, how each question is drawn from a seed, and how answers change score, streak and
 * lives. The helpers find the right answer in the tables by the question's prompt, so the checks
 * do not rest on answerIndex alone. Runs over many seeds check properties that must hold for every
 * draw. A replay with SeededRandom checks the order in which the draws are made.
 */
#include "games/chinese_idiom/logic/chinese_idiom_engine.h"

#include <gtest/gtest.h>

#include <QSet>

namespace tolvaren {
namespace {

// All three modes, looped over by the tests whose checks must hold for each of them.
constexpr ChineseWordMode kModes[] = {ChineseWordMode::idiomChain, ChineseWordMode::idiomGuess,
                                      ChineseWordMode::poetryFill};

// The right answer of the question on screen, read from the tables (not from answerIndex).
QString tableAnswer(const ChineseWordQuestion& question, ChineseWordMode mode) {
    // Matches the prompt to a table entry. A chain prompt starts with the idiom and an arrow, a
    // guess prompt equals a definition, and a poetry prompt equals a line. An empty QString means
    // no entry matched, which makes the caller's comparison fail.
    switch (mode) {
    case ChineseWordMode::idiomChain:
        for (const auto& entry : ChineseIdiomEngine::chainTable()) {
            if (question.prompt.startsWith(entry.idiom + QStringLiteral(" → "))) {
                return entry.answer;
            }
        }
        break;
    case ChineseWordMode::idiomGuess:
        for (const auto& entry : ChineseIdiomEngine::guessTable()) {
            if (question.prompt == entry.definition) {
                return entry.idiom;
            }
        }
        break;
    case ChineseWordMode::poetryFill:
        for (const auto& entry : ChineseIdiomEngine::poetryTable()) {
            if (question.prompt == entry.line) {
                return entry.answer;
            }
        }
        break;
    }
    return {};
}

// Index of the chain entry the prompt starts from, or -1 when no entry matches.
int chainIndexOf(const ChineseWordQuestion& question) {
    const auto& table = ChineseIdiomEngine::chainTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (question.prompt.startsWith(table[i].idiom + QStringLiteral(" → "))) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int wrongIndex(const ChineseIdiomEngine& engine) {
    // (answerIndex + 1) modulo kOptions always names another option; with four options, an answer
    // at 3 gives 0.
    return (engine.current().answerIndex + 1) % ChineseIdiomEngine::kOptions;
}

TEST(ChineseIdiomTablesTest, TheTablesHoldTheirEntries) {
    const auto& chain = ChineseIdiomEngine::chainTable();
    const auto& guess = ChineseIdiomEngine::guessTable();
    const auto& poetry = ChineseIdiomEngine::poetryTable();
    ASSERT_EQ(chain.size(), 16u);
    ASSERT_EQ(guess.size(), 20u);
    ASSERT_EQ(poetry.size(), 16u);
    for (const auto& entry : chain) {
        EXPECT_EQ(entry.idiom.size(), 4);
        EXPECT_EQ(entry.answer.size(), 4);
        EXPECT_EQ(entry.distractors.size(), 3);
        // The answer must begin with the idiom's last character, as the chain rule asks.
        EXPECT_EQ(entry.answer.left(1), entry.idiom.right(1)) << entry.idiom.toStdString();
        // Only the answer continues the chain: a distractor that also began
        // with the last character would be a right move judged wrong.
        for (const QString& distractor : entry.distractors) {
            EXPECT_NE(distractor.left(1), entry.idiom.right(1)) << entry.idiom.toStdString();
        }
    }
    QSet<QString> idioms;
    for (const auto& entry : guess) {
        EXPECT_EQ(entry.idiom.size(), 4);
        EXPECT_TRUE(entry.definition.startsWith(QStringLiteral("比喻")));
        idioms.insert(entry.idiom);
    }
    // Twenty distinct idioms in the set means no idiom appears twice in the guess table.
    EXPECT_EQ(idioms.size(), 20);
    for (const auto& entry : poetry) {
        EXPECT_TRUE(entry.line.endsWith(QStringLiteral("【 ？ 】")));
        EXPECT_TRUE(entry.caption.contains(QStringLiteral("《")) && entry.caption.endsWith(QStringLiteral("》")));
        EXPECT_EQ(entry.answer.size(), 1);
        EXPECT_EQ(entry.distractors.size(), 3);
    }
    EXPECT_EQ(chain.front().idiom, QStringLiteral("一帆风顺"));
    EXPECT_EQ(chain.back().answer, QStringLiteral("车水马龙"));
    EXPECT_EQ(guess.back().idiom, QStringLiteral("学富五车"));
    EXPECT_EQ(poetry.front().caption, QStringLiteral("李白《静夜思》"));
    EXPECT_EQ(poetry.back().answer, QStringLiteral("灭"));
}

TEST(ChineseIdiomEngineTest, TheRunGrowsWithTheLevel) {
    // Pairs of level and question count, testing both ends of the 8 range (levels 1 and 5) and of
    // the 9 range (levels 6 and 11), then levels 12, 29 and 30.
    const std::pair<int, int> cases[] = {{1, 8}, {5, 8}, {6, 9}, {11, 9}, {12, 10}, {29, 12}, {30, 13}};
    for (const auto& [level, total] : cases) {
        EXPECT_EQ(ChineseIdiomEngine::totalQuestionsForLevel(level), total) << level;
    }
    // The third constructor argument is the number of questions the run asks.
    EXPECT_EQ(ChineseIdiomEngine(ChineseWordMode::idiomGuess, 1, 13).totalQuestions(), 13);
}

TEST(ChineseIdiomEngineTest, EveryQuestionOffersFourDifferentOptionsWithTheTablesAnswer) {
    for (const ChineseWordMode mode : kModes) {
        // A thousand seeds per mode, with three answered questions each, cover a wide spread of
        // table draws and shuffles.
        for (std::int64_t seed = 0; seed < 1000; ++seed) {
            ChineseIdiomEngine engine(mode, seed, 8);
            for (int step = 0; step < 3; ++step) {
                const ChineseWordQuestion& question = engine.current();
                ASSERT_EQ(question.options.size(), 4);
                // Copying the options into a set and counting 4 shows that no option repeats.
                ASSERT_EQ(QSet<QString>(question.options.begin(), question.options.end()).size(), 4);
                ASSERT_GE(question.answerIndex, 0);
                ASSERT_LT(question.answerIndex, 4);
                ASSERT_EQ(question.options.at(question.answerIndex), tableAnswer(question, mode))
                    << question.prompt.toStdString();
                if (mode == ChineseWordMode::idiomGuess) {
                    EXPECT_EQ(question.caption, QStringLiteral("看释义猜成语"));
                    int right = 0;
                    for (const auto& entry : ChineseIdiomEngine::guessTable()) {
                        // Counts the guess entries whose definition is this prompt and whose idiom
                        // is offered; exactly one means no distractor is also a right answer for
                        // the same definition.
                        right += entry.definition == question.prompt && question.options.contains(entry.idiom);
                    }
                    EXPECT_EQ(right, 1);
                }
                engine.answer(question.answerIndex);
            }
        }
    }
}

TEST(ChineseIdiomEngineTest, ChainQuestionsStepOneToThreeEntriesOnAndWrap) {
    bool wrapped = false;
    QSet<int> steps;
    for (std::int64_t seed = 0; seed < 1000; ++seed) {
        ChineseIdiomEngine engine(ChineseWordMode::idiomChain, seed, 13);
        int previous = chainIndexOf(engine.current());
        ASSERT_GE(previous, 0);
        // The last character of the shown idiom is the one the answer must begin with.
        const QString last = ChineseIdiomEngine::chainTable()[static_cast<std::size_t>(previous)].idiom.right(1);
        EXPECT_EQ(engine.current().prompt.section(QStringLiteral(" → "), 1),
                  QStringLiteral("【 ") + last + QStringLiteral(" _ _ _ 】"));
        EXPECT_EQ(engine.current().caption, QStringLiteral("成语接龙 · 尾字「") + last + QStringLiteral("」"));
        for (int step = 1; step < 13; ++step) {
            engine.answer(engine.current().answerIndex);
            const int index = chainIndexOf(engine.current());
            // Adding 16 keeps the difference non-negative before the modulo: going from entry 14
            // to entry 1 is a step of (1 - 14 + 16) % 16 = 3.
            const int distance = (index - previous + 16) % 16;
            ASSERT_GE(distance, 1);
            ASSERT_LE(distance, 3);
            steps.insert(distance);
            // A smaller index after a forward step of 1 to 3 means the walk passed the end of the
            // table and went back to the start.
            wrapped = wrapped || index < previous;
            previous = index;
        }
    }
    EXPECT_TRUE(wrapped);
    // All three step sizes, 1, 2 and 3, must occur somewhere across the seeds.
    EXPECT_EQ(steps.size(), 3);
}

TEST(ChineseIdiomEngineTest, TheFirstChainEntryReadsAsItsIdiomAndTheMissingTail) {
    // Searches for a seed whose run begins at entry 0, since the starting entry comes from the
    // seed.
    for (std::int64_t seed = 0; seed < 200; ++seed) {
        const ChineseIdiomEngine engine(ChineseWordMode::idiomChain, seed, 8);
        if (chainIndexOf(engine.current()) == 0) {
            EXPECT_EQ(engine.current().prompt, QStringLiteral("一帆风顺 → 【 顺 _ _ _ 】"));
            EXPECT_EQ(engine.current().caption, QStringLiteral("成语接龙 · 尾字「顺」"));
            EXPECT_EQ(engine.current().options.at(engine.current().answerIndex), QStringLiteral("顺理成章"));
            return;
        }
    }
    FAIL() << "no seed starts at entry 0";
}

TEST(ChineseIdiomEngineTest, TheDrawsFollowTheSeedInOrder) {
    // An independent replay of the draws: cursor, entry, then the shuffle of [answer, distractors...].
    for (std::int64_t seed = 0; seed < 50; ++seed) {
        // The cursor is drawn first even in poetry mode, so leaving out this draw would shift
        // every later one.
        SeededRandom random(static_cast<std::uint64_t>(seed));
        const int cursor = static_cast<int>(random.nextInt(16));
        const auto& entry = ChineseIdiomEngine::poetryTable()[static_cast<std::size_t>(random.nextInt(16))];
        // The answer is put first and the list is then shuffled; that shuffled order is what the
        // engine must offer.
        QStringList options = QStringList{entry.answer} + entry.distractors;
        random.shuffle(options);
        const ChineseIdiomEngine engine(ChineseWordMode::poetryFill, seed, 8);
        EXPECT_EQ(engine.chainCursor(), cursor);
        EXPECT_EQ(engine.current().prompt, entry.line);
        EXPECT_EQ(engine.current().caption, entry.caption);
        EXPECT_EQ(engine.current().options, options);
    }
}

TEST(ChineseIdiomEngineTest, OneSeedModeAndLevelGiveTheSameRun) {
    for (const ChineseWordMode mode : kModes) {
        ChineseIdiomEngine a(mode, 4242, 9);
        ChineseIdiomEngine b(mode, 4242, 9);
        // Two engines built with the same arguments must agree question by question until the run
        // ends.
        while (!a.finished()) {
            ASSERT_EQ(a.current().prompt, b.current().prompt);
            ASSERT_EQ(a.current().options, b.current().options);
            ASSERT_EQ(a.current().answerIndex, b.current().answerIndex);
            a.answer(a.current().answerIndex);
            b.answer(b.current().answerIndex);
        }
    }
}

TEST(ChineseIdiomEngineTest, ScoringFollowsTheStreakLivesAndBonus) {
    struct Case {
        const char* name;
        std::vector<bool> rights;  // one per answer, in order
        std::int64_t score;
        int lives;
        bool finished;
        bool failed;
    };
    // A right answer scores 145, plus 25 for each further answer in the streak, and a run that
    // finishes with lives left adds 200. Eight in a row gives 145 + 170 + … + 320 = 1860, plus 200
    // makes 2060. Three wrong answers end the run with 0 lives and no bonus.
    const Case cases[] = {
        {"eight right", {true, true, true, true, true, true, true, true}, 2060, 3, true, false},
        {"three wrong", {false, true, false, false}, 145, 0, false, true},
        {"wrong last with lives", {true, true, true, true, true, true, true, false}, 1540 + 200, 2, true, false},
        {"streak broken", {true, true, false, true, true, true, true, true}, 145 + 170 + 145 + 170 + 195 + 220 + 245 + 200,
         2, true, false},
    };
    for (const Case& c : cases) {
        ChineseIdiomEngine engine(ChineseWordMode::idiomGuess, 7, 8);
        for (const bool right : c.rights) {
            // answer returns whether the choice was right, which is compared here with the case's
            // list.
            const bool took = engine.answer(right ? engine.current().answerIndex : wrongIndex(engine));
            EXPECT_EQ(took, right) << c.name;
        }
        EXPECT_EQ(engine.score(), c.score) << c.name;
        EXPECT_EQ(engine.lives(), c.lives) << c.name;
        EXPECT_EQ(engine.finished(), c.finished) << c.name;
        EXPECT_EQ(engine.failed(), c.failed) << c.name;
        // Nothing changes after the end.
        const int answered = engine.answered();
        const QString prompt = engine.current().prompt;
        // After the end, answer reports false even for the right choice.
        EXPECT_FALSE(engine.answer(engine.current().answerIndex)) << c.name;
        EXPECT_EQ(engine.answered(), answered);
        EXPECT_EQ(engine.score(), c.score);
        EXPECT_EQ(engine.current().prompt, prompt);
    }
}

TEST(ChineseIdiomEngineTest, AWrongAnswerMovesOnAndResetStartsANewRunFromTheSameGenerator) {
    ChineseIdiomEngine engine(ChineseWordMode::poetryFill, 99, 8);
    // A wrong answer still counts as answered and moves on to the next question, while the streak
    // drops to 0 and one life is lost.
    engine.answer(wrongIndex(engine));
    EXPECT_EQ(engine.answered(), 1);
    EXPECT_EQ(engine.streak(), 0);
    EXPECT_EQ(engine.lives(), 2);
    engine.answer(engine.current().answerIndex);
    EXPECT_EQ(engine.streak(), 1);
    // reset clears the answered count, the score and the streak, and gives back all three lives.
    engine.reset();
    EXPECT_EQ(engine.answered(), 0);
    EXPECT_EQ(engine.score(), 0);
    EXPECT_EQ(engine.streak(), 0);
    EXPECT_EQ(engine.lives(), 3);
    EXPECT_FALSE(engine.finished() || engine.failed());
}

}  // namespace
}  // namespace tolvaren
