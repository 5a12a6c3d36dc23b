/*
 * Wraps a game view in a stage that tilts, scales and fades the view through a graphics effect,
 * and paints tap ripples, score bursts and fireworks on a layer above it. The entrance, punch and
 * tilt-reset animations each call updateView(). That rebuilds the transform and, while the
 * transform is not a pass-through, switches off opaque painting in the view's children, restoring
 * it afterwards. An application-wide event filter watches mouse events inside the stage to tilt
 * the view and place effects. Effects are tied to anchors, widgets whose shown rectangles
 * followAnchors() tracks, so that effects move with the board they were spawned over.
 */
#include "shared/widgets/game3d_stage.h"

#include "shared/rendering/easing.h"
#include "shared/rendering/frame_animation.h"
#include "shared/rendering/frame_ticker.h"
#include "shared/rendering/matrix4.h"
#include "shared/rendering/stage_view_effect.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

namespace tolvaren {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kEntranceMs = 440;
constexpr int kTiltResetMs = 260;
constexpr int kPunchMs = 260;
constexpr double kTiltMax = 0.042;
// A quarter of the minimum, so that now − kLongAgo cannot overflow yet is longer than any interval
// compared against it.
constexpr qint64 kLongAgo = std::numeric_limits<qint64>::min() / 4;

// The topmost shown child of `widget` at `at` (in its coordinates), at any
// depth, that `accepts` (the child and the point in its coordinates): of
// nested ones the deepest when `deepestFirst`, else the outermost.
QWidget* childWidgetAt(QWidget* widget, QPoint at, bool deepestFirst,
                       const std::function<bool(QWidget*, QPoint)>& accepts) {
    const QObjectList& children = widget->children();
    // Children are walked last to first, which is top to bottom in stacking order, since raise()
    // moves a child to the end of the list.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* child = qobject_cast<QWidget*>(*it);
        if (child == nullptr || child->isWindow() || child->isHidden() || !child->geometry().contains(at)) {
            continue;
        }
        const QPoint inChild = at - child->pos();
        // Outermost mode accepts a child before looking inside it; deepest mode looks inside first
        // and accepts the child only when nothing deeper did.
        if (!deepestFirst && accepts(child, inChild)) {
            return child;
        }
        if (QWidget* deeper = childWidgetAt(child, inChild, deepestFirst, accepts)) {
            return deeper;
        }
        if (deepestFirst && accepts(child, inChild)) {
            return child;
        }
    }
    return nullptr;
}

}  // namespace

// Paints the ripples, particles and score labels over the view; takes no input.
class Game3DStage::FxLayer : public QWidget {
public:
    explicit FxLayer(Game3DStage* stage) : QWidget(stage), m_stage(stage) {
        // The layer lets every click through to the view beneath and is hidden whenever no effect
        // is alive.
        setAttribute(Qt::WA_TransparentForMouseEvents, true);
        setAttribute(Qt::WA_NoSystemBackground, true);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // The view's layout may have settled since the last effects frame.
        m_stage->followAnchors();
        QPainter painter(this);
        m_stage->m_effects.paint(painter);
    }

private:
    Game3DStage* m_stage;
};

// Fills the background of the widgets it watches before they paint, as their
// own background filling would (switched off while the view is transformed).
class Game3DStage::BackgroundFiller : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The whole paint region is filled with the widget's background brush. Returning false
        // still delivers the paint event, so the widget paints over the fill.
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            QPainter painter(widget);
            const QBrush brush = widget->palette().brush(widget->backgroundRole());
            for (const QRect& rect : static_cast<QPaintEvent*>(event)->region()) {
                painter.fillRect(rect, brush);
            }
        }
        return false;
    }
};

Game3DStage::Game3DStage(QWidget* view, QWidget* parent, FrameTicker* ticker, StageEffects::RandomSource random)
    : QWidget(parent),
      m_view(view),
      m_ticker(ticker != nullptr ? ticker : FrameTicker::shared()),
      m_viewEffect(new StageViewEffect()),
      m_fxLayer(nullptr),
      m_backgroundFiller(new BackgroundFiller(this)),
      m_entrance(new FrameAnimation(kEntranceMs, m_ticker, this)),
      m_tiltReset(new FrameAnimation(kTiltResetMs, m_ticker, this)),
      m_punch(new FrameAnimation(kPunchMs, m_ticker, this)),
      m_effects(std::move(random)),
      m_lastBurstAt(kLongAgo),
      m_lastTapFxAt(kLongAgo) {
    // Without a view the effect is parented to the stage, so that it is still destroyed with it.
    if (m_view != nullptr) {
        m_view->setParent(this);
        m_view->setGraphicsEffect(m_viewEffect);  // the view owns the effect
    } else {
        m_viewEffect->setParent(this);
    }
    m_fxLayer = new FxLayer(this);
    m_fxLayer->hide();

    connect(m_entrance, &FrameAnimation::ticked, this, [this] { updateView(); });
    connect(m_punch, &FrameAnimation::ticked, this, [this] { updateView(); });
    // easeOutBack overshoots: the tilt swings slightly past level before settling at 0.
    connect(m_tiltReset, &FrameAnimation::ticked, this, [this](double progress) {
        const double t = Easing::at(Easing::easeOutBack(), progress);
        m_tiltX = m_tiltFromX * (1 - t);
        m_tiltY = m_tiltFromY * (1 - t);
        updateView();
    });
    // Mouse events go to whichever child is under the pointer, not to the stage, so they are
    // watched application-wide and filtered by isInside().
    qApp->installEventFilter(this);
    playEntrance();
}

Game3DStage::~Game3DStage() {
    // Children get their opaque painting back before the stage goes. The ticker is unsubscribed
    // because its callback captures this.
    restoreOpaqueChildren();
    if (qApp != nullptr) {
        qApp->removeEventFilter(this);
    }
    if (m_fxHandle != 0 && m_ticker != nullptr) {
        m_ticker->unsubscribe(m_fxHandle);
    }
}

void Game3DStage::setInitialState(int score, int level, int restartNonce, bool won) {
    m_lastScore = score;
    m_lastLevel = level;
    m_lastRestartNonce = restartNonce;
    m_lastWon = won;
}

bool Game3DStage::isEntranceRunning() const {
    return m_entrance->isRunning();
}

bool Game3DStage::isPunchRunning() const {
    return m_punch->isRunning();
}

bool Game3DStage::isTiltResetRunning() const {
    return m_tiltReset->isRunning();
}

QTransform Game3DStage::stageTransform(QSizeF size, double entranceProgress, double punchProgress, double tiltX,
                                       double tiltY) {
    // At entrance progress 0 the view is tipped back by 0.24 plus the tilt and scaled to 0.9. At
    // progress 1, with no punch and no tilt, angle 0 and scale 1 return the identity. A punch at
    // progress 0.5 gives k = 1: angle −0.025, scale 1.024.
    const double e = Easing::at(Easing::easeOutBack(), std::clamp(entranceProgress, 0.0, 1.0));
    const double k = punchProgress > 0.0 && punchProgress < 1.0 ? std::sin(kPi * punchProgress) : 0.0;
    const double angleX = (1 - e) * 0.24 + tiltX - 0.025 * k;
    const double s = (0.9 + 0.1 * e) * (1 + 0.024 * k);
    if (angleX == 0.0 && tiltY == 0.0 && s == 1.0) {
        return QTransform();
    }
    Matrix4 m;
    m.set(3, 2, 0.0012);
    m.rotateX(angleX);
    m.rotateY(tiltY);
    m.scale(s, s);
    return m.toTransform(QPointF(size.width() / 2.0, size.height() / 2.0));
}

QTransform Game3DStage::viewTransform() const {
    return m_viewEffect->transform();
}

double Game3DStage::viewOpacity() const {
    return m_viewEffect->viewOpacity();
}

void Game3DStage::updateView() {
    const double entrance = m_entrance->progress();
    // A punch that is not running adds nothing, whatever progress it last held.
    const double punch = m_punch->isRunning() ? m_punch->progress() : 0.0;
    const QSizeF size = m_view != nullptr ? QSizeF(m_view->size()) : QSizeF(this->size());
    m_viewEffect->setTransform(stageTransform(size, entrance, punch, m_tiltX, m_tiltY));
    // Opacity reaches 1 at entrance progress 1/2.2, about 0.45, well before the motion ends.
    m_viewEffect->setViewOpacity(std::clamp(entrance * 2.2, 0.0, 1.0));
    const bool transformed = !m_viewEffect->isPassThrough();
    // Children are released before the effect is enabled and restored only after it is disabled,
    // so the effect never renders while they claim to paint opaquely.
    if (transformed) {
        releaseOpaqueChildren();
    }
    m_viewEffect->setEnabled(transformed);
    if (!transformed) {
        restoreOpaqueChildren();
    }
}

void Game3DStage::releaseOpaqueChildren() {
    if (m_view == nullptr) {
        return;
    }
    // Runs on every frame of a transform, so that widgets added meanwhile
    // (a view rebuilt during its entrance) are released too.
    const QList<QWidget*> widgets = m_view->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        if (widget->isWindow()) {
            continue;
        }
        const bool autoFill = widget->autoFillBackground();
        const bool opaquePaint = widget->testAttribute(Qt::WA_OpaquePaintEvent);
        if (!autoFill && !opaquePaint) {
            continue;
        }
        // A widget seen again keeps its first record; the flags are merged so that each one found
        // on at any frame is restored.
        const auto known = std::find_if(m_released.begin(), m_released.end(),
                                        [widget](const ReleasedWidget& r) { return r.widget == widget; });
        if (known == m_released.end()) {
            m_released.push_back(ReleasedWidget{widget, autoFill, opaquePaint});
        } else {
            // Turned back on meanwhile (a new style sheet): restored as well.
            known->autoFill = known->autoFill || autoFill;
            known->opaquePaint = known->opaquePaint || opaquePaint;
        }
        if (opaquePaint) {
            widget->setAttribute(Qt::WA_OpaquePaintEvent, false);
        }
        if (autoFill) {
            widget->removeEventFilter(m_backgroundFiller);  // never twice
            widget->installEventFilter(m_backgroundFiller);
            widget->setAutoFillBackground(false);
        }
    }
}

void Game3DStage::restoreOpaqueChildren() {
    // The list is emptied first, so a later release starts from a fresh record.
    std::vector<ReleasedWidget> released;
    released.swap(m_released);
    for (const ReleasedWidget& r : released) {
        if (r.widget == nullptr) {
            continue;
        }
        if (r.autoFill) {
            r.widget->removeEventFilter(m_backgroundFiller);
            r.widget->setAutoFillBackground(true);
        }
        if (r.opaquePaint) {
            r.widget->setAttribute(Qt::WA_OpaquePaintEvent, true);
        }
    }
}

void Game3DStage::playEntrance() {
    m_entrance->start();
}

void Game3DStage::updateTilt(QPointF position) {
    // Without a size there is nothing to divide by, and the tilt stays as it is.
    if (width() <= 0 || height() <= 0) {
        return;
    }
    m_tiltReset->stop();
    // The pointer is taken as −1 … 1 from the centre and clamped beyond the edges. At three
    // quarters of the width, nx = 0.5 gives a tiltY of −0.021; at the right edge or past it,
    // −0.042.
    const double nx = 2 * std::clamp(position.x() / width() - 0.5, -0.5, 0.5);
    const double ny = 2 * std::clamp(position.y() / height() - 0.5, -0.5, 0.5);
    m_tiltY = -kTiltMax * nx;
    m_tiltX = kTiltMax * ny;
    updateView();
}

void Game3DStage::releaseTilt() {
    // A tilt already within 0.0005 of level is left without a reset animation.
    if (std::abs(m_tiltX) < 0.0005 && std::abs(m_tiltY) < 0.0005) {
        return;
    }
    m_tiltFromX = m_tiltX;
    m_tiltFromY = m_tiltY;
    m_tiltReset->start();
}

void Game3DStage::spawnTapFx(QPointF position) {
    if (m_ticker == nullptr) {
        return;
    }
    const qint64 now = m_ticker->nowMs();
    // Ripples are throttled to one per 65 ms of ticker time.
    if (now - m_lastTapFxAt < 65) {
        return;
    }
    m_lastTapFxAt = now;
    // Known anchors are brought up to date first, since anchorOf() returns a known anchor without
    // measuring it again.
    followAnchors();
    m_effects.spawnTap(position, anchorAt(position));
    ensureFxRunning();
}

void Game3DStage::ensureFxRunning() {
    // The layer is raised on each call, so it stays above a view that may have been restacked.
    m_fxLayer->setVisible(!m_effects.isEmpty());
    m_fxLayer->raise();
    m_fxLayer->update();
    if (m_fxHandle == 0 && m_ticker != nullptr) {
        // The subscription is made once; the start time is recorded so the first step measures
        // from here.
        m_lastFxTickMs = m_ticker->nowMs();
        m_fxHandle = m_ticker->subscribe([this](qint64 now) { stepFx(now); });
    }
}

void Game3DStage::stepFx(qint64 nowMs) {
    // The step is clamped to 8 … 50 ms: after a 200 ms stall the effects advance by only 50 ms,
    // and two ticks a millisecond apart still advance by 8 ms.
    const double dt = std::clamp(static_cast<double>(nowMs - m_lastFxTickMs) / 1000.0, 0.008, 0.05);
    m_lastFxTickMs = nowMs;
    followAnchors();
    m_effects.step(dt);
    // When the last effect ends, the stage stops listening to the ticker and hides the layer until
    // the next spawn.
    if (m_effects.isEmpty()) {
        if (m_ticker != nullptr) {
            m_ticker->unsubscribe(m_fxHandle);
        }
        m_fxHandle = 0;
        m_fxLayer->hide();
        return;
    }
    m_fxLayer->update();
}

void Game3DStage::setScorePoint(QPointF position) { setLastPointer(position); }

void Game3DStage::setLastPointer(QPointF position) {
    followAnchors();
    m_lastPointer = position;
    m_pointerAnchor = anchorAt(position);
}

QWidget* Game3DStage::anchorWidgetAt(QPointF point) {
    if (m_view == nullptr) {
        return this;
    }
    // The point is mapped into the view's coordinates. Candidates are tried in order: a content
    // area under the point, the view itself as one, the widget taking input there, then a
    // drawing-only widget.
    const QPoint inView = m_view->mapFrom(this, point.toPoint());
    // A board drawn in a part of its widget, also one under an input layer
    // or transparent for the mouse itself: the deepest, topmost first.
    const auto showsContent = [](QWidget* child, QPoint inChild) {
        const auto* area = dynamic_cast<const StageContentArea*>(child);
        return area != nullptr && area->stageContentRect().contains(inChild);
    };
    if (QWidget* area = childWidgetAt(m_view, inView, true, showsContent)) {
        return area;
    }
    if (showsContent(m_view.data(), inView)) {
        return m_view;
    }
    // Else the widget taking the input there; but a board that only draws
    // lets the mouse through to the view, or to an input layer over the
    // whole view, which would tie the effects to the whole game area.
    QWidget* hit = m_view->childAt(inView);
    const auto coversView = [this](const QWidget* widget) {
        // True when the widget's rectangle, in the view's coordinates, contains the whole view.
        return QRect(widget->mapTo(m_view, QPoint()), widget->size()).contains(m_view->rect());
    };
    if (hit == nullptr || coversView(hit)) {
        // The topmost widget there that only draws (also one under an input
        // layer), not all over the view.
        const auto onlyDraws = [&coversView](QWidget* child, QPoint) {
            return child->testAttribute(Qt::WA_TransparentForMouseEvents) && !coversView(child);
        };
        if (QWidget* drawn = childWidgetAt(m_view, inView, false, onlyDraws)) {
            return drawn;
        }
    }
    return hit != nullptr ? hit : m_view.data();
}

QRectF Game3DStage::anchorRect(const QWidget* widget) const {
    if (widget == this) {
        return QRectF(rect());
    }
    // The widget's content rectangle, or its whole rect, is clipped by each ancestor up to the
    // stage and moved into the stage's coordinates. For example, a 200 × 200 board at (0, −150) in
    // a 300 × 100 viewport at (0, 40) shows as (0, 40, 200, 50).
    QRectF shown(QPointF(), QSizeF(widget->size()));
    if (const auto* area = dynamic_cast<const StageContentArea*>(widget)) {
        const QRectF content = area->stageContentRect();
        if (!content.isEmpty()) {
            shown = content;
        }
    }
    // Only the part that shows: a board in a scroll area is cut by its
    // viewport (an empty rectangle while none of it shows).
    for (const QWidget* w = widget; w != nullptr && w != this; w = w->parentWidget()) {
        shown = shown.intersected(QRectF(w->rect()));
        if (shown.isEmpty()) {
            return {};
        }
        shown.translate(QPointF(w->pos()));
    }
    return shown;
}

int Game3DStage::anchorAt(QPointF point) {
    return anchorOf(anchorWidgetAt(point));
}

int Game3DStage::anchorOf(QWidget* widget) {
    const auto known = std::find_if(m_anchors.begin(), m_anchors.end(),
                                    [widget](const Anchor& anchor) { return anchor.widget == widget; });
    if (known != m_anchors.end()) {
        return known->id;  // followAnchors() has brought its rectangle up to date
    }
    // A new anchor records its rectangle as it shows now.
    m_anchors.push_back(Anchor{m_nextAnchorId++, widget, anchorRect(widget)});
    return m_anchors.back().id;
}

void Game3DStage::followAnchors() {
    for (auto it = m_anchors.begin(); it != m_anchors.end();) {
        // Anchors that neither the pointer nor any effect uses are dropped, so the list stays as
        // short as the live effects.
        const bool used = it->id == m_pointerAnchor || m_effects.usesAnchor(it->id);
        if (!used) {
            it = m_anchors.erase(it);
            continue;
        }
        if (it->widget == nullptr || (it->widget != this && !isAncestorOf(it->widget))) {
            // The widget went (a view rebuilt its board): its effects go on
            // from where they are and follow the stage from now on.
            it->widget = this;
            it->rect = rect();
        }
        const QRectF now = anchorRect(it->widget);
        // An empty rectangle leaves the effects where they are and keeps the old rectangle. When
        // the widget shows again, its effects move from the old rectangle to the new one.
        if (now.isEmpty() || now == it->rect) {
            ++it;
            continue;  // nothing to follow while the widget has no room
        }
        // An anchor first recorded empty just takes the new rectangle, with no move to map from.
        if (!it->rect.isEmpty()) {
            m_effects.moveAnchor(it->id, it->rect, now);
            if (it->id == m_pointerAnchor && m_lastPointer) {
                // The last pointer is carried along, so the next burst lands on the moved board
                // where it was tapped.
                m_lastPointer = StageEffects::mapBetween(*m_lastPointer, it->rect, now);
            }
        }
        it->rect = now;
        ++it;
    }
}

void Game3DStage::sessionChanged(int score, int level, int restartNonce, bool won) {
    // A restart or a new level takes the score as the new baseline without a burst, resets the
    // combo, clears the particles and pops and replays the entrance.
    if (restartNonce != m_lastRestartNonce || level != m_lastLevel) {
        m_lastRestartNonce = restartNonce;
        m_lastLevel = level;
        m_lastScore = score;
        m_combo = 0;
        m_effects.clearParticlesAndPops();
        m_fxLayer->setVisible(!m_effects.isEmpty());
        m_fxLayer->update();
        playEntrance();
    }
    if (score > m_lastScore) {
        const int delta = score - m_lastScore;
        m_lastScore = score;
        // Without a ticker, now equals the last burst time, so elapsed is 0.
        const qint64 now = m_ticker != nullptr ? m_ticker->nowMs() : m_lastBurstAt;
        const qint64 elapsed = now - m_lastBurstAt;
        // Gains under 5 within 900 ms of the last burst are taken in quietly. Otherwise the combo
        // restarts at 1 after 1800 ms and else grows up to 9. The burst needs 420 ms since the
        // last one or a gain of at least 30. Example: +10 500 ms after a burst, with combo 1,
        // gives combo 2, a burst and a punch.
        if (!(delta < 5 && elapsed < 900)) {
            m_combo = elapsed >= 1800 ? 1 : std::clamp(m_combo + 1, 1, 9);
            if (elapsed >= 420 || delta >= 30) {
                m_lastBurstAt = now;
                followAnchors();
                // Without a pointer the burst goes half way across and 35 % down, in a 180 × 160
                // area while the stage has no size.
                const QPointF point = m_lastPointer.value_or(
                    QPointF((width() > 0 ? width() : 180) * 0.5, (height() > 0 ? height() : 160) * 0.35));
                const QSizeF stageSize(size());
                m_effects.spawnScoreBurst(point, stageSize, delta, m_combo,
                                          anchorAt(StageEffects::limitBurstPoint(point, stageSize)));
                ensureFxRunning();
                if (delta >= 30 || m_combo >= 2) {
                    m_punch->start();
                }
            }
        }
    } else if (score < m_lastScore) {
        // A drop only lowers the baseline; the next gain is measured from there.
        m_lastScore = score;
    }
    // Fireworks play only when won turns from false to true, anchored to the stage itself.
    if (won && !m_lastWon) {
        followAnchors();
        m_effects.spawnVictoryFireworks(QSizeF(size()), anchorOf(this));
        ensureFxRunning();
        m_punch->start();
    }
    m_lastWon = won;
}

void Game3DStage::setScore(int score) {
    // Each single setter runs the same comparison with the other values unchanged.
    sessionChanged(score, m_lastLevel, m_lastRestartNonce, m_lastWon);
}

void Game3DStage::setLevel(int level) {
    sessionChanged(m_lastScore, level, m_lastRestartNonce, m_lastWon);
}

void Game3DStage::setRestartNonce(int restartNonce) {
    sessionChanged(m_lastScore, m_lastLevel, restartNonce, m_lastWon);
}

void Game3DStage::setWon(bool won) {
    sessionChanged(m_lastScore, m_lastLevel, m_lastRestartNonce, won);
}

void Game3DStage::setStageKey(const QString& key) {
    if (key == m_stageKey) {
        return;
    }
    // The first key is only recorded, since construction has already played the entrance.
    const bool first = m_stageKey.isNull();
    m_stageKey = key;
    if (!first) {
        playEntrance();
    }
}

void Game3DStage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (m_view != nullptr) {
        // The view and the effects layer fill the stage; the transform is rebuilt because its
        // centre depends on the size.
        m_view->setGeometry(rect());
    }
    m_fxLayer->setGeometry(rect());
    updateView();
}

bool Game3DStage::isInside(QObject* watched) const {
    if (!watched->isWidgetType()) {
        return false;
    }
    const auto* widget = static_cast<const QWidget*>(watched);
    return widget == this || isAncestorOf(widget);
}

bool Game3DStage::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonRelease) {
        return false;
    }
    if (!isInside(watched)) {
        return false;
    }
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    // An event a child ignores is passed to its parent as a copy. The filter sees it again with
    // the same type, timestamp and global position, and it is skipped.
    if (static_cast<int>(type) == m_lastEventType && mouse->timestamp() == m_lastEventTimestamp &&
        mouse->globalPosition() == m_lastEventGlobal) {
        return false;  // the same event passed up to a parent (as a copy)
    }
    m_lastEventType = static_cast<int>(type);
    m_lastEventTimestamp = mouse->timestamp();
    m_lastEventGlobal = mouse->globalPosition();

    // The position is mapped from global coordinates, since the watched object may be any widget
    // inside the stage.
    const QPointF position = mapFromGlobal(mouse->globalPosition());
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        m_pointerDown = true;
        setLastPointer(position);
        updateTilt(position);
        spawnTapFx(position);
        break;
    case QEvent::MouseMove:
        // Moves count only while a press seen here is still held.
        if (m_pointerDown && mouse->buttons() != Qt::NoButton) {
            setLastPointer(position);
            updateTilt(position);
        }
        break;
    case QEvent::MouseButtonRelease:
        // The press ends only when every button is up.
        if (m_pointerDown && mouse->buttons() == Qt::NoButton) {
            m_pointerDown = false;
            releaseTilt();
        }
        break;
    default:
        break;
    }
    // The filter never consumes an event; the children handle it as usual.
    return false;
}

}  // namespace tolvaren
