/*
 * Plays the Simon game: SimonView drives the engine and the session, and SimonPads paints the four
 * pads. playSequence starts a chain of showStep calls on the playback_ timer that lights each pad
 * of a copy of the sequence in turn, and playingBack_ blocks taps until the chain passes the last
 * pad. A left press and release on the same pad, checked by the TapTracker, goes through handleTap
 * to the engine and the link, flashes the pad on the unlight_ timer and, on a finished round,
 * shows the longer sequence. onSession, on every session change, holds a playback back while the
 * session is not playing and restarts it once it plays.
 */
#include "games/simon_sequence/ui/simon_view.h"

#include "core/session/game_session_controller.h"
#include "games/common/session/game_timer.h"
#include "games/common/session/session_link.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/animated_value.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/emoji_font.h"
#include "shared/widgets/cartoon_block3d.h"
#include "shared/widgets/cartoon_board3d.h"
#include "shared/widgets/cartoon_surface.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <array>
#include <chrono>

namespace tolvaren {
namespace {

using std::chrono::milliseconds;

constexpr std::array<quint32, SimonSequenceEngine::kPads> kPadColors{0xFFEF4444, 0xFF2563EB, 0xFF10B981,
                                                                   0xFFFACC15};
constexpr quint32 kPillColor = 0xFFFEF9C3;
constexpr quint32 kLabelColor = 0xFF0F172A;
constexpr quint32 kFrameColor = 0xFF1E293B;
constexpr quint32 kSurfaceColor = 0xFF334155;
constexpr double kBoardRadius = 28;
constexpr double kBoardPadding = 14;
constexpr double kPadRadius = 22;

}  // namespace

// The pads ignore the mouse, so presses reach SimonView, which finds the pad itself with padAt.
// Each pad's glow starts at 0, moves linearly over kCentreMs, and repaints on every change.
SimonPads::SimonPads(QWidget* parent, FrameTicker* ticker) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    for (AnimatedValue*& glow : glow_) {
        glow = new AnimatedValue(0.0, kCentreMs, QEasingCurve::Linear, ticker, this);
        connect(glow, &AnimatedValue::changed, this, qOverload<>(&QWidget::update));
    }
}

// The lit pad's glow heads to 1 and every other to 0; std::nullopt sends all four to 0. The
// immediate update is needed because colour and depth switch at once, while only the centre circle
// animates.
void SimonPads::setLitPad(std::optional<int> pad) {
    lit_ = pad;
    for (int i = 0; i < SimonSequenceEngine::kPads; ++i) {
        glow_[static_cast<std::size_t>(i)]->animateTo(pad == i ? 1.0 : 0.0);
    }
    update();
}

// A glow of 0.5 gives a diameter of 22 + 12 × 0.5 = 28 and an opacity of 0.22 + 0.43 × 0.5 =
// 0.435.
SimonPads::Centre SimonPads::centre(int pad) const {
    const double t = glow_[static_cast<std::size_t>(pad)]->value();
    return {kDarkCentre.diameter + (kLitCentre.diameter - kDarkCentre.diameter) * t,
            kDarkCentre.opacity + (kLitCentre.opacity - kDarkCentre.opacity) * t};
}

// Pads 0 and 1 form the top row and 2 and 3 the bottom row, in a square centred in the widget. In
// a 300 by 320 widget the cell is (300 - 14) / 2 = 143 and the square starts at (0, 10), so pad 3
// is at (157, 167), 143 on each side.
QRectF SimonPads::padRect(int pad) const {
    const double cell = std::max(1.0, (std::min(width(), height()) - kGap) / 2);
    const double side = 2 * cell + kGap;
    const QPointF origin((width() - side) / 2, (height() - side) / 2);
    return QRectF(origin.x() + (pad % 2) * (cell + kGap), origin.y() + (pad / 2) * (cell + kGap), cell, cell);
}

// A point in the gap between pads gives std::nullopt.
std::optional<int> SimonPads::padAt(QPointF point) const {
    for (int pad = 0; pad < SimonSequenceEngine::kPads; ++pad) {
        if (padRect(pad).contains(point)) {
            return pad;
        }
    }
    return std::nullopt;
}

// An unlit pad is drawn at 42% alpha, deeper and with a thinner border than a lit one. The face
// leaves kSpaceBelow plus the depth of each cell's height free below it.
void SimonPads::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (int pad = 0; pad < SimonSequenceEngine::kPads; ++pad) {
        const bool lit = lit_ == pad;
        CartoonBlock3D::Look look;
        look.color = ColorShading::argb(kPadColors[static_cast<std::size_t>(pad)]);
        if (!lit) {
            look.color.setAlphaF(0.42f);
        }
        look.radius = kPadRadius;
        look.depth = lit ? 2 : 5;
        look.borderWidth = lit ? 3 : 2.4;
        const QRectF cell = padRect(pad);
        const QRectF face(cell.x(), cell.y(), cell.width(), cell.height() - kSpaceBelow - look.depth);
        CartoonBlock3D::paintTile(painter, face, look);
        const Centre dot = centre(pad);
        QColor white(Qt::white);
        white.setAlphaF(static_cast<float>(dot.opacity));
        painter.setPen(Qt::NoPen);
        painter.setBrush(white);
        painter.drawEllipse(face.center(), dot.diameter / 2, dot.diameter / 2);
    }
}

// Without a controller the engine gets level 1 and seed 0.
SimonView::SimonView(GameSessionController* controller, QWidget* parent, FrameTicker* ticker)
    : QWidget(parent),
      link_(new SessionLink(controller, this)),
      engine_(controller ? controller->level() : 1, controller ? controller->effectiveSeed() : 0) {
    // The pill and the board ignore the mouse as well, so every press lands on the view itself.
    pill_ = new CartoonSurface(this);
    pill_->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    pill_->setColor(ColorShading::argb(kPillColor));
    pill_->setBorderWidth(2);
    pill_->setShadowDepth(3);
    pill_->setPadding(QMarginsF(14, 6, 14, 6));
    roundLabel_ = new QLabel(pill_);
    roundLabel_->setTextFormat(Qt::PlainText);
    roundLabel_->setFont(withEmojiFallback(AppFonts::font(13.5, QFont::Black)));
    QPalette labelPalette = roundLabel_->palette();
    labelPalette.setColor(QPalette::WindowText, ColorShading::argb(kLabelColor));
    roundLabel_->setPalette(labelPalette);
    pill_->setChild(roundLabel_);

    board_ = new CartoonBoard3D(this);
    board_->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    board_->setFrameColor(ColorShading::argb(kFrameColor));
    board_->setSurfaceColor(ColorShading::argb(kSurfaceColor));
    board_->setRadius(kBoardRadius);
    board_->setPadding(QMarginsF(kBoardPadding, kBoardPadding, kBoardPadding, kBoardPadding));
    pads_ = new SimonPads(board_, ticker);
    board_->setChild(pads_);

    // Two timers, so cancelling a tap's flash never stops a playback, and the reverse.
    playback_ = new GameTimer(controller, this);
    unlight_ = new GameTimer(controller, this);
    if (controller) {
        controller->markRealTime();
        connect(controller, &GameSessionController::changed, this, &SimonView::onSession);
    }

    // On a restart the reset clears a pending tap flash and darkens the pads before the new
    // sequence is shown.
    link_->resetInPlaceOnRestart(
        [this] { return engine_.score() > 0; },
        [this] {
            engine_.reset();
            unlight_->cancel();
            setLitPad(std::nullopt);
            refreshTexts();
            playSequence();
        });
    link_->retranslate([this] { refreshTexts(); });
    refreshTexts();
    playSequence();
}

// At the start of a level-0 game the pill reads the brain, the localized round word, then 2/6. The
// column is laid out again because the pill's width can change.
void SimonView::refreshTexts() {
    roundLabel_->setText(QStringLiteral("🧠 ") + currentTexts().hudRound() + QStringLiteral(": ") +
                         QString::number(engine_.sequence().size()) + QStringLiteral("/") +
                         QString::number(engine_.targetLength()));
    layoutColumn();
}

// Keeps the view's lit pad and the painted one the same.
void SimonView::setLitPad(std::optional<int> pad) {
    litPad_ = pad;
    pads_->setLitPad(pad);
}

// With a link that converts to false the view counts as playing, so sequences are shown at once.
bool SimonView::sessionPlays() const {
    return !*link_ || link_->isPlaying();
}

// Only a playback, waiting or running, cares about session changes. A waiting one starts from its
// first pad once the session plays, and a running one is stopped and set to wait once it does not.
void SimonView::onSession() {
    if (!playingBack_) {
        return;
    }
    if (waitingToPlay_ && sessionPlays()) {
        playSequence();
    } else if (!waitingToPlay_ && !sessionPlays()) {
        // Shown to nobody: the sequence starts over once the session plays again.
        waitingToPlay_ = true;
        playback_->cancel();
        setLitPad(std::nullopt);
    }
}

// playingBack_ is set first, so taps are blocked while a playback waits too. The tap tracker and
// the pressed pad are cleared so a press begun earlier cannot finish as a tap. The lambda takes a
// copy of the sequence as it is now.
void SimonView::playSequence() {
    playingBack_ = true;
    tap_.cancel();
    pressedPad_.reset();
    waitingToPlay_ = !sessionPlays();
    if (waitingToPlay_) {
        playback_->cancel();
        return;
    }
    // The timers are children of the view: a step never runs once it is gone.
    playback_->startSingleShot(milliseconds(kLeadIn),
                               [this, sequence = engine_.sequence()] { showStep(sequence, 0); });
}

// Pad k of the copy lights 350 + 600 k ms after playSequence. For a six-pad sequence the last pad
// goes dark at 3950 ms, and the call with index 6 ends the playback. The copy keeps the steps
// fixed even if the engine is reset mid-way.
void SimonView::showStep(std::vector<int> sequence, std::size_t index) {
    if (index >= sequence.size()) {
        playingBack_ = false;
        return;
    }
    // A pending tap flash is cancelled so it cannot darken the pad this step lights.
    unlight_->cancel();
    setLitPad(sequence[index]);
    playback_->startSingleShot(milliseconds(kLitTime), [this, sequence, index] {
        setLitPad(std::nullopt);
        playback_->startSingleShot(milliseconds(kDarkTime),
                                   [this, sequence, index] { showStep(sequence, index + 1); });
    });
}

// The engine takes the tap before the score goes to the link. A refused score means no flash and
// no end report. A wrong pad flashes too, for kTapLitTime, and win and loss are reported only on a
// link that converts to true.
void SimonView::handleTap(int pad) {
    const int result = engine_.tapPad(pad);
    if (!link_->reportScore(engine_.score())) {
        return;
    }
    setLitPad(pad);
    unlight_->startSingleShot(milliseconds(kTapLitTime), [this] { setLitPad(std::nullopt); });
    if (*link_ && engine_.completed()) {
        link_->report(engine_.score(), GameSessionStatus::won);
    } else if (*link_ && engine_.failed()) {
        link_->report(engine_.score(), GameSessionStatus::lost);
    } else if (result == SimonSequenceEngine::kRoundDone) {
        refreshTexts();
        playSequence();
    }
}

// In a 500 by 300 view with a 34-high pill, room is 252 minus the board's shadow and becomes the
// board's side. The column then uses 34 + 14 + 252 = 300 rows, so top is 0.
void SimonView::layoutColumn() {
    const int columnWidth = std::min(kMaxWidth, width());
    const QSize pill = pill_->sizeHint();
    // Stadium ends: half the box's height (the shadow strip is below the box).
    pill_->setRadius((pill.height() - pill_->shadowDepth()) / 2);
    const int room = std::max(0, height() - pill.height() - kBoardGap - static_cast<int>(CartoonBoard3D::kShadow));
    const int side = std::max(0, std::min(columnWidth, room));
    const int boardHeight = side + static_cast<int>(CartoonBoard3D::kShadow);
    const int used = pill.height() + kBoardGap + boardHeight;
    const int top = std::max(0, (height() - used) / 2);
    pill_->setGeometry((width() - pill.width()) / 2, top, pill.width(), pill.height());
    board_->setGeometry((width() - side) / 2, top + pill.height() + kBoardGap, side, boardHeight);
}

// The view point is mapped into the pads' coordinates; padCentre maps the other way.
std::optional<int> SimonView::padAt(QPointF viewPoint) const {
    return pads_->padAt(pads_->mapFrom(this, viewPoint));
}

QPoint SimonView::padCentre(int pad) const {
    return pads_->mapTo(this, pads_->padRect(pad).center().toPoint());
}

// Every press is accepted, but only the left button starts a tap.
void SimonView::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton) {
        return;
    }
    // The pads take no taps while the sequence is shown.
    pressedPad_ = playingBack_ ? std::nullopt : padAt(event->position());
    if (pressedPad_) {
        tap_.press(event->position());
    } else {
        tap_.cancel();
    }
}

// Qt delivers a quick second press as a double click, so without this a fast second tap on a pad
// would be lost.
void SimonView::mouseDoubleClickEvent(QMouseEvent* event) {
    // A quick second click is a press like any other.
    mousePressEvent(event);
}

void SimonView::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (tap_.isDown()) {
        tap_.move(event->position());
    }
}

// The pressed pad is cleared before handleTap, so one press gives at most one tap.
void SimonView::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton || !tap_.release() || !pressedPad_ || playingBack_) {
        return;
    }
    const int pad = *pressedPad_;
    pressedPad_.reset();
    try {
        handleTap(pad);
    } catch (...) {
        // Nothing of a tap may leave the event handler.
    }
}

// A resize only lays the column out again.
void SimonView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutColumn();
}

}  // namespace tolvaren
