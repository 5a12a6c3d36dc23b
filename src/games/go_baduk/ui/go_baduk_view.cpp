/*
 * Connects the go engine to ChipBoardView. The view owns the engine by value, gives the board a
 * pointer to it for painting, and routes taps through cellAt into playHuman. showEngine refreshes
 * both capture chips, repaints the board and relays out the column.
 */
#include "games/go_baduk/ui/go_baduk_view.h"

#include "core/session/game_session_controller.h"
#include "games/common/kit/stat_pill.h"
#include "games/go_baduk/ui/go_baduk_board.h"
#include "l10n/current_localizations.h"

namespace tolvaren {
namespace {

constexpr quint32 kYouFill = 0xFFE2E8F0;
constexpr quint32 kAiFill = 0xFFFEF3C7;

std::uint64_t seedOf(const GameSessionController* controller) {
    // Without a controller the engine is seeded with 0.
    return controller != nullptr ? static_cast<std::uint64_t>(controller->effectiveSeed()) : 0;
}

}  // namespace

GoBadukView::GoBadukView(GameSessionController* controller, QWidget* parent)
    : ChipBoardView(controller, kYouFill, kAiFill, QSizeF(kMaxWidth, kMaxHeight), kInset, parent),
      engine_(seedOf(controller)) {
    board_ = new GoBadukBoard(&engine_, this);
    // start receives the board, a test that is true once a stone has been laid, and the reset used
    // on restart.
    start(
        board_, [this] { return engine_.moves() > 0; }, [this] { engine_.reset(); });
}

GoBadukView::~GoBadukView() = default;

void GoBadukView::showEngine() {
    const AppLocalizations& texts = currentTexts();
    const QString limit = QStringLiteral("/") + QString::number(GoBadukEngine::kCapturesToEnd);
    // Shows, for example, "You ●: 2/5" with the localized label.
    youChip()->setText(texts.hudYou() + QStringLiteral(" ●: ") + QString::number(engine_.blackCaptures()) + limit);
    aiChip()->setText(texts.hudAi() + QStringLiteral(" ○: ") + QString::number(engine_.whiteCaptures()) + limit);
    board_->update();
    layoutColumn();
}

void GoBadukView::tapBoard(QPointF at) {
    // The gesture area lies exactly over the board.
    if (const auto cell = board_->cellAt(at)) {
        onTapCell(cell->row, cell->col);
    }
}

void GoBadukView::onTapCell(int row, int col) {
    // Refused taps report nothing.
    if (!engine_.playHuman(row, col)) {
        return;
    }
    // Passes the score, whether the game has ended, and whether it was won; a result of 2 ends the
    // game as lost.
    reportMove(engine_.score(), engine_.result() != 0, engine_.result() == 1);
}

}  // namespace tolvaren
