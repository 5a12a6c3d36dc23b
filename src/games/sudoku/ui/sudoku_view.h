#pragma once

#include "games/sudoku/logic/sudoku_engine.h"

#include <QWidget>

#include <optional>

namespace tolvaren {

class CartoonPillButton;
class GameSessionController;
class SessionLink;
class SudokuBoard;
class SudokuNumberRow;

// The sudoku game: the grid in an indigo framed board, a row of number keys
// and the Notes, Erase and Hint pills. A tap selects a cell (a given one
// too); the number keys, the digit keys 1 to 9 of the main keyboard row,
// Erase, Backspace and Delete enter into the selected cell while the session
// plays; Notes switches entries to pencil notes. Every accepted entry plays
// a sound, reports the score and either ends the game (grid solved) or asks
// for an auto-save; a hint corrects the first wrong or empty cell at any
// status, silently and without a save. Restores the saved game outside
// daily sessions without pushing its score; a new restartNonce deals a
// fresh puzzle.
class SudokuView : public QWidget {
    Q_OBJECT

public:
    using Cell = SudokuEngine::Cell;

    // The board square is at most this side (logical pixels).
    static constexpr int kMaxBoardSide = 430;
    static constexpr int kMargin = 12;
    static constexpr int kGap = 10;
    static constexpr int kPillSpacing = 8;
    static constexpr int kPillRunSpacing = 6;

    explicit SudokuView(GameSessionController* controller, QWidget* parent = nullptr);
    ~SudokuView() override;

    // max(base - 60 x mistakes - 100 x hints, 100), base by the difficulty.
    static qint64 scoreFor(GameDifficulty difficulty, qint64 mistakes, qint64 hints);

    const SudokuEngine& engine() const { return *engine_; }
    std::optional<Cell> selectedCell() const { return selected_; }
    bool notesMode() const { return notesMode_; }
    qint64 score() const;

    SudokuBoard* board() const { return board_; }
    SudokuNumberRow* numberRow() const { return numberRow_; }
    CartoonPillButton* notesButton() const { return notesButton_; }
    CartoonPillButton* eraseButton() const { return eraseButton_; }
    CartoonPillButton* hintButton() const { return hintButton_; }

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void initFresh();
    void restoreSave();
    void enterValue(int value);
    void applyHint();
    void toggleNotes();
    void showEngine();
    void styleNotesButton();
    void retranslate();
    void layoutColumn();

    SessionLink* link_;
    std::optional<SudokuEngine> engine_;
    std::optional<Cell> selected_;
    bool notesMode_ = false;
    SudokuBoard* board_ = nullptr;
    SudokuNumberRow* numberRow_ = nullptr;
    CartoonPillButton* notesButton_ = nullptr;
    CartoonPillButton* eraseButton_ = nullptr;
    CartoonPillButton* hintButton_ = nullptr;
};

}  // namespace tolvaren
