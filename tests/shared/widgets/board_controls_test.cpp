// The marks of the controls that move something on a board, the arrows an
// icon name points along, and the direction pad's keys, marked and kept left
// to right in both directions.

#include "shared/widgets/board_controls.h"
#include "shared/widgets/cartoon_dpad3d.h"
#include "shared/widgets/dpad_key3d.h"

#include <QLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>

namespace tolvaren {
namespace {

// A widget carries at most one direction mark at a time.
TEST(BoardControls, MarksAControlWithTheDirectionItMoves) {
    QWidget control;
    // An unmarked widget reports no direction at all, not a default direction.
    EXPECT_EQ(BoardControls::directionOf(&control), std::nullopt);
    for (const GameDirection direction :
         {GameDirection::up, GameDirection::down, GameDirection::left, GameDirection::right}) {
        // Marking again replaces the earlier mark, so each pass expects only the latest direction.
        BoardControls::markDirection(&control, direction);
        EXPECT_EQ(BoardControls::directionOf(&control), direction);
    }
}

// Names with different prefixes and styles (chevron, keyboard_arrow, arrow_, arrow_circle, the
// double arrow, and compass words such as west and north) all resolve to the side they point at.
TEST(BoardControls, KnowsWhichWayAnArrowIconPoints) {
    const struct {
        const char* icon;
        std::optional<GameDirection> direction;
    } cases[] = {
        {"chevron_left_rounded", GameDirection::left},
        {"chevron_right_rounded", GameDirection::right},
        {"keyboard_arrow_up_rounded", GameDirection::up},
        {"keyboard_arrow_down", GameDirection::down},
        {"arrow_left_outlined", GameDirection::left},
        {"arrow_upward_rounded", GameDirection::up},
        {"arrow_downward_sharp", GameDirection::down},
        {"arrow_circle_right", GameDirection::right},
        {"keyboard_double_arrow_left_rounded", GameDirection::left},
        {"west_rounded", GameDirection::left},
        {"north", GameDirection::up},
        // Back and next follow the reading direction; other icons point nowhere.
        {"arrow_back_rounded", std::nullopt},
        {"arrow_forward_rounded", std::nullopt},
        {"trending_up_rounded", std::nullopt},
        {"undo_rounded", std::nullopt},
        {"star_rounded", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        // Streaming the icon name shows which case failed, including the empty one.
        EXPECT_EQ(BoardControls::arrowOf(QString::fromLatin1(c.icon)), c.direction) << c.icon;
    }
}

// A right-to-left row reports mirroring until it is marked to keep board order. After that mark it
// no longer mirrors, even though its layout direction is still right to left.
TEST(BoardControls, ARowMirrorsRightToLeftUnlessItKeepsBoardOrder) {
    QWidget row;
    // At the default direction, before any change, the row does not mirror.
    EXPECT_FALSE(BoardControls::mirrors(&row));
    row.setLayoutDirection(Qt::RightToLeft);
    EXPECT_TRUE(BoardControls::mirrors(&row));
    EXPECT_FALSE(BoardControls::keepsBoardOrder(&row));
    BoardControls::keepBoardOrder(&row);
    EXPECT_TRUE(BoardControls::keepsBoardOrder(&row));
    EXPECT_FALSE(BoardControls::mirrors(&row));
}

// Runs once per layout direction. Each key must carry the mark and the arrow icon of its own
// direction, and the left key must lie fully to the left of the right key even when the host is
// right to left.
TEST(BoardControls, ThePadsKeysAreMarkedAndPointTheWayTheyMove) {
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QWidget host;
        host.setLayoutDirection(direction);
        // The pad is parented to host, which deletes it at the end of each pass.
        auto* pad = new CartoonDPad3D(&host);
        // Sizing the pad and activating its layout gives the keys real geometry before they are
        // compared.
        pad->adjustSize();
        pad->layout()->activate();
        const struct {
            DPadKey3D* key;
            GameDirection direction;
        } keys[] = {{pad->upKey(), GameDirection::up},
                    {pad->downKey(), GameDirection::down},
                    {pad->leftKey(), GameDirection::left},
                    {pad->rightKey(), GameDirection::right}};
        for (const auto& k : keys) {
            EXPECT_EQ(BoardControls::directionOf(k.key), k.direction);
            // The icon name must point the same way as the key's mark, so the arrows are not
            // swapped in right-to-left.
            EXPECT_EQ(BoardControls::arrowOf(k.key->iconName()), k.direction);
        }
        // Strictly less: the two keys may not touch or overlap.
        EXPECT_LT(pad->leftKey()->geometry().right(), pad->rightKey()->geometry().left());
    }
}

}  // namespace
}  // namespace tolvaren
