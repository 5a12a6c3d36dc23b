// Renders the Simon view (light and dark theme, desktop and phone size) into
// PNG files under <build>/gallery/, for a person to look at: a pad lit by
// the playback, its centre halfway through growing, and all pads dark.
#include "core/theme/app_theme.h"
#include "games/common/puzzle_session_fixture.h"
#include "games/simon_sequence/ui/simon_sequence_icon.h"
#include "games/simon_sequence/ui/simon_view.h"
#include "shared/rendering/frame_ticker.h"
#include "support/gallery_support.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <chrono>

namespace tolvaren {
namespace {

enum class Moment { dark, growing, lit };

class SimonViewPngTest : public testing::PuzzleSessionFixture {
protected:
    void renderTo(const QString& name, QSize size, const AppTheme& theme, Moment moment) {
        theme.applyTo(*qApp);
        qint64 nowMs = 0;
        FrameTicker ticker([&nowMs] { return nowMs; });
        ticker.setDrivenByHand(true);
        auto session = startSession(QStringLiteral("simon_sequence"), Daily{"2026-12-16", 20261216});
        QWidget page;
        page.resize(size);
        SimonView view(session.get(), &page, &ticker);
        view.resize(size);
        auto* icon = new SimonSequenceIcon(44, &page);
        icon->move(20, 16);
        page.show();
        timers->advance(std::chrono::milliseconds(moment == Moment::dark ? 2000 : SimonView::kLeadIn));
        ASSERT_EQ(view.litPad().has_value(), moment != Moment::dark);
        // The centre circle takes 120 ms to grow: half of it, or all.
        nowMs = moment == Moment::growing ? SimonPads::kCentreMs / 2 : SimonPads::kCentreMs;
        ticker.tick();
        ASSERT_TRUE(testing::saveGalleryPng(&page, QStringLiteral("simon_sequence"), name));
    }
};

TEST_F(SimonViewPngTest, DesktopLightLit) {
    renderTo(QStringLiteral("simon_1280x800_light_lit.png"), QSize(1280, 800), AppTheme::light(), Moment::lit);
}

TEST_F(SimonViewPngTest, DesktopDark) {
    renderTo(QStringLiteral("simon_1280x800_dark.png"), QSize(1280, 800), AppTheme::dark(), Moment::dark);
}

TEST_F(SimonViewPngTest, PhoneLight) {
    renderTo(QStringLiteral("simon_390x844_light.png"), QSize(390, 844), AppTheme::light(), Moment::dark);
}

TEST_F(SimonViewPngTest, PhoneDarkLit) {
    renderTo(QStringLiteral("simon_390x844_dark_lit.png"), QSize(390, 844), AppTheme::dark(), Moment::lit);
}

TEST_F(SimonViewPngTest, TheCentreHalfwayThroughGrowing) {
    for (const auto& [size, tag] : {std::pair{QSize(1280, 800), "1280x800"}, std::pair{QSize(390, 844), "390x844"}}) {
        for (const auto& [theme, name] :
             {std::pair{AppTheme::light(), "light"}, std::pair{AppTheme::dark(), "dark"}}) {
            renderTo(QStringLiteral("simon_%1_%2_growing.png").arg(QLatin1String(tag), QLatin1String(name)), size,
                     theme, Moment::growing);
        }
    }
    AppTheme::light().applyTo(*qApp);
}

}  // namespace
}  // namespace tolvaren
