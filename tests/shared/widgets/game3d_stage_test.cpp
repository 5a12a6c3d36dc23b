/*
 * Tests Game3DStage, a wrapper around a game view, by driving it with a FrameTicker whose clock is
 * a plain integer the fixtures move by hand, so every animation step is repeatable. StageTest
 * wraps a ProbeView that counts presses. Its tests send presses through the pointer fixture and
 * read the stage's effects (ripples, particles, pops), combo, tilt and running flags. Time moves
 * by advance, which runs frames, or by jump, which only moves the clock. StageResizeTest repeats
 * two checks over four BoardView layouts to show that effects keep their place on the board across
 * a resize. StageOnScreenTest grabs a real window to check what the screen finally shows.
 */
#include "pointer_fixture.h"
#include "shared/rendering/frame_ticker.h"
#include "shared/widgets/game3d_stage.h"
#include "shared/widgets/stage_content_area.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace tolvaren {
namespace {

using testing::press;
using testing::release;

// A game view that records the presses it receives and accepts them (or not).
class ProbeView : public QWidget {
public:
    // Counts every press delivered, whether or not it is then accepted.
    int presses = 0;
    // When false, the press is left unaccepted, so Qt passes it on to the parent; the first test
    // uses this to make the press reach the stage too.
    bool accept = true;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        ++presses;
        event->setAccepted(accept);
    }
    // Fills with the green the tests compare pixels against, so a pixel equal to it means the view
    // was drawn untransformed and fully opaque.
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(0x22, 0xC5, 0x5E)); }
};

class StageTest : public ::testing::Test {
protected:
    void SetUp() override {
        view = new ProbeView();
        // The stage gets a null parent and the fixture's ticker, so frames run only when advance
        // calls tick.
        stage = std::make_unique<Game3DStage>(view, nullptr, &ticker, [] { return 0.25; });
        stage->resize(400, 300);
        stage->show();
    }

    // Moves the clock in frames of 16 ms, running the ticker on each.
    void advance(qint64 ms) {
        // Example: advance(40) ticks at +16, +16 and +8, so the clock ends exactly 40 ms later
        // even when ms is not a multiple of 16.
        for (qint64 t = 0; t < ms; t += 16) {
            now += std::min<qint64>(16, ms - t);
            ticker.tick();
        }
    }
    // Moves the clock without running frames (nothing is stepped).
    void jump(qint64 ms) { now += ms; }

    void tapAt(QPointF p) {
        press(view, p);
        release(view, p);
    }

    qint64 now = 100000;
    // The ticker reads its time from `now`, so changing `now` is the only way time passes in these
    // tests.
    FrameTicker ticker{[this] { return now; }};
    ProbeView* view = nullptr;
    std::unique_ptr<Game3DStage> stage;
};

// One press gives one ripple with four sparks; a press the view ignores reaches both the view and
// the stage but still adds only one ripple and four sparks.
TEST_F(StageTest, PressesReachTheViewUntouchedAndSpawnOneTapEffect) {
    press(view, QPointF(100, 100));
    EXPECT_EQ(view->presses, 1);
    EXPECT_EQ(stage->effects().ripples().size(), 1u);
    EXPECT_EQ(stage->effects().particles().size(), 4u);
    release(view, QPointF(100, 100));

    // A press the view ignores travels up to the stage: still one effect.
    view->accept = false;
    // Moves the second press well past the 65 ms tap throttle tested below, so only the accept
    // flag differs.
    jump(100);
    press(view, QPointF(200, 100));
    EXPECT_EQ(view->presses, 2);
    EXPECT_EQ(stage->effects().ripples().size(), 2u);
    EXPECT_EQ(stage->effects().particles().size(), 8u);
}

// Taps at 0, 64 and 65 ms: the second is dropped, and the third passes because the window counts
// from the tap at 0 that made an effect, not from the dropped one.
TEST_F(StageTest, TapEffectsAreThrottledTo65Milliseconds) {
    tapAt(QPointF(50, 50));
    jump(64);
    tapAt(QPointF(60, 50));
    EXPECT_EQ(stage->effects().ripples().size(), 1u);
    EXPECT_EQ(stage->effects().particles().size(), 4u);
    jump(1);
    tapAt(QPointF(70, 50));
    EXPECT_EQ(stage->effects().ripples().size(), 2u);
    EXPECT_EQ(stage->effects().particles().size(), 8u);
}

// jump runs no frames, so nothing ages: seven accepted taps leave ripples capped at 6 while all 7
// × 4 = 28 sparks remain.
TEST_F(StageTest, SixRipplesAliveStillLetSparksThrough) {
    for (int i = 0; i < 7; ++i) {
        tapAt(QPointF(50 + i, 50));
        jump(65);
    }
    EXPECT_EQ(stage->effects().ripples().size(), 6u);
    EXPECT_EQ(stage->effects().particles().size(), 28u);
}

TEST_F(StageTest, ScoreGainsBuildCombosWithLabelsAndPunches) {
    // One row per score change: the wait before it, the new total, and the combo, label count and
    // punch state expected afterwards.
    struct Step {
        qint64 waitMs;
        int score;
        int combo;
        size_t pops;
        bool punch;
    };
    // Gains of 10 every 500 ms: combo 1, 2, 3 …; a punch from the second on.
    const Step steps[] = {{0, 10, 1, 1, false}, {500, 20, 2, 2, true}, {500, 30, 3, 2, true}};
    for (const Step& s : steps) {
        advance(s.waitMs);
        stage->setScore(s.score);
        EXPECT_EQ(stage->combo(), s.combo) << s.score;
        EXPECT_EQ(stage->effects().pops().size(), s.pops) << s.score;
        EXPECT_EQ(stage->isPunchRunning(), s.punch) << s.score;
    }
    // The label for a combo of 3 carries the gain and the multiplier, and its colour is compared
    // as opaque ARGB.
    EXPECT_EQ(stage->effects().pops().back().text, QStringLiteral("🔥 +10 ×3"));
    EXPECT_EQ(stage->effects().pops().back().color.rgba(), 0xFFF97316u);
    // After a pause of 1.8 s the combo starts over.
    advance(1800);
    stage->setScore(40);
    EXPECT_EQ(stage->combo(), 1);
    // After the reset the label is the bare gain, with no multiplier.
    EXPECT_EQ(stage->effects().pops().back().text, QStringLiteral("+10"));
}

TEST_F(StageTest, SmallQuickGainsAndDropsSpawnNothing) {
    stage->setScore(10);
    const size_t particles = stage->effects().particles().size();
    jump(100);
    stage->setScore(13);  // +3 within 900 ms
    // lastScore follows every setScore, even one that makes no effect, so later gains are measured
    // from it.
    EXPECT_EQ(stage->lastScore(), 13);
    EXPECT_EQ(stage->combo(), 1);
    EXPECT_EQ(stage->effects().particles().size(), particles);
    stage->setScore(5);  // a drop (undo)
    EXPECT_EQ(stage->lastScore(), 5);
    // Because lastScore is now 5, the next call to 10 counts as a gain of +5, not as a drop from
    // 13.
    EXPECT_EQ(stage->effects().particles().size(), particles);
    jump(100);
    stage->setScore(10);  // +5 within 420 ms: combo up, no burst
    EXPECT_EQ(stage->combo(), 2);
    EXPECT_EQ(stage->effects().pops().size(), 1u);
    stage->setScore(40);  // +30 at the same moment: burst and punch
    EXPECT_EQ(stage->combo(), 3);
    EXPECT_EQ(stage->effects().pops().size(), 2u);
    EXPECT_TRUE(stage->isPunchRunning());
}

// Fourteen gains 450 ms apart, each well inside the 1.8 s pause that resets the combo, would count
// up to 14 without the cap at 9.
TEST_F(StageTest, ComboNeverExceedsNine) {
    for (int i = 1; i <= 14; ++i) {
        jump(450);
        stage->setScore(i * 10);
    }
    EXPECT_EQ(stage->combo(), 9);
}

// Neither a tap nor setScorePoint has given the stage a point here, so the label's place comes
// from the stage's own size; the narrow 100 px width is part of the case.
TEST_F(StageTest, FirstBurstWithoutPointerSitsHighInTheMiddleWithinLimits) {
    stage->resize(100, 300);
    stage->setScore(10);
    ASSERT_EQ(stage->effects().pops().size(), 1u);
    EXPECT_EQ(stage->effects().pops().front().position, QPointF(68, 105));
    EXPECT_EQ(stage->effects().particles().size(), 8u);
}

// Only a change from not won to won fires: a repeated true adds nothing, and false then true adds
// a second set of 48 particles.
TEST_F(StageTest, VictoryFiresOncePerWin) {
    stage->setWon(true);
    EXPECT_EQ(stage->effects().particles().size(), 48u);
    EXPECT_TRUE(stage->isPunchRunning());
    stage->setWon(true);
    EXPECT_EQ(stage->effects().particles().size(), 48u);
    stage->setWon(false);
    stage->setWon(true);
    EXPECT_EQ(stage->effects().particles().size(), 96u);
}

TEST_F(StageTest, RestartClearsParticlesAndLabelsButLetsRipplesFinish) {
    // Ends the entrance first, so the later isEntranceRunning check proves that sessionChanged
    // started it again.
    advance(500);
    EXPECT_FALSE(stage->isEntranceRunning());
    tapAt(QPointF(20, 20));
    stage->setScore(50);
    // The restart clears particles, labels and the combo; the test expects the tap's ripple to
    // survive.
    stage->sessionChanged(0, 1, 1, false);
    EXPECT_TRUE(stage->effects().particles().empty());
    EXPECT_TRUE(stage->effects().pops().empty());
    EXPECT_EQ(stage->effects().ripples().size(), 1u);
    EXPECT_EQ(stage->combo(), 0);
    EXPECT_TRUE(stage->isEntranceRunning());
}

TEST_F(StageTest, TiltFollowsTheDragAndSwingsBackAfterRelease) {
    // A press and release at the stage's centre leaves the tilt at zero, so no swing-back
    // animation starts.
    press(view, QPointF(200, 150));  // the centre: no tilt
    release(view, QPointF(200, 150));
    EXPECT_FALSE(stage->isTiltResetRunning());

    press(view, QPointF(200, 150));
    testing::move(view, QPointF(400, 150));
    // A horizontal drag to the right edge tilts only about the Y axis, negatively, and the exact
    // value is checked.
    EXPECT_DOUBLE_EQ(stage->tiltY(), -0.042);
    EXPECT_DOUBLE_EQ(stage->tiltX(), 0.0);
    advance(500);
    EXPECT_DOUBLE_EQ(stage->tiltY(), -0.042);  // held while the pointer is down
    EXPECT_FALSE(stage->viewTransform().isIdentity());
    release(view, QPointF(400, 150));
    // Only the release starts the swing-back, and 300 ms of frames bring tilt and transform back
    // to rest.
    EXPECT_TRUE(stage->isTiltResetRunning());
    advance(300);
    EXPECT_NEAR(stage->tiltY(), 0.0, 1e-12);
    EXPECT_TRUE(stage->viewTransform().isIdentity());
}

// After 3 s of frames every effect and animation has ended, and the stage must also leave the
// ticker so that it stops with no subscribers.
TEST_F(StageTest, TickerStopsWhenNothingAnimates) {
    tapAt(QPointF(100, 100));
    stage->setScore(200);
    stage->setWon(true);
    EXPECT_TRUE(stage->isFxRunning());
    advance(3000);  // the longest firework lives 1.6 s
    EXPECT_TRUE(stage->effects().isEmpty());
    EXPECT_FALSE(stage->isFxRunning());
    EXPECT_FALSE(stage->isEntranceRunning());
    EXPECT_FALSE(stage->isPunchRunning());
    EXPECT_FALSE(ticker.isActive());
    EXPECT_EQ(ticker.subscriberCount(), 0);
}

TEST_F(StageTest, ViewIsDrawnThroughTheEntranceTransformThenDirectly) {
    const QRgb green = qRgb(0x22, 0xC5, 0x5E);
    // Entrance at progress 0: scaled to 0.9 and transparent (opacity 0).
    EXPECT_FALSE(stage->viewTransform().isIdentity());
    // The entrance starts fully transparent with a non-identity transform, before any frame has
    // run.
    EXPECT_DOUBLE_EQ(stage->viewOpacity(), 0.0);
    advance(100);  // opacity 100/440 × 2.2 = 0.5, still shrunk and tilted
    const QImage during = testing::renderWidget(stage.get());
    // The corner pixel is not green because the shrunken view no longer covers it.
    EXPECT_NE(during.pixel(1, 1), green);
    // Some alpha at the centre shows the half-transparent view was painted there.
    EXPECT_GT(qAlpha(during.pixel(200, 150)), 0);
    advance(400);
    // 500 ms in all ends the entrance: transform identity, opacity 1, and the view covers the
    // whole stage in plain green.
    EXPECT_TRUE(stage->viewTransform().isIdentity());
    EXPECT_DOUBLE_EQ(stage->viewOpacity(), 1.0);
    const QImage rest = testing::renderWidget(stage.get());
    EXPECT_EQ(rest.pixel(1, 1), green);
    EXPECT_EQ(rest.pixel(200, 150), green);
}

// A game view whose board is a square of 0.8 × its shorter side, centred,
// laid out on every resize: at once, after the event loop (as a layout does),
// as a widget that only draws and lets the clicks through to the view, or
// drawn in a part of a widget stretched over the view under an input layer
// that takes the clicks.
class BoardView : public QWidget {
public:
    // Picks one of the four cases in the class comment: placed in resizeEvent, placed through a
    // queued call, a board transparent to the mouse, or a Surface with an input layer over it.
    enum class Layout { immediate, deferred, drawOnly, contentArea };

    // A widget filling the view less a margin that draws the board centred in it.
    class Surface : public QWidget, public StageContentArea {
    public:
        using QWidget::QWidget;
        // Same 0.8 rule as place(), but in doubles and in the Surface's own coordinates.
        QRectF stageContentRect() const override {
            const double side = 0.8 * std::min(width(), height());
            return QRectF((width() - side) / 2, (height() - side) / 2, side, side);
        }
    };

    explicit BoardView(Layout layout) : m_layout(layout) {
        if (m_layout == Layout::contentArea) {
            surface = new Surface(this);
            // The Surface lets clicks through; the inputLayer, created after it and so stacked
            // above it, is the widget that receives them.
            surface->setAttribute(Qt::WA_TransparentForMouseEvents, true);
            inputLayer = new QWidget(this);
        } else {
            board = new QWidget(this);
            // Only in drawOnly does the board let presses through to the view; otherwise the board
            // itself takes them, which is why clickTarget picks it.
            board->setAttribute(Qt::WA_TransparentForMouseEvents, m_layout == Layout::drawOnly);
        }
    }

    // The board in the coordinates of `stage`.
    QRectF boardOn(const QWidget* stage) const {
        if (surface != nullptr) {
            // stageContentRect is in the Surface's coordinates, so it is shifted by the Surface's
            // offset within the stage.
            return surface->stageContentRect().translated(QPointF(surface->mapTo(stage, QPoint())));
        }
        // The board's geometry is in view coordinates, so it is shifted by the view's offset
        // within the stage.
        return QRectF(board->geometry()).translated(QPointF(mapTo(stage, QPoint())));
    }

    QWidget* board = nullptr;
    Surface* surface = nullptr;
    QWidget* inputLayer = nullptr;

protected:
    void resizeEvent(QResizeEvent*) override {
        if (m_layout == Layout::deferred) {
            // Queued, so right after a resize the board keeps its old place until the event loop
            // runs; resizeAndStepOneFrame processes events before its frame for this case.
            QMetaObject::invokeMethod(this, [this] { place(); }, Qt::QueuedConnection);
        } else {
            place();
        }
    }

private:
    void place() {
        if (board != nullptr) {
            // Truncated to whole pixels: for a 390 × 600 view the side is 312 and the board sits
            // at (39, 144).
            const int side = static_cast<int>(0.8 * std::min(width(), height()));
            board->setGeometry((width() - side) / 2, (height() - side) / 2, side, side);
        } else {
            // The Surface is inset by 10 px, and the input layer takes exactly the same rectangle
            // so clicks over the drawing land on it.
            surface->setGeometry(rect().adjusted(10, 10, -10, -10));
            inputLayer->setGeometry(surface->geometry());
        }
    }

    Layout m_layout;
};

// Where a stage point lies in a rectangle: 0 … 1 across each side.
QPointF relativeIn(QPointF point, const QRectF& rect) {
    // Example: (150, 150) in the rectangle (100, 100, 100, 100) gives (0.5, 0.5).
    return QPointF((point.x() - rect.x()) / rect.width(), (point.y() - rect.y()) / rect.height());
}

class StageResizeTest : public ::testing::TestWithParam<BoardView::Layout> {
protected:
    void SetUp() override {
        view = new BoardView(GetParam());
        stage = std::make_unique<Game3DStage>(view, nullptr, &ticker, [] { return 0.25; });
        stage->resize(390, 600);
        stage->show();
        // Lets the deferred layout place its board before the first frames run.
        QCoreApplication::processEvents();
        advance(500);  // past the entrance
    }

    void advance(qint64 ms) {
        for (qint64 t = 0; t < ms; t += 16) {
            now += std::min<qint64>(16, ms - t);
            ticker.tick();
        }
    }

    // The view's layout settles in the event loop, then one frame passes.
    void resizeAndStepOneFrame(QSize size) {
        stage->resize(size);
        QCoreApplication::processEvents();
        advance(16);
    }

    QRectF board() const { return view->boardOn(stage.get()); }
    // In drawOnly the board ignores the mouse, so presses go to the view; otherwise to the board
    // or, for contentArea, to the input layer.
    QWidget* clickTarget() const {
        if (GetParam() == BoardView::Layout::drawOnly) {
            return view;
        }
        return view->board != nullptr ? view->board : view->inputLayer;
    }

    qint64 now = 100000;
    FrameTicker ticker{[this] { return now; }};
    BoardView* view = nullptr;
    std::unique_ptr<Game3DStage> stage;
};

// A tap at 40 % across and 60 % down the board, then a gain of 50. After the stage grows to 1280 ×
// 700 and one frame runs, the label and ripple must keep that relative place and each particle
// must start from its mapped place.
TEST_P(StageResizeTest, ScoreLabelsAndConfettiStayOnTheBoardWhenTheStageIsResized) {
    const QPointF onBoard(0.4, 0.6);
    const QRectF before = board();
    const QPointF at = before.topLeft() + QPointF(onBoard.x() * before.width(), onBoard.y() * before.height());
    // press takes widget-local points, so the stage point is mapped into the target's coordinates.
    testing::press(clickTarget(), clickTarget()->mapFrom(stage.get(), at.toPoint()));
    testing::release(clickTarget(), clickTarget()->mapFrom(stage.get(), at.toPoint()));
    stage->setScore(50);
    const StageEffects& fx = stage->effects();
    ASSERT_EQ(fx.pops().size(), 1u);
    // Relative places are taken before the resize, against the old board rectangle.
    const QPointF popPlace = relativeIn(fx.pops()[0].position, before);
    const QPointF ripplePlace = relativeIn(fx.ripples()[0].position, before);
    std::vector<StageEffects::Particle> old = fx.particles();
    ASSERT_EQ(old.size(), 4u + 12u);  // the tap's sparks and the burst's confetti

    resizeAndStepOneFrame(QSize(1280, 700));
    const QRectF after = board();
    ASSERT_NE(after, before);
    ASSERT_EQ(fx.pops().size(), 1u);
    const QPointF popNow = relativeIn(fx.pops()[0].position, after);
    EXPECT_NEAR(popNow.x(), popPlace.x(), 1e-9);
    EXPECT_NEAR(popNow.y(), popPlace.y(), 1e-9);
    const QPointF rippleNow = relativeIn(fx.ripples()[0].position, after);
    EXPECT_NEAR(rippleNow.x(), ripplePlace.x(), 1e-9);
    EXPECT_NEAR(rippleNow.y(), ripplePlace.y(), 1e-9);
    // Each particle went on from the same place of the board for one frame.
    ASSERT_EQ(fx.particles().size(), old.size());
    for (std::size_t i = 0; i < old.size(); ++i) {
        const QPointF place = relativeIn(QPointF(old[i].x, old[i].y), before);
        const QPointF expected = after.topLeft() + QPointF(place.x() * after.width(), place.y() * after.height()) +
                                 QPointF(old[i].vx, old[i].vy) * 0.016;
        EXPECT_NEAR(fx.particles()[i].x, expected.x(), 1e-6) << i;
        EXPECT_NEAR(fx.particles()[i].y, expected.y(), 1e-6) << i;
    }
}

// setScorePoint gives the stage a point without a click. The burst that follows the resize must
// rise at the same relative place, and lastPointer must have been moved there too.
TEST_P(StageResizeTest, BurstAfterAResizeRisesWhereThePointerWasOnTheBoard) {
    const QRectF before = board();
    const QPointF at = before.topLeft() + QPointF(0.3 * before.width(), 0.7 * before.height());
    stage->setScorePoint(at);
    resizeAndStepOneFrame(QSize(1280, 700));
    stage->setScore(50);
    ASSERT_EQ(stage->effects().pops().size(), 1u);
    const QPointF place = relativeIn(stage->effects().pops()[0].position, board());
    EXPECT_NEAR(place.x(), 0.3, 1e-9);
    EXPECT_NEAR(place.y(), 0.7, 1e-9);
    ASSERT_TRUE(stage->lastPointer().has_value());
    EXPECT_EQ(stage->effects().pops()[0].position, *stage->lastPointer());
}

INSTANTIATE_TEST_SUITE_P(Layouts, StageResizeTest,
                         ::testing::Values(BoardView::Layout::immediate, BoardView::Layout::deferred,
                                           BoardView::Layout::drawOnly, BoardView::Layout::contentArea),
                         [](const ::testing::TestParamInfo<BoardView::Layout>& info) {
                             // Gives each layout a readable test name; the return after the switch
                             // covers any value outside the four cases.
                             switch (info.param) {
                             case BoardView::Layout::immediate:
                                 return std::string("LaidOutAtOnce");
                             case BoardView::Layout::deferred:
                                 return std::string("LaidOutLater");
                             case BoardView::Layout::drawOnly:
                                 return std::string("DrawnByAWidgetTheClicksPassThrough");
                             case BoardView::Layout::contentArea:
                                 return std::string("DrawnInPartOfAWidget");
                             }
                             return std::string();
                         });

// With no board inside the view, effects scale with the whole stage: 400 × 300 to 800 × 450 is ×2
// across and ×1.5 down, so (100, 150) becomes (200, 225) and (300, 60) becomes (600, 90).
TEST_F(StageTest, EffectsOverAViewWithoutChildrenScaleWithTheView) {
    stage->setScorePoint(QPointF(100, 150));
    stage->setScore(50);
    tapAt(QPointF(300, 60));
    stage->resize(800, 450);
    advance(16);
    ASSERT_EQ(stage->effects().pops().size(), 1u);
    EXPECT_EQ(stage->effects().pops()[0].position, QPointF(200, 225));
    ASSERT_EQ(stage->effects().ripples().size(), 1u);
    EXPECT_EQ(stage->effects().ripples()[0].position, QPointF(600, 90));
    EXPECT_EQ(stage->lastPointer(), QPointF(600, 90));
}

// The board holding the score point is deleted before the resize, so the label falls back to
// scaling with the stage: 400 × 300 to 800 × 600 takes (150, 150) to (300, 300).
TEST_F(StageTest, EffectsOfABoardThatGoesFollowTheStage) {
    auto* board = new QWidget(view);
    board->setGeometry(100, 100, 100, 100);
    board->show();
    stage->setScorePoint(QPointF(150, 150));
    stage->setScore(50);
    delete board;
    advance(16);
    stage->resize(800, 600);
    advance(16);
    ASSERT_EQ(stage->effects().pops().size(), 1u);
    EXPECT_EQ(stage->effects().pops()[0].position, QPointF(300, 300));
}

// A stage in a window, looked at as the screen shows it (the window's
// backing store), around a view whose content sits in a scroll area: the
// scroll area makes its content fill its own background, so the view holds
// an opaque widget. Each frame runs the ticker and then the event loop, where
// the window repaints what became dirty.
class StageOnScreenTest : public ::testing::Test {
protected:
    // Red page colour of the window, visible wherever the view does not cover it.
    static constexpr QRgb kPage = qRgb(0xDC, 0x26, 0x26);
    static constexpr QRgb kContent = qRgb(0x22, 0xC5, 0x5E);

    void SetUp() override {
        // Frames here come only from the tick calls in advance, each followed by the event loop.
        ticker.setDrivenByHand(true);
        window.resize(400, 300);
        window.setAutoFillBackground(true);
        setWindowColor(&window, kPage);

        auto* view = new QWidget();
        auto* scroll = new QScrollArea(view);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        // With the viewport not filling, the content's own background is the only opaque fill
        // under the view.
        scroll->viewport()->setAutoFillBackground(false);
        content = new QWidget();
        setWindowColor(content, kContent);
        scroll->setWidget(content);
        auto* layout = new QVBoxLayout(view);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(scroll);

        // Unlike the other fixtures, the stage is a child of the window, so it is drawn into the
        // window's backing store.
        stage = new Game3DStage(view, &window, &ticker, [] { return 0.25; });
        stage->setGeometry(window.rect());
        window.show();
        // Waits for exposure so that grabWindow returns painted pixels.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
    }

    static void setWindowColor(QWidget* widget, QRgb color) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, QColor(color));
        widget->setPalette(palette);
    }

    void advance(qint64 ms) {
        for (qint64 t = 0; t < ms; t += 16) {
            now += std::min<qint64>(16, ms - t);
            ticker.tick();
            QCoreApplication::processEvents();
        }
    }

    QImage screen() {
        QCoreApplication::processEvents();
        // Converted to RGB32 so pixels compare with the colours ORed with an opaque alpha byte.
        return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }

    qint64 now = 100000;
    FrameTicker ticker{[this] { return now; }};
    QWidget window;
    QWidget* content = nullptr;
    Game3DStage* stage = nullptr;
};

TEST_F(StageOnScreenTest, ViewWithOpaqueContentIsRepaintedOnEveryFrameAndAfterTheEntrance) {
    const QPoint corner(1, 298);  // the bottom edge is the narrower one
    const QPoint centre(200, 150);
    advance(100);  // shrunk, tilted back and half transparent
    ASSERT_FALSE(stage->viewTransform().isIdentity());
    QImage shot = screen();
    // The page shows around the view, and the view is blended over it.
    EXPECT_EQ(shot.pixel(corner), kPage | 0xFF000000u);
    // Mid-entrance the centre is neither pure green nor pure red: both channels above 0x50 show
    // the view blended over the page.
    EXPECT_NE(shot.pixel(centre), kContent | 0xFF000000u);
    EXPECT_GT(qGreen(shot.pixel(centre)), 0x50);
    EXPECT_GT(qRed(shot.pixel(centre)), 0x50);

    advance(400);
    ASSERT_TRUE(stage->viewTransform().isIdentity());
    shot = screen();
    // After the entrance, all four corners and the centre are plain content green.
    for (const QPoint p : {corner, centre, QPoint(1, 1), QPoint(398, 1), QPoint(398, 298)}) {
        EXPECT_EQ(shot.pixel(p), kContent | 0xFF000000u) << p.x() << "," << p.y();
    }
    // The content fills its background by itself again.
    EXPECT_TRUE(content->autoFillBackground());
}

TEST_F(StageOnScreenTest, ContentFillsItsBackgroundAgainWhenTheStageGoes) {
    advance(100);
    EXPECT_FALSE(content->autoFillBackground());  // filled for it meanwhile
    // Detaches the stage from the window so that deleting it here leaves the window nothing to
    // delete later.
    stage->setParent(nullptr);
    // Becomes null if the content is destroyed, so the assertion below proves that the content
    // outlived the stage.
    QPointer<QWidget> kept = content;
    QWidget* view = stage->view();
    view->setParent(&window);  // outlives the stage
    delete stage;
    stage = nullptr;
    ASSERT_FALSE(kept.isNull());
    EXPECT_TRUE(kept->autoFillBackground());
}

}  // namespace
}  // namespace tolvaren
