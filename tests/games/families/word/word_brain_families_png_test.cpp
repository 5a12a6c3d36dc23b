// Renders the brain grid (number table, odd one out), quiz trivia (in
// English, in Chinese, the colour-word test) and word guess views part-way
// through a game at desktop and phone size in both themes into PNG files
// under <build>/gallery/families/ for a person to look at.
#include "word_brain_families_fixture.h"

#include "games/families/family_png_harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace tolvaren {
namespace {

using testing::brainRecord;
using testing::quizRecord;
using testing::wordRecord;

class WordBrainFamiliesPngTest : public testing::FamilyPngHarness {
protected:
    using Make = std::function<QWidget*(GameSessionController*)>;
    using Play = std::function<void(QWidget*)>;

    void renderAll(const QString& stem, const Make& make, const Play& play) {
        // Each call of the callback starts a new session and builds a new view from make, so every
        // picture begins a fresh game; play then makes the moves and frames(20) runs before the
        // callback returns.
        savePictures(stem, [&](QSize size) {
            start(QStringLiteral("word_brain_png"));
            QWidget* view = show(make(session.get()), size);
            play(view);
            frames(20);
        });
    }
};

TEST_F(WordBrainFamiliesPngTest, BrainGrid) {
    renderAll(
        QStringLiteral("brain_grid_schulte"),
        [](GameSessionController* s) { return new BrainGridView(s, brainRecord(BrainGridMode::schulteOrder, 5)); },
        [](QWidget* widget) {
            // cells is re-read before each tap, and the index of number n is its position in the
            // flat cell list, so the first four numbers are clicked in order.
            auto* view = static_cast<BrainGridView*>(widget);
            for (int number = 1; number <= 4; ++number) {
                const auto& cells = view->engine().cells();
                view->handleTap(static_cast<int>(std::find(cells.begin(), cells.end(), number) - cells.begin()));
            }
        });
    renderAll(
        QStringLiteral("brain_grid_odd"),
        [](GameSessionController* s) { return new BrainGridView(s, brainRecord(BrainGridMode::oddOneOut, 4)); },
        [](QWidget* widget) {
            auto* view = static_cast<BrainGridView*>(widget);
            view->handleTap(view->engine().oddIndex());
            // The odd index after the find belongs to the new round; the next cell, wrapping at 16
            // for the 4 × 4 grid, is never it, so this tap is a miss.
            view->handleTap((view->engine().oddIndex() + 1) % 16);
        });
}

TEST_F(WordBrainFamiliesPngTest, QuizTrivia) {
    const Play answerOne = [](QWidget* widget) {
        auto* view = static_cast<QuizTriviaView*>(widget);
        // Answers only the first question right, leaving each quiz one round in with a streak of
        // one.
        view->answer(view->engine()->current().correctIndex);
    };
    renderAll(
        QStringLiteral("quiz_trivia_en"),
        [](GameSessionController* s) { return new QuizTriviaView(s, quizRecord(QuizTopic::worldTrivia)); }, answerOne);
    renderAll(
        QStringLiteral("quiz_trivia_stroop"),
        [](GameSessionController* s) { return new QuizTriviaView(s, quizRecord(QuizTopic::stroopColor, 10)); },
        answerOne);
    // The harness switches to Chinese here, so only the last view is built in that language.
    useChinese();
    renderAll(
        QStringLiteral("quiz_trivia_zh"),
        [](GameSessionController* s) { return new QuizTriviaView(s, quizRecord(QuizTopic::vocabSynonyms)); },
        answerOne);
}

TEST_F(WordBrainFamiliesPngTest, WordGuess) {
    const Play twoGuesses = [](QWidget* widget) {
        auto* view = static_cast<WordGuessView*>(widget);
        // Submit refuses a guess shorter than the secret and typing past its length drops letters:
        // for EAGLE, PAPER and EERIE are taken and AG stays typed; for GALAXY, PAPER is refused,
        // one E completes PAPERE, the rest of EERIE is dropped, and AG stays typed.
        for (const QString& guess : {QStringLiteral("PAPER"), QStringLiteral("EERIE"), QStringLiteral("AG")}) {
            for (const QChar letter : guess) {
                view->typeLetter(letter);
            }
            view->submitGuess();
        }
    };
    renderAll(
        QStringLiteral("word_guess"),
        [](GameSessionController* s) { return new WordGuessView(s, wordRecord({QStringLiteral("EAGLE")})); },
        twoGuesses);
    renderAll(
        QStringLiteral("word_guess_6"),
        [](GameSessionController* s) { return new WordGuessView(s, wordRecord({QStringLiteral("GALAXY")})); },
        twoGuesses);
}

}  // namespace
}  // namespace tolvaren
