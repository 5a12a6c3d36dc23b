// Renders the Simon view (light and dark theme, desktop and phone size) into
// PNG files under <build>/gallery/, for a person to look at: a pad lit by
// the playback, and all pads dark.
#include "core/theme/app_theme.h"
#include "games/common/puzzle_session_fixture.h"
#include "games/simon_sequence/ui/simon_sequence_icon.h"
#include "games/simon_sequence/ui/simon_view.h"
#include "support/gallery_support.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <chrono>

namespace tolvaren {
namespace {

class SimonViewPngTest : public testing::PuzzleSessionFixture {
protected:
    void renderTo(const QString& name, QSize size, const AppTheme& theme, bool lit) {
        theme.applyTo(*qApp);
        auto session = startSession(QStringLiteral("simon_sequence"), Daily{"2026-12-16", 20261216});
        QWidget page;
        page.resize(size);
        SimonView view(session.get(), &page);
        view.resize(size);
        auto* icon = new SimonSequenceIcon(44, &page);
        icon->move(20, 16);
        page.show();
        timers->advance(std::chrono::milliseconds(lit ? 400 : 2000));
        ASSERT_EQ(view.litPad().has_value(), lit);
        ASSERT_TRUE(testing::saveGalleryPng(&page, QStringLiteral("simon_sequence"), name));
    }
};

TEST_F(SimonViewPngTest, DesktopLightLit) {
    renderTo(QStringLiteral("simon_1280x800_light_lit.png"), QSize(1280, 800), AppTheme::light(), true);
}

TEST_F(SimonViewPngTest, DesktopDark) {
    renderTo(QStringLiteral("simon_1280x800_dark.png"), QSize(1280, 800), AppTheme::dark(), false);
}

TEST_F(SimonViewPngTest, PhoneLight) {
    renderTo(QStringLiteral("simon_390x844_light.png"), QSize(390, 844), AppTheme::light(), false);
}

TEST_F(SimonViewPngTest, PhoneDarkLit) {
    renderTo(QStringLiteral("simon_390x844_dark_lit.png"), QSize(390, 844), AppTheme::dark(), true);
}

}  // namespace
}  // namespace tolvaren
