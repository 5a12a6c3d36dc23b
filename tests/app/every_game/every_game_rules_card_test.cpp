// The rules card of every registered game, and of a game of the remote
// catalog, opened from the frame of the real application window at a phone's
// and a laptop's size: a card that is shorter than the room the frame gives
// it shows all its rules, with no rule cut at the list's edge and no scroll
// bar.

#include "application_window.h"

#include "features/game/game_scaffold.h"
#include "features/game/rules_dialog.h"
#include "features/game/frame_box_style.h"

#include <QFrame>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <string>

namespace tolvaren {
namespace {

using testing::ApplicationWindow;
using testing::registeredIds;
using testing::testName;

// One case per game; the cases of a CTest entry share one window. The 251
// cases open a game twice and take about a second each, as many as 64 macros:
// CTest cases: 64
class EveryGameRulesCardTest : public testing::SharedWindowTest {};

TEST_P(EveryGameRulesCardTest, ShowsEveryRuleWholeWhenTheCardHasRoom) {
    ApplicationWindow& window = sharedWindow();
    for (const QSize size : {QSize(390, 844), QSize(1280, 800)}) {
        SCOPED_TRACE(size.width());
        window.resize(size);
        GameScaffold* frame = window.openGame(GetParam());
        ASSERT_NE(frame, nullptr);
        frame->showRulesDialog();
        window.paint();
        ApplicationWindow::settle();
        RulesDialog* dialog = frame->rulesDialog();
        ASSERT_NE(dialog, nullptr);

        const int room = dialog->height() - 2 * RulesDialog::kMargin - kModalCardShadow;
        if (dialog->cardGeometry().height() < room) {
            QScrollArea* list = dialog->ruleList();
            EXPECT_FALSE(list->verticalScrollBar()->isVisible());
            const QRect visible = list->viewport()->rect();
            const QList<QFrame*> boxes = list->widget()->findChildren<QFrame*>(QStringLiteral("ruleBox"));
            EXPECT_EQ(boxes.size(), dialog->ruleTexts().size());
            for (const QFrame* box : boxes) {
                const QRect shown(box->mapTo(list->viewport(), QPoint(0, 0)), box->size());
                EXPECT_TRUE(visible.contains(shown)) << "rule box " << shown.y() << "+" << shown.height()
                                                     << " in a list " << visible.height() << " high";
            }
        }
        dialog->accept();
        ApplicationWindow::settle();
        window.closeGame();
    }
}

INSTANTIATE_TEST_SUITE_P(Registry, EveryGameRulesCardTest, ::testing::ValuesIn(registeredIds()), testName);

}  // namespace
}  // namespace tolvaren
