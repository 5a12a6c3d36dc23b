// Renders the game frame in its wide and narrow layouts, the pause and result
// cards, the level selector, the rules dialog and, in Arabic and Hebrew, the
// top bar and the share sheet into PNG files under <build>/gallery/, for a
// person to look at.
#include "fake_game_fixture.h"

#include "core/providers/providers.h"
#include "core/session/game_session_controller.h"
#include "core/theme/app_theme.h"
#include "features/game/game_scaffold.h"
#include "features/game/level_selector_sheet.h"
#include "features/game/overlay_card.h"
#include "features/game/rules_dialog.h"
#include "features/screen_test_fixture.h"
#include "features/share/share_poster_sheet.h"
#include "l10n/current_localizations.h"
#include "shared/widgets/game3d_stage.h"
#include "support/gallery_support.h"
#include "support/test_support.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QStringList>

#include <optional>

#include <gtest/gtest.h>

namespace tolvaren {
namespace {

using tolvaren::testing::galleryPath;

using tolvaren::testing::waitUntil;

// The window as the screen shows it. (QWidget::render draws the children of
// a widget with a graphics effect shifted by that widget's offset once more,
// so the window is grabbed from its backing store instead.)
void saveFrame(QWidget* window, const QString& name) {
    window->repaint();
    const QPixmap shot = window->screen()->grabWindow(window->winId());
    ASSERT_TRUE(shot.save(galleryPath(name))) << name.toStdString();
}

class GameFrameGallery : public ::testing::Test {
protected:
    std::unique_ptr<GameScaffold> open(const QString& id, QSize size, bool dark = false,
                                       std::optional<QStringList> ruleKeys = std::nullopt) {
        (dark ? AppTheme::dark() : AppTheme::light()).applyTo(*qApp);
        auto module = ruleKeys ? std::make_shared<FakeGameModule>(id, *ruleKeys) : std::make_shared<FakeGameModule>(id);
        auto frame = std::make_unique<GameScaffold>(module, std::nullopt, std::nullopt, *services.container);
        frame->resize(size);
        frame->show();
        // Start-up loading and the stage's entrance.
        EXPECT_TRUE(waitUntil([&] { return !frame->stage()->isEntranceRunning(); }));
        return frame;
    }

    // Ends the game with `result` and saves the result card once its entrance is over.
    static void saveResultCard(GameScaffold& frame, GameSessionStatus result, const QString& name) {
        const StorageFuture<void> ended = frame.session()->finish(frame.session()->score(), result);
        ASSERT_TRUE(waitUntil([&] { return ended.isReady(); }));
        ASSERT_NE(frame.overlayCard(), nullptr);
        frame.overlayCard()->finishAnimations();
        QCoreApplication::processEvents();
        saveFrame(&frame, name);
    }

    FrameServices services;
};

TEST_F(GameFrameGallery, RendersTheFrame) {
    for (int level = 1; level <= 6; ++level) {
        services.container->read(gameStorageProvider)
            ->recordLevelCompletion({"gallery_game", level, level % 3 + 1, 50})
            .wait();
    }
    {
        auto wide = open(QStringLiteral("gallery_game"), QSize(1280, 800));
        ASSERT_TRUE(waitUntil([&] { return wide->session()->level() == 7; }));
        wide->session()->updateScore(120);
        QCoreApplication::processEvents();
        saveFrame(wide.get(), QStringLiteral("frame_wide_1280x800.png"));

        wide->session()->pause();
        wide->overlayCard()->finishAnimations();
        saveFrame(wide.get(), QStringLiteral("frame_pause_card.png"));
        wide->session()->resume();

        wide->showLevelSelector();
        QCoreApplication::processEvents();
        saveFrame(wide.get(), QStringLiteral("frame_level_selector.png"));
        wide->levelSelector()->close();

        saveResultCard(*wide, GameSessionStatus::won, QStringLiteral("frame_result_card.png"));

    }
    {
        auto narrow = open(QStringLiteral("narrow_game"), QSize(390, 844));
        narrow->session()->updateScore(40);
        QCoreApplication::processEvents();
        saveFrame(narrow.get(), QStringLiteral("frame_narrow_390x844.png"));
        EXPECT_EQ(narrow->width(), 390);
        narrow->showLevelSelector();
        QCoreApplication::processEvents();
        saveFrame(narrow.get(), QStringLiteral("frame_narrow_level_selector.png"));
        narrow->levelSelector()->close();
        saveResultCard(*narrow, GameSessionStatus::won, QStringLiteral("frame_narrow_result_card.png"));
    }
    for (const auto& [size, name] : {std::pair{QSize(1280, 800), "frame_dark_result_lost.png"},
                                     std::pair{QSize(390, 844), "frame_dark_narrow_result_lost.png"}}) {
        auto dark = open(QStringLiteral("dark_game"), size, true);
        saveResultCard(*dark, GameSessionStatus::lost, QLatin1String(name));
    }
    AppTheme::light().applyTo(*qApp);
}

TEST_F(GameFrameGallery, RendersTheRulesDialog) {
    for (const bool dark : {false, true}) {
        for (const QSize size : {QSize(1280, 800), QSize(390, 844)}) {
            auto frame = open(QStringLiteral("rules_gallery_game"), size, dark);
            frame->showRulesDialog();
            ASSERT_NE(frame->rulesDialog(), nullptr);
            QCoreApplication::processEvents();
            saveFrame(frame.get(), QStringLiteral("frame_rules_%1_%2x%3.png")
                                       .arg(dark ? QStringLiteral("dark") : QStringLiteral("light"))
                                       .arg(size.width())
                                       .arg(size.height()));
            frame->rulesDialog()->accept();
        }
    }
    // More rules than the narrow frame can hold: the list scrolls inside the card.
    QStringList manyRules;
    for (const char* game : {"Sudoku", "WaterSort", "Minesweeper", "Sudoku", "WaterSort"}) {
        for (int rule = 1; rule <= 3; ++rule) {
            manyRules.append(QStringLiteral("game%1Rule%2").arg(QLatin1String(game)).arg(rule));
        }
    }
    auto frame = open(QStringLiteral("rules_gallery_game"), QSize(390, 844), false, manyRules);
    frame->showRulesDialog();
    QCoreApplication::processEvents();
    saveFrame(frame.get(), QStringLiteral("frame_rules_scrolling_390x844.png"));
    frame->rulesDialog()->accept();
}

// The frame (its top bar) and the share sheet over it in the right-to-left
// languages, laid out as the root window lays them out, at a desktop and a
// phone size.
TEST_F(GameFrameGallery, RendersTheTopBarAndShareSheetRightToLeft) {
    tolvaren::testing::EnglishAfterwards english;
    for (const char* locale : {"ar", "he"}) {
        CurrentLocalizations::instance().setLocale(AppLocale{QString::fromLatin1(locale), QString()});
        QApplication::setLayoutDirection(Qt::RightToLeft);
        for (const QSize size : {QSize(1280, 800), QSize(390, 844)}) {
            const QString suffix =
                QStringLiteral("_%1_%2x%3.png").arg(QLatin1String(locale)).arg(size.width()).arg(size.height());
            auto frame = open(QStringLiteral("gallery_game"), size);
            saveFrame(frame.get(), QStringLiteral("frame_top_bar") + suffix);
            frame->openSharePoster(false);
            QCoreApplication::processEvents();
            ASSERT_NE(frame->shareSheet(), nullptr);
            saveFrame(frame.get(), QStringLiteral("frame_share_sheet") + suffix);
        }
    }
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

}  // namespace
}  // namespace tolvaren
