// Renders the water sort view in a game (light and dark theme, desktop and
// phone size, normal and expert) into PNG files under <build>/gallery/,
// for a person to look at.
#include "core/theme/app_theme.h"
#include "games/common/puzzle_session_fixture.h"
#include "games/water_sort/ui/water_sort_icon.h"
#include "games/water_sort/ui/water_sort_view.h"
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

class WaterSortViewPngTest : public testing::PuzzleSessionFixture {
protected:
    void renderTo(const QString& name, QSize size, const AppTheme& theme, GameDifficulty difficulty) {
        theme.applyTo(*qApp);
        if (difficulty != GameDifficulty::normal) {
            // Every visit starts at normal; an expert game is a stored one.
            WaterSortSetup setup;
            setup.seed = 7;
            const WaterSortEngine expert(GameDifficulty::normal,
                                         WaterSortSetup{std::nullopt, WaterSortEngine(difficulty, setup).tubes()});
            storage->saveGameState("water_sort", GameDifficulty::normal, nlohmann::json(expert.toJson())).wait();
        }
        auto session = startSession(QStringLiteral("water_sort"),
                                    difficulty == GameDifficulty::normal
                                        ? std::optional<Daily>(Daily{"2026-12-16", 20261216})
                                        : std::nullopt);
        WaterSortView view(session.get());
        view.resize(size);
        view.show();
        const std::size_t tubes = difficulty == GameDifficulty::normal ? 8 : 12;
        ASSERT_TRUE(testing::waitUntil([&] { return view.engine().tubes().size() == tubes; }));
        // The first paint of a process loads the fonts and may outlast the
        // animations' wait below; it happens here instead.
        view.grab();
        // One pour into an empty tube, then a tube picked up.
        auto tap = [&](int index) {
            QWidget* tube = view.tubeWidget(index);
            QTest::mouseClick(tube, Qt::LeftButton, Qt::NoModifier, tube->rect().center());
        };
        tap(0);
        tap(static_cast<int>(tubes) - 1);
        tap(2);
        QTest::qWait(500);  // the pour and the lift settle

        QImage image(size * 2, QImage::Format_ARGB32);
        image.setDevicePixelRatio(2.0);
        image.fill(theme.spec().pageBackground);
        QPainter painter(&image);
        view.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        QWidget card;
        card.resize(84, 84);
        auto* icon = new WaterSortIcon(44, &card);
        icon->move(20, 16);
        card.show();
        card.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        painter.end();
        ASSERT_TRUE(image.save(galleryPath(name)));
    }
};

TEST_F(WaterSortViewPngTest, DesktopLight) {
    renderTo(QStringLiteral("water_sort_1280x800_light.png"), QSize(1280, 800), AppTheme::light(), GameDifficulty::normal);
}

TEST_F(WaterSortViewPngTest, DesktopDarkExpert) {
    renderTo(QStringLiteral("water_sort_1280x800_dark_expert.png"), QSize(1280, 800), AppTheme::dark(),
             GameDifficulty::expert);
}

TEST_F(WaterSortViewPngTest, PhoneLightExpert) {
    renderTo(QStringLiteral("water_sort_390x844_light_expert.png"), QSize(390, 844), AppTheme::light(),
             GameDifficulty::expert);
}

TEST_F(WaterSortViewPngTest, PhoneDark) {
    renderTo(QStringLiteral("water_sort_390x844_dark.png"), QSize(390, 844), AppTheme::dark(), GameDifficulty::normal);
}

}  // namespace
}  // namespace tolvaren
