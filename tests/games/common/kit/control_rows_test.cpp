// The control rows around the boards run from the start side of the reading
// direction: the number keys of sudoku and of the latin grids, the rows of
// chips and buttons the views place with the flow row (mines and flag chips,
// mode buttons and turn pill, player chips, sudoku's pills, the status chips
// and pills of match 3, the Chinese word games, gold miner and whack-a-mole,
// the buttons under mahjong's board and over spider's columns), and the icon
// of a pill before its label. Right to left each row is the mirror image, but
// for a row of controls that move something on a board: it keeps the board's
// order.

#include "games/chinese_idiom/ui/chinese_idiom_view.h"
#include "games/common/kit/flow_row.h"
#include "games/common/kit/stat_pill.h"
#include "games/families/puzzle/logic_grid_game.h"
#include "games/gold_miner/ui/gold_miner_view.h"
#include "games/mahjong_solitaire/ui/mahjong_solitaire_view.h"
#include "games/match_3/ui/match_3_view.h"
#include "games/spider_solitaire/ui/spider_solitaire_view.h"
#include "games/sudoku/ui/sudoku_number_row.h"
#include "games/whack_a_mole/ui/whack_a_mole_view.h"
#include "shared/widgets/board_controls.h"
#include "shared/widgets/cartoon_pill_button.h"
#include "shared/widgets/cartoon_surface.h"
#include "shared/widgets/tonal_button.h"

#include "sized_chip.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace tolvaren {
namespace {

using Chip = testing::SizedChip;

// A game's view at a phone's size in the host, laid out, and the places of
// the given widgets of its row in the host's coordinates.
std::vector<QRectF> placesInView(QWidget& host, QWidget* view, std::initializer_list<QWidget*> row) {
    view->setGeometry(0, 0, 390, 760);
    host.show();
    QCoreApplication::processEvents();
    std::vector<QRectF> places;
    for (QWidget* widget : row) {
        places.emplace_back(QRect(widget->mapTo(&host, QPoint(0, 0)), widget->size()));
    }
    return places;
}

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
        {"match 3 moves and target chips",
         [](QWidget& host) {
             auto* view = new Match3View(nullptr, &host);
             return placesInView(host, view, {view->movesChip(), view->targetChip()});
         }},
        {"Chinese word game round, streak and lives chips",
         [](QWidget& host) {
             auto* view = new ChineseIdiomView(nullptr, ChineseWordMode::idiomChain, QColor(0xEF, 0x44, 0x44), &host);
             return placesInView(host, view, {view->roundChip(), view->streakChip(), view->livesChip()});
         }},
        {"gold miner goal and shots pills",
         [](QWidget& host) {
             auto* view = new GoldMinerView(nullptr, &host);
             return placesInView(host, view, {view->goalPill(), view->shotsPill()});
         }},
        {"whack-a-mole time and score pills",
         [](QWidget& host) {
             auto* view = new WhackAMoleView(nullptr, &host);
             return placesInView(host, view, {view->timePill(), view->scorePill()});
         }},
        {"mahjong hint and shuffle buttons",
         [](QWidget& host) {
             auto* view = new MahjongSolitaireView(nullptr, &host);
             return placesInView(host, view, {view->hintButton(), view->shuffleButton()});
         }},
        {"spider runs pill and deal button",
         [](QWidget& host) {
             auto* view = new SpiderSolitaireView(nullptr, &host);
             return placesInView(host, view, {view->runsPill(), view->dealButton()});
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

// A flow row of direction pills kept in board order stands as left to right
// in both directions, while each pill keeps the language's direction (its
// icon before its label: on the label's right, right to left). Other flow
// rows in the same host still mirror.
TEST(ControlRowsTest, ARowKeptInBoardOrderDoesNotMirror) {
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
        QWidget host;
        host.setLayoutDirection(direction);
        host.resize(390, 200);
        const auto pillRow = [&host](int top, bool boardOrder) {
            auto* row = new QWidget(&host);
            if (boardOrder) {
                BoardControls::keepBoardOrder(row);
            }
            auto* flow = new CenteredFlowLayout(row, 12, 6);
            auto* left = new CartoonPillButton(QStringLiteral("Left"));
            left->setIconName(QStringLiteral("chevron_left_rounded"));
            auto* right = new CartoonPillButton(QStringLiteral("Right"));
            right->setIconName(QStringLiteral("chevron_right_rounded"));
            flow->addWidget(left);
            flow->addWidget(right);
            row->setGeometry(0, top, 390, 60);
            flow->setGeometry(row->rect());
            return std::pair{left, right};
        };
        const auto [left, right] = pillRow(0, true);
        const auto [first, second] = pillRow(100, false);
        EXPECT_LE(left->geometry().right(), right->geometry().left());
        EXPECT_EQ(BoardControls::mirrors(left->parentWidget()), false);
        EXPECT_EQ(BoardControls::mirrors(first->parentWidget()), direction == Qt::RightToLeft);
        if (direction == Qt::LeftToRight) {
            EXPECT_LE(first->geometry().right(), second->geometry().left());
        } else {
            EXPECT_GE(first->geometry().left(), second->geometry().right());
        }
        for (const CartoonPillButton* pill : {left, right}) {
            EXPECT_EQ(pill->layoutDirection(), direction);
            if (direction == Qt::LeftToRight) {
                EXPECT_LE(pill->iconRect().right(), pill->labelRect().left() + 1);
            } else {
                EXPECT_GE(pill->iconRect().left(), pill->labelRect().right() - 1);
            }
        }
    }
}

}  // namespace
}  // namespace tolvaren
