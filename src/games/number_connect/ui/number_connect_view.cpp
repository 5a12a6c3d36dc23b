/*
 * Builds the game screen from a counter pill on top and a board below, and turns left-button
 * presses and drags into engine calls. A press picks activePair_ through startPathAt, moves extend
 * that pair's path, and a release clears it. Each accepted change reports the score to the session
 * link before the counter and board refresh. initFresh creates the engine and hands the board a
 * pointer into engine_; the link calls it again on restart. Hit testing uses the board's area
 * rectangle translated into view coordinates.
 */
#include "games/number_connect/ui/number_connect_view.h"

#include "core/session/game_session_controller.h"
#include "games/common/session/session_link.h"
#include "games/number_connect/ui/number_connect_board.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/emoji_font.h"
#include "shared/widgets/cartoon_board3d.h"
#include "shared/widgets/cartoon_surface.h"

#include <QLabel>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace tolvaren {
namespace {

constexpr quint32 kPillFill = 0xFFFEF9C3;
constexpr quint32 kNavy = 0xFF0F172A;

}  // namespace

NumberConnectView::NumberConnectView(GameSessionController* controller, QWidget* parent)
    : QWidget(parent), link_(new SessionLink(controller, this)) {
    pill_ = new CartoonSurface(this);
    pill_->setColor(ColorShading::argb(kPillFill));
    pill_->setBorderWidth(2);
    pill_->setShadowDepth(3);
    pill_->setPadding(QMarginsF(14, 5, 14, 5));
    // The pill passes mouse events through, so presses over it still reach this view's handlers.
    pill_->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    counter_ = new QLabel;
    // Plain text, so the counter string is never parsed as markup.
    counter_->setTextFormat(Qt::PlainText);
    counter_->setAlignment(Qt::AlignCenter);
    // "c / p" reads left to right in every language: a right-to-left layout
    // would show it as "p / c".
    counter_->setLayoutDirection(Qt::LeftToRight);
    // The emoji fallback is needed because the counter text starts with a link emoji.
    counter_->setFont(withEmojiFallback(AppFonts::font(13.5, 900)));
    QPalette palette = counter_->palette();
    palette.setColor(QPalette::WindowText, ColorShading::argb(kNavy));
    counter_->setPalette(palette);
    pill_->setChild(counter_);

    board_ = new NumberConnectBoard(this);

    // Runs before the restart hook is installed, so an engine and counter exist before any event
    // or layout.
    initFresh();
    link_->freshEngineOnRestart([this] { initFresh(); });
}

bool NumberConnectView::playing() const {
    return link_->isPlaying();
}

void NumberConnectView::initFresh() {
    // Only a daily session passes a seed; otherwise the optional stays empty.
    std::optional<std::int64_t> seed;
    if (link_->controller() && link_->controller()->isDaily()) {
        seed = *link_->dailySeed();
    }
    // The active pair is cleared because pair ids from the previous puzzle no longer apply.
    engine_.emplace(link_->difficulty(), seed);
    activePair_.reset();
    board_->setEngine(&*engine_);
    refreshCounter();
}

void NumberConnectView::refreshCounter() {
    // The pill's size hint follows the text width, so each new count, such as "🔗 3 / 7", is
    // followed by a relayout.
    counter_->setText(QStringLiteral("🔗 %1 / %2").arg(engine_->connectedCount()).arg(engine_->pairCount()));
    layoutColumn();
}

void NumberConnectView::layoutColumn() {
    const QSize pill = pill_->sizeHint();
    pill_->setGeometry((width() - pill.width()) / 2, 0, pill.width(), pill.height());
    // Stadium ends: half the box's height.
    pill_->setRadius(pill_->boxRect().height() / 2);

    // The board: square, at most kMaxBoardSide, centred in the room below.
    const int shadow = static_cast<int>(CartoonBoard3D::kShadow);
    const int top = pill.height() + kPillGap;
    // Clamped so a window shorter than the pill gives no negative room.
    const int room = std::max(0, height() - top);
    // With width 500, height 600, a 30 px pill and shadow s: top is 40 and room is 560. Side is
    // min(420, 500, 560 − s), which is 420 while s ≤ 140. The board then sits at x 40 and y 40 +
    // (140 − s) / 2, with the shadow below the square.
    const int side = std::max(0, std::min({kMaxBoardSide, width(), room - shadow}));
    board_->setGeometry((width() - side) / 2, top + (room - side - shadow) / 2, side, side + shadow);
}

std::optional<NumberConnectCell> NumberConnectView::cellFromOffset(QPointF position) const {
    // areaRect is in board coordinates; shifting it by the board's position puts it in view
    // coordinates.
    const QRectF area = board_->areaRect().translated(board_->pos());
    const int n = engine_->size();
    // Before the first layout the area has no width, and no cell can be hit.
    if (area.width() <= 0) {
        return std::nullopt;
    }
    const double cell = area.width() / n;
    // floor rather than truncation, so a point half a cell left of the area gives -1 and is
    // rejected instead of rounding to column 0.
    const int col = static_cast<int>(std::floor((position.x() - area.left()) / cell));
    const int row = static_cast<int>(std::floor((position.y() - area.top()) / cell));
    if (row < 0 || col < 0 || row >= n || col >= n) {
        return std::nullopt;
    }
    return NumberConnectCell{row, col};
}

QPointF NumberConnectView::cellCentre(int row, int col) const {
    const QRectF area = board_->areaRect().translated(board_->pos());
    const double cell = area.width() / engine_->size();
    return area.topLeft() + QPointF((col + 0.5) * cell, (row + 0.5) * cell);
}

void NumberConnectView::onPointerStart(QPointF position) {
    if (!playing()) {
        return;
    }
    const std::optional<NumberConnectCell> cell = cellFromOffset(position);
    if (!cell) {
        return;
    }
    const std::optional<int> pair = engine_->startPathAt(cell->row, cell->col);
    // A press on a cell that starts no pair is ignored and sets no active pair.
    if (!pair) {
        return;
    }
    // A start on a connected pair's number undoes that connection.
    board_->update();
    activePair_ = pair;
    // If the report is refused, or the link tests false after it, the counter refresh and the tap
    // sound are skipped.
    if (!link_->reportScore(engine_->score()) || !*link_) {
        return;
    }
    refreshCounter();
    link_->playTap();
}

void NumberConnectView::onPointerMove(QPointF position) {
    if (!playing() || !activePair_) {
        return;
    }
    const std::optional<NumberConnectCell> cell = cellFromOffset(position);
    if (!cell) {
        return;
    }
    const int pair = *activePair_;
    // A refused step changes nothing, so nothing is reported or redrawn.
    if (!engine_->extendPath(pair, cell->row, cell->col)) {
        return;
    }
    const std::int64_t score = engine_->score();
    if (!link_->reportScore(score) || !*link_) {
        return;
    }
    // The merge sound plays on every accepted step that leaves the pair connected.
    if (engine_->isPairConnected(pair)) {
        link_->playMerge();
    }
    board_->update();
    refreshCounter();
    // On a win the active pair is cleared, so later moves do nothing until the next press.
    if (engine_->isWon()) {
        activePair_.reset();
        link_->report(score, GameSessionStatus::won);
    }
}

void NumberConnectView::mousePressEvent(QMouseEvent* event) {
    // Every mouse event is accepted, including non-left buttons, so none propagate to the parent.
    event->accept();
    if (event->button() != Qt::LeftButton) {
        return;
    }
    try {
        onPointerStart(event->position());
    } catch (...) {
        // Nothing of a press may leave the event handler.
    }
}

void NumberConnectView::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    // buttons() gives the held state; button() is no-button for move events.
    if (!(event->buttons() & Qt::LeftButton)) {
        return;
    }
    try {
        onPointerMove(event->position());
    } catch (...) {
        // Nothing of a drag may leave the event handler.
    }
}

void NumberConnectView::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // Only a left release ends the drag; other buttons leave the active pair in place.
    if (event->button() == Qt::LeftButton) {
        activePair_.reset();
    }
}

void NumberConnectView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Runs after the base handler so width() and height() already report the new size.
    layoutColumn();
}

}  // namespace tolvaren
