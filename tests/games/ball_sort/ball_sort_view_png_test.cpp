// Renders the ball sort view in a game (light and dark theme, desktop and
// phone size, normal and expert) into PNG files under <build>/gallery/,
// for a person to look at.
#include "core/theme/app_theme.h"
#include "games/ball_sort/ui/ball_sort_icon.h"
#include "games/ball_sort/ui/ball_sort_view.h"
#include "games/common/puzzle_session_fixture.h"
#include "support/gallery_support.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTest>

namespace tolvaren {
namespace {

using tolvaren::testing::galleryPath;

// Each test renders one theme, window size and difficulty to a PNG; the fixture supplies the
// storage and the session start used below.
class BallSortViewPngTest : public testing::PuzzleSessionFixture {
protected:
    // The theme goes onto the whole application before the view is built, so the view and its
    // children are created under that theme.
    void renderTo(const QString& name, QSize size, const AppTheme& theme, GameDifficulty difficulty) {
        theme.applyTo(*qApp);
        if (difficulty != GameDifficulty::normal) {
            // Every visit starts at normal; an expert game is a stored one.
            BallSortSetup setup;
            setup.seed = 7;
            // The expert tubes come from a seed-7 expert deal, but they are wrapped in a
            // normal-difficulty engine with no seed, so the stored game matches the normal visit
            // and loads with twelve tubes.
            const BallSortEngine expert(GameDifficulty::normal,
                                         BallSortSetup{std::nullopt, BallSortEngine(difficulty, setup).tubes()});
            storage->saveGameState("ball_sort", GameDifficulty::normal, nlohmann::json(expert.toJson())).wait();
        }
        // The normal picture uses a daily session; the expert one starts without a daily, so the
        // game stored above is restored.
        auto session = startSession(QStringLiteral("ball_sort"),
                                    difficulty == GameDifficulty::normal
                                        ? std::optional<Daily>(Daily{"2026-12-16", 20261216})
                                        : std::nullopt);
        BallSortView view(session.get());
        view.resize(size);
        view.show();
        // Normal deals have 8 tubes and the expert layout 12; waiting for that count means the
        // deal or the restore has reached the view before the taps.
        const std::size_t tubes = difficulty == GameDifficulty::normal ? 8 : 12;
        ASSERT_TRUE(testing::waitUntil([&] { return view.engine().tubes().size() == tubes; }));
        // One ball into an empty tube, then a tube picked up.
        auto tap = [&](int index) {
            QWidget* tube = view.tubeWidget(index);
            QTest::mouseClick(tube, Qt::LeftButton, Qt::NoModifier, QPoint(tube->width() / 2, tube->height() - 30));
        };
        tap(0);
        tap(static_cast<int>(tubes) - 1);
        tap(2);

        // The image is twice the widget size at a device pixel ratio of 2, so painting keeps
        // logical coordinates and the PNG is at double resolution.
        QImage image(size * 2, QImage::Format_ARGB32);
        image.setDevicePixelRatio(2.0);
        // The page colour fills the image first, so any area the view leaves unpainted shows the
        // theme's background.
        image.fill(theme.spec().pageBackground);
        QPainter painter(&image);
        view.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        // A separate 84×84 card holds a 44 px icon at (20, 16) and is drawn over the top-left
        // corner of the same image; the card owns the icon as its parent.
        QWidget card;
        card.resize(84, 84);
        auto* icon = new BallSortIcon(44, &card);
        icon->move(20, 16);
        card.show();
        card.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        painter.end();
        // galleryPath turns the file name into its path in the gallery folder; a failed save fails
        // the test.
        ASSERT_TRUE(image.save(galleryPath(name)));
    }
};

TEST_F(BallSortViewPngTest, DesktopLight) {
    renderTo(QStringLiteral("ball_sort_1280x800_light.png"), QSize(1280, 800), AppTheme::light(), GameDifficulty::normal);
}

TEST_F(BallSortViewPngTest, DesktopDarkExpert) {
    renderTo(QStringLiteral("ball_sort_1280x800_dark_expert.png"), QSize(1280, 800), AppTheme::dark(),
             GameDifficulty::expert);
}

TEST_F(BallSortViewPngTest, PhoneLightExpert) {
    renderTo(QStringLiteral("ball_sort_390x844_light_expert.png"), QSize(390, 844), AppTheme::light(),
             GameDifficulty::expert);
}

TEST_F(BallSortViewPngTest, PhoneDark) {
    renderTo(QStringLiteral("ball_sort_390x844_dark.png"), QSize(390, 844), AppTheme::dark(), GameDifficulty::normal);
}

}  // namespace
}  // namespace tolvaren
