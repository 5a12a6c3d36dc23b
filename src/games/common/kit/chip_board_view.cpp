/*
 * Keeps two stat chips and a square board in one centred column, and routes board taps and session
 * events to the subclass's showEngine and tapBoard. The constructor makes the session link and
 * both chips. start(), which the subclass calls once it has built its board, wires the gesture
 * overlay, the language change and the restart in place. layoutColumn does nothing until the board
 * is set. An event filter on the board moves the overlay whenever the board moves or resizes.
 */
#include "games/common/kit/chip_board_view.h"

#include "core/session/game_session_controller.h"
#include "games/common/kit/flow_row.h"
#include "games/common/kit/gesture_area.h"
#include "games/common/kit/stat_pill.h"
#include "games/common/session/session_link.h"
#include "shared/rendering/color_shading.h"
#include "shared/widgets/cartoon_board3d.h"

#include <QEvent>

#include <algorithm>
#include <cmath>

namespace tolvaren {

ChipBoardView::ChipBoardView(GameSessionController* controller, quint32 firstChipFill, quint32 secondChipFill,
                             QSizeF maxSize, int inset, QWidget* parent)
    : QWidget(parent), link_(new SessionLink(controller, this)), maxSize_(maxSize), inset_(inset) {
    first_ = new StatPill(ColorShading::argb(firstChipFill), kChipTextSize, this);
    second_ = new StatPill(ColorShading::argb(secondChipFill), kChipTextSize, this);
}

ChipBoardView::~ChipBoardView() = default;

void ChipBoardView::start(QWidget* board, std::function<bool()> showsProgress, std::function<void()> reset) {
    board_ = board;
    board_->installEventFilter(this);

    // Over the board, so that its points are the board's.
    gestures_ = new GestureArea(this);
    // Only the touch-down is used, and it arrives in the board's coordinates because the overlay
    // covers the board exactly.
    connect(gestures_, &GestureArea::tapDown, this, [this](QPointF at) { tapBoard(at); });

    link_->retranslate([this] { showEngine(); });
    // The game's reset is moved into the lambda. A restart in place then resets the engine first
    // and redraws it after.
    link_->resetInPlaceOnRestart(std::move(showsProgress), [this, reset = std::move(reset)] {
        reset();
        showEngine();
    });
    showEngine();
}

GameSessionController* ChipBoardView::controller() const {
    return link_->controller();
}

std::optional<int> ChipBoardView::seenRestartNonce() const {
    return link_->seenRestartNonce();
}

void ChipBoardView::reportMove(int score, bool over, bool won) {
    // showEngine runs only when report returns true. By the header's contract a false result means
    // the report closed the view, so nothing is redrawn.
    if (link_->report(score, SessionLink::outcome(over, won))) {
        showEngine();
    }
}

void ChipBoardView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutColumn();
}

void ChipBoardView::layoutColumn() {
    const QRectF area = QRectF(rect()).adjusted(inset_, inset_, -inset_, -inset_);
    if (area.isEmpty() || !board_) {
        return;
    }
    const double width = std::min(maxSize_.width(), area.width());
    const double height = std::min(maxSize_.height(), area.height());
    // The chips may wrap into two runs when the column is too narrow for both side by side, and
    // this is the height they then need.
    const int chips = flowRowHeight({first_, second_}, static_cast<int>(width), kChipGap, kChipRunGap);
    // Example: an area of 380×480 with a maxSize of 360×600 and chips 30 high leaves a room of 442
    // − kShadow. The side is therefore 360 while kShadow is at most 82.
    const double room = std::max(0.0, height - chips - kGap - CartoonBoard3D::kShadow);
    const double side = std::floor(std::min(width, room));
    const double used = chips + kGap + side + CartoonBoard3D::kShadow;
    // The column is centred vertically and never starts above the inset area's top.
    const double top = area.top() + std::max(0.0, (area.height() - used) / 2);
    const double left = area.center().x() - width / 2;
    layoutFlowRow({first_, second_}, QRect(static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)),
                                       static_cast<int>(width), chips),
                  kChipGap, kChipRunGap);
    // The board gets the square plus kShadow in height, so its cartoon shadow fits below the
    // square.
    board_->setGeometry(static_cast<int>(std::lround(area.center().x() - side / 2)),
                        static_cast<int>(std::lround(top + chips + kGap)), static_cast<int>(side),
                        static_cast<int>(side + CartoonBoard3D::kShadow));
}

bool ChipBoardView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == board_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        // Raising the overlay keeps it above the board, so it receives the touches.
        gestures_->setGeometry(board_->geometry());
        gestures_->raise();
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace tolvaren
