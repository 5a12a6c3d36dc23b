#pragma once

#include "core/input/game_direction.h"

#include <QString>

#include <optional>

class QObject;
class QWidget;

namespace tolvaren {

// The controls that move something on a game's board: direction pills, arrow
// pads, left and right buttons. A board is drawn the same way in every
// language, so these controls keep the board's order and arrows right to left
// too: the control standing at the left shows the left arrow and moves left;
// only its label is translated. A view marks each such control with the
// direction it moves and keeps the row (or pad) holding them in board order;
// every other row of controls mirrors right to left as usual.
class BoardControls {
public:
    // Marks `control` as moving something towards `direction` on the board.
    static void markDirection(QWidget* control, GameDirection direction);
    // The direction `control` was marked with; none for any other control.
    static std::optional<GameDirection> directionOf(const QObject* control);

    // Keeps the controls that `row` places in the board's left-to-right order
    // in every language. Only their places: the controls themselves keep the
    // language's direction, so a pill's icon still leads its label. The flow
    // row and the views that place a row themselves ask mirrors().
    static void keepBoardOrder(QWidget* row);
    static bool keepsBoardOrder(const QWidget* row);
    // Whether a row placed in `row` mirrors: right to left, unless it keeps
    // board order.
    static bool mirrors(const QWidget* row);

    // The screen direction an arrow or chevron icon of the icon set points
    // at ("chevron_left_rounded": left); none for any other icon, and none for
    // the arrows that follow the reading direction ("arrow_back",
    // "arrow_forward": back and next, not a side of the board).
    static std::optional<GameDirection> arrowOf(const QString& iconName);
};

}  // namespace tolvaren
