#pragma once

#include <QRect>

#include <initializer_list>

class QWidget;

namespace tolvaren {

// A centred row of chips (pills at their size hints) that wraps onto more
// runs when it is wider than the room: `gap` between chips of a run,
// `runGap` between runs.

// The height the row takes within `width`.
int chipRowHeight(std::initializer_list<QWidget*> chips, int width, int gap, int runGap);
// Places the chips in `area` (its top; each run centred).
void layoutChipRow(std::initializer_list<QWidget*> chips, const QRect& area, int gap, int runGap);

}  // namespace tolvaren
