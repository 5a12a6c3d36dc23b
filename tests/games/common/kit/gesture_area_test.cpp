/*
 * Checks the signals a GestureArea sends: an 18 px slop that tells a tap from a drag, the velocity
 * reported when a drag ends, areas locked to one axis, and no reports for a release without a
 * press or after a touch cancel. It also checks that a touch is reported once even though Qt adds
 * a mouse event for it. Reports records each signal's name in the order it arrives. Most tests
 * drive the area through the harness's show, drag and touch helpers. Others call press, move and
 * release directly, passing a pointer id and a time stamp in milliseconds.
 */
#include "games/common/game_view_harness.h"
#include "games/common/kit/gesture_area.h"

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QTouchEvent>

#include <string>
#include <vector>

namespace tolvaren {
namespace {

// What an area reported, in order.
struct Reports {
    // Connects to all six signals, so the Reports must be built before the gesture it should
    // record.
    explicit Reports(GestureArea& area) {
        QObject::connect(&area, &GestureArea::tapDown, [this](QPointF) { events.push_back("down"); });
        QObject::connect(&area, &GestureArea::tapUp, [this](QPointF) { events.push_back("up"); });
        QObject::connect(&area, &GestureArea::dragStarted, [this](QPointF, QPointF) { events.push_back("start"); });
        // Deltas are kept so the axis test can check that the cross-axis part of each one is zero.
        QObject::connect(&area, &GestureArea::dragUpdated, [this](QPointF, QPointF delta) {
            events.push_back("update");
            deltas.push_back(delta);
        });
        // Only the last drag's velocity is kept; a later end overwrites it.
        QObject::connect(&area, &GestureArea::dragEnded, [this](QPointF, QPointF v) {
            events.push_back("end");
            velocity = v;
        });
        QObject::connect(&area, &GestureArea::dragCancelled, [this] { events.push_back("cancel"); });
    }
    std::vector<std::string> events;
    std::vector<QPointF> deltas;
    QPointF velocity;
};

using Events = std::vector<std::string>;

class GestureAreaTest : public testing::GameViewHarness {
protected:
    // A view filled by one area of the given axis.
    GestureArea& area(GestureArea::Axis axis = GestureArea::Axis::free) {
        // Each call shows a fresh 400 by 400 root, so each case in a loop starts with no pointers
        // down.
        auto* root = show(new QWidget, QSize(400, 400));
        auto* gestures = new GestureArea(root, axis);
        gestures->setGeometry(0, 0, 400, 400);
        gestures->show();
        return *gestures;
    }
};

// Distances from the press at (200, 200): 17 px right is under the slop, so it is a tap. The
// diagonal (12, 12) is about 16.97 px, also a tap. 19 px right or up is a drag.
TEST_F(GestureAreaTest, The18PxSlopTellsATapFromADrag) {
    struct Case {
        const char* name;
        QPointF to;
        Events expected;
    };
    for (const Case& c : {Case{"17 px right", {217, 200}, {"down", "up"}},
                          Case{"17 px on a diagonal", {212, 212}, {"down", "up"}},
                          Case{"19 px right", {219, 200}, {"down", "start", "end"}},
                          Case{"19 px up", {200, 181}, {"down", "start", "end"}}}) {
        SCOPED_TRACE(c.name);
        Reports reports(area());
        // One step moves the pointer in a single event, so the drag cases expect start and end
        // with no update between.
        drag({200, 200}, c.to, 1);
        EXPECT_EQ(reports.events, c.expected);
    }
}

TEST_F(GestureAreaTest, ASteadyDragEndsWithItsVelocity) {
    // Never shown, because it is driven only through press, move and release with explicit times.
    GestureArea gestures;
    Reports reports(gestures);
    qint64 t = 1000;
    gestures.press(GestureArea::kMousePointer, {0, 50}, t);
    // 16 px every 16 ms is 1 px/ms, which is 1,000 px/s; the check allows 100 px/s either way.
    for (int i = 1; i <= 20; ++i) {
        t += 16;
        gestures.move(GestureArea::kMousePointer, {16.0 * i, 50}, t);  // 1,000 px/s
    }
    gestures.release(GestureArea::kMousePointer, {320, 50}, t);
    ASSERT_EQ(reports.events.back(), "end");
    EXPECT_NEAR(reports.velocity.x(), 1000.0, 100.0);
    EXPECT_NEAR(reports.velocity.y(), 0.0, 1.0);
}

TEST_F(GestureAreaTest, AxisVariantsReportDragsOnTheirAxisOnly) {
    struct Case {
        const char* name;
        GestureArea::Axis axis;
        QPointF to;
        Events expected;
    };
    // The along cases move (100, 30) on their axis; the across cases move (30, 100). An across
    // drag gives neither a drag nor a tap up.
    for (const Case& c : {Case{"horizontal, along", GestureArea::Axis::horizontal, {300, 230}, {"down", "start", "update", "update", "update", "end"}},
                          Case{"horizontal, across", GestureArea::Axis::horizontal, {230, 300}, {"down"}},
                          Case{"vertical, along", GestureArea::Axis::vertical, {230, 300}, {"down", "start", "update", "update", "update", "end"}},
                          Case{"vertical, across", GestureArea::Axis::vertical, {300, 230}, {"down"}}}) {
        SCOPED_TRACE(c.name);
        Reports reports(area(c.axis));
        // Four steps give the one start and three updates the along cases expect.
        drag({200, 200}, c.to, 4);
        EXPECT_EQ(reports.events, c.expected);
        for (const QPointF delta : reports.deltas) {
            EXPECT_EQ(c.axis == GestureArea::Axis::horizontal ? delta.y() : delta.x(), 0.0);
        }
        if (reports.events.back() == "end") {
            // Off-axis velocity must be exactly zero. On-axis velocity must be positive, because
            // both along drags move toward larger coordinates.
            EXPECT_EQ(c.axis == GestureArea::Axis::horizontal ? reports.velocity.y() : reports.velocity.x(), 0.0);
            EXPECT_GT(c.axis == GestureArea::Axis::horizontal ? reports.velocity.x() : reports.velocity.y(), 0.0);
        }
    }
}

// None of these moves or releases follow a press: the mouse is never pressed, and pointer 3 is
// never pressed.
TEST_F(GestureAreaTest, NoTapUpWithoutAPressOrAfterATouchCancel) {
    GestureArea& gestures = area();
    Reports reports(gestures);
    moveTo({100, 100});
    release({100, 100});
    gestures.move(3, {10, 10}, 0);
    gestures.release(3, {10, 10}, 0);
    EXPECT_TRUE(reports.events.empty());

    // A touch cancelled while down, and one cancelled while dragging.
    QTest::touchEvent(view(), touchScreen()).press(0, QPoint(50, 50), view());
    // One cancel event is sent twice. The first is sent while a touch is only down, so nothing is
    // reported for it, and the later touch release gives no up.
    QTouchEvent cancel(QEvent::TouchCancel, touchScreen());
    QApplication::sendEvent(&gestures, &cancel);
    QTest::touchEvent(view(), touchScreen()).release(0, QPoint(50, 50), view());
    // Pointer 1 moves 100 px, past the slop, so this cancel arrives during a drag and is reported;
    // the release after it is not.
    gestures.press(1, {50, 50}, 0);
    gestures.move(1, {150, 50}, 16);
    QApplication::sendEvent(&gestures, &cancel);
    gestures.release(1, {150, 50}, 32);
    EXPECT_EQ(reports.events, (Events{"down", "down", "start", "cancel"}));
    // After both cancels no pointer stays tracked.
    EXPECT_EQ(gestures.activePointers(), 0);
}

// The two areas split the root into left and right halves, 200 px each.
TEST_F(GestureAreaTest, ATouchCountsOnceAndTwoFingersInTwoAreasGiveTwoTaps) {
    auto* root = show(new QWidget, QSize(400, 400));
    auto* left = new GestureArea(root);
    left->setGeometry(0, 0, 200, 400);
    auto* right = new GestureArea(root);
    right->setGeometry(200, 0, 200, 400);
    left->show();
    right->show();
    Reports leftReports(*left);
    Reports rightReports(*right);

    touchTap({100, 100});
    EXPECT_EQ(leftReports.events, (Events{"down", "up"}));
    // The mouse press Qt would make of that touch is claimed but not reported.
    QMouseEvent synthesized(QEvent::MouseButtonPress, QPointF(100, 100), QPointF(100, 100), QPointF(100, 100),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier, Qt::MouseEventSynthesizedByQt,
                            touchScreen());
    QApplication::sendEvent(left, &synthesized);
    EXPECT_TRUE(synthesized.isAccepted());
    EXPECT_EQ(leftReports.events, (Events{"down", "up"}));

    // One finger lands in each area, and each area reports its own tap independently.
    touchTwo({100, 200}, {300, 200});
    EXPECT_EQ(leftReports.events, (Events{"down", "up", "down", "up"}));
    EXPECT_EQ(rightReports.events, (Events{"down", "up"}));
}

}  // namespace
}  // namespace tolvaren
