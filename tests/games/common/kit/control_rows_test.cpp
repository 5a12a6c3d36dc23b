// The control rows around the boards run from the start side of the reading
// direction: the number keys of sudoku and of the latin grids, the rows of
// chips and buttons the views place with the flow row (mines and flag chips,
// mode buttons and turn pill, player chips, sudoku's pills), and the icon of
// a pill before its label. Right to left each row is the mirror image.

#include "games/common/kit/flow_row.h"
#include "games/families/puzzle/logic_grid_game.h"
#include "games/sudoku/ui/sudoku_number_row.h"
#include "shared/widgets/cartoon_pill_button.h"

#include "sized_chip.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <functional>
#include <vector>

namespace tolvaren {
namespace {

using Chip = testing::SizedChip;

struct Row {
    const char* name;
    // Builds the row in `host` and gives its items' places, in reading order,
    // in the host's coordinates.
    std::function<std::vector<QRectF>(QWidget& host)> items;
};

const std::vector<Row>& rows() {
    static const std::vector<Row> table{
        {"sudoku number keys",
         [](QWidget& host) {
             auto* row = new SudokuNumberRow(&host);
             row->setGeometry(0, 0, 390, 48);
             std::vector<QRectF> keys;
             for (int digit = 1; digit <= 9; ++digit) {
                 keys.emplace_back(row->keyRect(digit));
             }
             return keys;
         }},
        {"latin number pad",
         [](QWidget& host) {
             auto* pad = new LogicNumberPad(6, QColor(0x63, 0x66, 0xF1), &host);
             pad->move(20, 0);
             std::vector<QRectF> keys;
             for (int number = 1; number <= 6; ++number) {
                 keys.emplace_back(QRectF(pad->keyCenter(number), QSizeF(1, 1)));
             }
             return keys;
         }},
        {"flow row laid out by a view",
         [](QWidget& host) {
             auto* first = new Chip(QSize(100, 30), &host);
             auto* second = new Chip(QSize(80, 26), &host);
             auto* third = new Chip(QSize(60, 30), &host);
             layoutFlowRow({first, second, third}, QRect(0, 0, 390, 30), 8, 6);
             return std::vector<QRectF>{first->geometry(), second->geometry(), third->geometry()};
         }},
        {"pill icon and label",
         [](QWidget& host) {
             auto* pill = new CartoonPillButton(QStringLiteral("Notes"), &host);
             pill->setIconName(QStringLiteral("edit_outlined"));
             pill->setCompact(true);
             pill->setGeometry(QRect(QPoint(10, 0), pill->sizeHint()));
             return std::vector<QRectF>{pill->iconRect(), pill->labelRect().adjusted(0, 0, -1, 0)};
         }},
    };
    return table;
}

TEST(ControlRowsTest, RunFromTheStartSideAndMirrorRightToLeft) {
    for (const Row& row : rows()) {
        for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            SCOPED_TRACE(row.name);
            SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
            QWidget host;
            host.setLayoutDirection(direction);
            host.resize(390, 100);
            const std::vector<QRectF> items = row.items(host);
            ASSERT_GE(items.size(), 2u);
            for (std::size_t i = 1; i < items.size(); ++i) {
                // Each item wholly after the one before it in reading order.
                if (direction == Qt::LeftToRight) {
                    EXPECT_LE(items[i - 1].right(), items[i].left()) << i;
                } else {
                    EXPECT_GE(items[i - 1].left(), items[i].right()) << i;
                }
            }
        }
    }
}

}  // namespace
}  // namespace tolvaren
