/*
 * Tests how GameInputAdapter turns raw input into an optional GameDirection. Arrow keys and W, A,
 * S, D map by key code, key events count only on a first press, and swipes map by their dominant
 * axis once it reaches 120 pixels per second. All other input yields std::nullopt. The tests also
 * fix the enum's numeric values and the text toString gives each one.
 */
#include "core/input/game_direction.h"
#include "core/input/game_input_adapter.h"

#include <gtest/gtest.h>

#include <QKeyEvent>

#include <limits>
#include <optional>
#include <string>

namespace tolvaren {
namespace {

using Direction = std::optional<GameDirection>;

TEST(GameInputAdapterTest, KeysMapToDirections) {
    struct Case {
        int key;
        Direction expected;
    };
    const Case cases[] = {
        {Qt::Key_Up, GameDirection::up},       {Qt::Key_W, GameDirection::up},
        {Qt::Key_Down, GameDirection::down},   {Qt::Key_S, GameDirection::down},
        {Qt::Key_Left, GameDirection::left},   {Qt::Key_A, GameDirection::left},
        {Qt::Key_Right, GameDirection::right}, {Qt::Key_D, GameDirection::right},
        {Qt::Key_Q, std::nullopt},             {Qt::Key_Space, std::nullopt},
        {Qt::Key_Return, std::nullopt},        {Qt::Key_Shift, std::nullopt},
    };
    for (const Case& c : cases) {
        // Q, Space, Return and Shift show that unmapped keys give no direction rather than a
        // default.
        EXPECT_EQ(GameInputAdapter::directionFromKey(c.key), c.expected) << c.key;
    }
}

TEST(GameInputAdapterTest, OnlyFirstKeyPressesCount) {
    // The Shift modifier and upper or lower case text do not change the result; only the key code
    // counts.
    const QKeyEvent shiftedW(QEvent::KeyPress, Qt::Key_W, Qt::ShiftModifier, QStringLiteral("W"));
    EXPECT_EQ(GameInputAdapter::directionFromKeyEvent(shiftedW), GameDirection::up);
    const QKeyEvent lowerD(QEvent::KeyPress, Qt::Key_D, Qt::NoModifier, QStringLiteral("d"));
    EXPECT_EQ(GameInputAdapter::directionFromKeyEvent(lowerD), GameDirection::right);

    // The last constructor argument marks the event as auto-repeat, which gives no direction, so
    // holding a key moves once.
    const QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, QString(), true);
    EXPECT_EQ(GameInputAdapter::directionFromKeyEvent(repeated), std::nullopt);
    const QKeyEvent released(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier);
    EXPECT_EQ(GameInputAdapter::directionFromKeyEvent(released), std::nullopt);
}

TEST(GameInputAdapterTest, SwipeVelocitiesAtTheThresholds) {
    struct Case {
        double vx;
        double vy;
        Direction expected;
    };
    // The threshold is inclusive at 120. Equal magnitudes go to the horizontal axis (-150, 150 is
    // left), and otherwise the larger axis decides. A strong axis wins even when the other is
    // below threshold (-119, 500 is down), and NaN gives nothing.
    const Case cases[] = {
        {119.9, 0, std::nullopt},
        {0, -119.9, std::nullopt},
        {119, 119, std::nullopt},
        {120, 0, GameDirection::right},
        {-120, 0, GameDirection::left},
        {0, 120, GameDirection::down},
        {0, -120, GameDirection::up},
        {-150, 150, GameDirection::left},
        {150, -150, GameDirection::right},
        {50, -300, GameDirection::up},
        {300, 50, GameDirection::right},
        {-119, 500, GameDirection::down},
        {std::numeric_limits<double>::quiet_NaN(), 500, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameInputAdapter::directionFromSwipeVelocity(c.vx, c.vy), c.expected) << c.vx << ", " << c.vy;
    }
}

TEST(GameInputAdapterTest, DirectionsKeepTheirOrderAndNames) {
    // Casts to int must yield these values, so reordering the enum breaks this test.
    EXPECT_EQ(static_cast<int>(GameDirection::up), 0);
    EXPECT_EQ(static_cast<int>(GameDirection::right), 3);
    EXPECT_EQ(std::string(toString(GameDirection::left)), "GameDirection.left");
    EXPECT_EQ(std::string(toString(GameDirection::down)), "GameDirection.down");
}

}  // namespace
}  // namespace tolvaren
