// The brain grid, quiz trivia and word guess views played like a person:
// grids won and lost by clicks, a quiz through language switches and a
// word typed on the on-screen keyboard; each checks the scores the session
// saw, the result and the recorded match.
#include "word_brain_families_fixture.h"

#include "games/families/family_view_harness.h"
#include "games/families/family_hud.h"
#include "shared/widgets/cartoon_pill_button.h"
#include "shared/widgets/game3d_stage.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QScreen>

#include <algorithm>

namespace tolvaren {
namespace {

using testing::brainRecord;
using testing::quizRecord;
using testing::wordRecord;

// One id serves the harness and every start call in this file.
const QString kGameId = QStringLiteral("word_brain_family_view");

class WordBrainFamiliesViewTest : public testing::FamilyViewHarness {
protected:
    WordBrainFamiliesViewTest() : FamilyViewHarness(kGameId) {}
};

TEST_F(WordBrainFamiliesViewTest, ANumberTableIsClickedInOrderToTheWin) {
    start(kGameId);
    auto* grid = show(new BrainGridView(session.get(), brainRecord(BrainGridMode::schulteOrder, 3)));
    // The chip shows the number to find next, out of 3 × 3 = 9.
    EXPECT_EQ(chipText(grid->goalChip()), QStringLiteral("🎯 Goal: 1/9"));
    for (int number = 1; number <= 9; ++number) {
        const auto& cells = grid->engine().cells();
        const int index = static_cast<int>(std::find(cells.begin(), cells.end(), number) - cells.begin());
        tap(grid->cellCenterOf(index));
    }
    // Each right number adds 30, reaching 240 after eight; the ninth, winning click adds 330 to
    // make 570.
    EXPECT_EQ(distinctScores(), (std::vector<qint64>{30, 60, 90, 120, 150, 180, 210, 240, 570}));
    EXPECT_EQ(result(), GameSessionStatus::won);
    // The won table still counts to its last number.
    EXPECT_EQ(chipText(grid->goalChip()), QStringLiteral("🎯 Goal: 9/9"));
    expectMatch("won", 570);
}

TEST_F(WordBrainFamiliesViewTest, ThreeWrongClicksLoseTheNumberTable) {
    start(kGameId);
    auto* grid = show(new BrainGridView(session.get(), brainRecord(BrainGridMode::schulteOrder, 4)));
    const auto& cells = grid->engine().cells();
    // 16 is the last number of the 4 × 4 table, so while 1 is due each tap is wrong and costs a
    // life: three taps take the lives to 0.
    const int sixteen = static_cast<int>(std::find(cells.begin(), cells.end(), 16) - cells.begin());
    for (int i = 0; i < 3; ++i) {
        tap(grid->cellCenterOf(sixteen));
    }
    EXPECT_EQ(chipText(grid->livesChip()), QStringLiteral("❤️ Lives: 0"));
    EXPECT_EQ(result(), GameSessionStatus::lost);
    expectMatch("lost", 0);
}

TEST_F(WordBrainFamiliesViewTest, OddOneOutIsFoundEightTimesToTheWin) {
    start(kGameId);
    // At phone size each of the first seven finds adds 100, and the eighth, winning find adds 350
    // to make 1050.
    auto* grid = show(new BrainGridView(session.get(), brainRecord(BrainGridMode::oddOneOut, 5)), kPhone);
    EXPECT_EQ(chipText(grid->goalChip()), QStringLiteral("⚡ Round 1/8"));
    for (int round = 0; round < 8; ++round) {
        tap(grid->cellCenterOf(grid->engine().oddIndex()));
    }
    EXPECT_EQ(distinctScores(), (std::vector<qint64>{100, 200, 300, 400, 500, 600, 700, 1050}));
    EXPECT_EQ(result(), GameSessionStatus::won);
    // The won game stays on its last round.
    EXPECT_EQ(chipText(grid->goalChip()), QStringLiteral("⚡ Round 8/8"));
    expectMatch("won", 1050);
}

TEST_F(WordBrainFamiliesViewTest, OddOneOutIsLostAfterAFindAndThreeMisses) {
    start(kGameId);
    auto* grid = show(new BrainGridView(session.get(), brainRecord(BrainGridMode::oddOneOut, 4)));
    tap(grid->cellCenterOf(grid->engine().oddIndex()));
    for (int i = 0; i < 3; ++i) {
        // The cell after the odd one, wrapping at 16, is never the odd cell, so all three taps
        // miss; the earlier find's 100 stays as the final score.
        tap(grid->cellCenterOf((grid->engine().oddIndex() + 1) % 16));
    }
    EXPECT_EQ(distinctScores(), std::vector<qint64>{100});
    EXPECT_EQ(result(), GameSessionStatus::lost);
    expectMatch("lost", 100);
}

TEST_F(WordBrainFamiliesViewTest, AQuizKeepsItsGameInFrenchAndStartsAnewInChinese) {
    start(kGameId);
    auto* quiz = show(new QuizTriviaView(session.get(), quizRecord(QuizTopic::worldTrivia, 8)));
    ASSERT_NE(quiz->engine(), nullptr);
    EXPECT_FALSE(quiz->engine()->useChinese());
    const auto answerRight = [&] {
        // Taps the answer row whose index equals correctIndex, so rows and options share one
        // order.
        tap(centreOf(quiz->answerRows()[quiz->engine()->current().correctIndex]));
    };
    answerRight();
    answerRight();
    // 120 + 140 for two right answers in a row.
    EXPECT_EQ(quiz->engine()->score(), 260);
    EXPECT_EQ(chipText(quiz->streakChip()), QStringLiteral("🔥 Streak: 2x"));

    CurrentLocalizations::instance().setLocale(AppLocale{QStringLiteral("fr"), QString()});
    // processEvents lets the locale change reach the view before the checks.
    QApplication::processEvents();
    EXPECT_EQ(quiz->enginesMade(), 1);
    EXPECT_EQ(quiz->engine()->answered(), 2);
    EXPECT_FALSE(quiz->engine()->useChinese());

    // Switching to Chinese builds a second engine, so the quiz restarts at 0 answered with a
    // prompt holding the full-width question mark.
    useChinese();
    QApplication::processEvents();
    EXPECT_EQ(quiz->enginesMade(), 2);
    EXPECT_TRUE(quiz->engine()->useChinese());
    EXPECT_EQ(quiz->engine()->answered(), 0);
    EXPECT_TRUE(quiz->promptLabel()->text().contains(QStringLiteral("？")));
    // Drops the first game's scores so distinctScores below sees only the Chinese game.
    scores.clear();
    for (int i = 0; i < 8; ++i) {
        answerRight();
    }
    EXPECT_EQ(result(), GameSessionStatus::won);
    // Eight right answers at streaks 1 to 8: 8 × 100 + 20 × 36 = 1520.
    EXPECT_EQ(distinctScores().back(), 1520);
    expectMatch("won", 1520);
    // The won quiz stays on its last round.
    EXPECT_TRUE(chipText(quiz->roundChip()).endsWith(QStringLiteral(" 8/8")))
        << chipText(quiz->roundChip()).toStdString();
    // Answers after the end change nothing.
    answerRight();
    EXPECT_EQ(quiz->engine()->score(), 1520);
}

TEST_F(WordBrainFamiliesViewTest, AQuizIsLostOnTheThirdWrongAnswer) {
    start(kGameId);
    auto* quiz = show(new QuizTriviaView(session.get(), quizRecord(QuizTopic::stroopColor, 10)), kPhone);
    for (int i = 0; i < 3; ++i) {
        // One index past the right one, wrapping at 4, is always wrong, so three taps use all
        // three lives with no points.
        const int wrong = (quiz->engine()->current().correctIndex + 1) % 4;
        tap(centreOf(quiz->answerRows()[wrong]));
    }
    EXPECT_EQ(result(), GameSessionStatus::lost);
    expectMatch("lost", 0);
}

// The quiz keeps its content in a scroll area, which makes that content fill
// its background: on the game stage the window must still show each entrance
// frame and, once the entrance is over, the quiz as it draws itself.
TEST_F(WordBrainFamiliesViewTest, AQuizOnTheGameStageEndsItsEntranceFlatOnScreen) {
    // Each size starts its own session and stage so the two checks share no state.
    for (const QSize size : {kDesktop, kPhone}) {
        start(kGameId);
        auto* quiz = new QuizTriviaView(session.get(), quizRecord(QuizTopic::worldTrivia, 8));
        // The quiz is shown inside a Game3DStage that gets the harness ticker, not on its own.
        auto* stage = show(new Game3DStage(quiz, nullptr, &ticker), size);
        // Grabbing before the window is exposed would read pixels that were never drawn.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(stage));
        // processEvents delivers pending paints, then the real window pixels are grabbed and
        // converted to RGB32 so they compare with the quiz's own grab in one format.
        const auto onScreen = [stage] {
            QApplication::processEvents();
            return stage->screen()->grabWindow(stage->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        };
        const QPoint corner(1, size.height() - 2);
        frames(4);
        ASSERT_TRUE(stage->isEntranceRunning());
        const QImage during = onScreen();
        // Pure black at the corner would mean the window showed nothing there during the entrance.
        EXPECT_NE(during.pixel(corner), qRgb(0, 0, 0)) << size.width();
        frames(30);
        // An identity transform means the entrance has finished.
        ASSERT_TRUE(stage->viewTransform().isIdentity());
        const QImage shot = onScreen();
        const QImage flat = quiz->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shot.size(), flat.size());
        // Sample points, including the last answer row's centre, report where a mismatch is before
        // the whole-image compare.
        for (const QPoint p : {corner, QPoint(1, 1), QPoint(size.width() / 2, size.height() / 2),
                               centreOf(quiz->answerRows()[3]).toPoint()}) {
            EXPECT_EQ(shot.pixel(p), flat.pixel(p)) << size.width() << ": " << p.x() << "," << p.y();
        }
        EXPECT_TRUE(shot == flat) << "the window differs from the quiz at width " << size.width();
    }
}

TEST_F(WordBrainFamiliesViewTest, TheColourTestPromptIsShownInItsInk) {
    start(kGameId);
    auto* quiz = show(new QuizTriviaView(session.get(), quizRecord(QuizTopic::stroopColor, 10)));
    for (int i = 0; i < 3; ++i) {
        // The first three questions are checked, each answered right to move on.
        const QuizQuestion& question = quiz->engine()->current();
        ASSERT_TRUE(question.inkColor.has_value());
        EXPECT_EQ(quiz->promptLabel()->palette().color(QPalette::WindowText).rgba(), *question.inkColor);
        // The ink must hold through a switch to the dark theme, and light is restored before the
        // tap so each question starts in the light theme.
        AppTheme::dark().applyTo(*qApp);
        QApplication::processEvents();
        EXPECT_EQ(quiz->promptLabel()->palette().color(QPalette::WindowText).rgba(), *question.inkColor);
        AppTheme::light().applyTo(*qApp);
        QApplication::processEvents();
        tap(centreOf(quiz->answerRows()[question.correctIndex]));
    }
}

TEST_F(WordBrainFamiliesViewTest, AWordIsGuessedOnTheOnScreenKeyboard) {
    start(kGameId);
    auto* word = show(new WordGuessView(session.get(), wordRecord({QStringLiteral("EAGLE")})));
    EXPECT_EQ(chipText(word->goalChip()), QStringLiteral("🔤 Goal: 5"));
    EXPECT_EQ(chipText(word->movesChip()), QStringLiteral("📝 Moves: 0/6"));
    const auto typeWord = [&](const QString& letters) {
        for (const QChar letter : letters) {
            // The key's centre is mapped from keyboard to view coordinates so the tap lands on
            // that key.
            tap(word->keyboard()->mapTo(view(), word->keyboard()->keyRect(letter).center()));
        }
    };
    // Four letters are refused by submit and nothing is reported.
    typeWord(QStringLiteral("EERI"));
    // Four of five letters: submit is refused, the input stays, no guess is recorded and the
    // session gets no score.
    tap(centreOf(word->submitButton()));
    EXPECT_EQ(word->engine().input(), QStringLiteral("EERI"));
    EXPECT_TRUE(word->engine().guesses().isEmpty());
    EXPECT_TRUE(scores.empty());
    // E completes EERIE and X is dropped because the input is full.
    typeWord(QStringLiteral("EX"));
    EXPECT_EQ(word->engine().input(), QStringLiteral("EERIE"));
    // Delete removes the last E, and the next E puts it back.
    tap(centreOf(word->deleteButton()));
    typeWord(QStringLiteral("E"));
    tap(centreOf(word->submitButton()));
    EXPECT_EQ(word->engine().guesses(), QStringList{QStringLiteral("EERIE")});
    EXPECT_EQ(chipText(word->movesChip()), QStringLiteral("📝 Moves: 1/6"));
    EXPECT_EQ(result(), GameSessionStatus::playing);
    typeWord(QStringLiteral("EAGLE"));
    tap(centreOf(word->submitButton()));
    EXPECT_EQ(result(), GameSessionStatus::won);
    // A win on the second of six attempts scores 150 for each attempt left counting the winning
    // one: 5 × 150 = 750.
    EXPECT_EQ(distinctScores().back(), 750);
    expectMatch("won", 750);
}

TEST_F(WordBrainFamiliesViewTest, SixWrongWordsLoseWithNothing) {
    start(kGameId);
    auto* word = show(new WordGuessView(session.get(), wordRecord({QStringLiteral("ROCKET")})), kPhone);
    for (int i = 0; i < 6; ++i) {
        // PLANET has ROCKET's length, so each word is taken and uses an attempt.
        for (const QChar letter : QStringLiteral("PLANET")) {
            tap(word->keyboard()->mapTo(view(), word->keyboard()->keyRect(letter).center()));
        }
        tap(centreOf(word->submitButton()));
    }
    EXPECT_EQ(chipText(word->movesChip()), QStringLiteral("📝 Moves: 6/6"));
    EXPECT_EQ(result(), GameSessionStatus::lost);
    expectMatch("lost", 0);
}

}  // namespace
}  // namespace tolvaren
