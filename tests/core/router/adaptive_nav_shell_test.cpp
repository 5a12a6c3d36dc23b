/*
 * Tests how AdaptiveNavShell picks its navigation by window width. Below 720 it shows a full-width
 * bottom bar, from 720 a compact rail, and from 1000 a wide rail beside the content. The tests
 * also check that rail items and bottom-bar destinations carry the current language's labels, that
 * a click on either moves the router to the matching location and marks the selection, and that
 * the domain badge holds a bare host.
 */
#include "core/router/adaptive_nav_shell.h"
#include "core/router/app_router.h"
#include "core/router/app_router_view.h"
#include "core/router/location_stack_view.h"
#include "core/router/nav_bottom_bar.h"
#include "core/router/nav_rail.h"
#include "core/router/nav_rail_item.h"
#include "core/router/shell_test_fixture.h"
#include "l10n/current_localizations.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace tolvaren {
namespace {

using testing::ShellTestEnvironment;

struct LayoutCase {
    int width;
    NavShellStyle::Layout layout;
    // The expected rail width doubles as the choice between rail and bottom bar.
    int railWidth;  // 0: no rail
};

TEST(AdaptiveNavShellTest, LayoutFollowsTheWindowWidth) {
    ShellTestEnvironment env;
    AppRouterView view(*env.container, ShellTestEnvironment::pages());
    view.show();
    // The cases sit on both sides of each threshold. The last one shrinks the window back from
    // wide to phone width.
    const LayoutCase cases[] = {
        {719, NavShellStyle::Layout::bottomBar, 0},
        {720, NavShellStyle::Layout::compactRail, NavRail::kCompactWidth},
        {999, NavShellStyle::Layout::compactRail, NavRail::kCompactWidth},
        {1000, NavShellStyle::Layout::wideRail, NavRail::kWideWidth},
        {390, NavShellStyle::Layout::bottomBar, 0},
    };
    for (const LayoutCase& c : cases) {
        // The height stays at 800, which is why the bottom bar's lower edge is expected at 800.
        view.resize(c.width, 800);
        AdaptiveNavShell* shell = view.shell();
        SCOPED_TRACE(c.width);
        EXPECT_EQ(shell->layoutMode(), c.layout);
        EXPECT_EQ(shell->rail()->isVisible(), c.railWidth > 0);
        EXPECT_EQ(shell->bottomBar()->isVisible(), c.railWidth == 0);
        if (c.railWidth > 0) {
            EXPECT_EQ(shell->rail()->width(), c.railWidth);
            EXPECT_EQ(shell->rail()->isCompact(), c.railWidth == NavRail::kCompactWidth);
            // The content branch's parent starts right after the rail, so it begins at x equal to
            // the rail width.
            EXPECT_EQ(shell->branch(0)->parentWidget()->x(), c.railWidth);
        } else {
            EXPECT_EQ(shell->bottomBar()->y() + shell->bottomBar()->height(), 800);
            EXPECT_EQ(shell->bottomBar()->width(), c.width);
        }
    }
}

TEST(AdaptiveNavShellTest, DestinationsCarryTheActiveLanguageAndSwitchTabs) {
    ShellTestEnvironment env;
    AppRouterView view(*env.container, ShellTestEnvironment::pages());
    view.resize(1280, 800);
    view.show();
    AdaptiveNavShell* shell = view.shell();
    const AppLocalizations& texts = currentTexts();
    EXPECT_EQ(shell->rail()->item(0)->label(), texts.navHome());
    EXPECT_EQ(shell->rail()->item(3)->label(), texts.achievementsTab());
    // Rail items and bottom-bar destinations share one index order, with 4 being settings in both.
    EXPECT_EQ(shell->bottomBar()->label(4), texts.navSettings());
    EXPECT_TRUE(shell->rail()->item(0)->isSelected());

    // A tap anywhere on a rail item switches tab.
    QTest::mouseClick(shell->rail()->item(4), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(view.router().location(), QStringLiteral("/settings"));
    EXPECT_TRUE(shell->rail()->item(4)->isSelected());
    EXPECT_FALSE(shell->rail()->item(0)->isSelected());

    // At phone width the bottom bar takes over, and clicking the centre of destination 1 routes to
    // /catalog.
    view.resize(390, 844);
    QTest::mouseClick(shell->bottomBar(), Qt::LeftButton, {}, shell->bottomBar()->destinationRect(1).center());
    EXPECT_EQ(view.router().location(), QStringLiteral("/catalog"));
    EXPECT_EQ(shell->bottomBar()->currentIndex(), 1);
}

TEST(AdaptiveNavShellTest, DomainBadgeShowsTheWebAddressHost) {
    // A host alone has no "/" from a scheme or path and no ":" from a port.
    const QString domain = NavRail::domain();
    EXPECT_FALSE(domain.isEmpty());
    EXPECT_FALSE(domain.contains(u'/'));
    EXPECT_FALSE(domain.contains(u':'));
}

}  // namespace
}  // namespace tolvaren
