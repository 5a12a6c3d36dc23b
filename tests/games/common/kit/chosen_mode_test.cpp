// The board games played against the computer or by two players on one
// screen keep the player's choice on the session: the frame builds a new
// view for every restart (its own button, the result card's) and every
// difficulty change, and that view starts in the chosen mode. Each game is
// driven through its own mode switch and one first move by a tap.
#include "games/checkers/checkers_module.h"
#include "games/checkers/ui/checkers_view.h"
#include "games/chess/chess_module.h"
#include "games/chess/ui/chess_view.h"
#include "games/common/game_view_harness.h"
#include "games/common/kit/duel_board_view.h"
#include "games/common/kit/mode_selector.h"
#include "games/four_in_a_row/four_in_a_row_module.h"
#include "games/four_in_a_row/ui/four_in_a_row_view.h"
#include "games/gomoku/gomoku_module.h"
#include "games/gomoku/ui/gomoku_view.h"
#include "games/reversi/reversi_module.h"
#include "games/reversi/ui/reversi_view.h"
#include "games/tic_tac_toe/tic_tac_toe_module.h"
#include "games/tic_tac_toe/ui/tic_tac_toe_view.h"
#include "shared/widgets/cartoon_pill_button.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QThreadPool>

#include <functional>
#include <vector>

namespace tolvaren {
namespace {

class ChosenModeTest : public testing::GameViewHarness {
protected:
    // What the table needs of one game's view.
    struct ModeGame {
        const GameModule* module;
        // The view's mode switch: two players or the computer.
        std::function<QWidget*(QWidget* view, bool twoPlayers)> modeButton;
        // Whether the view is in two-player mode (its switch too, where the switch can be read).
        std::function<bool(QWidget* view)> inTwoPlayerMode;
        // The second side of the view's engine.
        std::function<Opponent(QWidget* view)> opponent;
        // One move of the first side, by taps.
        std::function<void(QWidget* view)> firstMove;
        // Whether the second side is a person's to move now (the computer
        // has not answered and is not thinking).
        std::function<bool(QWidget* view)> secondSideToMove;
    };

    QPointF centreOf(const QWidget* widget) const {
        return widget->mapTo(view(), QRectF(widget->rect()).center());
    }
    void tapCell(const BoardBox& board, int row, int col) {
        tapWorld(board, {col + 0.5, row + 0.5});
        laterForSounds();
    }
    void choose(const ModeGame& game, bool twoPlayers) {
        tap(centreOf(game.modeButton(view(), twoPlayers)));
    }
    // The view of the next game, built as the frame does.
    QWidget* nextView(const ModeGame& game) {
        QWidget* next = game.module->buildGame(nullptr, session.get());
        EXPECT_NE(next, nullptr);
        return next ? show(next) : nullptr;
    }
    // Lets every running chess search finish and its result reach the UI thread.
    static void settleSearches() {
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    // The four games on DuelBoardView share its switch.
    static ModeGame duelGame(const GameModule& module, std::function<Opponent(QWidget*)> opponent,
                             std::function<void(QWidget*)> firstMove,
                             std::function<bool(QWidget*)> secondSideToMove) {
        const auto duel = [](QWidget* view) { return dynamic_cast<DuelBoardView*>(view); };
        return {&module,
                [duel](QWidget* view, bool twoPlayers) -> QWidget* {
                    ModeSelector* modes = duel(view)->modeSelector();
                    return twoPlayers ? modes->localMultiplayerButton() : modes->vsAiButton();
                },
                [duel](QWidget* view) {
                    return !duel(view)->isVsAi() && duel(view)->opponent() == Opponent::secondPlayer &&
                           !duel(view)->modeSelector()->isVsAi() &&
                           duel(view)->modeSelector()->localMultiplayerButton()->isChecked();
                },
                std::move(opponent), std::move(firstMove), std::move(secondSideToMove)};
    }

    std::vector<ModeGame> games() {
        std::vector<ModeGame> list;
        list.push_back(
            {&ticTacToe,
             [](QWidget* view, bool twoPlayers) -> QWidget* {
                 auto* board = qobject_cast<TicTacToeView*>(view);
                 return twoPlayers ? static_cast<QWidget*>(board->twoPlayersButton()) : board->vsAiButton();
             },
             [](QWidget* view) { return !qobject_cast<TicTacToeView*>(view)->isVsAi(); },
             [](QWidget* view) { return qobject_cast<TicTacToeView*>(view)->engine().opponent(); },
             [this](QWidget* view) {
                 tap(centreOf(qobject_cast<TicTacToeView*>(view)->cellWidget(4)));
                 laterForSounds();
             },
             [](QWidget* view) {
                 return qobject_cast<TicTacToeView*>(view)->engine().currentPlayer() == TicTacToeEngine::kO;
             }});
        list.push_back(
            {&chess,
             [](QWidget* view, bool twoPlayers) -> QWidget* {
                 ModeSelector* modes = qobject_cast<ChessView*>(view)->modeSelector();
                 return twoPlayers ? modes->localMultiplayerButton() : modes->vsAiButton();
             },
             [](QWidget* view) {
                 auto* board = qobject_cast<ChessView*>(view);
                 return !board->isVsAi() && !board->modeSelector()->isVsAi() &&
                        board->modeSelector()->localMultiplayerButton()->isChecked();
             },
             [](QWidget* view) { return qobject_cast<ChessView*>(view)->engine().opponent(); },
             [this](QWidget* view) {
                 const BoardBox& board = *qobject_cast<ChessView*>(view)->board();
                 tapCell(board, 6, 4);  // e2
                 tapCell(board, 4, 4);  // e4
             },
             [](QWidget* view) {
                 auto* board = qobject_cast<ChessView*>(view);
                 return board->engine().turn() == ChessColor::black && !board->isAiThinking();
             }});
        list.push_back(duelGame(
            checkers, [](QWidget* view) { return qobject_cast<CheckersView*>(view)->engine().opponent(); },
            [this](QWidget* view) {
                const BoardBox& board = *qobject_cast<CheckersView*>(view)->board();
                tapCell(board, 5, 2);
                tapCell(board, 4, 3);
            },
            [](QWidget* view) { return qobject_cast<CheckersView*>(view)->engine().turn() == CheckersEngine::kTop; }));
        list.push_back(duelGame(
            fourInARow, [](QWidget* view) { return qobject_cast<FourInARowView*>(view)->engine().opponent(); },
            [this](QWidget* view) { tapCell(*qobject_cast<FourInARowView*>(view)->board(), 0, 3); },
            [](QWidget* view) {
                return qobject_cast<FourInARowView*>(view)->engine().currentPlayer() == FourInARowEngine::kYellow;
            }));
        list.push_back(duelGame(
            gomoku, [](QWidget* view) { return qobject_cast<GomokuView*>(view)->engine().opponent(); },
            [this](QWidget* view) { tapCell(*qobject_cast<GomokuView*>(view)->board(), 7, 7); },
            [](QWidget* view) { return qobject_cast<GomokuView*>(view)->engine().current() == GomokuEngine::kWhite; }));
        list.push_back(duelGame(
            reversi, [](QWidget* view) { return qobject_cast<ReversiView*>(view)->engine().opponent(); },
            [this](QWidget* view) { tapCell(*qobject_cast<ReversiView*>(view)->board(), 2, 3); },
            [](QWidget* view) {
                return qobject_cast<ReversiView*>(view)->engine().currentPlayer() == ReversiEngine::kWhite;
            }));
        return list;
    }

    TicTacToeModule ticTacToe;
    ChessModule chess;
    CheckersModule checkers;
    FourInARowModule fourInARow;
    GomokuModule gomoku;
    ReversiModule reversi;
};

TEST_F(ChosenModeTest, TheViewOfTheNextGameStartsInTheChosenMode) {
    struct Case {
        const char* next;
        bool twoPlayers;            // the mode chosen last
        bool backToTheComputer;     // after two players first
        std::function<void()> end;  // how the game gives way to the next
    };
    const std::vector<Case> cases = {
        {"restart", true, false, [this] { session->restart(); }},
        {"difficulty change", true, false, [this] { session->setDifficulty(GameDifficulty::hard); }},
        {"restart after going back to the computer", false, true, [this] { session->restart(); }},
    };
    for (const ModeGame& game : games()) {
        SCOPED_TRACE(game.module->metadata().id.toStdString());
        for (const Case& c : cases) {
            SCOPED_TRACE(c.next);
            start(game.module->metadata().id);
            QWidget* first = open(*game.module);
            // Against the computer until the player chooses.
            ASSERT_FALSE(game.inTwoPlayerMode(first));
            ASSERT_EQ(game.opponent(first), Opponent::computer);
            if (c.twoPlayers || c.backToTheComputer) {
                choose(game, true);
                ASSERT_TRUE(game.inTwoPlayerMode(first));
            }
            if (c.backToTheComputer) {
                choose(game, false);
            }
            ASSERT_EQ(game.inTwoPlayerMode(first), c.twoPlayers);
            ASSERT_EQ(game.opponent(first), c.twoPlayers ? Opponent::secondPlayer : Opponent::computer);
            game.firstMove(first);
            c.end();
            ASSERT_EQ(result(), GameSessionStatus::playing);

            QWidget* next = nextView(game);
            ASSERT_NE(next, nullptr);
            EXPECT_EQ(game.inTwoPlayerMode(next), c.twoPlayers);
            EXPECT_EQ(game.opponent(next), c.twoPlayers ? Opponent::secondPlayer : Opponent::computer);
            game.firstMove(next);
            // Between two players the second side is the next tap's; the
            // computer answers (or starts thinking) at once.
            EXPECT_EQ(game.secondSideToMove(next), c.twoPlayers);
            settleSearches();
        }
    }
}

}  // namespace
}  // namespace tolvaren
