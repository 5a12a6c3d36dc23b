// The big two view rendered to <build>/gallery/big_two/ at the desktop and
// phone sizes in both themes: with a hint, with an error, with the clear
// table's pill, and in Chinese.
#include "core/theme/app_theme.h"
#include "games/big_two/big_two_module.h"
#include "games/common/game_view_harness.h"
#include "games/common/kit/shedding_table.h"
#include "shared/widgets/cartoon_pill_button.h"

#include <gtest/gtest.h>

#include <QLabel>

namespace tolvaren {
namespace {

class BigTwoGallery : public testing::GameViewHarness {
protected:
    void pictures(const QString& state) {
        for (const QSize size : {kDesktop, kPhone}) {
            resize(size);
            frames(20);
            const QString base = QStringLiteral("big_two_%1_%2x%3_").arg(state).arg(size.width()).arg(size.height());
            EXPECT_TRUE(savePng(QStringLiteral("big_two"), base + QStringLiteral("light.png"), AppTheme::light()));
            EXPECT_TRUE(savePng(QStringLiteral("big_two"), base + QStringLiteral("dark.png"), AppTheme::dark()));
        }
    }
    SheddingTable* openSeed(qint64 seed) {
        start(QStringLiteral("big_two"), Daily{QStringLiteral("2026-12-16"), seed});
        return show(buildBigTwoView(session.get(), nullptr, &ticker), kDesktop)->findChild<SheddingTable*>();
    }
    void press(CartoonPillButton* button) {
        tap(button->mapTo(view(), QRectF(button->rect()).center()));
        frames(2);
    }
};

TEST_F(BigTwoGallery, HintAndError) {
    SheddingTable* table = openSeed(5);
    press(table->hintButton());
    frames(20);
    pictures(QStringLiteral("hint"));
    press(table->playButton());
    press(table->playButton());
    frames(20);
    pictures(QStringLiteral("error"));
}

TEST_F(BigTwoGallery, ClearTablePill) {
    // The first deal in which the player leads: the table is clear and its
    // pill names the two of spades, whose suit is white text on the pill.
    SheddingTable* table = nullptr;
    for (qint64 seed = 1; seed < 60 && !(table && table->tablePill()->isVisible()); ++seed) {
        table = openSeed(seed);
        frames(2);
    }
    ASSERT_TRUE(table && table->tablePill()->isVisible());
    EXPECT_TRUE(table->tablePill()->text().contains(QStringLiteral("2♠")));
    pictures(QStringLiteral("lead"));
}

TEST_F(BigTwoGallery, ChineseTable) {
    useChinese();
    SheddingTable* table = openSeed(6);
    press(table->playButton());
    frames(20);
    pictures(QStringLiteral("zh"));
}

}  // namespace
}  // namespace tolvaren
