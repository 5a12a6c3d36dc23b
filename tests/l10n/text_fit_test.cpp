// Texts that sit in a fixed width must fit there in every language. Each check
// lays out the real widget at the width a phone-sized window (390 px) or the
// rail gives it, with the application's fonts and theme, and collects every
// text that is cut, elided or squeezed, so that one run lists them all.

#include "core/router/nav_bottom_bar.h"
#include "core/router/nav_rail.h"
#include "core/router/nav_rail_item.h"
#include "core/share/share_copy.h"
#include "core/share/share_payload_factory.h"
#include "core/share/share_platform_preset.h"
#include "core/theme/app_theme.h"
#include "features/game/difficulty_menu_button.h"
#include "features/game/game_press_surface.h"
#include "features/game/game_top_bar.h"
#include "features/game/overlay_card.h"
#include "features/share/share_poster_painter.h"
#include "features/share/share_poster_sheet.h"
#include "features/share/share_poster_widget.h"
#include "l10n/app_localizations.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/app_fonts.h"
#include "support/test_support.h"

#include <QApplication>
#include <QLayout>
#include <QPushButton>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace tolvaren {
namespace {

using testing::forEachLanguage;

constexpr int kPhoneWidth = 390;

class TextFit : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(AppFonts::ensureRegistered());
        AppTheme::light().applyTo(*qApp);
    }

    void TearDown() override {
        CurrentLocalizations::instance().setLocale(AppLocale{QStringLiteral("en"), QString()});
        QApplication::setLayoutDirection(Qt::LeftToRight);
        AppTheme::light().applyTo(*qApp);
        EXPECT_TRUE(misfits.empty()) << report();
    }

    void misfit(const QString& locale, const QString& where, const QString& text) {
        misfits.emplace(locale + u' ' + where, text);
    }

    std::string report() const {
        QString lines = QStringLiteral("Texts that do not fit:\n");
        for (const auto& [where, text] : misfits) {
            lines += QStringLiteral("  %1: %2\n").arg(where, text);
        }
        return lines.toStdString();
    }

    std::multimap<QString, QString> misfits;
};

TEST_F(TextFit, BottomBarLabelsAt390Pixels) {
    NavBottomBar bar;
    bar.resize(kPhoneWidth, bar.sizeHint().height());
    forEachLanguage([&](const QString& locale, bool) {
        for (int i = 0; i < 5; ++i) {
            if (bar.shownLabel(i) != bar.label(i)) {
                misfit(locale, QStringLiteral("bottom bar %1").arg(i), bar.label(i));
            }
        }
    });
}

TEST_F(TextFit, RailLabelsCompactAndWide) {
    NavRail rail;
    rail.resize(NavRail::kWideWidth, 800);
    rail.show();
    for (const bool compact : {true, false}) {
        rail.setCompact(compact);
        rail.resize(compact ? NavRail::kCompactWidth : NavRail::kWideWidth, 800);
        QCoreApplication::processEvents();
        ASSERT_GT(rail.item(0)->width(), 0);
        const QString kind = compact ? QStringLiteral("compact rail") : QStringLiteral("wide rail");
        forEachLanguage([&](const QString& locale, bool) {
            // The selected item has the heavier face in the wide rail.
            for (int selected = 0; selected < 5; ++selected) {
                rail.setCurrentIndex(selected, false);
                for (int i = 0; i < 5; ++i) {
                    const NavRailItem* item = rail.item(i);
                    if (item->shownLabel() != item->label()) {
                        misfit(locale, kind + QStringLiteral(" %1%2").arg(i).arg(i == selected ? " selected" : ""),
                               item->label());
                    }
                }
            }
        });
    }
}

// At 390 pixels the narrow top bar's second row (level chip, difficulty pill,
// share, rules, restart) is wider than the bar in most languages. The bar
// lives in a window of that width, as in the game frame: a bar on its own
// would widen itself to its layout's minimum. The row must stay inside the
// bar without overlaps; the pill gives way (no icon, less padding, a shortened
// label) and paints within its own box. English shows its labels in full.
TEST_F(TextFit, DifficultyPillInTheNarrowTopBar) {
    QWidget window;
    window.setFixedWidth(kPhoneWidth);
    auto* bar = new GameTopBar(&window);
    bar->setNarrow(true);
    bar->setToolTips(QStringLiteral("exit"), QStringLiteral("share"), QStringLiteral("rules"),
                     QStringLiteral("restart"), QStringLiteral("sound"), QStringLiteral("pause"));
    auto* pill = bar->findChild<DifficultyMenuButton*>();
    ASSERT_TRUE(pill);
    std::vector<QWidget*> row;
    for (GamePressSurface* button : bar->findChildren<GamePressSurface*>()) {
        const QString tip = button->toolTip();
        if (tip == QStringLiteral("share") || tip == QStringLiteral("rules") || tip == QStringLiteral("restart") ||
            tip.isEmpty()) {
            row.push_back(button);  // the level chip has no tooltip
        }
    }
    ASSERT_EQ(row.size(), 4U);
    row.push_back(pill);
    bar->resize(kPhoneWidth, bar->height());
    window.show();
    forEachLanguage([&](const QString& locale, bool) {
        for (const int level : {1, 30}) {
            bar->setLevel(level, currentTexts().gameLevel());
            for (const GameDifficulty difficulty :
                 {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert}) {
                bar->setDifficulty(difficulty);
                QCoreApplication::processEvents();
                bar->layout()->activate();
                const QString where = QStringLiteral("narrow top bar, level %1").arg(level);
                ASSERT_EQ(bar->width(), kPhoneWidth);
                bool fits = true;
                for (QWidget* widget : row) {
                    fits = fits && bar->rect().contains(widget->geometry()) &&
                           widget->width() >= widget->minimumSizeHint().width();
                    for (QWidget* other : row) {
                        fits = fits && (widget == other || !widget->geometry().intersects(other->geometry()));
                    }
                }
                if (!fits) {
                    misfit(locale, where, pill->label());
                }
                if (locale == QStringLiteral("en") && pill->shownLabel() != pill->label()) {
                    misfit(locale, where + QStringLiteral(" (shortened)"), pill->label());
                }
            }
        }
    });
}

// The pill's own order of giving way, in a width it sets itself.
TEST_F(TextFit, DifficultyPillGivesWayInOrder) {
    DifficultyMenuButton pill;
    pill.setDifficulty(GameDifficulty::normal);
    const int full = pill.sizeHint().width();
    struct Case {
        int width;
        bool icon;
        bool wholeLabel;
    };
    // Less padding first (10 down to 5 on each side), then no icon, then a
    // shortened label.
    for (const Case& c : {Case{full, true, true}, Case{full - 10, true, true}, Case{full - 12, false, true},
                          Case{full - 30, false, true}, Case{pill.minimumSizeHint().width(), false, false}}) {
        pill.resize(c.width, pill.sizeHint().height());
        EXPECT_EQ(pill.showsIcon(), c.icon) << c.width << " of " << full;
        EXPECT_EQ(pill.shownLabel() == pill.label(), c.wholeLabel) << c.width << " of " << full;
        EXPECT_FALSE(pill.shownLabel().isEmpty());
    }
    EXPECT_LT(pill.minimumSizeHint().width(), full - 30);
}

TEST_F(TextFit, ResultCardButtonsAt390Pixels) {
    for (const AppTheme& theme : {AppTheme::light(), AppTheme::dark()}) {
        theme.applyTo(*qApp);
        forEachLanguage([&](const QString& locale, bool) {
            const AppLocalizations& texts = currentTexts();
            OverlayCard::Content result;
            result.title = texts.gameYouWin();
            result.stars = 3;
            result.primaryLabel = texts.levelNext();
            result.secondaryLabel = texts.gameRestart();
            result.shareLabel =
                QStringLiteral("\U0001F4E4 ") + ShareCopy::of(ShareLocale::fromName(texts.localeName())).sheetTitle;
            OverlayCard::Content lastLevel = result;
            lastLevel.primaryLabel = texts.gameRestart();
            lastLevel.secondaryLabel = texts.gameExit();
            OverlayCard::Content pause;
            pause.title = texts.gamePausedTitle();
            pause.primaryLabel = texts.gameResume();
            pause.secondaryLabel = texts.gameRestart();
            for (const OverlayCard::Content& content : {result, lastLevel, pause}) {
                OverlayCard card(content);
                card.resize(kPhoneWidth, 700);
                card.show();
                card.finishAnimations();
                QCoreApplication::processEvents();
                for (QPushButton* button : {card.primaryButton(), card.secondaryButton(), card.shareButton()}) {
                    if (button && button->width() < button->sizeHint().width()) {
                        misfit(locale, QStringLiteral("card button (%1)").arg(theme.isDark() ? "dark" : "light"),
                               button->text());
                    }
                }
            }
        });
    }
}

TEST_F(TextFit, PosterCornerTag) {
    // The poster sizes the share sheet gives each format in a phone-sized window.
    QWidget host;
    host.resize(kPhoneWidth, 844);
    host.show();
    const ShareLocale english{QStringLiteral("en"), QString()};
    const SharePayload sample = SharePayloadFactory::result(english, QStringLiteral("sudoku"), QStringLiteral("Sudoku"),
                                                            QStringLiteral("Fill the grid."), 640, 5, 900,
                                                            std::nullopt, true, 3);
    SharePosterSheet* sheet = showSharePosterSheet(&host, sample, {english, false, nullptr});
    ASSERT_NE(sheet, nullptr);
    std::vector<std::pair<SharePlatformPreset, QSize>> sizes;
    for (QPushButton* chip : sheet->presetChips()) {
        chip->click();
        QCoreApplication::processEvents();
        sizes.emplace_back(sheet->selectedPreset(), sheet->poster()->size());
    }
    ASSERT_EQ(sizes.size(), static_cast<std::size_t>(SharePlatformPresets::all().size()));
    delete sheet;

    forEachLanguage([&](const QString& locale, bool) {
        const ShareLocale shareLocale = ShareLocale::fromName(currentTexts().localeName());
        std::vector<SharePayload> payloads(5);
        payloads[0].contentType = ShareContentType::result;
        payloads[0].won = true;
        payloads[1].contentType = ShareContentType::result;
        payloads[1].won = false;
        payloads[2].contentType = ShareContentType::favorites;
        payloads[3].contentType = ShareContentType::achievements;
        payloads[4].contentType = ShareContentType::liveBattle;
        for (const SharePayload& payload : payloads) {
            for (const auto& [preset, size] : sizes) {
                const SharePosterPainter painter(payload, preset, shareLocale);
                const SharePosterLayout layout = painter.layout(QSizeF(size));
                // The tag is as wide as its text unless the column stops it.
                if (layout.tag.width() >= layout.title.width()) {
                    misfit(locale, QStringLiteral("poster tag (%1)").arg(SharePlatformPresets::name(preset)),
                           painter.tagText());
                }
            }
        }
    });
}

}  // namespace
}  // namespace tolvaren
