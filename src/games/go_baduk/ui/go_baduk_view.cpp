#include "games/go_baduk/ui/go_baduk_view.h"

#include "core/session/game_session_controller.h"
#include "games/common/chip_row.h"
#include "games/common/gesture_area.h"
#include "games/common/reset_in_place_on_restart.h"
#include "games/common/stat_pill.h"
#include "games/go_baduk/ui/go_baduk_board.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/color_shading.h"
#include "shared/widgets/cartoon_board3d.h"

#include <QEvent>

#include <algorithm>
#include <cmath>

namespace tolvaren {
namespace {

constexpr quint32 kYouFill = 0xFFE2E8F0;
constexpr quint32 kAiFill = 0xFFFEF3C7;

std::uint64_t seedOf(const GameSessionController* controller) {
    return controller != nullptr ? static_cast<std::uint64_t>(controller->effectiveSeed()) : 0;
}

}  // namespace

GoBadukView::GoBadukView(GameSessionController* controller, QWidget* parent)
    : QWidget(parent), controller_(controller), engine_(seedOf(controller)) {
    you_ = new StatPill(ColorShading::argb(kYouFill), kChipTextSize, this);
    ai_ = new StatPill(ColorShading::argb(kAiFill), kChipTextSize, this);

    board_ = new GoBadukBoard(&engine_, this);
    board_->installEventFilter(this);

    // Over the board, so that its points are the board's.
    gestures_ = new GestureArea(this);
    connect(gestures_, &GestureArea::tapDown, this, [this](QPointF at) { onTapDown(at); });

    connect(&CurrentLocalizations::instance(), &CurrentLocalizations::changed, this, [this] { showEngine(); });
    restart_ = new ResetInPlaceOnRestart(
        controller, this, [this] { return engine_.moves() > 0; },
        [this] {
            engine_.reset();
            showEngine();
        });
    showEngine();
}

GoBadukView::~GoBadukView() = default;

std::optional<int> GoBadukView::seenRestartNonce() const {
    return restart_->seenRestartNonce();
}

void GoBadukView::showEngine() {
    const AppLocalizations& texts = currentTexts();
    const QString limit = QStringLiteral("/") + QString::number(GoBadukEngine::kCapturesToEnd);
    you_->setText(texts.hudYou() + QStringLiteral(" ●: ") + QString::number(engine_.blackCaptures()) + limit);
    ai_->setText(texts.hudAi() + QStringLiteral(" ○: ") + QString::number(engine_.whiteCaptures()) + limit);
    board_->update();
    layoutColumn();
}

void GoBadukView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutColumn();
}

void GoBadukView::layoutColumn() {
    const QRectF area = QRectF(rect()).adjusted(kInset, kInset, -kInset, -kInset);
    if (area.isEmpty()) {
        return;
    }
    const double width = std::min(kMaxWidth, area.width());
    const double height = std::min(kMaxHeight, area.height());
    const int chips = chipRowHeight({you_, ai_}, static_cast<int>(width), kChipGap, kChipRunGap);
    const double room = std::max(0.0, height - chips - kGap - CartoonBoard3D::kShadow);
    const double side = std::floor(std::min(width, room));
    const double used = chips + kGap + side + CartoonBoard3D::kShadow;
    const double top = area.top() + std::max(0.0, (area.height() - used) / 2);
    const double left = area.center().x() - width / 2;
    layoutChipRow({you_, ai_}, QRect(static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)),
                                     static_cast<int>(width), chips),
                  kChipGap, kChipRunGap);
    board_->setGeometry(static_cast<int>(std::lround(area.center().x() - side / 2)),
                        static_cast<int>(std::lround(top + chips + kGap)), static_cast<int>(side),
                        static_cast<int>(side + CartoonBoard3D::kShadow));
}

bool GoBadukView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == board_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        gestures_->setGeometry(board_->geometry());
        gestures_->raise();
    }
    return QWidget::eventFilter(watched, event);
}

void GoBadukView::onTapDown(QPointF at) {
    // The gesture area lies exactly over the board.
    if (const auto cell = board_->cellAt(at)) {
        onTapCell(cell->row, cell->col);
    }
}

void GoBadukView::onTapCell(int row, int col) {
    if (!engine_.playHuman(row, col)) {
        return;
    }
    const QPointer<GoBadukView> alive(this);
    if (controller_) {
        controller_->updateScore(engine_.score());
        if (alive && controller_ && engine_.result() != 0) {
            controller_->finish(engine_.score(),
                                engine_.result() == 1 ? GameSessionStatus::won : GameSessionStatus::lost);
        }
    }
    if (alive) {
        showEngine();
    }
}

}  // namespace tolvaren
