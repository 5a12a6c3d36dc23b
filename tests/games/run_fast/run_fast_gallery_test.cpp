// The run fast view rendered to <build>/gallery/run_fast/ at the desktop and
// phone sizes in both themes: leading with a hint, facing a play with an
// error, and in Chinese.
#include "core/theme/app_theme.h"
#include "games/common/game_view_harness.h"
#include "games/run_fast/ui/run_fast_view.h"

#include <gtest/gtest.h>

namespace tolvaren {
namespace {

class RunFastGallery : public testing::GameViewHarness {
protected:
    void pictures(const QString& state) {
        for (const QSize size : {kDesktop, kPhone}) {
            resize(size);
            frames(20);
            const QString base = QStringLiteral("run_fast_%1_%2x%3_").arg(state).arg(size.width()).arg(size.height());
            EXPECT_TRUE(savePng(QStringLiteral("run_fast"), base + QStringLiteral("light.png"), AppTheme::light()));
            EXPECT_TRUE(savePng(QStringLiteral("run_fast"), base + QStringLiteral("dark.png"), AppTheme::dark()));
        }
    }
    RunFastView* openSeed(qint64 seed) {
        start(QStringLiteral("run_fast_cards"), Daily{QStringLiteral("2026-12-16"), seed});
        return show(new RunFastView(session.get(), nullptr, &ticker), kDesktop);
    }
};

TEST_F(RunFastGallery, LeadAndFollow) {
    RunFastView* game = openSeed(3);
    game->showHint();
    frames(20);
    pictures(QStringLiteral("hint"));
    game->attemptPlay();
    game->setSelection({});
    game->attemptPlay();
    frames(20);
    pictures(QStringLiteral("error"));
}

TEST_F(RunFastGallery, ChineseTable) {
    useChinese();
    RunFastView* game = openSeed(4);
    game->attemptPlay();
    frames(20);
    pictures(QStringLiteral("zh"));
}

}  // namespace
}  // namespace tolvaren
