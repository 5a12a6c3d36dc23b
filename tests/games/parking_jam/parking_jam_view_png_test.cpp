// Renders the parking jam view in a game (light and dark theme, desktop and
// phone size, a hint frame and a blocked car shown) into PNG files under
// <build>/gallery/, for a person to look at.
#include "core/theme/app_theme.h"
#include "games/common/puzzle_session_fixture.h"
#include "games/parking_jam/ui/parking_jam_board.h"
#include "games/parking_jam/ui/parking_jam_icon.h"
#include "games/parking_jam/ui/parking_jam_view.h"
#include "shared/widgets/cartoon_pill_button.h"
#include "support/gallery_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QTest>

namespace tolvaren {
namespace {

// Plays a fixed parking lot in a live session into a telling state, then paints the view and a
// game icon card into a double-resolution PNG in the game's gallery folder.
class ParkingJamViewPngTest : public testing::PuzzleSessionFixture {
protected:
    void renderTo(const QString& name, QSize size, const AppTheme& theme, GameDifficulty difficulty) {
        theme.applyTo(*qApp);
        // A fixed daily seed gives the same lot on every run, so the pictures can be compared from
        // run to run.
        auto session = startSession(QStringLiteral("parking_jam"), Daily{"2026-12-16", 20261216});
        session->setDifficulty(difficulty);
        ParkingJamView view(session.get());
        view.resize(size);
        view.show();
        // Taps go to the view itself at the centre of the car's rectangle, as the view reports it
        // for the current size.
        const auto tap = [&view](int id) {
            QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, view.carRect(id).center());
        };
        // One car out, a hint, then a blocked tap.
        tap(*view.engine().findHintCarId());
        // The hint is asked for after the first car has left, so the frame marks a car in the
        // changed lot.
        QTest::mouseClick(view.hintButton(), Qt::LeftButton, Qt::NoModifier, view.hintButton()->rect().center());
        // Only the first car that cannot exit is tapped, to show the blocked feedback; if every
        // car can leave, no such tap is made.
        for (const ParkedCar& car : view.engine().cars()) {
            if (!view.engine().canExit(car.id)) {
                tap(car.id);
                break;
            }
        }

        // A device pixel ratio of 2 on a doubled image gives a sharp PNG while painting uses
        // logical coordinates: 390x844 becomes 780x1688.
        QImage image(size * 2, QImage::Format_ARGB32);
        image.setDevicePixelRatio(2.0);
        // The page colour is filled first because a fresh ARGB32 image holds undefined pixels.
        image.fill(theme.spec().pageBackground);
        QPainter painter(&image);
        view.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        // The icon card is painted over the top-left corner of the same image, after the view.
        QWidget card;
        card.resize(84, 84);
        auto* icon = new ParkingJamIcon(44, &card);
        icon->move(20, 16);
        card.show();
        card.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        painter.end();
        // A failed save ends renderTo through ASSERT_TRUE and fails the test.
        ASSERT_TRUE(image.save(QDir(testing::galleryFolder(QStringLiteral("parking_jam"))).filePath(name)));
    }
};

TEST_F(ParkingJamViewPngTest, DesktopLight) {
    renderTo(QStringLiteral("parking_jam_1280x800_light.png"), QSize(1280, 800), AppTheme::light(),
             GameDifficulty::normal);
}

TEST_F(ParkingJamViewPngTest, DesktopDarkExpert) {
    renderTo(QStringLiteral("parking_jam_1280x800_dark_expert.png"), QSize(1280, 800), AppTheme::dark(),
             GameDifficulty::expert);
}

TEST_F(ParkingJamViewPngTest, PhoneLightExpert) {
    renderTo(QStringLiteral("parking_jam_390x844_light_expert.png"), QSize(390, 844), AppTheme::light(),
             GameDifficulty::expert);
}

TEST_F(ParkingJamViewPngTest, PhoneDarkEasy) {
    renderTo(QStringLiteral("parking_jam_390x844_dark_easy.png"), QSize(390, 844), AppTheme::dark(),
             GameDifficulty::easy);
}

}  // namespace
}  // namespace tolvaren
