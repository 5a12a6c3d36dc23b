/*
 * Hosts a Kalah game against the computer. It owns the engine, two StatPill chips that show the
 * store counts, the board and a GestureArea laid over the board. A tap goes from the gesture area
 * through pitAt and isClickable into onTapPit, which plays the move and reports the score and
 * outcome to the SessionLink. The SessionLink also drives retranslation and restarts. showEngine
 * refreshes the chips, repaints the board and redoes the layout.
 */
#include "games/mancala/ui/mancala_view.h"

#include "core/session/game_session_controller.h"
#include "games/common/kit/flow_row.h"
#include "games/common/kit/gesture_area.h"
#include "games/common/kit/stat_pill.h"
#include "games/common/session/session_link.h"
#include "games/mancala/ui/mancala_board.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/color_shading.h"

#include <QEvent>

#include <algorithm>
#include <cmath>

namespace tolvaren {
namespace {

constexpr quint32 kAiFill = 0xFFFEE2E2;
constexpr quint32 kYouFill = 0xFFFEF3C7;

// Without a controller, the engine is seeded with 0.
std::uint64_t seedOf(const GameSessionController* controller) {
    return controller != nullptr ? static_cast<std::uint64_t>(controller->effectiveSeed()) : 0;
}

}  // namespace

// link_ is declared before engine_, so the link exists before the engine is seeded.
MancalaView::MancalaView(GameSessionController* controller, QWidget* parent)
    : QWidget(parent), link_(new SessionLink(controller, this)), engine_(seedOf(controller)) {
    ai_ = new StatPill(ColorShading::argb(kAiFill), kChipTextSize, this);
    you_ = new StatPill(ColorShading::argb(kYouFill), kChipTextSize, this);

    board_ = new MancalaBoard(&engine_, this);
    // Watching the board's resize and move events keeps the gesture area over it (see
    // eventFilter).
    board_->installEventFilter(this);

    // Over the board, so that its points are the board's.
    gestures_ = new GestureArea(this);
    connect(gestures_, &GestureArea::tapDown, this, [this](QPointF at) { onTapDown(at); });

    link_->retranslate([this] { showEngine(); });
    // Restarts reset the engine in place only when either store already holds seeds.
    link_->resetInPlaceOnRestart([this] {
            return engine_.pits()[MancalaEngine::kHumanStore] > 0 || engine_.pits()[MancalaEngine::kAiStore] > 0;
        },
        [this] {
            engine_.reset();
            showEngine();
        });
    showEngine();
}

MancalaView::~MancalaView() = default;

std::optional<int> MancalaView::seenRestartNonce() const {
    return link_->seenRestartNonce();
}

// The layout is redone because new chip text can change its width and so the wrapped chip row's
// height.
void MancalaView::showEngine() {
    const AppLocalizations& texts = currentTexts();
    ai_->setText(texts.hudAi() + QStringLiteral(": ") + QString::number(engine_.pits()[MancalaEngine::kAiStore]));
    you_->setText(texts.hudYou() + QStringLiteral(": ") +
                  QString::number(engine_.pits()[MancalaEngine::kHumanStore]));
    board_->update();
    layoutColumn();
}

void MancalaView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutColumn();
}

// The column is at most kMaxWidth wide and centred in the view inset by 8. The top is clamped to
// the area top when the content is taller than the area. For example, in a 600 x 800 view the area
// is 584 x 784 and the width is 520. The left edge is then round(300 - 260) = 40.
void MancalaView::layoutColumn() {
    const QRectF area = QRectF(rect()).adjusted(kInset, kInset, -kInset, -kInset);
    if (area.isEmpty()) {
        return;
    }
    const int width = static_cast<int>(std::min(kMaxWidth, area.width()));
    const int chips = flowRowHeight({ai_, you_}, width, kChipGap, kChipRunGap);
    const int boardHeight = MancalaBoard::boardHeight();
    const double used = chips + kGap + boardHeight;
    const int top = static_cast<int>(std::lround(area.top() + std::max(0.0, (area.height() - used) / 2)));
    const int left = static_cast<int>(std::lround(area.center().x() - width / 2.0));
    layoutFlowRow({ai_, you_}, QRect(left, top, width, chips), kChipGap, kChipRunGap);
    board_->setGeometry(left, top + chips + kGap, width, boardHeight);
}

// Copies the board's geometry to the gesture area and raises it above its siblings. The base
// call's result is returned, so the board's events are never swallowed.
bool MancalaView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == board_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        gestures_->setGeometry(board_->geometry());
        gestures_->raise();
    }
    return QWidget::eventFilter(watched, event);
}

void MancalaView::onTapDown(QPointF at) {
    // The gesture area lies exactly over the board; only playable pits react.
    if (const auto pit = board_->pitAt(at); pit && engine_.isClickable(*pit)) {
        onTapPit(*pit);
    }
}

// A refused move changes nothing. After an accepted move, the view is refreshed only when the
// session link's report returns true.
void MancalaView::onTapPit(int index) {
    if (!engine_.playHumanPit(index)) {
        return;
    }
    if (link_->report(engine_.score(), SessionLink::outcome(engine_.gameOver(), engine_.humanWon()))) {
        showEngine();
    }
}

}  // namespace tolvaren
