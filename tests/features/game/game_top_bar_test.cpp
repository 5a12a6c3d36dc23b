// The top bar's title at a phone's width: every shipped game's name in every
// language, in the bar alone (the frame gives it the window's width). A name
// longer than its row ends in "…" after its first letters, in either
// direction of writing; a shorter one shows whole.
#include "core/registry/game_module.h"
#include "core/registry/game_registry_composition.h"
#include "core/remote/remote_catalog_snapshot.h"
#include "features/game/game_top_bar.h"
#include "l10n/app_localizations_lookup.h"
#include "l10n/current_localizations.h"
#include "shared/widgets/elided_label.h"
#include "support/test_support.h"

#include <QApplication>
#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace tolvaren {
namespace {

constexpr int kPhoneWidth = 390;
const QChar kEllipsis(0x2026);

TEST(GameTopBarTitleTest, EveryGameTitleFitsItsRowAt390WithItsFirstLettersInEveryLanguage) {
    const GameRegistry registry = buildGameRegistry(RemoteCatalogSnapshot());
    ASSERT_GE(registry.all().size(), 250u);
    GameTopBar bar;
    bar.setNarrow(true);
    bar.resize(kPhoneWidth, GameTopBar::kNarrowHeight);
    bar.show();
    QApplication::processEvents();

    std::map<QString, int> cutPerLanguage;
    QString hashiwokakeroInSpanish;
    testing::forEachLanguage([&](const QString& localeName, bool rightToLeft) {
        const AppLocalizations& texts = currentTexts();
        ElidedLabel* label = bar.titleLabel();
        // The title stands at the start of the row: beside the back button.
        const Qt::Alignment start = rightToLeft ? Qt::AlignRight : Qt::AlignLeft;
        EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, start | Qt::AlignAbsolute) << localeName.toStdString();
        for (const GameModulePtr& module : registry.all()) {
            const QString title = AppLocalizationsLookup::resolveKey(texts, module->metadata().titleKey);
            bar.setTitle(title);
            const QString shown = bar.shownTitle();
            const double room = label->contentsRect().width();
            const double needed = QFontMetricsF(label->font()).horizontalAdvance(shown);
            SCOPED_TRACE(localeName.toStdString() + " " + module->metadata().id.toStdString() + " \"" +
                         shown.toStdString() + "\"");
            EXPECT_EQ(bar.titleText(), title);
            // What is drawn ends inside the row, ellipsis included ...
            EXPECT_LE(needed, room + 0.5);
            // ... and is the whole title, or its start followed by "…".
            if (shown != title) {
                ASSERT_TRUE(shown.endsWith(kEllipsis));
                EXPECT_TRUE(title.startsWith(shown.chopped(1)));
                ++cutPerLanguage[localeName];
            }
            EXPECT_EQ(shown.left(1), title.left(1));
            // The label draws the text it shows.
            EXPECT_EQ(label->text(), shown);
            if (localeName == QStringLiteral("es") && module->metadata().id == QStringLiteral("hashiwokakero")) {
                hashiwokakeroInSpanish = shown;
            }
        }
    });
    // The long names do get cut at this width.
    EXPECT_GT(cutPerLanguage[QStringLiteral("es")], 0);
    EXPECT_GT(cutPerLanguage[QStringLiteral("ar")], 0);
    const std::string hashiwokakero = hashiwokakeroInSpanish.toStdString();
    EXPECT_TRUE(hashiwokakeroInSpanish.startsWith(QStringLiteral("Hashiwokakero"))) << hashiwokakero;
    EXPECT_TRUE(hashiwokakeroInSpanish.endsWith(kEllipsis)) << hashiwokakero;
}

TEST(GameTopBarTitleTest, ATitleShowsWholeAgainWhenTheRowWidens) {
    GameTopBar bar;
    bar.setNarrow(true);
    bar.resize(kPhoneWidth, GameTopBar::kNarrowHeight);
    bar.show();
    const QString title = QStringLiteral("Hashiwokakero (Bridges) and a little more");
    bar.setTitle(title);
    QApplication::processEvents();
    EXPECT_NE(bar.shownTitle(), title);
    EXPECT_TRUE(bar.shownTitle().endsWith(kEllipsis));
    bar.setNarrow(false);
    bar.resize(1280, GameTopBar::kWideHeight);
    QApplication::processEvents();
    EXPECT_EQ(bar.shownTitle(), title);
    EXPECT_EQ(bar.titleText(), title);
}

}  // namespace
}  // namespace tolvaren
