/*
 * Drives ChineseIdiomView for each of the three modules through a real session from
 * PuzzleSessionFixture, clicking the centres of option rects. It checks the round, streak and
 * lives chips, the prompt panel, the score, the session status and the recorded match. Further
 * tests cover the restart rule, the chip text in English and Chinese, when the column scrolls and
 * how the prompt wraps. The last test checks the metadata, colours and icon each module reports,
 * and that buildGame gives the view the module's mode and first gradient colour.
 */
#include "core/session/game_session_controller.h"
#include "games/chinese_idiom/chinese_idiom_module.h"
#include "games/chinese_idiom/ui/chinese_idiom_view.h"
#include "games/common/kit/glyph_tile_icon.h"
#include "games/common/puzzle_session_fixture.h"
#include "l10n/current_localizations.h"
#include "shared/widgets/cartoon_board3d.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <memory>

namespace tolvaren {
namespace {

using testing::PuzzleSessionFixture;
using testing::waitUntil;

class ChineseIdiomViewTest : public PuzzleSessionFixture {
protected:
    // Builds a view with no parent that the caller owns, so a second call gives a fresh view of
    // the same session.
    static std::unique_ptr<ChineseIdiomView> show(GameSessionController& session, const ChineseIdiomModule& module,
                                                  QSize size = QSize(1280, 800)) {
        auto view = std::make_unique<ChineseIdiomView>(&session, module.mode(), module.gradientColors()[0]);
        view->resize(size);
        view->show();
        return view;
    }

    // Clicks are sent to the option list rather than the view, since the list is the widget whose
    // optionRect gives the points.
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

    static int wrong(const ChineseIdiomView& view) {
        // Always an option other than the right one: with the answer at 3 of four options, it
        // picks 0.
        return (view.engine().current().answerIndex + 1) % ChineseIdiomEngine::kOptions;
    }
};

TEST_F(ChineseIdiomViewTest, EachModeIsWonByClickingTheRightOptions) {
    for (const ChineseIdiomModule& module :
         {ChineseIdiomModule::idiomChain(), ChineseIdiomModule::idiomGuess(), ChineseIdiomModule::poetryFill()}) {
        const std::string id = module.metadata().id.toStdString();
        auto session = startSession(module.metadata().id);
        auto view = show(*session, module, QSize(390, 844));
        EXPECT_EQ(view->roundChip()->text(), QStringLiteral("Round 1/8"));
        EXPECT_EQ(view->streakChip()->text(), QStringLiteral("Streak: 0x"));
        EXPECT_EQ(view->livesChip()->text(), QStringLiteral("Lives: 3"));
        // The panel shows the prompt with non-breaking spaces; turning them back into plain spaces
        // must give the engine's prompt.
        EXPECT_EQ(QString(view->panel()->shownPrompt()).replace(QChar(QChar::Nbsp), QLatin1Char(' ')),
                  view->engine().current().prompt);
        EXPECT_EQ(view->panel()->caption(), view->engine().current().caption);
        for (int step = 0; step < 8; ++step) {
            click(*view, view->engine().current().answerIndex);
            // After the second right answer the chip has moved to round 3, the streak is 2 and the
            // score is 145 + 170 = 315.
            if (step == 1) {
                EXPECT_EQ(view->roundChip()->text(), QStringLiteral("Round 3/8"));
                EXPECT_EQ(view->streakChip()->text(), QStringLiteral("Streak: 2x"));
                EXPECT_EQ(session->score(), 315);
            }
        }
        EXPECT_EQ(session->status(), GameSessionStatus::won) << id;
        // After the last round the chip stays on it.
        EXPECT_EQ(view->roundChip()->text(), QStringLiteral("Round 8/8")) << id;
        // Eight right answers give 145 + 170 + … + 320 = 1860, plus 200 for finishing, so the
        // score is 2060.
        EXPECT_EQ(session->score(), 2060);
        ASSERT_TRUE(waitUntil([&] { return !matches(id).empty(); }));
        ASSERT_EQ(matches(id).size(), 1u);
        EXPECT_EQ(matches(id)[0].result, "won");
        EXPECT_EQ(matches(id)[0].score, 2060);
        // None of the sound effects played during the run may be "tap".
        for (const std::string& effect : sounds->effects) {
            EXPECT_NE(effect, "tap");
        }
    }
}

TEST_F(ChineseIdiomViewTest, ThreeWrongClicksLoseAndLaterClicksChangeNothing) {
    const ChineseIdiomModule module = ChineseIdiomModule::poetryFill();
    auto session = startSession(QStringLiteral("poetry_fill_in"));
    auto view = show(*session, module);
    click(*view, view->engine().current().answerIndex);
    for (int i = 0; i < 3; ++i) {
        // wrong reads the current question each time, so three successive rounds are missed and
        // all three lives are lost.
        click(*view, wrong(*view));
    }
    EXPECT_EQ(view->livesChip()->text(), QStringLiteral("Lives: 0"));
    EXPECT_EQ(view->roundChip()->text(), QStringLiteral("Round 4/8"));  // the round the run ended on
    EXPECT_EQ(session->status(), GameSessionStatus::lost);
    // This click comes after the loss, so the answered count stays at 4 and the score at the 145
    // of the first answer.
    click(*view, view->engine().current().answerIndex);
    EXPECT_EQ(view->engine().answered(), 4);
    EXPECT_EQ(session->score(), 145);
    ASSERT_TRUE(waitUntil([&] { return !matches("poetry_fill_in").empty(); }));
    ASSERT_EQ(matches("poetry_fill_in").size(), 1u);
    EXPECT_EQ(matches("poetry_fill_in")[0].result, "lost");
    EXPECT_EQ(matches("poetry_fill_in")[0].score, 145);
}

TEST_F(ChineseIdiomViewTest, ARestartResetsInPlaceOnlyAfterAnAnswer) {
    const ChineseIdiomModule module = ChineseIdiomModule::idiomChain();
    auto session = startSession(QStringLiteral("idiom_chain"));
    auto view = show(*session, module);
    const ChineseWordQuestion first = view->engine().current();
    session->restart();
    EXPECT_EQ(view->engine().current().prompt, first.prompt);
    EXPECT_EQ(view->engine().current().options, first.options);
    // A wrong click leaves the score at 0 but still counts as an answer, and that is enough for
    // the next restart to reset the view.
    click(*view, wrong(*view));
    ASSERT_EQ(session->score(), 0);
    EXPECT_EQ(view->livesChip()->text(), QStringLiteral("Lives: 2"));
    session->restart();
    EXPECT_EQ(view->engine().answered(), 0);
    EXPECT_EQ(view->engine().lives(), 3);
    EXPECT_EQ(view->livesChip()->text(), QStringLiteral("Lives: 3"));
    EXPECT_EQ(view->roundChip()->text(), QStringLiteral("Round 1/8"));
    // A new view of the same session deals the same first question again.
    EXPECT_EQ(show(*session, module)->engine().current().options, first.options);
}

TEST_F(ChineseIdiomViewTest, TheChipsFollowTheLanguage) {
    const ChineseIdiomModule module = ChineseIdiomModule::idiomGuess();
    auto session = startSession(QStringLiteral("idiom_guess"));
    auto view = show(*session, module);
    click(*view, view->engine().current().answerIndex);
    // Switching the locale must update the chips of a view that is already shown, with no new
    // click.
    CurrentLocalizations::instance().setLocale(AppLocale{QStringLiteral("zh"), QString()});
    EXPECT_EQ(view->roundChip()->text(), QStringLiteral("回合 2/8"));
    EXPECT_EQ(view->streakChip()->text(), QStringLiteral("连击: 1x"));
    EXPECT_EQ(view->livesChip()->text(), QStringLiteral("生命: 3"));
    CurrentLocalizations::instance().setLocale(AppLocale{QStringLiteral("en"), QString()});
    EXPECT_EQ(view->roundChip()->text(), QStringLiteral("Round 2/8"));
}

TEST_F(ChineseIdiomViewTest, TheColumnScrollsOnlyWhenItDoesNotFit) {
    const ChineseIdiomModule module = ChineseIdiomModule::idiomGuess();
    auto session = startSession(QStringLiteral("idiom_guess"));
    // Each size paired with whether the column must scroll; only the short 390x300 size does.
    const std::pair<QSize, bool> cases[] = {
        {QSize(1280, 800), false}, {QSize(390, 844), false}, {QSize(390, 300), true}};
    for (const auto& [size, scrolls] : cases) {
        // One session serves all three views, since only the layout is checked.
        auto view = show(*session, module, size);
        auto* scroll = view->findChild<QScrollArea*>();
        ASSERT_NE(scroll, nullptr);
        EXPECT_EQ(scroll->verticalScrollBar()->isVisible(), scrolls) << size.width() << "x" << size.height();
        EXPECT_EQ(scroll->verticalScrollBar()->maximum() > 0, scrolls);
        EXPECT_LE(view->options()->width(), ChineseIdiomView::kMaxWidth);
        // The right edge of the options must stay inside the view, and left of the scroll bar when
        // one is shown.
        EXPECT_LE(view->options()->mapTo(view.get(), QPoint(view->options()->width(), 0)).x(),
                  size.width() - (scrolls ? scroll->verticalScrollBar()->width() : 0));
    }
}

TEST_F(ChineseIdiomViewTest, TheBracketsOfAPromptStayOnOneLine) {
    const ChineseIdiomModule module = ChineseIdiomModule::idiomChain();
    auto session = startSession(QStringLiteral("idiom_chain"));
    auto view = show(*session, module, QSize(390, 844));
    const QString shown = view->panel()->shownPrompt();
    const auto open = shown.indexOf(QStringLiteral("【"));
    ASSERT_GE(open, 0);
    // From the opening bracket on there is no plain space, so a line break can only fall before
    // the bracket; the text before it still has plain spaces to break at.
    EXPECT_FALSE(shown.mid(open).contains(QLatin1Char(' ')));
    EXPECT_TRUE(shown.left(open).contains(QLatin1Char(' ')));
}

TEST_F(ChineseIdiomViewTest, TheModulesDescribeTheThreeGames) {
    struct Expected {
        ChineseIdiomModule module;
        QString id;
        QString name;
        ChineseWordMode mode;
        quint32 from;
        quint32 to;
        QString glyph;
        bool featured;
    };
    const Expected cases[] = {
        {ChineseIdiomModule::idiomChain(), "idiom_chain", "IdiomChain", ChineseWordMode::idiomChain, 0xFFDC2626,
         0xFF991B1B, QStringLiteral("龙"), true},
        {ChineseIdiomModule::idiomGuess(), "idiom_guess", "IdiomGuess", ChineseWordMode::idiomGuess, 0xFFD97706,
         0xFF92400E, QStringLiteral("猜"), false},
        {ChineseIdiomModule::poetryFill(), "poetry_fill_in", "PoetryFill", ChineseWordMode::poetryFill, 0xFF0F766E,
         0xFF115E59, QStringLiteral("诗"), true},
    };
    for (const Expected& c : cases) {
        const GameMetadata& metadata = c.module.metadata();
        // metadata returns the same object on every call, so the two addresses match.
        EXPECT_EQ(&metadata, &c.module.metadata());
        EXPECT_EQ(metadata.id, c.id);
        EXPECT_EQ(metadata.titleKey, "game" + c.name + "Title");
        EXPECT_EQ(metadata.descriptionKey, "game" + c.name + "Desc");
        EXPECT_EQ(metadata.category, GameCategory::word);
        EXPECT_EQ(metadata.engineTier, GameEngineTier::plainCanvas);
        EXPECT_EQ(metadata.supportedDifficulties.size(), 4);
        EXPECT_TRUE(metadata.dailyEligible);
        EXPECT_FALSE(metadata.resumable);
        EXPECT_EQ(metadata.isFeatured, c.featured);
        EXPECT_EQ(metadata.tags, (QStringList{"idiom", "poetry", "chinese", QStringLiteral("成语"), QStringLiteral("唐诗")}));
        EXPECT_EQ(c.module.ruleKeys(),
                  (QStringList{"game" + c.name + "Rule1", "game" + c.name + "Rule2", "game" + c.name + "Rule3"}));
        EXPECT_EQ(c.module.mode(), c.mode);
        EXPECT_EQ(c.module.gradientColors()[0].rgba(), c.from);
        EXPECT_EQ(c.module.gradientColors()[1].rgba(), c.to);
        auto session = startSession(c.id);
        QWidget parent;
        auto* view = qobject_cast<ChineseIdiomView*>(c.module.buildGame(&parent, session.get()));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->engine().mode(), c.mode);
        EXPECT_EQ(view->accentColor().rgba(), c.from);
        auto* icon = qobject_cast<GlyphTileIcon*>(c.module.buildIcon(44, &parent));
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->size(), QSize(44, 44));
        EXPECT_EQ(icon->style().glyph, c.glyph);
        // The glyph is scaled to 0.52 of the icon size, which is 22.88 for a 44-pixel icon.
        EXPECT_DOUBLE_EQ(icon->style().glyphScale * 44, 22.88);
    }
}

}  // namespace
}  // namespace tolvaren
