/*
 * Connects ReactionTestEngine to the screen and the session. Presses from the gesture area and
 * Space both go through tap(). tap() checks that the session is playing and passes a stopwatch
 * reading to the engine. It then reacts to the phase change by playing sounds, arming or
 * cancelling the one-shot green timer, and reporting scores. showEngine rebuilds the pill text and
 * panel face from the engine after each change. layoutColumn stacks the pill above the panel and
 * lays the gesture area exactly over the panel.
 */
#include "games/reaction_test/ui/reaction_test_view.h"

#include "core/audio/game_audio.h"
#include "core/session/game_session_controller.h"
#include "games/common/kit/focus_on_first_show.h"
#include "games/common/kit/gesture_area.h"
#include "games/common/kit/stat_pill.h"
#include "games/common/session/session_link.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/cartoon3d.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/icon_font.h"
#include "shared/widgets/cartoon_block3d.h"
#include "shared/widgets/cartoon_board3d.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace tolvaren {
namespace {

constexpr quint32 kPanelFrame = 0xFF334155;
constexpr quint32 kPanelSurface = 0xFF1E293B;
constexpr quint32 kPill = 0xFFFEF9C3;
constexpr double kPillText = 15.0;
constexpr double kIconGap = 12;

// Maps each phase to a block colour, icon, text and ink choice. Idle and too-early use dark ink. A
// round result shows the last time, or 0 if there is none.
ReactionPanel::Face faceOf(const ReactionTestEngine& engine) {
    const AppLocalizations& texts = currentTexts();
    switch (engine.phase()) {
        case ReactionPhase::idle: return {0xFF38BDF8, QStringLiteral("bolt_rounded"), texts.gameTapNow(), true};
        case ReactionPhase::waitingRed:
            return {0xFFEF4444, QStringLiteral("hourglass_top_rounded"), texts.gameWait(), false};
        case ReactionPhase::goGreen:
            return {0xFF22C55E, QStringLiteral("touch_app_rounded"), texts.gameTapNow(), false};
        case ReactionPhase::tooEarly:
            return {0xFFFACC15, QStringLiteral("warning_rounded"), texts.gameTooEarly(), true};
        case ReactionPhase::roundResult:
            return {0xFF8B5CF6, QStringLiteral("timer_rounded"),
                    QString::number(engine.lastResultMs().value_or(0)) + QStringLiteral(" ms"), false};
        case ReactionPhase::finished:
            return {0xFF8B5CF6, QStringLiteral("timer_rounded"),
                    QString::number(engine.averageMs()) + QStringLiteral(" ms avg"), false};
    }
    // Reached only for values outside the enumeration: a zero colour with no icon or text.
    return {};
}

}  // namespace

ReactionTestView::ReactionTestView(GameSessionController* controller, QWidget* parent)
    : QWidget(parent), link_(new SessionLink(controller, this)), stopwatch_(controller) {
    setFocusPolicy(Qt::StrongFocus);
    takeFocusOnFirstShow(this);
    stopwatch_.start();
    pill_ = new StatPill(ColorShading::argb(kPill), kPillText, this);
    panel_ = new ReactionPanel(this);
    gestures_ = new GestureArea(this);
    // The press position is ignored; any touch-down on the panel counts as a tap.
    connect(gestures_, &GestureArea::tapDown, this, [this](QPointF) { tap(); });
    green_ = new GameTimer(controller, this);

    // initFresh uses green_, pill_ and panel_, so it must run after they are created.
    initFresh();
    link_->freshEngineOnRestart([this] { initFresh(); });
    link_->retranslate([this] { showEngine(); });
}

ReactionTestView::~ReactionTestView() = default;

void ReactionTestView::initFresh() {
    // Cancelling first means a wait armed for the old engine can't fire after the restart.
    green_->cancel();
    engine_.emplace(link_->difficulty(), link_->dailySeed());
    showEngine();
}

QString ReactionTestView::panelText() const {
    return panel_->face().text;
}

void ReactionTestView::tap() {
    if (!link_->isPlaying()) {
        return;
    }
    // The phase before the tap is kept because the reaction below depends on the transition, not
    // only on the new phase.
    const ReactionPhase before = engine_->phase();
    engine_->handleTap(stopwatch_.elapsedMicros());
    GameAudio* audio = link_->audio();
    // A tap during red has just made the engine too early. Cancelling the timer ensures green
    // never comes for that wait.
    if (before == ReactionPhase::waitingRed) {
        green_->cancel();
        if (audio) {
            audio->playError();
        }
    } else if (engine_->phase() == ReactionPhase::waitingRed) {
        if (audio) {
            audio->playTap();
        }
        green_->cancel();
        green_->startSingleShot(engine_->nextWaitDuration(), [this] {
            engine_->triggerGreen(stopwatch_.elapsedMicros());
            showEngine();
        });
    } else if (before != engine_->phase() &&
               (engine_->phase() == ReactionPhase::roundResult || engine_->phase() == ReactionPhase::finished)) {
        if (audio) {
            audio->playMerge();
        }
        // Every measurement reports the running score. The fifth also reports the final result as
        // won. If either report returns false, the method returns before showEngine.
        if (!link_->reportScore(engine_->score())) {
            return;
        }
        if (engine_->phase() == ReactionPhase::finished && !link_->report(engine_->score(), GameSessionStatus::won)) {
            return;
        }
    }
    showEngine();
}

void ReactionTestView::showEngine() {
    // After two rounds averaging 260 ms, the pill reads "⚡ 2 / 5  •  Avg 260 ms".
    QString line = QStringLiteral("⚡ ") + QString::number(engine_->results().size()) + QStringLiteral(" / ") +
                   QString::number(ReactionTestEngine::kRounds);
    if (!engine_->results().empty()) {
        line += QStringLiteral("  •  Avg ") + QString::number(engine_->averageMs()) + QStringLiteral(" ms");
    }
    // The layout is redone only when the text changes, since the pill's width follows its
    // sizeHint.
    if (line != pill_->text()) {
        pill_->setText(line);
        layoutColumn();
    }
    panel_->setFace(faceOf(*engine_));
}

void ReactionTestView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space) {
        event->accept();
        // Auto-repeat is accepted but ignored, so holding Space taps once.
        if (!event->isAutoRepeat()) {
            tap();
        }
        return;
    }
    QWidget::keyPressEvent(event);
}

void ReactionTestView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutColumn();
}

void ReactionTestView::layoutColumn() {
    // Example: a 400 × 500 view with kInset 16 gives an inner rectangle of 368 × 468 at (16, 16).
    // The pill is centred at the top, and the panel runs from below the pill plus kGap down to the
    // inner bottom.
    const QRect inner = rect().adjusted(kInset, kInset, -kInset, -kInset);
    const QSize pill = pill_->sizeHint();
    const int pillWidth = std::min(pill.width(), inner.width());
    pill_->setGeometry(inner.left() + (inner.width() - pillWidth) / 2, inner.top(), pillWidth, pill.height());
    const int panelTop = inner.top() + pill.height() + kGap;
    // bottom() + 1 is used because QRect's bottom is inclusive. The max keeps the panel's height
    // at 0 or more when the view is shorter than the pill.
    panel_->setGeometry(inner.left(), panelTop, inner.width(), std::max(0, inner.bottom() + 1 - panelTop));
    gestures_->setGeometry(panel_->geometry());
    // raise keeps the gesture area above the panel, so it receives presses over it.
    gestures_->raise();
}

ReactionPanel::ReactionPanel(QWidget* parent) : CachedBoard(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    frame()->setFrameColor(ColorShading::argb(kPanelFrame));
    frame()->setSurfaceColor(ColorShading::argb(kPanelSurface));
}

void ReactionPanel::setFace(Face face) {
    // A face equal to the current one is ignored, so repeated showEngine calls don't repaint the
    // panel.
    if (face.color == face_.color && face.icon == face_.icon && face.text == face_.text &&
        face.darkInk == face_.darkInk) {
        return;
    }
    face_ = std::move(face);
    update();
}

void ReactionPanel::paintBackground(QPainter& painter) {
    paintFrame(painter, rect());
}

void ReactionPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    // The framed background comes from CachedBoard at the device pixel ratio; only the block and
    // its contents are painted each time.
    painter.drawPixmap(0, 0, background(ratio));
    const double inset =
        CartoonBoard3D::kFrameInset + CartoonBoard3D::kFrameBorder + CartoonBoard3D::kSurfaceBorder + kPadding;
    // The bottom edge also gives up the shadow and the block depth, so the extruded block stays
    // inside the frame. If the panel is too small, only the background is drawn.
    const QRectF block = QRectF(rect()).adjusted(inset, inset, -inset, -inset - CartoonBoard3D::kShadow - kBlockDepth);
    if (block.width() <= 0 || block.height() <= 0) {
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    CartoonBlock3D::paintTile(painter, block,
                              CartoonBlock3D::Look{ColorShading::argb(face_.color), kBlockRadius, kBlockDepth, 2});
    const QColor ink = face_.darkInk ? ColorShading::argb(Cartoon3D::kNavy) : QColor(Qt::white);
    const QFont font = AppFonts::font(kTextSize, 900);
    const QFontMetricsF metrics(font);
    // The icon and the text line are centred together as one stack: 56 + 12 + the font's line
    // height.
    const double total = kIconSize + kIconGap + metrics.height();
    const double top = block.center().y() - total / 2;
    IconFont::paint(painter, QRectF(block.center().x() - kIconSize / 2, top, kIconSize, kIconSize), face_.icon, ink);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(QRectF(block.left(), top + kIconSize + kIconGap, block.width(), metrics.height()),
                     Qt::AlignCenter | Qt::TextSingleLine, face_.text);
}

}  // namespace tolvaren
