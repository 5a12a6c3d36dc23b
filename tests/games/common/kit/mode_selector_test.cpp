/*
 * Checks the two-segment ModeSelector. A user's click sends modeChosen only when it changes the
 * mode, and setMode stays silent. The segments take no focus and carry the segment button role.
 * Their labels follow the language, and the size hint makes room for the longer label even after
 * the font changes. The last test checks pickBilingual, which gives the Chinese text for any zh
 * locale and the English text for any other language.
 */
#include "games/common/game_view_harness.h"
#include "games/common/kit/mode_selector.h"
#include "games/common/rules/bilingual.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPushButton>
#include <vector>

namespace tolvaren {
namespace {

class ModeSelectorTest : public testing::GameViewHarness {};

TEST_F(ModeSelectorTest, EmitsOnlyWhenTheOtherSegmentIsChosen) {
    // A new selector starts in vsAi with its vsAi segment checked.
    auto* selector = show(new ModeSelector, QSize(320, 48));
    std::vector<GameMode> chosen;
    QObject::connect(selector, &ModeSelector::modeChosen, [&chosen](GameMode mode) { chosen.push_back(mode); });
    EXPECT_EQ(selector->mode(), GameMode::vsAi);
    EXPECT_TRUE(selector->vsAiButton()->isChecked());

    struct Step {
        QPushButton* button;
        GameMode expectedMode;
        int expectedEmits;
    };
    // Clicking the segment already checked emits nothing: first vsAi, then localMultiplayer a
    // second time. Each switch adds one signal, which is why the expected counts run 0, 1, 1, 2.
    for (const Step& step : {Step{selector->vsAiButton(), GameMode::vsAi, 0},
                             Step{selector->localMultiplayerButton(), GameMode::localMultiplayer, 1},
                             Step{selector->localMultiplayerButton(), GameMode::localMultiplayer, 1},
                             Step{selector->vsAiButton(), GameMode::vsAi, 2}}) {
        step.button->click();
        EXPECT_EQ(selector->mode(), step.expectedMode);
        EXPECT_EQ(static_cast<int>(chosen.size()), step.expectedEmits);
        // Exactly one segment is selected, the chosen one.
        EXPECT_EQ(selector->vsAiButton()->isChecked(), step.expectedMode == GameMode::vsAi);
        EXPECT_EQ(selector->localMultiplayerButton()->isChecked(), step.expectedMode != GameMode::vsAi);
    }
    EXPECT_EQ(chosen, (std::vector<GameMode>{GameMode::localMultiplayer, GameMode::vsAi}));

    selector->setMode(GameMode::localMultiplayer);  // the view's own choice: no signal
    EXPECT_EQ(static_cast<int>(chosen.size()), 2);
    EXPECT_TRUE(selector->localMultiplayerButton()->isChecked());
}

TEST_F(ModeSelectorTest, SegmentsTakeNoFocusAndFollowTheLanguage) {
    auto* selector = show(new ModeSelector, QSize(320, 48));
    for (QPushButton* button : {selector->vsAiButton(), selector->localMultiplayerButton()}) {
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
        // Both segments carry the same property value, "segment".
        EXPECT_EQ(button->property("tvButton").toString(), QStringLiteral("segment"));
    }
    EXPECT_EQ(selector->localMultiplayerButton()->text(), QStringLiteral("2 Players"));
    // The same selector's labels change without being rebuilt, so the selector has to react to the
    // language switch itself.
    useChinese();
    EXPECT_EQ(selector->localMultiplayerButton()->text(), QString::fromUtf8("双人"));
    EXPECT_EQ(selector->vsAiButton()->text(), QString::fromUtf8("人机"));
}

// The switch asks for two segments each as wide as the longer label needs,
// also when the segments' type changes after the row was first measured
// (as when the theme's style sheet reaches them).
TEST_F(ModeSelectorTest, AsksForRoomForTheLongerLabelInTheSegmentsType) {
    // Never shown before measuring, so the hint is computed from the unpolished widgets.
    ModeSelector selector;
    const QSize before = selector.sizeHint();
    // A 30 px font makes each segment's hint larger, so the selector's hint must grow too; a hint
    // kept from the first measure would fail here.
    selector.setStyleSheet(QStringLiteral("QPushButton { font-size: 30px; padding: 4px 12px; }"));
    const QSize hint = selector.sizeHint();
    EXPECT_GT(hint.width(), before.width());
    for (QPushButton* segment : {selector.vsAiButton(), selector.localMultiplayerButton()}) {
        // The hint is at least twice each segment's width, so both segments can be as wide as the
        // wider label needs.
        EXPECT_GE(hint.width(), 2 * segment->sizeHint().width()) << segment->text().toStdString();
        EXPECT_GE(hint.height(), segment->sizeHint().height());
    }
    selector.resize(hint);
    selector.show();
    // Runs the pending layout request, so the segments have their laid-out widths before they are
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (QPushButton* segment : {selector.vsAiButton(), selector.localMultiplayerButton()}) {
        EXPECT_GE(segment->width(), segment->sizeHint().width()) << segment->text().toStdString();
    }
}

TEST_F(ModeSelectorTest, BilingualPairsFollowTheLocaleName) {
    struct Case {
        const char* language;
        const char* script;
        const char* expected;
    };
    // Traditional Chinese ("Hant") still gets the Chinese text, while ja and de fall back to
    // English.
    for (const Case& c : {Case{"en", "", "Bomb"}, Case{"zh", "", "炸弹"}, Case{"zh", "Hant", "炸弹"},
                          Case{"ja", "", "Bomb"}, Case{"de", "", "Bomb"}}) {
        SCOPED_TRACE(c.language);
        CurrentLocalizations::instance().setLocale(AppLocale{QString::fromUtf8(c.language), QString::fromUtf8(c.script)});
        EXPECT_EQ(pickBilingual("Bomb", "炸弹"), QString::fromUtf8(c.expected));
        // Runs the same check again with QString arguments instead of C strings.
        EXPECT_EQ(pickBilingual(QStringLiteral("Bomb"), QString::fromUtf8("炸弹")), QString::fromUtf8(c.expected));
    }
    // The locale lives in a shared instance, so it is set back to English for the tests that
    // follow.
    CurrentLocalizations::instance().setLocale(AppLocale{QStringLiteral("en"), QString()});
}

}  // namespace
}  // namespace tolvaren
