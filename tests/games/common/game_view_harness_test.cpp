// A tiny game built from the kit and driven through the harness: a target in
// a framed world of 200 × 100 units; a tap on it, or the Right key, scores a
// hit (three hits win); ten seconds of play without them lose. Shows the
// pattern of a real-time view: BoardBox, a GestureArea over it, a
// FrameClock, a ModeSelector, keys on key-down only.
#include "game_view_harness.h"
#include "games/common/kit/board_box.h"
#include "games/common/kit/gesture_area.h"
#include "games/common/kit/mode_selector.h"
#include "games/common/session/frame_clock.h"

#include "core/audio/game_audio.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace tolvaren {
namespace {

using namespace std::chrono_literals;

// One id serves the module's metadata, the session that open() starts and the matches() lookups of
// the stored result.
const QString kFakeId = QStringLiteral("kit_target");

// A small real-time view. A ModeSelector sits above a BoardBox, and a GestureArea is kept over the
// board. A FrameClock calls step() on each frame, and hit() is reached from a tap on the target or
// from the Right key.
class TargetView : public QWidget {
public:
    // Target centre and radius are in world units of the 200 × 100 board. A tap counts when its
    // world point lies within 20 units of (150, 50).
    static constexpr QPointF kTarget{150, 50};
    static constexpr double kRadius = 20;

    TargetView(GameSessionController* controller, QWidget* parent, FrameTicker* ticker)
        : QWidget(parent), controller_(controller) {
        // Strong focus lets showEvent give the view the focus, so the harness's key() reaches
        // keyPressEvent.
        setFocusPolicy(Qt::StrongFocus);
        modes_ = new ModeSelector(this);
        modes_->setMaximumWidth(360);
        board_ = new BoardBox(QSizeF(200, 100), this);
        board_->setFramed(true);
        board_->setClipRadius(14);
        board_->setMaximumBoxSize(QSizeF(720, 360));
        board_->setPainter([this](QPainter& painter, const BoardBox& box) { paintWorld(painter, box); });
        gestures_ = new GestureArea(this);
        connect(gestures_, &GestureArea::tapDown, this, [this](QPointF at) {
            // The tap point is in gesture-area coordinates, which match the board's because the
            // area lies exactly on it. A tap with no world point counts as a miss. Example: world
            // (140, 50) is 10 units from the centre and hits, while (20, 20) misses.
            if (const auto world = board_->toWorld(at); world && QLineF(*world, kTarget).length() <= kRadius) {
                hit();
            }
        });
        auto* column = new QVBoxLayout(this);
        column->addWidget(modes_, 0, Qt::AlignHCenter);
        column->addWidget(board_, 1);
        // The layout places the board later; the filter then copies each new geometry onto the
        // gesture area.
        board_->installEventFilter(this);
        // The clock is parented to the view and runs on the harness's hand-driven ticker. The
        // pause test shows it adds no time while the session is paused.
        new FrameClock(controller, this, [this](double dt) { step(dt); }, ticker);
    }

    double playedSeconds() const { return played_; }
    int hits() const { return hits_; }

protected:
    // The gesture area lies exactly over the board, so their points agree.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == board_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
            // Raising keeps the gesture area above the board, so presses reach it.
            gestures_->setGeometry(board_->geometry());
            gestures_->raise();
        }
        // Returning false lets the board still handle its own resize and move.
        return false;
    }
    void showEvent(QShowEvent* event) override {
        QWidget::showEvent(event);
        // Focus is taken on the first show only, so a later show does not take it back from
        // another widget.
        if (!focusTaken_) {
            focusTaken_ = true;
            setFocus(Qt::OtherFocusReason);
        }
    }
    void keyPressEvent(QKeyEvent* event) override {
        // Repeats are dropped, so a held key scores once.
        if (event->key() == Qt::Key_Right && !event->isAutoRepeat()) {
            hit();
        }
    }

private:
    void step(double dt) {
        // Each frame adds its delta clamped to 1–30 ms. A 16 ms frame adds 0.016, while a 5 s gap
        // adds only 0.03.
        played_ += std::clamp(dt, 0.001, 0.03);
        // Ten played seconds end the game as lost, scored with the hits so far.
        if (played_ >= 10.0 && controller_) {
            controller_->finish(hits_, GameSessionStatus::lost);
        }
    }
    void hit() {
        // Hits are ignored when the controller is gone or the session is not playing, so nothing
        // scores after the end.
        if (!controller_ || controller_->status() != GameSessionStatus::playing) {
            return;
        }
        ++hits_;
        controller_->audio()->playTap();
        // The harness records the score on each session change. Finishing at three hits records it
        // once more.
        controller_->updateScore(hits_);
        if (hits_ == 3) {
            controller_->finish(hits_, GameSessionStatus::won);
        }
    }
    void paintWorld(QPainter& painter, const BoardBox& box) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.fillRect(QRectF(0, 0, 200 * box.sx(), 100 * box.sy()), QColor(0xBB, 0xF7, 0xD0));
        painter.setBrush(QColor(0xEF, 0x44, 0x44));
        painter.setPen(QPen(QColor(0x0F, 0x17, 0x2A), 2.5));
        painter.drawEllipse(QPointF(kTarget.x() * box.sx(), kTarget.y() * box.sy()), kRadius * box.sx(),
                            kRadius * box.sy());
    }

    // A QPointer reads null once the controller is destroyed, which hit() and step() check.
    QPointer<GameSessionController> controller_;
    ModeSelector* modes_;
    BoardBox* board_;
    GestureArea* gestures_;
    double played_ = 0;
    int hits_ = 0;
    bool focusTaken_ = false;
};

// A minimal module whose views share the harness's ticker, so their frames follow the manual
// clock.
class TargetModule : public GameModule {
public:
    explicit TargetModule(FrameTicker* ticker) : ticker_(ticker) {}
    const GameMetadata& metadata() const override {
        // Built on the first call and shared by every later call.
        static const GameMetadata metadata = [] {
            GameMetadata m;
            m.id = kFakeId;
            m.titleKey = QStringLiteral("gameKitTargetTitle");
            m.descriptionKey = QStringLiteral("gameKitTargetDesc");
            m.category = GameCategory::arcade;
            m.engineTier = GameEngineTier::gameLoop;
            return m;
        }();
        return metadata;
    }
    QStringList ruleKeys() const override { return {}; }
    QWidget* buildGame(QWidget* parent, GameSessionController* controller) const override {
        return new TargetView(controller, parent, ticker_);
    }
    QWidget* buildIcon(int size, QWidget* parent) const override {
        auto* icon = new QWidget(parent);
        icon->resize(size, size);
        return icon;
    }

private:
    FrameTicker* ticker_;
};

class GameViewHarnessTest : public testing::GameViewHarness {
protected:
    TargetView& openTarget(QSize size = kDesktop) {
        return *static_cast<TargetView*>(open(module, size));
    }
    const BoardBox& board() { return *view()->findChild<BoardBox*>(); }

    // The ticker belongs to the base fixture, which is built before this member, so its address is
    // already valid.
    TargetModule module{&ticker};
};

TEST_F(GameViewHarnessTest, AWonGameIsRecordedWithItsScoresAndSounds) {
    TargetView& target = openTarget();
    tapWorld(board(), {20, 20});  // a miss
    tapWorld(board(), TargetView::kTarget);
    laterForSounds();
    key(Qt::Key_Right, true);  // a repeat does nothing
    key(Qt::Key_Right);
    laterForSounds();
    frames(10);
    EXPECT_NEAR(target.playedSeconds(), 0.16, 1e-9);
    // The drag starts 10 units from the centre, so its press scores the third hit and wins.
    dragWorld(board(), {140, 50}, {40, 50});  // its press is a tap-down on the target
    EXPECT_EQ(target.hits(), 3);
    EXPECT_EQ(result(), GameSessionStatus::won);
    // Three score updates, then the change made by finishing, which repeats 3.
    EXPECT_EQ(scores, (std::vector<qint64>{1, 2, 3, 3}));  // the last one: the end
    // The stored match row is polled for rather than read at once.
    ASSERT_TRUE(testing::waitUntil([&] { return matches(kFakeId.toStdString()).size() == 1; }));
    const auto rows = matches(kFakeId.toStdString());
    EXPECT_EQ(rows[0].score, 3);
    EXPECT_EQ(rows[0].result, "won");
    EXPECT_EQ(std::count(effects().begin(), effects().end(), "tap"), 3);
    EXPECT_EQ(effects().back(), "success");
    frames(5);  // the world is frozen after the end
    EXPECT_NEAR(target.playedSeconds(), 0.16, 1e-9);
}

TEST_F(GameViewHarnessTest, TimeRunsOutOnFramesAndPausesFreezeIt) {
    TargetView& target = openTarget(kPhone);
    frames(100);
    session->pause();
    frameAfterGap(5000ms);
    session->resume();
    frameAfterGap(5000ms);  // one long frame: the engine clamps it
    // 100 frames give 1.6 s, the paused frame adds nothing, and the long frame after resuming adds
    // 0.03.
    EXPECT_NEAR(target.playedSeconds(), 1.6 + 0.03, 1e-9);
    // 600 more frames add 9.6 s and pass the 10 s limit.
    frames(600);
    EXPECT_EQ(result(), GameSessionStatus::lost);
    ASSERT_TRUE(testing::waitUntil([&] { return matches(kFakeId.toStdString()).size() == 1; }));
    EXPECT_EQ(matches(kFakeId.toStdString())[0].result, "lost");
}

TEST_F(GameViewHarnessTest, ChineseTextsAndPictures) {
    useChinese();
    openTarget();
    EXPECT_EQ(view()->findChild<ModeSelector*>()->vsAiButton()->text(), QString::fromUtf8("人机"));
    for (const QSize size : {kDesktop, kPhone}) {
        resize(size);
        const QString base = QStringLiteral("kit_target_%1x%2_").arg(size.width()).arg(size.height());
        EXPECT_TRUE(savePng(QStringLiteral("game_kit"), base + QStringLiteral("light.png"), AppTheme::light()));
        EXPECT_TRUE(savePng(QStringLiteral("game_kit"), base + QStringLiteral("dark.png"), AppTheme::dark()));
    }
}

}  // namespace
}  // namespace tolvaren
