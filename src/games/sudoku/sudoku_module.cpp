/*
 * Registers sudoku with the game catalog. It supplies a fixed metadata record, three rule text
 * keys, and factories for the playing view and the catalog icon. The module holds no state, so
 * each build call returns a new widget.
 */
#include "games/sudoku/sudoku_module.h"

#include "games/sudoku/ui/sudoku_icon.h"
#include "games/sudoku/ui/sudoku_view.h"

namespace tolvaren {

const GameMetadata& SudokuModule::metadata() const {
    // Built once on the first call and shared by reference. The record is single player only,
    // offers all four difficulties, and is daily eligible, resumable and featured, followed by its
    // search tags.
    static const GameMetadata kMetadata{
        QStringLiteral("sudoku"),
        QStringLiteral("gameSudokuTitle"),
        QStringLiteral("gameSudokuDesc"),
        GameCategory::puzzle,
        GameEngineTier::plainCanvas,
        {GameMode::singlePlayer},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/true,
        /*resumable=*/true,
        /*isFeatured=*/true,
        {QStringLiteral("sudoku"), QStringLiteral("numbers"), QStringLiteral("logic"), QStringLiteral("brain"),
         QStringLiteral("classic")},
    };
    return kMetadata;
}

QStringList SudokuModule::ruleKeys() const {
    // These are localization keys, and each needs a matching translation entry.
    return {QStringLiteral("gameSudokuRule1"), QStringLiteral("gameSudokuRule2"), QStringLiteral("gameSudokuRule3")};
}

QWidget* SudokuModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    // With a non-null parent, Qt deletes the view together with that parent.
    return new SudokuView(controller, parent);
}

QWidget* SudokuModule::buildIcon(int size, QWidget* parent) const {
    // The icon is built at the requested side length.
    return new SudokuIcon(size, parent);
}

}  // namespace tolvaren
