// The word guess rules: letter marks without counting, editing the guess,
// refused submits, and the scores of a win and a loss.
#include "games/families/word/word_guess_engine.h"

#include <gtest/gtest.h>

#include <QSet>

#include <vector>

namespace tolvaren {
namespace {

// A one-word bank makes that word the secret; the seed is fixed at 1.
WordGuessEngine engineFor(const QString& secret, int attempts = 6) {
    return WordGuessEngine(WordGuessConfig{QStringList{secret}, attempts, 0xFF16A34A}, 1);
}

void type(WordGuessEngine& engine, const QString& word) {
    for (const QChar letter : word) {
        engine.addLetter(letter);
    }
}

// In the expected tables 2 marks the right letter in the right place, 1 a letter found elsewhere
// in the secret and 0 a letter not in it.
std::vector<int> marks(const WordGuessEngine& engine, const QString& guess) {
    std::vector<int> states;
    for (int i = 0; i < guess.size(); ++i) {
        states.push_back(engine.letterState(guess, i));
    }
    return states;
}

TEST(WordGuessEngineTest, LettersAreMarkedOneByOneWithoutCounting) {
    const struct {
        const char* secret;
        const char* guess;
        std::vector<int> states;
    } cases[] = {
        {"eagle", "EERIE", {2, 1, 0, 0, 2}},
        {"APPLE", "PAPER", {1, 1, 2, 1, 0}},
        {"TIGER", "TIGER", {2, 2, 2, 2, 2}},
        {"CLOUD", "XYZZY", {0, 0, 0, 0, 0}},
    };
    // Each letter is judged alone, with no count of repeats: EERIE against EAGLE gets 1 for its
    // second E although the two exact E's already match both E's of the secret.
    for (const auto& c : cases) {
        const WordGuessEngine engine = engineFor(QString::fromLatin1(c.secret));
        // The lowercase secret "eagle" is stored uppercase.
        EXPECT_EQ(engine.secret(), QString::fromLatin1(c.secret).toUpper());
        EXPECT_EQ(marks(engine, QString::fromLatin1(c.guess)), c.states) << c.secret << " " << c.guess;
    }
}

TEST(WordGuessEngineTest, OnlyAFullGuessIsTakenAndExtraLettersAreDropped) {
    WordGuessEngine engine = engineFor(QStringLiteral("LEMON"));
    type(engine, QStringLiteral("lemo"));
    // Four letters of a five-letter secret: submit is refused and the typed letters stay,
    // uppercased.
    EXPECT_FALSE(engine.submit());
    EXPECT_EQ(engine.input(), QStringLiteral("LEMO"));
    EXPECT_TRUE(engine.guesses().isEmpty());
    // N fills the fifth place and S is dropped.
    type(engine, QStringLiteral("NS"));
    EXPECT_EQ(engine.input(), QStringLiteral("LEMON"));
    engine.backspace();
    engine.backspace();
    EXPECT_EQ(engine.input(), QStringLiteral("LEM"));
    type(engine, QStringLiteral("QQ"));
    // Letters that form no word are taken and use an attempt.
    EXPECT_TRUE(engine.submit());
    EXPECT_EQ(engine.guesses(), QStringList{QStringLiteral("LEMQQ")});
    // A taken guess clears the input for the next row.
    EXPECT_TRUE(engine.input().isEmpty());
    EXPECT_FALSE(engine.won());
    EXPECT_FALSE(engine.lost());
}

TEST(WordGuessEngineTest, AWinScoresTheGuessesLeftAndRunningOutLoses) {
    {
        WordGuessEngine engine = engineFor(QStringLiteral("WHALE"));
        type(engine, QStringLiteral("WHALE"));
        EXPECT_TRUE(engine.submit());
        EXPECT_TRUE(engine.won());
        // A first-guess win scores 900 and the sixth-guess win below 150, which fits 150 for each
        // attempt left, counting the winning one.
        EXPECT_EQ(engine.score(), 900);
    }
    {
        WordGuessEngine engine = engineFor(QStringLiteral("WHALE"));
        for (int i = 0; i < 5; ++i) {
            type(engine, QStringLiteral("ABCDE"));
            ASSERT_TRUE(engine.submit());
        }
        type(engine, QStringLiteral("WHALE"));
        EXPECT_TRUE(engine.submit());
        EXPECT_TRUE(engine.won());
        EXPECT_EQ(engine.score(), 150);
    }
    WordGuessEngine engine = engineFor(QStringLiteral("WHALE"));
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(engine.lost());
        type(engine, QStringLiteral("ABCDE"));
        ASSERT_TRUE(engine.submit());
    }
    // Six misses use every attempt: the game is lost with no points.
    EXPECT_TRUE(engine.lost());
    EXPECT_FALSE(engine.won());
    EXPECT_EQ(engine.score(), 0);
    EXPECT_EQ(engine.guesses().size(), 6);
    // After the end nothing is typed or taken.
    type(engine, QStringLiteral("W"));
    EXPECT_TRUE(engine.input().isEmpty());
    EXPECT_FALSE(engine.submit());
}

TEST(WordGuessEngineTest, TheSameSeedDrawsTheSameSecret) {
    const QStringList bank{QStringLiteral("APPLE"), QStringLiteral("BRAVE"), QStringLiteral("CLOUD"),
                           QStringLiteral("DREAM"), QStringLiteral("EAGLE")};
    QStringList first;
    QStringList second;
    // Seed 42 for both engines; each reset draws the next secret from the same sequence.
    WordGuessEngine a(WordGuessConfig{bank, 6, 0}, 42);
    WordGuessEngine b(WordGuessConfig{bank, 6, 0}, 42);
    for (int i = 0; i < 8; ++i) {
        first << a.secret();
        second << b.secret();
        a.reset();
        b.reset();
    }
    EXPECT_EQ(first, second);
    // More than one distinct secret over eight draws shows that reset draws again.
    EXPECT_GT(QSet<QString>(first.begin(), first.end()).size(), 1);
}

}  // namespace
}  // namespace tolvaren
