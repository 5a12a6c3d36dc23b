// Renders the hangman view (light and dark theme, desktop and phone size)
// into PNG files under <build>/gallery/, for a person to look at: a game in
// progress with hits and misses, and a lost one with the whole word shown.
#include "core/theme/app_theme.h"
#include "games/common/puzzle_session_fixture.h"
#include "games/hangman/ui/hangman_icon.h"
#include "games/hangman/ui/hangman_view.h"
#include "support/gallery_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

namespace tolvaren {
namespace {

class HangmanViewPngTest : public testing::PuzzleSessionFixture {
protected:
    // keyRect takes the letter's offset from 'A' (0..25). A press and a release at the key's
    // centre are sent directly to the view.
    static void key(HangmanView& view, QChar letter) {
        const QPointF point = view.keyRect(letter.unicode() - u'A').center();
        QMouseEvent press(QEvent::MouseButtonPress, point, view.mapToGlobal(point), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&view, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, point, view.mapToGlobal(point), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &release);
    }

    // A daily session with a fixed seed deals the same word every run, so the picture stays the
    // same.
    void renderTo(const QString& name, QSize size, const AppTheme& theme, bool lose) {
        theme.applyTo(*qApp);
        auto session = startSession(QStringLiteral("hangman_classic"), Daily{"2026-12-16", 20261216});
        QWidget page;
        page.resize(size);
        HangmanView view(session.get(), &page);
        view.resize(size);
        // The icon is parented to the page, which deletes it.
        auto* icon = new HangmanIcon(44, &page);
        icon->move(20, 16);
        page.show();
        const QString secret = view.engine().secret();
        // Hits the letters at positions 1 and 3 of the secret.
        key(view, secret.at(1));
        key(view, secret.at(3));
        int misses = 0;
        // Walks down from Z over letters not in the secret, stopping after three misses, or six
        // when the picture must show a lost game.
        for (char c = 'Z'; c >= 'A' && misses < (lose ? 6 : 3); --c) {
            if (!secret.contains(QLatin1Char(c))) {
                key(view, QLatin1Char(c));
                ++misses;
            }
        }
        // Six misses lose, so only the lose variant may end lost.
        ASSERT_EQ(view.engine().lost(), lose);
        ASSERT_TRUE(testing::saveGalleryPng(&page, QStringLiteral("hangman"), name));
    }
};

TEST_F(HangmanViewPngTest, DesktopLight) {
    renderTo(QStringLiteral("hangman_1280x800_light.png"), QSize(1280, 800), AppTheme::light(), false);
}

TEST_F(HangmanViewPngTest, DesktopDarkLost) {
    renderTo(QStringLiteral("hangman_1280x800_dark_lost.png"), QSize(1280, 800), AppTheme::dark(), true);
}

TEST_F(HangmanViewPngTest, PhoneLightLost) {
    renderTo(QStringLiteral("hangman_390x844_light_lost.png"), QSize(390, 844), AppTheme::light(), true);
}

TEST_F(HangmanViewPngTest, PhoneDark) {
    renderTo(QStringLiteral("hangman_390x844_dark.png"), QSize(390, 844), AppTheme::dark(), false);
}

}  // namespace
}  // namespace tolvaren
