/*
 * Runs one xiangqi game inside a session. The view owns the engine, a status pill and the board,
 * and it routes taps through a GestureArea to the engine. An event filter keeps the gesture area
 * exactly over the board, so tap points are already in board coordinates for cellAt. An accepted
 * tap is reported through the SessionLink, then showEngine recolours the pill, refreshes the board
 * and lays out the column again. Retranslation and in-place restarts go through the same
 * showEngine path.
 */
#include "games/xiangqi/ui/xiangqi_view.h"

#include "core/session/game_session_controller.h"
#include "games/common/kit/gesture_area.h"
#include "games/common/kit/stat_pill.h"
#include "games/common/session/session_link.h"
#include "games/xiangqi/ui/xiangqi_board.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/color_shading.h"
#include "shared/widgets/cartoon_board3d.h"

#include <QEvent>

#include <algorithm>
#include <cmath>

namespace tolvaren {
namespace {

constexpr quint32 kRedTurnFill = 0xFFFEE2E2;
constexpr quint32 kBlackTurnFill = 0xFFFEF9C3;

std::uint64_t seedOf(const GameSessionController* controller) {
    // Without a controller, the engine is seeded with 0.
    return controller != nullptr ? static_cast<std::uint64_t>(controller->effectiveSeed()) : 0;
}

}  // namespace

XiangqiView::XiangqiView(GameSessionController* controller, QWidget* parent, FrameTicker* ticker)
    : QWidget(parent), link_(new SessionLink(controller, this)), engine_(seedOf(controller)) {
    pill_ = new StatPill(ColorShading::argb(kRedTurnFill), kPillTextSize, this);
    pill_->setShadowDepth(2.5);

    board_ = new XiangqiBoard(&engine_, this, ticker);
    // The filter lets eventFilter follow the board's geometry for the gesture area.
    board_->installEventFilter(this);

    // Over the board, so that its points are the board's.
    gestures_ = new GestureArea(this);
    connect(gestures_, &GestureArea::tapDown, this, [this](QPointF at) { onTapDown(at); });

    link_->retranslate([this] { showEngine(); });
    // The first callback tells SessionLink whether there is anything to reset, meaning at least
    // one move. The second resets the engine and redraws.
    link_->resetInPlaceOnRestart(
        [this] { return engine_.moveCount() > 0; },
        [this] {
            engine_.reset();
            showEngine();
        });
    showEngine();
}

XiangqiView::~XiangqiView() = default;

std::optional<int> XiangqiView::seenRestartNonce() const {
    return link_->seenRestartNonce();
}

QString XiangqiView::statusText() const {
    const AppLocalizations& texts = currentTexts();
    const bool red = engine_.redTurn();
    // The text has the form "<side marker> <side> · <moves label>: <count>". Red's turn uses the
    // player label and black's turn the AI label.
    return (red ? QStringLiteral("🔴 ") : QStringLiteral("⚫ ")) + (red ? texts.hudYou() : texts.hudAi()) +
           QStringLiteral(" · ") + texts.gameMoves() + QStringLiteral(": ") + QString::number(engine_.moveCount());
}

void XiangqiView::showEngine() {
    pill_->setColor(ColorShading::argb(engine_.redTurn() ? kRedTurnFill : kBlackTurnFill));
    pill_->setText(statusText());
    board_->refresh();
    // The pill's size hint may change with its text, so the layout runs after it.
    layoutColumn();
}

void XiangqiView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutColumn();
}

void XiangqiView::layoutColumn() {
    const QRectF area = QRectF(rect()).adjusted(kInset, kInset, -kInset, -kInset);
    if (area.isEmpty()) {
        return;
    }
    const double width = std::min(kMaxWidth, area.width());
    const double height = std::min(kMaxHeight, area.height());
    const QSize pill = pill_->sizeHint();
    // This is the height left for the board after the pill, the gap and the board's shadow strip.
    const double room = std::max(0.0, height - pill.height() - kGap - CartoonBoard3D::kShadow);
    // Both the column width and the room times the aspect limit the board. With width 434 and room
    // 464 this is min(434, 417.6), which floors to 417, and the height becomes floor(417 / 0.9) =
    // 463.
    const double boardWidth = std::floor(std::min(width, room * XiangqiBoard::kAspect));
    const double boardHeight = std::floor(boardWidth / XiangqiBoard::kAspect);
    const double used = pill.height() + kGap + boardHeight + CartoonBoard3D::kShadow;
    // The pill and board stack is centred vertically. If it is taller than the area, it starts at
    // the area's top.
    const double top = area.top() + std::max(0.0, (area.height() - used) / 2);
    const double centre = area.center().x();
    pill_->setGeometry(static_cast<int>(std::lround(centre - pill.width() / 2.0)), static_cast<int>(std::lround(top)),
                       pill.width(), pill.height());
    // The board widget's height includes the shadow strip, which frameRect removes again.
    board_->setGeometry(static_cast<int>(std::lround(centre - boardWidth / 2)),
                        static_cast<int>(std::lround(top + pill.height() + kGap)), static_cast<int>(boardWidth),
                        static_cast<int>(boardHeight + CartoonBoard3D::kShadow));
}

bool XiangqiView::eventFilter(QObject* watched, QEvent* event) {
    // Only resizes and moves of the board matter here. raise keeps the gesture area above the
    // board.
    if (watched == board_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        gestures_->setGeometry(board_->geometry());
        gestures_->raise();
    }
    return QWidget::eventFilter(watched, event);
}

void XiangqiView::onTapDown(QPointF at) {
    // The gesture area lies exactly over the board.
    if (const auto cell = board_->cellAt(at)) {
        onTapCell(cell->row, cell->col);
    }
}

void XiangqiView::onTapCell(int row, int col) {
    if (!engine_.tapCell(row, col)) {
        board_->refresh();  // a refused tap may have put the piece down
        return;
    }
    // The game counts as finished when winner() is nonzero and as won when it is 1. The display
    // only updates when report returns true.
    if (link_->report(engine_.score(), SessionLink::outcome(engine_.winner() != 0, engine_.winner() == 1))) {
        showEngine();
    }
}

}  // namespace tolvaren
