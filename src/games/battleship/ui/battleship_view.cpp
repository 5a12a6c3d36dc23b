#include "games/battleship/ui/battleship_view.h"

#include "core/session/game_session_controller.h"
#include "games/common/chip_row.h"
#include "games/common/gesture_area.h"
#include "games/common/reset_in_place_on_restart.h"
#include "games/common/stat_pill.h"
#include "games/battleship/ui/battleship_board.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/color_shading.h"
#include "shared/widgets/cartoon_board3d.h"

#include <QEvent>

#include <algorithm>
#include <cmath>

namespace tolvaren {
namespace {

constexpr quint32 kGoalFill = 0xFFFEE2E2;
constexpr quint32 kShotsFill = 0xFFE0F2FE;

std::uint64_t seedOf(const GameSessionController* controller) {
    return controller != nullptr ? static_cast<std::uint64_t>(controller->effectiveSeed()) : 0;
}

int levelOf(const GameSessionController* controller) {
    return controller != nullptr ? controller->level() : 1;
}

}  // namespace

BattleshipView::BattleshipView(GameSessionController* controller, QWidget* parent)
    : QWidget(parent), controller_(controller), engine_(levelOf(controller), seedOf(controller)) {
    goal_ = new StatPill(ColorShading::argb(kGoalFill), kChipTextSize, this);
    shots_ = new StatPill(ColorShading::argb(kShotsFill), kChipTextSize, this);

    board_ = new BattleshipBoard(&engine_, this);
    board_->installEventFilter(this);

    // Over the board, so that its points are the board's.
    gestures_ = new GestureArea(this);
    connect(gestures_, &GestureArea::tapDown, this, [this](QPointF at) { onTapDown(at); });

    connect(&CurrentLocalizations::instance(), &CurrentLocalizations::changed, this, [this] { showEngine(); });
    restart_ = new ResetInPlaceOnRestart(
        controller, this, [this] { return engine_.shotsLeft() < engine_.maxShots(); },
        [this] {
            engine_.reset();
            showEngine();
        });
    showEngine();
}

BattleshipView::~BattleshipView() = default;

std::optional<int> BattleshipView::seenRestartNonce() const {
    return restart_->seenRestartNonce();
}

void BattleshipView::showEngine() {
    const AppLocalizations& texts = currentTexts();
    goal_->setText(texts.hudGoal() + QStringLiteral(": ") + QString::number(engine_.hits()) + QStringLiteral("/") +
                   QString::number(engine_.shipCells()));
    shots_->setText(texts.hudRound() + QStringLiteral(": ") + QString::number(engine_.shotsLeft()));
    board_->update();
    layoutColumn();
}

void BattleshipView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutColumn();
}

void BattleshipView::layoutColumn() {
    const QRectF area = QRectF(rect()).adjusted(kInset, kInset, -kInset, -kInset);
    if (area.isEmpty()) {
        return;
    }
    const double width = std::min(kMaxWidth, area.width());
    const double height = std::min(kMaxHeight, area.height());
    const int chips = chipRowHeight({goal_, shots_}, static_cast<int>(width), kChipGap, kChipRunGap);
    const double room = std::max(0.0, height - chips - kGap - CartoonBoard3D::kShadow);
    const double side = std::floor(std::min(width, room));
    const double used = chips + kGap + side + CartoonBoard3D::kShadow;
    const double top = area.top() + std::max(0.0, (area.height() - used) / 2);
    const double left = area.center().x() - width / 2;
    layoutChipRow({goal_, shots_}, QRect(static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)),
                                     static_cast<int>(width), chips),
                  kChipGap, kChipRunGap);
    board_->setGeometry(static_cast<int>(std::lround(area.center().x() - side / 2)),
                        static_cast<int>(std::lround(top + chips + kGap)), static_cast<int>(side),
                        static_cast<int>(side + CartoonBoard3D::kShadow));
}

bool BattleshipView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == board_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        gestures_->setGeometry(board_->geometry());
        gestures_->raise();
    }
    return QWidget::eventFilter(watched, event);
}

void BattleshipView::onTapDown(QPointF at) {
    // The gesture area lies exactly over the board.
    if (const auto cell = board_->cellAt(at)) {
        onTapCell(cell->first, cell->second);
    }
}

void BattleshipView::onTapCell(int row, int col) {
    if (!engine_.fire(row, col)) {
        return;
    }
    const QPointer<BattleshipView> alive(this);
    if (controller_) {
        controller_->updateScore(engine_.score());
        if (alive && controller_ && (engine_.won() || engine_.lost())) {
            controller_->finish(engine_.score(), engine_.won() ? GameSessionStatus::won : GameSessionStatus::lost);
        }
    }
    if (alive) {
        showEngine();
    }
}

}  // namespace tolvaren
