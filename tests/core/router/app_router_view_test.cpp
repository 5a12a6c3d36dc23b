/*
 * Drives a shown AppRouterView through its AppRouter and checks which page ends up on top: the
 * navigation shell for tab locations, a GameRoutePage holding a fake frame for game locations, and
 * message pages for unknown games and locations. The fixture builds the view on a
 * ShellTestEnvironment container with fake game frames. Each frame records the module and daily
 * parameters it was built with, and the container's id notifier can rebuild the game registry
 * mid-test. Tests push and pop locations, click buttons and switch tabs to check that tab stacks
 * and game pages survive these moves.
 */
#include "core/router/adaptive_nav_shell.h"
#include "core/router/app_router.h"
#include "core/router/app_router_view.h"
#include "core/router/game_route_page.h"
#include "core/router/location_stack_view.h"
#include "core/router/router_message_page.h"
#include "core/router/fake_game_frame_fixture.h"
#include "core/router/shell_test_fixture.h"
#include "support/test_support.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace tolvaren {
namespace {

using testing::FakeGameFrame;
using testing::ShellTestEnvironment;

class AppRouterViewTest : public ::testing::Test {
protected:
    // env_ is declared before view_, so the container exists when the view is built from it; the
    // view is shown before any test navigates.
    AppRouterViewTest() : view_(*env_.container, ShellTestEnvironment::pages(testing::fakeGameFrameFactory())) {
        view_.resize(1280, 800);
        view_.show();
    }

    AppRouter& router() { return view_.router(); }

    // The page on top, which must be a game route page.
    GameRoutePage* gamePage() {
        auto* page = qobject_cast<GameRoutePage*>(view_.currentPage());
        // On failure the message names the class of whatever page is on top instead, so it shows
        // where the router went.
        EXPECT_NE(page, nullptr) << "top page is " << view_.currentPage()->metaObject()->className();
        return page;
    }

    ShellTestEnvironment env_;
    AppRouterView view_;
};

TEST_F(AppRouterViewTest, GameLocationsOpenTheFrameWithTheDailyParameters) {
    EXPECT_EQ(view_.currentPage(), view_.shell());
    // Both prefixes must open the same game with no daily parameters; each pass pops the page so
    // the next one starts from the shell.
    for (const char* location : {"/g/sudoku", "/play/sudoku"}) {
        router().push(QString::fromUtf8(location));
        GameRoutePage* page = gamePage();
        ASSERT_NE(page, nullptr);
        auto* frame = qobject_cast<FakeGameFrame*>(page->frame());
        ASSERT_NE(frame, nullptr) << location;
        EXPECT_EQ(frame->module->metadata().id, QStringLiteral("sudoku"));
        EXPECT_EQ(frame->dailyDate, std::nullopt);
        EXPECT_EQ(frame->dailySeed, std::nullopt);
        EXPECT_TRUE(router().pop());
    }

    struct DailyCase {
        const char* location;
        std::optional<int> seed;
    };
    // A seed that is not a number still opens the daily game with its date, only without a seed.
    for (const DailyCase& c : {DailyCase{"/g/sudoku?dailyDate=2025-01-31&dailySeed=123", 123},
                               DailyCase{"/g/sudoku?dailyDate=2025-01-31&dailySeed=abc", std::nullopt}}) {
        router().push(QString::fromUtf8(c.location));
        auto* frame = qobject_cast<FakeGameFrame*>(gamePage()->frame());
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->dailyDate, QStringLiteral("2025-01-31"));
        EXPECT_EQ(frame->dailySeed, c.seed) << c.location;
        router().pop();
    }
}

TEST_F(AppRouterViewTest, UnknownIdsAndLocationsShowTheirPages) {
    // An id the registry lacks still yields a game page, but with no frame and a not-registered
    // message inside it.
    router().push(QStringLiteral("/g/does_not_exist"));
    GameRoutePage* page = gamePage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->frame(), nullptr);
    auto* notRegistered = page->findChild<RouterMessagePage*>(QStringLiteral("gameNotRegisteredPage"));
    ASSERT_NE(notRegistered, nullptr);
    EXPECT_EQ(notRegistered->message(), QStringLiteral("404: does_not_exist"));
    EXPECT_TRUE(notRegistered->title().isEmpty());

    // A location that no route matches puts the router error page on top instead of a game page or
    // the shell.
    router().go(QStringLiteral("/no/such/place"));
    auto* error = qobject_cast<RouterMessagePage*>(view_.currentPage());
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->objectName(), QStringLiteral("routerErrorPage"));
    EXPECT_EQ(error->message(), QStringLiteral("no routes for location: /no/such/place"));
    // Its button leads home.
    error->findChild<QPushButton*>()->click();
    EXPECT_EQ(router().location(), QStringLiteral("/home"));
    EXPECT_EQ(view_.currentPage(), view_.shell());
}

TEST_F(AppRouterViewTest, ExitReturnsToTheTabWithItsStateAndAGoneGameTurnsInto404) {
    router().go(QStringLiteral("/favorites"));
    QWidget* favorites = view_.shell()->branch(2)->topPage();
    ASSERT_NE(favorites, nullptr);
    EXPECT_EQ(favorites->objectName(), QStringLiteral("tabScreen2"));

    // The game is pushed over the favorites tab, whose root page is kept so the test can later
    // check that exiting returns to this same widget.
    router().push(QStringLiteral("/g/game_2048"));
    GameRoutePage* page = gamePage();
    ASSERT_NE(page, nullptr);
    QWidget* frame = page->frame();
    ASSERT_NE(frame, nullptr);

    // A rebuilt registry that still holds the game keeps the running frame.
    env_.container->readNotifier(testing::testGameIdsProvider)->set({QStringLiteral("game_2048")});
    EXPECT_EQ(page->frame(), frame);
    // So does a rebuild that fails (here a repeated id).
    env_.container->readNotifier(testing::testGameIdsProvider)->set({QStringLiteral("game_2048"), QStringLiteral("game_2048")});
    EXPECT_EQ(page->frame(), frame);
    // Without it the page turns into the not-registered page.
    env_.container->readNotifier(testing::testGameIdsProvider)->set({QStringLiteral("sudoku")});
    EXPECT_EQ(page->frame(), nullptr);
    ASSERT_NE(page->findChild<RouterMessagePage*>(QStringLiteral("gameNotRegisteredPage")), nullptr);
    env_.container->readNotifier(testing::testGameIdsProvider)->set({QStringLiteral("game_2048")});
    ASSERT_NE(page->frame(), nullptr);

    // Emitting exitRequested from the frame leaves the game, and the router returns to the
    // location beneath it.
    emit static_cast<FakeGameFrame*>(page->frame())->exitRequested();
    EXPECT_EQ(router().location(), QStringLiteral("/favorites"));
    EXPECT_EQ(view_.currentPage(), view_.shell());
    EXPECT_EQ(view_.shell()->branch(2)->topPage(), favorites);
}

TEST_F(AppRouterViewTest, EachTabKeepsItsStackAndTappingTheShownTabReturnsToItsRoot) {
    AdaptiveNavShell* shell = view_.shell();
    // selectDestination takes a tab index; the catalog branch gets its root screen on first
    // selection.
    shell->selectDestination(1);
    QWidget* catalogRoot = shell->branch(1)->topPage();
    ASSERT_NE(catalogRoot, nullptr);
    EXPECT_EQ(catalogRoot->objectName(), QStringLiteral("tabScreen1"));
    router().push(QStringLiteral("/catalog/more"));
    ASSERT_EQ(shell->branch(1)->pages().size(), 2);
    QWidget* catalogTop = shell->branch(1)->topPage();

    // Switching away and back sets the location to that tab's top page, and the catalog branch
    // keeps both its pages in between.
    shell->selectDestination(0);
    EXPECT_EQ(router().location(), QStringLiteral("/home"));
    shell->selectDestination(1);
    EXPECT_EQ(router().location(), QStringLiteral("/catalog/more"));
    EXPECT_EQ(shell->branch(1)->pages(), (QList<QWidget*>{catalogRoot, catalogTop}));

    // Selecting the tab that is already shown pops its branch back to the root page.
    shell->selectDestination(1);
    EXPECT_EQ(router().location(), QStringLiteral("/catalog"));
    EXPECT_EQ(shell->branch(1)->pages(), QList<QWidget*>{catalogRoot});
    EXPECT_EQ(shell->branch(1)->currentWidget(), catalogRoot);
    // Tabs never shown have no pages yet.
    EXPECT_TRUE(shell->branch(3)->pages().isEmpty());
}

}  // namespace
}  // namespace tolvaren
