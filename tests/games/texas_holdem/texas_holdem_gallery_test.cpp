// The hold'em view rendered to <build>/gallery/texas_holdem/ at the desktop
// and phone sizes in both themes: a fresh hand, the river and a showdown.
#include "core/theme/app_theme.h"
#include "games/common/game_view_harness.h"
#include "games/texas_holdem/ui/texas_holdem_view.h"

#include <gtest/gtest.h>

namespace tolvaren {
namespace {

class TexasHoldemGallery : public testing::GameViewHarness {
protected:
    // Renders the current table at desktop and phone size and runs 20 frames after each resize. It
    // then saves a light and a dark picture named
    // texas_holdem_<state>_<width>x<height>_<theme>.png under the texas_holdem gallery folder.
    void pictures(const QString& state) {
        for (const QSize size : {kDesktop, kPhone}) {
            resize(size);
            frames(20);
            const QString base =
                QStringLiteral("texas_holdem_%1_%2x%3_").arg(state).arg(size.width()).arg(size.height());
            EXPECT_TRUE(savePng(QStringLiteral("texas_holdem"), base + QStringLiteral("light.png"), AppTheme::light()));
            EXPECT_TRUE(savePng(QStringLiteral("texas_holdem"), base + QStringLiteral("dark.png"), AppTheme::dark()));
        }
    }
};

TEST_F(TexasHoldemGallery, HandRiverAndShowdown) {
    start(QStringLiteral("texas_holdem_offline"));
    auto* game = show(new TexasHoldemView(session.get(), nullptr, &ticker), kDesktop);
    pictures(QStringLiteral("preflop"));
    // A raise pre-flop moves to the flop, and two checks reach the river; the next check brings
    // the showdown.
    game->raiseBet();
    game->checkOrCall();
    game->checkOrCall();
    pictures(QStringLiteral("river"));
    game->checkOrCall();
    pictures(QStringLiteral("showdown"));
}

TEST_F(TexasHoldemGallery, ChineseShowdown) {
    useChinese();
    start(QStringLiteral("texas_holdem_offline"));
    auto* game = show(new TexasHoldemView(session.get(), nullptr, &ticker), kDesktop);
    // Four checks from pre-flop reach the showdown, pictured with Chinese texts.
    for (int i = 0; i < 4; ++i) {
        game->checkOrCall();
    }
    pictures(QStringLiteral("zh"));
}

}  // namespace
}  // namespace tolvaren
