#pragma once

namespace tolvaren {

// One of four directions on the screen (up is towards the top). Shared by
// the input adapter and the grid and steering engines; the order (indexes
// 0 to 3) is fixed.
enum class GameDirection { up = 0, down = 1, left = 2, right = 3 };

// "GameDirection." followed by the value's name, e.g. "GameDirection.up".
constexpr const char* toString(GameDirection direction) {
    switch (direction) {
        case GameDirection::up:
            return "GameDirection.up";
        case GameDirection::down:
            return "GameDirection.down";
        case GameDirection::left:
            return "GameDirection.left";
        case GameDirection::right:
            return "GameDirection.right";
    }
    return "GameDirection.up";
}

}  // namespace tolvaren
