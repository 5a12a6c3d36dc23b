// The dou dizhu view rendered to <build>/gallery/dou_dizhu/ at the desktop
// and phone sizes in both themes: while bidding, in play with a hint, and
// with the landlord's 20 cards in the human's hand.
#include "core/theme/app_theme.h"
#include "games/common/game_view_harness.h"
#include "games/dou_dizhu/ui/dou_dizhu_view.h"
#include "shared/widgets/cartoon_pill_button.h"

#include <gtest/gtest.h>

namespace tolvaren {
namespace {

class DouDizhuGallery : public testing::GameViewHarness {
protected:
    // Each state gives four pictures: desktop and phone, each in the light and the dark theme.
    // Twenty frames pass after each resize before saving.
    void pictures(const QString& state) {
        for (const QSize size : {kDesktop, kPhone}) {
            resize(size);
            frames(20);
            // For example, the play state at the desktop size gives names of the form
            // dou_dizhu_play_<w>x<h>_light.png and ..._dark.png.
            const QString base = QStringLiteral("dou_dizhu_%1_%2x%3_").arg(state).arg(size.width()).arg(size.height());
            EXPECT_TRUE(savePng(QStringLiteral("dou_dizhu"), base + QStringLiteral("light.png"), AppTheme::light()));
            EXPECT_TRUE(savePng(QStringLiteral("dou_dizhu"), base + QStringLiteral("dark.png"), AppTheme::dark()));
        }
    }
};

TEST_F(DouDizhuGallery, BiddingAndPlay) {
    start(QStringLiteral("dou_dizhu"));
    auto* game = show(new DouDizhuView(session.get(), nullptr, &ticker), kDesktop);
    pictures(QStringLiteral("bidding"));
    // Declining makes a computer the landlord, and its opening turns run before the hint is shown
    // for the "play" pictures.
    game->callLandlord(false);
    game->showHint();
    frames(20);
    pictures(QStringLiteral("play"));
    game->attemptPlay();
    // After the hinted play, an empty selection is played, and the feedback it raises is what the
    // "error" pictures show.
    game->setSelection({});
    game->attemptPlay();
    frames(20);
    pictures(QStringLiteral("error"));
}

TEST_F(DouDizhuGallery, TheLandlordsTwentyCards) {
    start(QStringLiteral("dou_dizhu"));
    auto* game = show(new DouDizhuView(session.get(), nullptr, &ticker), kDesktop);
    game->callLandlord(true);
    // The human's call adds the bottom cards, so the "landlord" pictures show the widest hand of
    // 20 cards.
    ASSERT_EQ(game->engine().hands()[0].size(), 20u);
    pictures(QStringLiteral("landlord"));
}

TEST_F(DouDizhuGallery, ChineseTable) {
    useChinese();
    start(QStringLiteral("dou_dizhu"));
    auto* game = show(new DouDizhuView(session.get(), nullptr, &ticker), kDesktop);
    game->callLandlord(true);
    // Nothing is selected, so this play attempt raises feedback in Chinese for the "zh" pictures.
    game->attemptPlay();
    frames(20);
    pictures(QStringLiteral("zh"));
}

}  // namespace
}  // namespace tolvaren
