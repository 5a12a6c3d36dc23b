// Renders the Chinese word-game views (light and dark theme, desktop and
// phone size) into PNG files under <build>/gallery/, for a person to look at:
// each mode after a right and a wrong answer, with its catalog icon.
#include "core/theme/app_theme.h"
#include "games/chinese_idiom/chinese_idiom_module.h"
#include "games/chinese_idiom/ui/chinese_idiom_view.h"
#include "games/common/puzzle_session_fixture.h"
#include "support/gallery_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

namespace tolvaren {
namespace {

class ChineseIdiomViewPngTest : public testing::PuzzleSessionFixture {
protected:
    // Taps the centre of an option's rect, sending the events to the option list itself, since
    // that is where optionRect is measured.
    static void click(ChineseIdiomView& view, int option) {
        ChineseOptionList& list = *view.options();
        const QPointF point = list.optionRect(option).center();
        QMouseEvent press(QEvent::MouseButtonPress, point, list.mapToGlobal(point), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&list, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, point, list.mapToGlobal(point), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&list, &release);
    }

    void renderAll(const QString& sizeName, QSize size) {
        // The three modules share one view class and differ in mode, id, accent colour and icon.
        const ChineseIdiomModule modules[] = {ChineseIdiomModule::idiomChain(), ChineseIdiomModule::idiomGuess(),
                                              ChineseIdiomModule::poetryFill()};
        for (const bool dark : {false, true}) {
            (dark ? AppTheme::dark() : AppTheme::light()).applyTo(*qApp);
            for (const ChineseIdiomModule& module : modules) {
                // A daily session keeps each picture's questions the same from one run to the
                // next.
                auto session = startSession(module.metadata().id, Daily{"2026-12-16", 20261216});
                QWidget page;
                page.resize(size);
                // The first gradient colour is passed to the view as its accent.
                ChineseIdiomView view(session.get(), module.mode(), module.gradientColors()[0], &page);
                view.resize(size);
                QWidget* icon = module.buildIcon(44, &page);
                icon->move(20, 16);
                page.show();
                click(view, view.engine().current().answerIndex);
                // answerIndex is read again after the first click, so this picks a wrong option of
                // the second question.
                click(view, (view.engine().current().answerIndex + 1) % 4);
                // Both clicks must have been taken before the page is saved, or the picture would
                // not show the two answer states.
                ASSERT_EQ(view.engine().answered(), 2);
                // Gives names such as idiom_chain_1280x800_dark.png; the module id keeps the three
                // modes apart in one folder.
                const QString name = module.metadata().id + QStringLiteral("_") + sizeName +
                                     (dark ? QStringLiteral("_dark.png") : QStringLiteral("_light.png"));
                ASSERT_TRUE(testing::saveGalleryPng(&page, QStringLiteral("chinese_idiom"), name));
            }
        }
    }
};

TEST_F(ChineseIdiomViewPngTest, Desktop) { renderAll(QStringLiteral("1280x800"), QSize(1280, 800)); }

TEST_F(ChineseIdiomViewPngTest, Phone) { renderAll(QStringLiteral("390x844"), QSize(390, 844)); }

}  // namespace
}  // namespace tolvaren
