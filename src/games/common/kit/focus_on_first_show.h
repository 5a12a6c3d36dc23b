#pragma once

class QWidget;

namespace tolvaren {

// Gives `view` the keyboard focus the first time it is shown, so that the
// arrow keys reach a game without a click first; later shows leave the focus
// where the player put it.
void takeFocusOnFirstShow(QWidget* view);

}  // namespace tolvaren
