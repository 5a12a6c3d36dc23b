/*
 * Tests for the hangman engine. A seed picks the secret from a fixed 24-word list through
 * SeededRandom::nextInt(24), and each reset takes the next draw from the same stream. A guess is
 * one letter, matched regardless of case. Repeats, empty strings, longer strings and non-letters
 * are refused, and six misses lose. A won game scores 60 per distinct letter found, 200 for the
 * win and 80 per unused life.
 */
#include "games/hangman/logic/hangman_engine.h"

#include <gtest/gtest.h>

#include <QSet>

namespace tolvaren {
namespace {

// A seed whose first draw is the word.
std::int64_t seedFor(const QString& word) {
    // Tries seeds 1..9999 and fails the test, returning 0, when none of them deals the word.
    for (std::int64_t seed = 1; seed < 10000; ++seed) {
        if (HangmanEngine(seed).secret() == word) {
            return seed;
        }
    }
    ADD_FAILURE() << "no seed deals " << word.toStdString();
    return 0;
}

TEST(HangmanEngineTest, TheWordListHasItsTwentyFourWords) {
    const QStringList& words = HangmanEngine::words();
    // The test expects 24 upper-case words, all of six or seven letters, two of them seven.
    ASSERT_EQ(words.size(), 24);
    EXPECT_EQ(words.first(), QStringLiteral("PLANET"));
    EXPECT_EQ(words.at(6), QStringLiteral("PUZZLE"));
    EXPECT_EQ(words.last(), QStringLiteral("CIPHER"));
    int sevens = 0;
    for (const QString& word : words) {
        EXPECT_EQ(word, word.toUpper());
        sevens += word.size() == 7 ? 1 : 0;
        EXPECT_TRUE(word.size() == 6 || word.size() == 7);
    }
    EXPECT_EQ(sevens, 2);
}

// The engine's draw equals words().at(nextInt(24)) from a SeededRandom with the same seed. A reset
// clears the guesses, misses and score and takes the following draw.
TEST(HangmanEngineTest, TheSeedChoosesTheWordAndAResetTakesTheNextDraw) {
    HangmanEngine a(31);
    EXPECT_EQ(a.secret(), HangmanEngine(31).secret());
    SeededRandom random(31);
    EXPECT_EQ(a.secret(), HangmanEngine::words().at(random.nextInt(24)));
    const QString next = HangmanEngine::words().at(random.nextInt(24));
    a.guess(QStringLiteral("E"));
    a.reset();
    EXPECT_EQ(a.secret(), next);
    EXPECT_TRUE(a.guessed().isEmpty());
    EXPECT_EQ(a.misses(), 0);
    EXPECT_EQ(a.score(), 0);
}

TEST(HangmanEngineTest, ScoresOfFoundWords) {
    struct Case {
        const char* misses;
        std::int64_t score;
    };
    // PLANET has six distinct letters. With no misses the score is 360 + 200 + 6×80 = 1040; with
    // five misses it is 360 + 200 + 80 = 640.
    for (const Case c : {Case{"", 1040}, Case{"QWXYZ", 640}}) {
        SCOPED_TRACE(c.misses);
        HangmanEngine engine(seedFor(QStringLiteral("PLANET")));
        for (const QChar miss : QString::fromLatin1(c.misses)) {
            // Misses are accepted guesses too, so guess returns true for them.
            EXPECT_TRUE(engine.guess(QString(miss)));
        }
        for (const char* letter : {"p", "L", "a", "N", "e", "T"}) {  // lower case counts
            EXPECT_TRUE(engine.guess(QString::fromLatin1(letter)));
        }
        EXPECT_TRUE(engine.won());
        EXPECT_EQ(engine.score(), c.score);
        // After the win every further guess is refused.
        EXPECT_FALSE(engine.guess(QStringLiteral("B")));  // nothing after the end
    }
}

TEST(HangmanEngineTest, GuessesAndMisses) {
    HangmanEngine engine(seedFor(QStringLiteral("PUZZLE")));
    // Z occurs twice in PUZZLE, yet the hit scores 60 once.
    EXPECT_TRUE(engine.guess(QStringLiteral("z")));
    EXPECT_EQ(engine.score(), 60);
    // A repeat is refused in either case.
    EXPECT_FALSE(engine.guess(QStringLiteral("Z")));
    EXPECT_FALSE(engine.guess(QStringLiteral("z")));
    EXPECT_FALSE(engine.guess(QString()));
    EXPECT_FALSE(engine.guess(QStringLiteral("AB")));
    EXPECT_FALSE(engine.guess(QStringLiteral("3")));
    EXPECT_EQ(engine.score(), 60);
    // Guesses are stored in upper case.
    EXPECT_EQ(engine.guessed(), QStringList{QStringLiteral("Z")});
    // None of these letters is in PUZZLE. E is skipped because it is in the word.
    for (const char* miss : {"A", "B", "C", "D", "F"}) {
        EXPECT_TRUE(engine.guess(QString::fromLatin1(miss)));
        EXPECT_FALSE(engine.lost());
    }
    EXPECT_TRUE(engine.guess(QStringLiteral("G")));
    EXPECT_EQ(engine.misses(), 6);
    EXPECT_TRUE(engine.lost());
    // A loss adds nothing, so the score stays at the hits already made.
    EXPECT_EQ(engine.score(), 60);
    EXPECT_FALSE(engine.guess(QStringLiteral("P")));
}

}  // namespace
}  // namespace tolvaren
