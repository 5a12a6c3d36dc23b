/*
 * Maps key codes and swipe velocities to the four directions. The key-event path drops releases
 * and auto-repeats, then uses the same key table as `directionFromKey`.
 */
#include "core/input/game_input_adapter.h"

#include <QEvent>
#include <QKeyEvent>

#include <cmath>

namespace tolvaren {

std::optional<GameDirection> GameInputAdapter::directionFromKey(int key) {
    switch (key) {
        case Qt::Key_Up:
        case Qt::Key_W:
            return GameDirection::up;
        case Qt::Key_Down:
        case Qt::Key_S:
            return GameDirection::down;
        case Qt::Key_Left:
        case Qt::Key_A:
            return GameDirection::left;
        case Qt::Key_Right:
        case Qt::Key_D:
            return GameDirection::right;
        default:
            return std::nullopt;
    }
}

std::optional<GameDirection> GameInputAdapter::directionFromKeyEvent(const QKeyEvent& event) {
    // A held key gives one direction, from its first press, and nothing for each auto-repeat.
    if (event.type() != QEvent::KeyPress || event.isAutoRepeat()) {
        return std::nullopt;
    }
    return directionFromKey(event.key());
}

std::optional<GameDirection> GameInputAdapter::directionFromSwipeVelocity(double vx, double vy) {
    // A NaN would otherwise slip past the threshold test below, because every comparison with NaN
    // is false.
    if (!std::isfinite(vx) || !std::isfinite(vy)) {
        return std::nullopt;
    }
    const double ax = std::abs(vx);
    const double ay = std::abs(vy);
    if (ax < minSwipeVelocity && ay < minSwipeVelocity) {
        return std::nullopt;
    }
    // For example, (200, -200) is a tie and gives right, while (50, -300) gives up.
    if (ax >= ay) {
        return vx > 0 ? GameDirection::right : GameDirection::left;
    }
    return vy > 0 ? GameDirection::down : GameDirection::up;
}

}  // namespace tolvaren
