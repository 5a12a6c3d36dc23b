#pragma once

#include "core/input/game_direction.h"
#include "core/registry/game_metadata.h"

#include <QMargins>
#include <QPointer>
#include <QWidget>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QKeyEvent;

namespace tolvaren {

class FrameTicker;
class GameSessionController;
class GameTimer;
class SessionLink;

// How an action left a family game.
enum class FamilyResult { ongoing, won, lost, draw };

// The frame every family view shares: a QWidget painted with QPainter
// (rebuild() is update(), plus whatever child shows engine state), no sound
// and no saving, bound to the visit's session through its SessionLink. A family
// view does, in its constructor and in this order:
//
//   1. read sessionLevel() (and, where its family uses it, sessionDifficulty());
//   2. build its engine's record, scaling fields with family::scaleInt/scaleReal;
//   3. make its engine with that record and sessionSeed();
//   4. installRestartRule(played test, [engine] { engine.reset(); });
//   5. timed families only: startFrameLoop (16 ms, one step per frame) or
//      startPeriodicLoop (GameTimer on the session's timers);
//   6. refreshTexts() once (later calls come with every language change).
//
// After each input it reports through reportAcceptedInput (engines that
// answer whether they took the input: nothing happens on a refusal) or
// reportEveryInput (the families that report after every input), and from
// its loop callback through reportEveryInput too: the score, a finish() the
// view never waits for, then rebuild().
//
// The game frame replaces a view by hiding it and deleting it later. A view
// hidden itself (isHidden(), not merely by a hidden parent) is detached:
// its loop stops, its restart rule leaves the session, and no tick runs
// again, so nothing scores into the session that replaced it.
class FamilyViewBase : public QWidget {
    Q_OBJECT

public:
    ~FamilyViewBase() override;

    GameSessionController* controller() const;
    bool isDetached() const { return detached_; }
    // The restartNonce the restart rule has taken as seen; none before its
    // first notification (and once detached).
    std::optional<int> seenRestartNonce() const;
    bool isLoopRunning() const;

    // The end of an action: score, finish on a result, rebuild().
    void endOfAction(int score, FamilyResult result);
    // For engines that answer whether they took the input: a refusal reports
    // nothing and repaints nothing; returns `accepted`.
    bool reportAcceptedInput(bool accepted, int score, FamilyResult result);
    // For the families that report after every input, taken or not.
    void reportEveryInput(int score, FamilyResult result) { endOfAction(score, result); }

    static FamilyResult resultOf(bool won, bool lost, bool draw = false);

protected:
    FamilyViewBase(GameSessionController* controller, QWidget* parent);

    // The view's link to its session.
    SessionLink& link() const { return *link_; }
    // Session values read once at set-up (1, normal and 0 without a session).
    int sessionLevel() const;
    GameDifficulty sessionDifficulty() const;
    std::uint64_t sessionSeed() const;

    // Subscribes the restart rule: on a new restartNonce, while the session
    // is playing at score 0 and `played` holds, `reset` runs and the view
    // repaints; otherwise the nonce is not taken and a later notification
    // tries again. The first notification only records the nonce.
    void installRestartRule(std::function<bool()> played, std::function<void()> reset);

    // One `onFrame` per frame of the ticker (the shared one when none),
    // whatever time passed; the engines step by a fixed 0.016 s.
    void startFrameLoop(std::function<void()> onFrame, FrameTicker* ticker = nullptr);
    // One `onTick` every `period` on the session's timers.
    void startPeriodicLoop(std::chrono::milliseconds period, std::function<void()> onTick);
    void stopLoop();

    // Whether a tick may step the engine: attached and the session playing.
    bool mayTick() const;

    // The floating score label of the next score rises at `position` (view
    // coordinates) when the view plays on a stage.
    void markScorePoint(QPointF position);

    // Keyboard: strong focus, the focus on the first show, key-down only.
    // Arrows and WASD come to directionKey; other keys to otherKey.
    void enableKeyboard();
    virtual void directionKey(GameDirection) {}
    virtual void otherKey(QKeyEvent*) {}

    // Lays the view out as one column centred in it: `parts` top to bottom
    // (each with its stretch), `spacing` apart, the column at most `maximum`
    // and the view's margins `margins`. Returns the column widget. By default
    // the column fills the view's height (up to `maximum`); with
    // ColumnHeight::natural it is as high as its parts need at its width
    // (wrapped texts and HUD rows that wrap included) and centred.
    struct ColumnPart {
        QWidget* widget;
        int stretch = 0;
    };
    enum class ColumnHeight { fill, natural };
    QWidget* layOutCentredColumn(const std::vector<ColumnPart>& parts, QSize maximum, int spacing,
                                 QMargins margins, ColumnHeight height = ColumnHeight::fill);

    // Called on every language change; views set their texts from currentTexts().
    virtual void refreshTexts() {}
    // Shows the engine's state again: update() here; views with child
    // widgets bring those up to date first.
    virtual void rebuild() { update(); }
    // Fits the view's parts to its size, for views that keep a column at the
    // height its parts need: called when the view is resized and whenever a
    // size hint inside it changes (a text in another language, a chip's new
    // number, a HUD row that wraps), once the layouts below have caught up.
    virtual void fitContents() {}

    bool event(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void detach();
    void runTick(const std::function<void()>& onTick);

    SessionLink* link_;
    QPointer<FrameTicker> ticker_;
    int tickerHandle_ = 0;
    GameTimer* timer_ = nullptr;
    bool keyboard_ = false;
    bool detached_ = false;
};

}  // namespace tolvaren
