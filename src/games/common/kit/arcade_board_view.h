#pragma once

#include "core/input/game_input_adapter.h"
#include "core/registry/game_enums.h"
#include "shared/rendering/paint_cache.h"

#include <QColor>
#include <QMargins>
#include <QSizeF>
#include <QWidget>

#include <optional>

class QPainter;

namespace tolvaren {

class BoardBox;
class FrameTicker;
class GameSessionController;
class GestureArea;
class SessionLink;
class StatPill;

// How an arcade view's frame looks and which input it takes.
struct ArcadeBoardLook {
    QSizeF world;                         // the engine's field, in world units
    double clipRadius = 16;               // round corners of the field
    std::optional<QColor> frameColor;     // framed with this colour when set
    std::optional<QColor> surfaceColor;   // the frame's surface when set
    QSizeF maximumBoxSize;                // no limit when empty
    QColor chipColor = QColor(0xFE, 0xF9, 0xC3);
    double chipTextSize = 13.5;
    QMargins margins{16, 4, 16, 12};
    int spacing = 8;
    bool pointOnTap = true;   // a tap moves like a drag does, not only drags
    bool pointOnDrag = true;  // drags point too; off for the one-tap games
    bool chip = true;         // the stat chip above the board; off for a bare playfield
    bool keyboard = true;    // takes focus on first show for direction keys
    bool keyRepeat = true;   // direction key repeats count; off for key-down only
    bool actionKeys = false; // Space and Up (key-down only) call actionKey()
    // Above 0, the score is also reported after every step, rounded down to
    // a whole number of these steps: a score that grows with every frame
    // then rises (with the session's chime and the stage's burst) once per
    // step instead of on almost every frame. The final result is exact.
    int frameScoreStep = 0;

    // A field of `world` units framed in `frame` on `surface`, with the other
    // settings at their defaults.
    static ArcadeBoardLook framed(QSizeF world, double clipRadius, QColor frame, QColor surface);
};

// The final result of an arcade game, reported once its step ends it.
struct ArcadeResult {
    int score = 0;
    GameSessionStatus status = GameSessionStatus::lost;
};

// The frame shared by the real-time arcade views: a stat chip above one board
// with a gesture overlay kept on the board, a fresh engine on every restart,
// the frame clock stepping it while the session plays, the chip rewritten on
// language change, and the board's painted caches dropped on resize and
// palette change. A game supplies its engine through the hooks below and
// calls start() at the end of its constructor.
class ArcadeBoardView : public QWidget {
public:
    ~ArcadeBoardView() override;

    BoardBox* board() const { return board_; }
    StatPill* chip() const { return chip_; }

protected:
    ArcadeBoardView(GameSessionController* controller, const ArcadeBoardLook& look, QWidget* parent,
                    FrameTicker* ticker);

    // Builds the first engine and starts the restart, frame and language wiring.
    void start();

    GameSessionController* controller() const;
    SessionLink& link() const { return *link_; }
    // The session's difficulty and daily seed; normal and none without a session.
    GameDifficulty difficulty() const;
    std::optional<qint64> dailySeed() const;
    // Lost with `score` once `over`; no result before.
    static std::optional<ArcadeResult> lostOnceOver(bool over, int score);
    // The gesture overlay on the board, for games that take more than
    // pointAt (drag ends, tap-ups).
    GestureArea* gestures() const { return gestures_; }
    // Painted once per size and palette by paintBoard; dropped with the other caches.
    PaintCache& backdrop() { return backdrop_; }
    void refreshChip();

    // Builds a fresh engine for the session's current difficulty.
    virtual void initFresh() = 0;
    // Steps the engine; true when the step scored (chime and score report).
    virtual bool advance(double dt) = 0;
    // The score reported after a scoring step.
    virtual int reportedScore() const = 0;
    // Whether the chip shows outdated numbers after a step: after a scoring
    // step, or for a lives chip when the count changed.
    virtual bool chipOutdated(bool scored) const;
    // The game's final result once it is over.
    virtual std::optional<ArcadeResult> result() const = 0;
    // The lives left, for a game whose chip shows them as hearts.
    virtual std::optional<int> lives() const { return std::nullopt; }
    // The chip's text ("Lives: " and a heart per life by default); called
    // every time the chip is rewritten.
    virtual QString chipText();
    // A tap or drag at this world point.
    virtual void pointAt(QPointF world) = 0;
    // A direction key; true when the game used it.
    virtual bool directionKey(GameDirection /*direction*/) { return false; }
    // Space or Up pressed (not repeated), for a look with action keys.
    virtual void actionKey() {}
    virtual void paintBoard(QPainter& painter, const BoardBox& box) = 0;
    // Drops caches beyond backdrop() on resize and palette change.
    virtual void invalidateCaches() {}

    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void freshGame();
    void step(double dt);
    void pointAtScreen(QPointF at);
    void dropCaches();

    SessionLink* link_;
    FrameTicker* ticker_ = nullptr;
    bool keyboard_ = true;
    bool keyRepeat_ = true;
    bool actionKeys_ = false;
    int frameScoreStep_ = 0;
    StatPill* chip_ = nullptr;
    BoardBox* board_ = nullptr;
    GestureArea* gestures_ = nullptr;
    PaintCache backdrop_;
    std::optional<int> shownLives_;
};

// An arcade view over one engine built from the session's difficulty and
// daily seed, afresh for every game.
template <class Engine>
class SeededArcadeView : public ArcadeBoardView {
public:
    const Engine& engine() const { return *engine_; }

protected:
    using ArcadeBoardView::ArcadeBoardView;

    void initFresh() override { engine_.emplace(difficulty(), dailySeed()); }

    std::optional<Engine> engine_;
};

}  // namespace tolvaren
