#pragma once

#include "core/input/game_direction.h"

#include <optional>

class QKeyEvent;

namespace tolvaren {

// Turns keys and swipes into directions for the grid and steering games:
// the arrow keys and W/A/S/D, and swipe velocities of at least 120 px/s.
class GameInputAdapter {
public:
    GameInputAdapter() = delete;

    // Swipes slower than this on both axes give no direction (px/s).
    static constexpr double minSwipeVelocity = 120.0;

    // The direction of a Qt key code (`Qt::Key`, the key's meaning under the
    // current keyboard layout, the same with or without Shift and Caps
    // Lock), or none for any other key.
    static std::optional<GameDirection> directionFromKey(int key);

    // The direction of a key press; none for key releases, auto-repeated
    // presses and other keys.
    static std::optional<GameDirection> directionFromKeyEvent(const QKeyEvent& event);

    // The direction of a swipe with velocity (vx, vy) in px/s, x to the
    // right, y downwards: none when both components are below
    // `minSwipeVelocity`, else the axis with the larger magnitude (a tie is
    // horizontal) and its sign.
    static std::optional<GameDirection> directionFromSwipeVelocity(double vx, double vy);
};

}  // namespace tolvaren
