/*
 * Puts a battleship engine and its board under two chips in a chip-board view. The engine is built
 * from the session's level and seed. `start` gets the board, a test for whether any shot was fired
 * and a reset action for restarts. Taps map to cells through the board; each accepted shot updates
 * the score and reports whether the game ended, and how. `showEngine` refreshes both chips and the
 * board.
 */
#include "games/battleship/ui/battleship_view.h"

#include "core/session/game_session_controller.h"
#include "games/battleship/ui/battleship_board.h"
#include "games/common/kit/stat_pill.h"
#include "l10n/current_localizations.h"

namespace tolvaren {
namespace {

constexpr quint32 kGoalFill = 0xFFFEE2E2;
constexpr quint32 kShotsFill = 0xFFE0F2FE;

// Without a controller the seed is 0 and the level is 1.
std::uint64_t seedOf(const GameSessionController* controller) {
    return controller != nullptr ? static_cast<std::uint64_t>(controller->effectiveSeed()) : 0;
}

int levelOf(const GameSessionController* controller) {
    return controller != nullptr ? controller->level() : 1;
}

}  // namespace

BattleshipView::BattleshipView(GameSessionController* controller, QWidget* parent)
    : ChipBoardView(controller, kGoalFill, kShotsFill, QSizeF(kMaxWidth, kMaxHeight), kInset, parent),
      engine_(levelOf(controller), seedOf(controller)) {
    board_ = new BattleshipBoard(&engine_, this);
    // The second callback counts the game as begun once any shot has been spent.
    start(
        board_, [this] { return engine_.shotsLeft() < engine_.maxShots(); }, [this] { engine_.reset(); });
}

BattleshipView::~BattleshipView() = default;

void BattleshipView::showEngine() {
    const AppLocalizations& texts = currentTexts();
    goalChip()->setText(texts.hudGoal() + QStringLiteral(": ") + QString::number(engine_.hits()) +
                        QStringLiteral("/") + QString::number(engine_.shipCells()));
    // The shots chip uses the round label text with the shots left.
    shotsChip()->setText(texts.hudRound() + QStringLiteral(": ") + QString::number(engine_.shotsLeft()));
    board_->update();
    layoutColumn();
}

void BattleshipView::tapBoard(QPointF at) {
    // The gesture area lies exactly over the board.
    if (const auto cell = board_->cellAt(at)) {
        onTapCell(cell->first, cell->second);
    }
}

void BattleshipView::onTapCell(int row, int col) {
    if (!engine_.fire(row, col)) {
        return;
    }
    // A finished game reports won or lost; only a win passes true as the last argument.
    reportMove(engine_.score(), engine_.won() || engine_.lost(), engine_.won());
}

}  // namespace tolvaren
