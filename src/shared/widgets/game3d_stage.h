#pragma once

#include "shared/rendering/frame_ticker.h"
#include "shared/rendering/stage_effects.h"
#include "shared/widgets/stage_content_area.h"

#include <QPointer>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <QWidget>

#include <optional>
#include <vector>

namespace tolvaren {

class FrameAnimation;
class StageViewEffect;

// The animated stage around a game view: a short perspective entrance, a
// slight tilt towards the pointer while it is down, a punch (a quick bump in
// size and angle) on big scores and on victory, tap ripples and sparks, a
// floating score label with confetti when the score rises (combo up to 9)
// and three bursts of fireworks on a win.
//
// The game view stays an ordinary child that fills the stage and receives
// its input untransformed; the stage only observes pointer presses through an
// application event filter and never consumes them. The view is drawn
// through a homography while the transform is not the identity. Meanwhile no
// widget inside the view counts as opaque (see releaseOpaqueChildren()).
//
// The stage knows no session. The game frame feeds it plain values: call
// setInitialState() once before showing it, then connect the session's change
// notification to sessionChanged() (or the single-value slots setScore,
// setLevel, setRestartNonce, setWon), and set the stage key (game id, "_lv_",
// level) with setStageKey(). The stage never changes the session.
//
// Effects keep to what they were spawned over: each spawn point is anchored
// to the deepest visible widget of the view under it (a StageContentArea's
// board first, else the widget QWidget::childAt finds, else, where that is
// the view or an input layer over all of it, the topmost widget there that
// only draws, else the view), and when the part of that widget that shows
// changes on the stage (a window resize lays the view out anew) its effects,
// and the remembered pointer, move with it.
class Game3DStage : public QWidget {
    Q_OBJECT

public:
    // ticker: the frame ticker (shared by default); random: the effects'
    // random source (unseeded by default).
    explicit Game3DStage(QWidget* view, QWidget* parent = nullptr, FrameTicker* ticker = nullptr,
                         StageEffects::RandomSource random = {});
    ~Game3DStage() override;

    QWidget* view() const { return m_view; }
    const QString& stageKey() const { return m_stageKey; }
    const StageEffects& effects() const { return m_effects; }
    FrameTicker* ticker() const { return m_ticker.data(); }

    // The values seen last, copied from the session when the stage is created.
    void setInitialState(int score, int level, int restartNonce, bool won);

    double tiltX() const { return m_tiltX; }
    double tiltY() const { return m_tiltY; }
    int combo() const { return m_combo; }
    int lastScore() const { return m_lastScore; }
    bool isEntranceRunning() const;
    bool isPunchRunning() const;
    bool isTiltResetRunning() const;
    // Whether the per-frame effects step is subscribed to the ticker.
    bool isFxRunning() const { return m_fxHandle != 0; }
    // The last pointer position (or score point) in stage coordinates, moved
    // with what it was over; none before the first.
    std::optional<QPointF> lastPointer() const { return m_lastPointer; }

    // The view's current transform (identity at rest) and opacity.
    QTransform viewTransform() const;
    double viewOpacity() const;

    // The entrance-and-punch homography for a view of the given size.
    static QTransform stageTransform(QSizeF size, double entranceProgress, double punchProgress, double tiltX,
                                     double tiltY);

public slots:
    // One change notification of the session with its current values.
    void sessionChanged(int score, int level, int restartNonce, bool won);
    void setScore(int score);
    void setLevel(int level);
    void setRestartNonce(int restartNonce);
    void setWon(bool won);
    // A different key replays the entrance.
    void setStageKey(const QString& key);
    // Where the next floating score label rises (stage coordinates) until the
    // next press; by default it rises at the last press. A view whose scores
    // also come from keys names the place it scored.
    void setScorePoint(QPointF position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class FxLayer;
    class BackgroundFiller;

    // A widget inside the view whose opaqueness is lifted while the view is
    // drawn through the effect, with what it had before.
    struct ReleasedWidget {
        QPointer<QWidget> widget;
        bool autoFill = false;
        bool opaquePaint = false;
    };
    // What some effects (or the last pointer) were placed over, with its
    // rectangle on the stage when they were last moved along with it.
    struct Anchor {
        int id = 0;
        QPointer<QWidget> widget;  // the stage itself once the widget is gone
        QRectF rect;
    };

    void playEntrance();
    void updateTilt(QPointF position);
    void releaseTilt();
    void spawnTapFx(QPointF position);
    void ensureFxRunning();
    void stepFx(qint64 nowMs);
    void updateView();
    // Qt leaves the area of opaque widgets to those widgets when it repaints
    // their ancestors, also inside a widget drawn through a graphics effect:
    // the transformed view would then never be repainted over them (a view
    // in a scroll area, whose content fills its background, stays on its
    // first entrance frame). While the effect draws, every opaque widget in
    // the view is made non-opaque; one that filled its background gets it
    // filled by the BackgroundFiller instead, so that it looks the same.
    void releaseOpaqueChildren();
    void restoreOpaqueChildren();
    bool isInside(QObject* watched) const;
    // The anchor of effects spawned at a stage point (an existing one when
    // the same widget is already an anchor).
    int anchorAt(QPointF point);
    int anchorOf(QWidget* widget);
    QWidget* anchorWidgetAt(QPointF point);
    // The rectangle an anchor widget stands for, in stage coordinates: the
    // part of it (or of its StageContentArea board) that shows.
    QRectF anchorRect(const QWidget* widget) const;
    // Moves the effects and the last pointer with every anchor whose
    // rectangle changed, and forgets the anchors nothing uses any more.
    void followAnchors();
    void setLastPointer(QPointF position);

    QPointer<QWidget> m_view;
    QPointer<FrameTicker> m_ticker;
    StageViewEffect* m_viewEffect;
    FxLayer* m_fxLayer;
    BackgroundFiller* m_backgroundFiller;
    std::vector<ReleasedWidget> m_released;
    FrameAnimation* m_entrance;
    FrameAnimation* m_tiltReset;
    FrameAnimation* m_punch;
    int m_fxHandle = 0;
    StageEffects m_effects;

    QString m_stageKey;
    double m_tiltX = 0;
    double m_tiltY = 0;
    double m_tiltFromX = 0;
    double m_tiltFromY = 0;
    std::optional<QPointF> m_lastPointer;
    int m_pointerAnchor = 0;
    std::vector<Anchor> m_anchors;
    int m_nextAnchorId = 1;
    bool m_pointerDown = false;
    int m_lastScore = 0;
    int m_lastRestartNonce = 0;
    int m_lastLevel = 1;
    bool m_lastWon = false;
    int m_combo = 0;
    qint64 m_lastBurstAt;
    qint64 m_lastTapFxAt;
    qint64 m_lastFxTickMs = 0;

    // The event seen last by the filter: a mouse event that its receiver
    // ignores travels up to the parents as a copy with the same time stamp.
    int m_lastEventType = 0;
    quint64 m_lastEventTimestamp = 0;
    QPointF m_lastEventGlobal;
};

}  // namespace tolvaren
