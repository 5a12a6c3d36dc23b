// TEMPORARY: this pass over the registry is to be folded into the one
// every-game window pass (EveryGameTest.OpensPhoneWide), which opens each
// game once; it is disabled so that it adds no second pass to the suite.
// Run it by hand with --gtest_also_run_disabled_tests.
//
// Every registered game opened in one shared window at 390 × 844 in
// English, then switched live to Arabic and to Hebrew: each control that
// moves something on the board keeps its English side, a left control lies
// left of a right one, and every arrow control is marked with its direction.

#include "application_window.h"
#include "direction_controls.h"

#include "features/game/game_scaffold.h"

#include <QPointer>

#include <gtest/gtest.h>

#include <string>

namespace tolvaren {
namespace {

using testing::ApplicationWindow;
using testing::directionControls;
using testing::directionMisfits;
using testing::registeredIds;
using testing::testName;

class DirectionControlsTest : public testing::SharedWindowTest {};

TEST_P(DirectionControlsTest, DISABLED_KeepTheBoardsSideRightToLeft) {
    ApplicationWindow& window = sharedWindow();
    window.setLanguage(QStringLiteral("en"));
    const QSize phone(390, 844);
    GameScaffold* frame = window.openGameWhileResizing(GetParam(), QSize(1280, 800), phone);
    ASSERT_NE(frame, nullptr);
    const QPointer<GameScaffold> alive(frame);
    ASSERT_NE(frame->gameView(), nullptr);
    const auto english = directionControls(*frame->gameView());
    for (const char* code : {"ar", "he"}) {
        window.setLanguage(QString::fromLatin1(code));
        ASSERT_FALSE(alive.isNull()) << code;
        const QWidget* view = frame->gameView();
        ASSERT_NE(view, nullptr) << code;
        ASSERT_EQ(view->layoutDirection(), Qt::RightToLeft) << code;
        const QStringList misfits = directionMisfits(english, directionControls(*view), view->width());
        EXPECT_TRUE(misfits.isEmpty()) << code << ":\n" << misfits.join(QLatin1Char('\n')).toStdString();
    }
    window.setLanguage(QStringLiteral("en"));
    window.closeGame();
}

INSTANTIATE_TEST_SUITE_P(Registry, DirectionControlsTest, ::testing::ValuesIn(registeredIds()), testName);

}  // namespace
}  // namespace tolvaren
