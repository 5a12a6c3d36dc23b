/*
 * Drives SudokuView through a game session with clicks and key events. It checks the score the
 * view reports, its sounds, the saves it writes and restores, its layout in both directions, its
 * cell colours and the module's catalog data. Saved games are written to storage before the view
 * opens and reach it asynchronously, so tests wait with waitUntil or settleStorage before reading
 * the engine. Hand-built games come from gameWithHoles, which empties chosen cells of the one
 * solution that aSolution deals from seed 11, and digitAt gives any cell's right digit.
 */
#include "core/session/game_session_controller.h"
#include "games/common/puzzle_session_fixture.h"
#include "games/sudoku/sudoku_module.h"
#include "games/sudoku/ui/sudoku_board.h"
#include "games/sudoku/ui/sudoku_number_row.h"
#include "games/sudoku/ui/sudoku_view.h"
#include "shared/widgets/cartoon_pill_button.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QTest>

#include <memory>
#include <string>

namespace tolvaren {
namespace {

using testing::PuzzleSessionFixture;
using testing::waitUntil;
using Grid = std::vector<std::int64_t>;
using Cell = SudokuEngine::Cell;

// The id used for sessions, saved games and match rows alike.
const std::string kGameId = "sudoku";

const Grid& aSolution() {
    static const Grid solution = SudokuEngine(GameDifficulty::easy, {.seed = 11}).solution();
    return solution;
}

// A game of the given difficulty whose listed cells are empty (all others given).
SudokuEngine gameWithHoles(const std::vector<int>& holes, std::int64_t mistakes = 0,
                           GameDifficulty difficulty = GameDifficulty::normal) {
    // Unlisted cells keep their solution digit and stay given; the default difficulty is normal,
    // which a new session starts on, as the restore test checks.
    Grid board = aSolution();
    std::vector<bool> fixed(81, true);
    for (const int i : holes) {
        board[static_cast<std::size_t>(i)] = 0;
        fixed[static_cast<std::size_t>(i)] = false;
    }
    return SudokuEngine(difficulty, {.initialBoard = board, .initialSolution = aSolution(), .initialFixed = fixed,
                                     .initialMistakes = mistakes});
}

int digitAt(int index) {
    return static_cast<int>(aSolution()[static_cast<std::size_t>(index)]);
}

class SudokuViewTest : public PuzzleSessionFixture {
protected:
    std::unique_ptr<GameSessionController> start(std::optional<Daily> daily = std::nullopt) {
        // With no Daily the session may restore and save; with one it deals the day's puzzle and
        // does neither, as the daily test checks.
        return startSession(QString::fromStdString(kGameId), std::move(daily));
    }

    std::unique_ptr<SudokuView> show(GameSessionController& session, QSize size = QSize(1280, 800)) {
        auto view = std::make_unique<SudokuView>(&session);
        view->resize(size);
        view->show();
        return view;
    }

    void storeSave(const SudokuEngine& engine) {
        // Keyed by the engine's own difficulty; wait() blocks until the write is done, so the view
        // that opens next can find the save.
        storage->saveGameState(kGameId, engine.difficulty(), nlohmann::json(engine.toJson())).wait();
    }

    std::unique_ptr<SudokuView> showRestored(GameSessionController& session, const SudokuEngine& saved) {
        storeSave(saved);
        auto view = show(session);
        // The saved game arrives after the view is built, and matching boards are the sign that it
        // has loaded.
        EXPECT_TRUE(waitUntil([&] { return view->engine().board() == saved.board(); }));
        return view;
    }

    static void key(QWidget* view, int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                    bool autoRepeat = false) {
        // Press then release, both with the same repeat flag, so an auto-repeated press can be
        // told apart from a fresh one.
        QKeyEvent press(QEvent::KeyPress, code, modifiers, QString(), autoRepeat);
        QApplication::sendEvent(view, &press);
        QKeyEvent release(QEvent::KeyRelease, code, modifiers, QString(), autoRepeat);
        QApplication::sendEvent(view, &release);
    }

    static void digit(QWidget* view, int value) { key(view, Qt::Key_0 + value); }

    static void select(SudokuView& view, int row, int column) {
        // cellRect is in board coordinates, and the board's position moves it into the view's.
        const QRect cell = view.board()->cellRect(row, column).translated(view.board()->pos());
        QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, cell.center());
    }

    static void click(QWidget* widget, QPoint point) { QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, point); }
    static void click(QWidget* widget) { click(widget, widget->rect().center()); }

    static void render(QWidget& view) {
        // Paints the view into a throwaway image only to show that drawing gets through odd states
        // without a crash.
        QImage image(view.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        view.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    }
};

TEST_F(SudokuViewTest, ScoreCountsMistakesAndHintsAndNeverFallsBelow100) {
    const struct {
        GameDifficulty difficulty;
        qint64 mistakes;
        qint64 hints;
        qint64 score;
    } cases[] = {{GameDifficulty::easy, 0, 0, 800},    {GameDifficulty::easy, 1, 1, 640},
                 {GameDifficulty::easy, 12, 0, 100},   {GameDifficulty::normal, 2, 0, 1080},
                 {GameDifficulty::hard, 0, 3, 1500},   {GameDifficulty::expert, 10, 5, 1400},
                 {GameDifficulty::expert, qint64{1} << 62, 0, 100}};
    for (const auto& c : cases) {
        // The score is the difficulty's top score less 60 per mistake and 100 per hint, never
        // below 100. Easy with one of each gives 800 - 60 - 100 = 640, and expert with 10 and 5
        // gives 2500 - 600 - 500 = 1400. Easy with 12 mistakes would fall to 80 and is held at
        // 100. 2^62 mistakes, whose penalty would not fit in 64 bits, still give 100.
        EXPECT_EQ(SudokuView::scoreFor(c.difficulty, c.mistakes, c.hints), c.score);
    }
}

TEST_F(SudokuViewTest, AWholeEasyGamePlayedWithKeysIsRecorded) {
    auto session = start();
    session->setDifficulty(GameDifficulty::easy);
    auto view = show(*session);
    settleStorage(kGameId);
    ASSERT_EQ(view->engine().difficulty(), GameDifficulty::easy);
    timers->advanceSeconds(30);
    const Grid solution = view->engine().solution();

    // One hint first, then every empty cell, the first with a wrong digit before the right one.
    click(view->hintButton());
    // The hint above has filled one cell, so the loop skips it, and the score starts 100 down.
    bool wrongOnce = false;
    for (int i = 0; i < 81; ++i) {
        if (view->engine().board()[static_cast<std::size_t>(i)] != 0) continue;
        ASSERT_EQ(session->status(), GameSessionStatus::playing);
        select(*view, i / 9, i % 9);
        ASSERT_EQ(view->selectedCell(), (Cell{i / 9, i % 9}));
        const int right = static_cast<int>(solution[static_cast<std::size_t>(i)]);
        if (!wrongOnce) {
            wrongOnce = true;
            sounds->effects.clear();
            // Cleared, so the wrong digit's sound is the first one recorded.
            laterForSounds();
            digit(view.get(), right % 9 + 1);
            EXPECT_EQ(sounds->effects.front(), "error");
            // 800 less 100 for the hint and 60 for the mistake; the session hears this score at
            // the mistake, before the game ends.
            EXPECT_EQ(session->score(), 640);
        }
        laterForSounds();
        digit(view.get(), right);
    }
    EXPECT_TRUE(view->engine().isWon());
    EXPECT_EQ(session->status(), GameSessionStatus::won);
    // The right digits that follow cost nothing, so the win keeps 640.
    EXPECT_EQ(session->score(), 640);

    ASSERT_TRUE(waitUntil([&] { return !matches(kGameId).empty(); }));
    const auto rows = matches(kGameId);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].difficulty, "easy");
    EXPECT_EQ(rows[0].score, 640);
    EXPECT_EQ(rows[0].result, "won");
    // The last entry finished the game and asked for no save.
    timers->advanceSeconds(2);
    settleStorage(kGameId);
    EXPECT_FALSE(rawSave(kGameId));
}

TEST_F(SudokuViewTest, KeysEnterDigitsAndEraseButTheKeypadAndRepeatsDoNothing) {
    auto view = std::unique_ptr<SudokuView>();
    auto session = start();
    // Only cells 0, 1 and 2 are open, and the restored view starts with (0, 0) selected.
    view = showRestored(*session, gameWithHoles({0, 1, 2}));
    ASSERT_EQ(view->selectedCell(), (Cell{0, 0}));
    sounds->effects.clear();
    laterForSounds();
    // A digit sent with the keypad modifier is ignored, with no sound.
    key(view.get(), Qt::Key_0 + digitAt(0), Qt::KeypadModifier);
    EXPECT_EQ(view->engine().valueAt(0, 0), 0);
    EXPECT_TRUE(sounds->effects.empty());

    digit(view.get(), digitAt(0));
    EXPECT_EQ(view->engine().valueAt(0, 0), digitAt(0));
    // A right digit plays a tap and then a merge, and the number row lights the digit the cell now
    // holds.
    EXPECT_EQ(sounds->effects, (std::vector<std::string>{"tap", "merge"}));
    EXPECT_EQ(view->numberRow()->highlightedDigit(), digitAt(0));
    laterForSounds();
    key(view.get(), Qt::Key_Backspace);
    EXPECT_EQ(view->engine().valueAt(0, 0), 0);
    EXPECT_EQ(view->numberRow()->highlightedDigit(), 0);

    select(*view, 0, 1);
    const int wrong = digitAt(1) % 9 + 1;
    digit(view.get(), wrong);
    // The auto-repeated press of the same key is ignored, so the mistake counts once.
    key(view.get(), Qt::Key_0 + wrong, Qt::NoModifier, /*autoRepeat=*/true);
    EXPECT_EQ(view->engine().mistakes(), 1);
    key(view.get(), Qt::Key_Delete);
    EXPECT_EQ(view->engine().valueAt(0, 1), 0);
    // Key 0 and an unrelated letter leave the empty cell empty.
    key(view.get(), Qt::Key_0);
    key(view.get(), Qt::Key_X);
    EXPECT_EQ(view->engine().valueAt(0, 1), 0);
    // Normal's 1200 less 60 for the one mistake, reported though the game is not won.
    EXPECT_EQ(session->score(), 1140);
}

TEST_F(SudokuViewTest, AGivenCellCanBeSelectedButNotChanged) {
    auto session = start();
    auto view = showRestored(*session, gameWithHoles({5}));
    // Cell 5 is the only open one, so the selected (0, 0) is a given.
    ASSERT_EQ(view->selectedCell(), (Cell{0, 0}));
    sounds->effects.clear();
    laterForSounds();
    digit(view.get(), 5);
    // Both the digit and the erase leave the given as it was, with no sound and no score.
    click(view->eraseButton());
    EXPECT_EQ(view->engine().valueAt(0, 0), digitAt(0));
    EXPECT_TRUE(sounds->effects.empty());
    EXPECT_EQ(session->score(), 0);
    // The number key of the selected given's digit is highlighted.
    EXPECT_EQ(view->numberRow()->highlightedDigit(), digitAt(0));
}

TEST_F(SudokuViewTest, NotesTheNumberRowAndErasePills) {
    auto session = start();
    auto view = showRestored(*session, gameWithHoles({10, 11}));
    // (1, 1) is cell 10, one of the two open cells.
    select(*view, 1, 1);
    click(view->notesButton());
    ASSERT_TRUE(view->notesMode());
    const int wrong = digitAt(10) % 9 + 1;
    sounds->effects.clear();
    laterForSounds();
    // Number keys are clicked at the centres of their rects, the same as a tap on the row.
    click(view->numberRow(), view->numberRow()->keyRect(wrong).center());
    // A wrong digit in notes mode is a note: a tap, no mistake.
    EXPECT_EQ(sounds->effects.front(), "tap");
    laterForSounds();
    const int other = wrong % 9 + 1;
    click(view->numberRow(), view->numberRow()->keyRect(other).center());
    // Notes keep their entry order.
    EXPECT_EQ(view->engine().notesAt(1, 1), (std::vector<int>{wrong, other}));
    EXPECT_EQ(view->engine().mistakes(), 0);
    click(view->eraseButton());
    EXPECT_TRUE(view->engine().notesAt(1, 1).empty());

    click(view->notesButton());
    ASSERT_FALSE(view->notesMode());
    sounds->effects.clear();
    laterForSounds();
    click(view->numberRow(), view->numberRow()->keyRect(wrong).center());
    // Out of notes mode the same wrong digit is an entry: an error sound and a mistake.
    EXPECT_EQ(sounds->effects, std::vector<std::string>{"error"});
    EXPECT_EQ(view->engine().valueAt(1, 1), wrong);
    EXPECT_EQ(view->engine().mistakes(), 1);
    // (1, 1) shares a box with the selected (0, 0), which alone would make it a peer, but a cell
    // that holds a wrong digit takes the conflict fill.
    EXPECT_EQ(SudokuBoard::cellFill(view->engine(), Cell{0, 0}, Cell{1, 1}), SudokuBoard::kConflict);
    // Pills and number keys take no focus: keys stay with the view.
    EXPECT_EQ(view->notesButton()->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(view->numberRow()->focusPolicy(), Qt::NoFocus);
}

TEST_F(SudokuViewTest, AHintSelectsItsCellAndFinishingWithAHintWins) {
    auto session = start();
    // Two open cells and two saved mistakes on normal, so each hint is scored against 1200 - 120.
    auto view = showRestored(*session, gameWithHoles({40, 70}, 2));
    session->pause();
    sounds->effects.clear();
    laterForSounds();
    // The hint does not ask for the status.
    click(view->hintButton());
    EXPECT_EQ(view->selectedCell(), (Cell{4, 4}));
    EXPECT_EQ(view->engine().valueAt(4, 4), digitAt(40));
    // 980: the two saved mistakes cost 120 and the hint costs 100.
    EXPECT_EQ(session->score(), 1200 - 120 - 100);
    timers->advanceSeconds(2);
    settleStorage(kGameId);
    // The stored save is still the one showRestored wrote, with cell 40 open.
    EXPECT_EQ(nlohmann::json::parse(*rawSave(kGameId))["board"][40], 0);  // no save for a hint
    session->resume();
    // The second hint fills cell 70, the last open one, and wins at 1200 - 120 - 200 = 880.
    click(view->hintButton());
    EXPECT_EQ(session->status(), GameSessionStatus::won);
    EXPECT_EQ(session->score(), 1200 - 120 - 200);
    // Hints play no tap.
    EXPECT_EQ(std::count(sounds->effects.begin(), sounds->effects.end(), "tap"), 0);
    click(view->hintButton());  // nothing left to correct
    ASSERT_TRUE(waitUntil([&] { return !matches(kGameId).empty(); }));
    // The match records the 880 that the second hint left; the third hint changed nothing.
    EXPECT_EQ(matches(kGameId)[0].score, 880);
}

TEST_F(SudokuViewTest, EntriesAreIgnoredWhileNotPlaying) {
    auto session = start();
    auto view = showRestored(*session, gameWithHoles({0}));
    session->pause();
    // While the session is paused the digit is dropped, and the cell stays empty.
    digit(view.get(), digitAt(0));
    EXPECT_EQ(view->engine().valueAt(0, 0), 0);
    session->resume();
    digit(view.get(), digitAt(0));
    EXPECT_EQ(session->status(), GameSessionStatus::won);
    // One right digit in the only open cell wins with normal's full 1200.
    EXPECT_EQ(session->score(), 1200);
}

TEST_F(SudokuViewTest, LeavingMidGameAndReturningRestoresItWithTheScoreAtZero) {
    auto session = start();
    auto view = show(*session);
    settleStorage(kGameId);
    int entered = 0;
    // Fills the first three open cells of a fresh normal deal, the first one wrongly, for 1200 -
    // 60 = 1140.
    for (int i = 0; i < 81 && entered < 3; ++i) {
        if (view->engine().board()[static_cast<std::size_t>(i)] != 0) continue;
        select(*view, i / 9, i % 9);
        const int right = static_cast<int>(view->engine().solution()[static_cast<std::size_t>(i)]);
        digit(view.get(), entered == 0 ? right % 9 + 1 : right);
        ++entered;
    }
    EXPECT_EQ(session->score(), 1140);
    const SudokuEngine played = view->engine();
    // Writes the save now instead of waiting for the timer, then destroys the view and the session
    // as leaving the game would.
    runAutoSave(kGameId);
    view.reset();
    session.reset();

    auto next = start();
    ASSERT_EQ(next->difficulty(), GameDifficulty::normal);
    auto restored = show(*next);
    ASSERT_TRUE(waitUntil([&] { return restored->engine().board() == played.board(); }));
    EXPECT_EQ(restored->engine().solution(), played.solution());
    EXPECT_EQ(restored->engine().fixedCells(), played.fixedCells());
    EXPECT_EQ(restored->engine().mistakes(), 1);
    // The restored mistake is not reported until the next entry.
    EXPECT_EQ(next->score(), 0);
    // The next entry reports the restored game's score.
    int empty = 0;
    while (restored->engine().board()[static_cast<std::size_t>(empty)] != 0) ++empty;
    select(*restored, empty / 9, empty % 9);
    digit(restored.get(), static_cast<int>(played.solution()[static_cast<std::size_t>(empty)]));
    // One right entry reports 1140, with the restored mistake still counted.
    EXPECT_EQ(next->score(), 1140);
}

TEST_F(SudokuViewTest, ASavedMistakeCountBelowZeroCannotLiftTheScore) {
    auto session = start();
    session->setDifficulty(GameDifficulty::easy);
    // Switched to easy before the view opens to match the save's difficulty; the saved count of
    // -10 loads as 0, as the engine shows.
    auto view = showRestored(*session, gameWithHoles({40}, -10, GameDifficulty::easy));
    EXPECT_EQ(view->engine().mistakes(), 0);
    select(*view, 4, 4);
    digit(view.get(), digitAt(40));
    ASSERT_EQ(session->status(), GameSessionStatus::won);
    EXPECT_EQ(session->score(), 800);  // the most an easy game gives
}

TEST_F(SudokuViewTest, ARestoreKeepsTheSelectionAndNotesModeAndCountsNoHints) {
    // The save is stored before the session starts, and the selection and notes mode set below
    // come before the save loads.
    storeSave(gameWithHoles({20, 30, 40}, 1));
    auto session = start();
    auto view = show(*session);
    // Before the saved game arrives.
    select(*view, 3, 3);
    click(view->notesButton());
    // gameWithHoles always builds the same board from the same holes, so a second call gives the
    // saved board to compare with.
    ASSERT_TRUE(waitUntil([&] { return view->engine().board() == gameWithHoles({20, 30, 40}).board(); }));
    EXPECT_EQ(view->selectedCell(), (Cell{3, 3}));
    EXPECT_TRUE(view->notesMode());
    EXPECT_EQ(view->engine().hintsUsed(), 0);
    // A restore reports no score until the next entry.
    EXPECT_EQ(session->score(), 0);
}

TEST_F(SudokuViewTest, ABrokenSavedGameGivesAFreshGameAndStays) {
    const SavedGamePayload good = gameWithHoles({3, 4}, 2).toJson();
    // Each spoiled case starts from a valid normal save with two mistakes and breaks one thing.
    const auto spoiled = [&good](const std::function<void(SavedGamePayload&)>& spoil) {
        SavedGamePayload payload = good;
        spoil(payload);
        return payload.dump();
    };
    // Unreadable text, the wrong JSON shape, missing keys, a difficulty other than the session's,
    // wrong value types, mistakes as text, and an integer beyond 64 bits.
    const std::string cases[] = {
        "not json at all",
        "",
        "[1, 2, 3]",
        "42",
        spoiled([](auto& p) { p.erase("board"); }),
        spoiled([](auto& p) { p.erase("solution"); }),
        spoiled([](auto& p) { p.erase("fixed"); }),
        spoiled([](auto& p) { p["difficulty"] = "easy"; }),
        spoiled([](auto& p) { p["board"][7] = "5"; }),
        spoiled([](auto& p) { p["fixed"][7] = 1; }),
        spoiled([](auto& p) { p["solution"] = "123"; }),
        spoiled([](auto& p) { p["mistakes"] = "2"; }),
        R"({"difficulty": "normal", "board": [18446744073709551616], "solution": [], "fixed": []})",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        storeRawSave(kGameId, text);
        auto session = start();
        auto view = show(*session);
        settleStorage(kGameId);
        // 42 empty cells is a fresh normal deal, with the mistakes back at 0.
        EXPECT_EQ(std::count(view->engine().board().begin(), view->engine().board().end(), 0), 42);
        EXPECT_EQ(view->engine().mistakes(), 0);
        EXPECT_EQ(session->score(), 0);
        // The broken save is still in storage, byte for byte as it was.
        EXPECT_EQ(rawSave(kGameId), text);
    }
}

TEST_F(SudokuViewTest, OddSavedGamesLoadAsTheyStandAndDrawWithoutACrash) {
    // Lists that are not all of 81: a fresh deal that keeps the mistakes.
    SavedGamePayload shortLists = gameWithHoles({3, 4}, 4).toJson();
    // Dropping one fixed entry gives a fresh deal that keeps the four saved mistakes; the mistake
    // count reaching 4 is the sign that the save has loaded.
    shortLists["fixed"].erase(0);
    storeRawSave(kGameId, shortLists.dump());
    auto session = start();
    auto view = show(*session);
    ASSERT_TRUE(waitUntil([&] { return view->engine().mistakes() == 4; }));
    EXPECT_EQ(std::count(view->engine().board().begin(), view->engine().board().end(), 0), 42);
    // Drawing must get through without a crash.
    render(*view);

    // Digits outside 0 to 9 and a given that differs from the solution.
    SavedGamePayload odd = gameWithHoles({3, 4}).toJson();
    odd["board"][3] = 12;
    odd["board"][4] = -7;
    // Cell 0 stays a given, now holding a digit that is not its solution.
    odd["board"][0] = digitAt(0) % 9 + 1;
    storeRawSave(kGameId, odd.dump());
    auto next = start();
    auto oddView = show(*next);
    // The 12 in cell 3 is the sign that the odd save has loaded.
    ASSERT_TRUE(waitUntil([&] { return oddView->engine().valueAt(0, 3) == 12; }));
    EXPECT_TRUE(oddView->engine().isConflict(0, 0));
    render(*oddView);
    select(*oddView, 0, 3);
    render(*oddView);
    // Cell 3 is open, so Backspace clears the out-of-range 12.
    key(oddView.get(), Qt::Key_Backspace);
    EXPECT_EQ(oddView->engine().valueAt(0, 3), 0);
    render(*oddView);
}

TEST_F(SudokuViewTest, ADailySessionDealsTheDaysPuzzleAndNeverRestoresNorSaves) {
    // A save already exists; the daily session must ignore it and leave it untouched.
    storeSave(gameWithHoles({0}));
    const std::string stored = *rawSave(kGameId);
    auto session = start(Daily{"2026-12-16", 20261216});
    auto view = show(*session);
    settleStorage(kGameId);
    // An engine dealt straight from normal and the daily seed gives the puzzle the view must show.
    const SudokuEngine sameDeal(GameDifficulty::normal, {.seed = 20261216});
    EXPECT_EQ(view->engine().board(), sameDeal.board());
    EXPECT_EQ(view->engine().solution(), sameDeal.solution());
    int empty = 0;
    while (view->engine().board()[static_cast<std::size_t>(empty)] != 0) ++empty;
    select(*view, empty / 9, empty % 9);
    digit(view.get(), static_cast<int>(sameDeal.solution()[static_cast<std::size_t>(empty)]));
    runAutoSave(kGameId);
    // Even a forced autosave after an entry leaves the stored save as it was.
    EXPECT_EQ(rawSave(kGameId), stored);
}

TEST_F(SudokuViewTest, ANewRestartNonceDealsAFreshPuzzleWithTheFirstCellSelected) {
    auto session = start();
    auto view = showRestored(*session, gameWithHoles({30}));
    select(*view, 5, 5);
    click(view->notesButton());
    // Changing difficulty deals a new expert game at once, with 56 open cells, and drops the
    // selection of (5, 5) and notes mode.
    session->setDifficulty(GameDifficulty::expert);
    EXPECT_EQ(view->engine().difficulty(), GameDifficulty::expert);
    EXPECT_EQ(std::count(view->engine().board().begin(), view->engine().board().end(), 0), 56);
    EXPECT_EQ(view->selectedCell(), (Cell{0, 0}));
    EXPECT_FALSE(view->notesMode());
}

TEST_F(SudokuViewTest, TheBoardIsASquareOfAtMost430AboveTheKeysAndPills) {
    auto session = start();
    for (const QSize size : {QSize(1280, 800), QSize(390, 844)}) {
        auto view = show(*session, size);
        const QRect board = view->board()->geometry();
        const QRect row = view->numberRow()->geometry();
        const QRect notes = view->notesButton()->geometry();
        const QRect hint = view->hintButton()->geometry();
        // The board is the narrower of 430 and the window less a margin on each side.
        EXPECT_EQ(board.width(), std::min(430, size.width() - 2 * SudokuView::kMargin));
        // The height is the width plus 5.
        EXPECT_EQ(board.height(), board.width() + 5);
        EXPECT_LE(row.width(), SudokuNumberRow::kMaxWidth);
        // QRect's bottom() is its last row, one above where the next item may start, hence the +1
        // before the gap.
        EXPECT_EQ(board.bottom() + 1 + SudokuView::kGap, row.top());
        // The board's top equals the space left under the hint pill, so the column of board, keys
        // and pills is centred from top to bottom.
        EXPECT_NEAR(board.top(), size.height() - hint.bottom() - 1, 1);  // centred column
        EXPECT_EQ(notes.top(), row.bottom() + 1 + SudokuView::kGap);
        EXPECT_EQ(hint.top(), notes.top());
        EXPECT_NEAR(board.center().x(), size.width() / 2, 1);
        // The pill row, from Notes' left edge to Hint's right edge, is centred in the window.
        EXPECT_NEAR((notes.left() + hint.right()) / 2, size.width() / 2, 1);
    }
}

// The number keys and the pills read from the start side: right to left 1
// is the rightmost key, Notes the rightmost pill, and each pill's icon stands
// on the right of its label. The board is the same either way.
TEST_F(SudokuViewTest, TheNumberKeysAndPillsRunFromTheStartSide) {
    auto session = start();
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        for (const QSize size : {QSize(1280, 800), QSize(390, 844)}) {
            SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
            SCOPED_TRACE(size.width());
            auto view = std::make_unique<SudokuView>(session.get());
            view->setLayoutDirection(direction);
            view->resize(size);
            view->show();
            const bool rightToLeft = direction == Qt::RightToLeft;
            // Left to right the keys run 1..9 from the left, right to left from the right.
            const SudokuNumberRow* row = view->numberRow();
            const QRect first = row->keyRect(1);
            // The first key sits past the middle exactly when the layout runs right to left.
            EXPECT_EQ(first.center().x() > row->width() / 2, rightToLeft);
            for (int digit = 2; digit <= 9; ++digit) {
                const QRect key = row->keyRect(digit);
                const QRect before = row->keyRect(digit - 1);
                // Each key lies wholly past the one before it in reading direction, with no
                // overlap.
                EXPECT_TRUE(rightToLeft ? key.right() < before.left() : before.right() < key.left()) << digit;
            }
            // A tap on the first key enters 1.
            std::vector<int> tapped;
            // Catches the digit from the row's signal; clicking keyRect(1) must give 1 in both
            // directions.
            QObject::connect(row, &SudokuNumberRow::digitTapped, [&tapped](int digit) { tapped.push_back(digit); });
            click(view->numberRow(), first.center());
            EXPECT_EQ(tapped, std::vector<int>{1});

            // Notes | Erase | Hint, mirrored right to left, each icon at its label's start.
            const std::vector<CartoonPillButton*> pills{view->notesButton(), view->eraseButton(), view->hintButton()};
            for (std::size_t i = 0; i < pills.size(); ++i) {
                const QRect pill = pills[i]->geometry();
                if (i > 0) {
                    const QRect before = pills[i - 1]->geometry();
                    EXPECT_EQ(pill.top(), before.top());
                    EXPECT_TRUE(rightToLeft ? pill.right() < before.left() : before.right() < pill.left()) << i;
                }
                const QRectF icon = pills[i]->iconRect();
                // Pulling the label's right edge in by one allows an overlap of one unit with the
                // icon in right to left.
                const QRectF label = pills[i]->labelRect().adjusted(0, 0, -1, 0);
                EXPECT_TRUE(rightToLeft ? label.right() <= icon.left() : icon.right() <= label.left()) << i;
            }
            // The row stays centred.
            const QRect runs = view->notesButton()->geometry().united(view->hintButton()->geometry());
            EXPECT_NEAR(runs.center().x(), size.width() / 2, 1);
        }
    }
}

TEST_F(SudokuViewTest, CellColoursFollowTheSelection) {
    auto engine = gameWithHoles({1, 2});
    ASSERT_TRUE(engine.setNumber(0, 1, digitAt(1) % 9 + 1, false));
    const std::optional<Cell> selected = Cell{4, 4};
    // The first cell past index 2 that holds the same solution digit as (4, 4), outside its row
    // and column. It cannot share the box either, since a box holds each digit once, so it is not
    // a peer.
    const int sameDigit = [&] {
        for (int i = 0; i < 81; ++i) {
            // Skipping indexes 0 to 2 keeps out the altered cell 1 and the empty cell 2.
            if (i > 2 && digitAt(i) == digitAt(40) && i / 9 != 4 && i % 9 != 4) return i;
        }
        return -1;
    }();
    ASSERT_GE(sameDigit, 0);
    const struct {
        Cell cell;
        quint32 fill;
    } cases[] = {{{4, 4}, SudokuBoard::kSelected},
                 {{0, 1}, SudokuBoard::kConflict},
                 {{sameDigit / 9, sameDigit % 9}, SudokuBoard::kSameDigit},
                 {{4, 0}, SudokuBoard::kPeer},
                 {{8, 4}, SudokuBoard::kPeer},
                 {{3, 5}, SudokuBoard::kPeer},
                 {{0, 2}, SudokuBoard::kPlain}};
    for (const auto& c : cases) {
        // (4, 0), (8, 4) and (3, 5) share a row, a column and the box with (4, 4); the empty (0,
        // 2) shares none; (0, 1) holds the wrong digit entered above.
        EXPECT_EQ(SudokuBoard::cellFill(engine, selected, c.cell), c.fill) << c.cell.row << "," << c.cell.column;
    }
    // With nothing selected, a former peer is plain.
    EXPECT_EQ(SudokuBoard::cellFill(engine, std::nullopt, Cell{4, 0}), SudokuBoard::kPlain);
}

TEST_F(SudokuViewTest, TheModuleDescribesTheGameAndBuildsItsPieces) {
    const SudokuModule module;
    const GameMetadata& metadata = module.metadata();
    EXPECT_EQ(metadata.id, "sudoku");
    EXPECT_EQ(metadata.titleKey, "gameSudokuTitle");
    EXPECT_EQ(metadata.descriptionKey, "gameSudokuDesc");
    EXPECT_EQ(metadata.category, GameCategory::puzzle);
    EXPECT_TRUE(metadata.dailyEligible);
    EXPECT_TRUE(metadata.resumable);
    EXPECT_TRUE(metadata.isFeatured);
    EXPECT_EQ(metadata.tags, (QStringList{"sudoku", "numbers", "logic", "brain", "classic"}));
    EXPECT_EQ(module.ruleKeys(), (QStringList{"gameSudokuRule1", "gameSudokuRule2", "gameSudokuRule3"}));

    auto session = start();
    QWidget parent;
    // Both widgets take parent, which deletes them at the end of the test.
    EXPECT_NE(qobject_cast<SudokuView*>(module.buildGame(&parent, session.get())), nullptr);
    EXPECT_EQ(module.buildIcon(44, &parent)->size(), QSize(44, 44));
}

}  // namespace
}  // namespace tolvaren
