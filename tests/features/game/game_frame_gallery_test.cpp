// Renders the game frame in its wide and narrow layouts, the pause and result
// cards and the level selector into PNG files under <build>/gallery/, for a
// person to look at.
#include "fake_game_fixture.h"

#include "core/providers/providers.h"
#include "core/session/game_session_controller.h"
#include "core/theme/app_theme.h"
#include "features/game/game_scaffold.h"
#include "features/game/level_selector_sheet.h"
#include "features/game/overlay_card.h"
#include "shared/widgets/game3d_stage.h"
#include "support/test_support.h"

#include <QApplication>
#include <QDir>
#include <QScreen>

#include <gtest/gtest.h>

namespace tolvaren {
namespace {

using tolvaren::testing::waitUntil;

QString galleryPath(const QString& name) {
    QDir dir(QCoreApplication::applicationDirPath());
    dir.cdUp();
    dir.mkpath(QStringLiteral("gallery"));
    return dir.filePath(QStringLiteral("gallery/") + name);
}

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
    std::unique_ptr<GameScaffold> open(const QString& id, QSize size, bool dark = false) {
        (dark ? AppTheme::dark() : AppTheme::light()).applyTo(*qApp);
        auto frame = std::make_unique<GameScaffold>(std::make_shared<FakeGameModule>(id), std::nullopt,
                                                    std::nullopt, *services.container);
        frame->resize(size);
        frame->show();
        // Start-up loading and the stage's entrance.
        EXPECT_TRUE(waitUntil([&] { return !frame->stage()->isEntranceRunning(); }));
        return frame;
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

        const StorageFuture<void> won = wide->session()->finish(120, GameSessionStatus::won);
        ASSERT_TRUE(waitUntil([&] { return won.isReady(); }));
        ASSERT_NE(wide->overlayCard(), nullptr);
        wide->overlayCard()->finishAnimations();
        QCoreApplication::processEvents();
        saveFrame(wide.get(), QStringLiteral("frame_result_card.png"));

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
    }
    {
        auto dark = open(QStringLiteral("dark_game"), QSize(1280, 800), true);
        const StorageFuture<void> lost = dark->session()->finish(0, GameSessionStatus::lost);
        ASSERT_TRUE(waitUntil([&] { return lost.isReady(); }));
        dark->overlayCard()->finishAnimations();
        QCoreApplication::processEvents();
        saveFrame(dark.get(), QStringLiteral("frame_dark_result_lost.png"));
    }
    AppTheme::light().applyTo(*qApp);
}

}  // namespace
}  // namespace tolvaren
