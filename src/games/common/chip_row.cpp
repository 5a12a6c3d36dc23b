/*
 * Wraps chips greedily into runs. runsOf walks the chips in order and starts a new run when the
 * next chip would overflow the width. Both chipRowHeight and layoutChipRow build their runs
 * through runsOf, so the measured height and the placement always agree. Each run is centred
 * across the area, and each chip is centred vertically within its run's tallest chip.
 */
#include "games/common/chip_row.h"

#include <QWidget>

#include <algorithm>
#include <vector>

namespace tolvaren {
namespace {

struct Run {
    std::vector<QWidget*> chips;
    int width = 0;
    int height = 0;
};

std::vector<Run> runsOf(std::initializer_list<QWidget*> chips, int width, int gap) {
    std::vector<Run> runs;
    for (QWidget* chip : chips) {
        const QSize size = chip->sizeHint();
        // A chip wider than the width still goes into an empty run, so every run holds at least
        // one chip. For example, with width 100, gap 8 and chips of 60 and 40: 60 + 8 + 40 = 108 >
        // 100, so the 40 starts a second run.
        if (runs.empty() || (!runs.back().chips.empty() && runs.back().width + gap + size.width() > width)) {
            runs.emplace_back();
        }
        Run& run = runs.back();
        run.width += (run.chips.empty() ? 0 : gap) + size.width();
        run.height = std::max(run.height, size.height());
        run.chips.push_back(chip);
    }
    return runs;
}

}  // namespace

int chipRowHeight(std::initializer_list<QWidget*> chips, int width, int gap, int runGap) {
    int height = 0;
    const std::vector<Run> runs = runsOf(chips, width, gap);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        height += (i == 0 ? 0 : runGap) + runs[i].height;
    }
    return height;
}

void layoutChipRow(std::initializer_list<QWidget*> chips, const QRect& area, int gap, int runGap) {
    int top = area.top();
    for (const Run& run : runsOf(chips, area.width(), gap)) {
        // max(0, ...) keeps an overflowing run flush left instead of starting before the area's
        // left edge.
        int left = area.left() + std::max(0, (area.width() - run.width) / 2);
        for (QWidget* chip : run.chips) {
            const QSize size = chip->sizeHint();
            // A single chip wider than the area is cut to the area's width, but left still
            // advances by the chip's full hint width.
            chip->setGeometry(left, top + (run.height - size.height()) / 2, std::min(size.width(), area.width()),
                              size.height());
            left += size.width() + gap;
        }
        top += run.height + runGap;
    }
}

}  // namespace tolvaren
