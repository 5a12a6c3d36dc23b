// Every registered game, and a game of the remote catalog, in the game frame
// of the real application window, across the shell's width classes: shown at
// 1280 × 800, narrowed to 500 × 800 and 390 × 844 and widened again, and
// opened directly at 390 × 844. At each size the window is painted the way a
// window that the system resizes is (at once, before the layout requests the
// resize posted are handled), with the stage drawing the game through its
// effect, and then the events are processed. A board that resized or rendered
// a widget while it painted took the application down here. Opened at
// 390 × 844, each game's frame is also switched live through the languages
// with the longest texts and both right-to-left ones, and walked in each by
// the fit check (fit_check.h) and, right to left, by the direction check
// (direction_controls.h): every misfit of the game in all of them is
// reported at once.

#include "application_window.h"
#include "direction_controls.h"
#include "fit_check.h"

#include "core/router/nav_shell_style.h"
#include "features/game/game_scaffold.h"
#include "features/game/game_top_bar.h"
#include "features/game/level_selector_sheet.h"
#include "features/game/overlay_card.h"
#include "features/game/rules_dialog.h"
#include "features/share/share_poster_sheet.h"
#include "shared/widgets/game3d_stage.h"

#include <QPointer>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolvaren {
namespace {

using testing::ApplicationWindow;
using testing::directionControls;
using testing::directionMisfits;
using testing::FitCheck;
using testing::kRemoteGameId;
using testing::registeredIds;
using testing::testName;

// The languages with the longest texts of the game frames, and both right
// to left.
const std::initializer_list<const char*> kLongTextLanguages = {"ru", "uk", "fr", "pt", "el", "de", "ar", "he"};

// One case per game and run; the cases of a CTest entry share one window.
// The 502 cases take about half a second each, the phone-wide ones another
// half second for their languages, so they weigh as many macros as spread
// them over twelve CTest entries:
// CTest cases: 96
class EveryGameTest : public testing::SharedWindowTest {};

TEST_P(EveryGameTest, SurvivesNarrowingToAPhoneAndWideningAgain) {
    ApplicationWindow& window = sharedWindow();
    window.resize(QSize(1280, 800));
    GameScaffold* frame = window.openGame(GetParam());
    ASSERT_NE(frame, nullptr);
    const QPointer<GameScaffold> alive(frame);
    window.paintEntrance();
    for (const QSize size : {QSize(500, 800), QSize(390, 844), QSize(1280, 800)}) {
        window.resizeTilted(frame, size);
        ASSERT_FALSE(alive.isNull());
        ApplicationWindow::expectShown(frame, size);
    }
    window.closeGame();
}

// As the application started with the game's location and a phone's window
// size: the page is built for the window's first size, 1280 × 800, and the
// window comes up 390 × 844 wide before its first frame.
TEST_P(EveryGameTest, OpensPhoneWide) {
    ApplicationWindow& window = sharedWindow();
    GameScaffold* frame = window.openGameWhileResizing(GetParam(), QSize(1280, 800), QSize(390, 844));
    ASSERT_NE(frame, nullptr);
    window.paintEntrance();
    ApplicationWindow::holdTilted(frame->stage(), [&] { window.paint(); });
    ApplicationWindow::expectShown(frame, QSize(390, 844));

    // The same opening in the languages with the longest texts and right to
    // left, each looked at by every check below; what a check compares with
    // English it notes here first, before the first switch.
    const QString game = QString::fromStdString(GetParam());
    ASSERT_NE(frame->gameView(), nullptr);
    const auto english = directionControls(*frame->gameView());
    FitCheck fits;
    QStringList directions;
    window.throughLanguages(kLongTextLanguages, frame, [&](const QString& language) {
        // The frame's top bar, quick guide, chip rows and the game's own
        // controls fit the phone.
        fits.setLanguage(language);
        fits.check(&window.app(), frame, game);
        // A control that moves something on the board stands where it does
        // in English, with the same arrow.
        const QWidget* view = frame->gameView();
        if (view != nullptr && view->layoutDirection() == Qt::RightToLeft) {
            for (const QString& misfit : directionMisfits(english, directionControls(*view), view->width())) {
                directions.append(language + QStringLiteral(": ") + misfit);
            }
        }
    });
    // Every misfit of the game in all the languages at once.
    EXPECT_TRUE(fits.empty()) << fits.report();
    EXPECT_TRUE(directions.isEmpty()) << directions.join(u'\n').toStdString();
    window.closeGame();
}

INSTANTIATE_TEST_SUITE_P(Registry, EveryGameTest, ::testing::ValuesIn(registeredIds()), testName);

TEST(EveryGameRegistry, HoldsEveryShippedGameAndTheRemoteOne) {
    const std::vector<std::string> ids = registeredIds();
    EXPECT_EQ(ids.size(), 251u);
    EXPECT_NE(std::find(ids.begin(), ids.end(), kRemoteGameId), ids.end());
}

// 1280 wide (wide rail), 999 and 720 (compact rail), 719, 500 and 390
// (bottom bar), and back.
constexpr QSize kWidthClasses[] = {QSize(1280, 800), QSize(999, 800), QSize(720, 800), QSize(719, 800),
                                   QSize(500, 800),  QSize(390, 844), QSize(1280, 800)};

// The window with `frame` open from 1280 wide through the compact rail, the
// bottom bar and the narrow frame, and back.
void resizeThrough(ApplicationWindow& window, GameScaffold* frame, const char* what) {
    SCOPED_TRACE(what);
    const QPointer<GameScaffold> alive(frame);
    for (const QSize size : {QSize(999, 800), QSize(719, 800), QSize(390, 844), QSize(1280, 800)}) {
        window.resizeTilted(frame, size);
        ASSERT_FALSE(alive.isNull());
        ApplicationWindow::expectShown(frame, size);
    }
}

// The pause card, the level selector, the share poster, the rules dialog
// and the result card of a real-time game and of a board game, each open
// while the window goes through the width classes.
class OverlaysTest : public ::testing::TestWithParam<std::string> {};

TEST_P(OverlaysTest, SurviveEveryWidthClass) {
    ApplicationWindow window;
    GameScaffold* frame = window.openGame(GetParam());
    ASSERT_NE(frame, nullptr);
    window.paintEntrance();

    frame->session()->pause();
    ApplicationWindow::settle();
    ASSERT_NE(frame->overlayCard(), nullptr);
    resizeThrough(window, frame, "pause card");
    EXPECT_EQ(frame->overlayCard()->size(), frame->posterBoundary()->size());
    frame->session()->resume();
    ApplicationWindow::settle();

    frame->showLevelSelector();
    ApplicationWindow::settle();
    ASSERT_NE(frame->levelSelector(), nullptr);
    resizeThrough(window, frame, "level selector");
    delete frame->levelSelector();

    frame->openSharePoster(false);
    ApplicationWindow::settle();
    ASSERT_NE(frame->shareSheet(), nullptr);
    resizeThrough(window, frame, "share poster");
    EXPECT_EQ(frame->shareSheet()->geometry(), frame->rect());
    delete frame->shareSheet();

    frame->showRulesDialog();
    ApplicationWindow::settle();
    ASSERT_NE(frame->rulesDialog(), nullptr);
    resizeThrough(window, frame, "rules dialog");
    EXPECT_EQ(frame->rulesDialog()->geometry(), frame->rect());
    EXPECT_TRUE(frame->rect().contains(frame->rulesDialog()->cardGeometry()));
    frame->rulesDialog()->accept();
    ApplicationWindow::settle();

    frame->session()->finish(frame->session()->score(), GameSessionStatus::lost);
    ApplicationWindow::settle();
    ASSERT_NE(frame->overlayCard(), nullptr);
    resizeThrough(window, frame, "result card");
    window.closeGame();
}

INSTANTIATE_TEST_SUITE_P(Games, OverlaysTest, ::testing::Values("penalty_kick", "chess"), testName);

// The tab screens through the wide rail, the compact rail and the bottom
// bar, each tab shown and painted at every width.
TEST(EveryGameScreens, SurviveEveryWidthClass) {
    using Layout = NavShellStyle::Layout;
    ApplicationWindow window;
    for (const QSize size : kWidthClasses) {
        window.resize(size);
        const Layout expected = size.width() >= 1000  ? Layout::wideRail
                                : size.width() >= 720 ? Layout::compactRail
                                                      : Layout::bottomBar;
        EXPECT_EQ(window.view().shell()->layoutMode(), expected) << size.width();
        for (int tab : {1, 2, 3, 4, 0}) {
            window.view().router().goBranch(tab);
            window.paint();
            ApplicationWindow::settle();
            EXPECT_EQ(window.view().router().currentBranch(), tab);
        }
    }
}

// Every page and overlay lets the window narrow to a phone's width, in a
// left-to-right, a right-to-left and a long-worded language: a page that
// fixes a size computed from its current width would hold the window at
// that width (and a stacked page does so while it is hidden, too).
class PhoneWidthTest : public ::testing::TestWithParam<std::string> {};

TEST_P(PhoneWidthTest, EveryPageAndOverlayLetsTheWindowNarrowToAPhone) {
    ApplicationWindow window(QString::fromStdString(GetParam()));
    const auto expectNarrowable = [&](const char* step) {
        window.paint();
        EXPECT_LE(window.narrowestWidth(), 390) << step;
    };
    // Favourites first: its empty state is what held the window wide.
    for (const auto& [tab, name] : {std::pair{2, "favorites"}, std::pair{0, "home"}, std::pair{1, "catalog"},
                                    std::pair{3, "achievements"}, std::pair{4, "settings"}}) {
        window.view().router().goBranch(tab);
        expectNarrowable(name);
    }

    GameScaffold* frame = window.openGame("game_2048");
    ASSERT_NE(frame, nullptr);
    expectNarrowable("game");
    frame->showRulesDialog();
    ASSERT_NE(frame->rulesDialog(), nullptr);
    expectNarrowable("rules dialog");
    frame->rulesDialog()->accept();
    frame->session()->pause();
    expectNarrowable("pause card");
    frame->session()->resume();
    frame->openSharePoster(false);
    ASSERT_NE(frame->shareSheet(), nullptr);
    expectNarrowable("share sheet");
    frame->shareSheet()->closeSheet();
    window.closeGame();
    expectNarrowable("back from the game");

    window.resize(QSize(390, 844));
    EXPECT_EQ(window.app().width(), 390);
    for (int tab : {2, 0, 1, 3, 4}) {
        window.view().router().goBranch(tab);
        window.paint();
        ApplicationWindow::settle();
        EXPECT_EQ(window.app().width(), 390) << tab;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, PhoneWidthTest, ::testing::Values("en", "ar", "ru"), testName);

}  // namespace
}  // namespace tolvaren
