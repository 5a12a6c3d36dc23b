/*
 * Tests the settings screen and its cloud sync card against a ScreenContainer of fakes: the
 * language menu and the code it stores, the theme segments, the sound and haptics switches, the
 * share payload, the sync code with its manual sync and edits, and whether every row fits a 390 px
 * wide phone window. Most tests build a SettingsScreen or CloudSyncCard on the fixture's
 * container, drive it by clicks or its own methods, then read the fake preferences store or the
 * sync fake back. The layout tests use pageLayout and describeLayout to compare headings and cards
 * between the light and dark themes. They gather every misfit in a sorted multimap and report them
 * all in one failure.
 */
#include "app/every_game/application_window.h"
#include "app/tolvaren_app.h"
#include "features/screen_test_fixture.h"
#include "features/settings/cloud_sync_card.h"
#include "features/settings/settings_screen.h"
#include "features/settings/settings_switch.h"
#include "features/settings/theme_segment_button.h"
#include "l10n/locale_resolution.h"
#include "l10n/supported_locales.h"
#include "support/first_line_ink.h"
#include "support/test_support.h"

#include "core/share/share_payload.h"
#include "core/storage/preferences_store.h"
#include "core/theme/app_theme.h"
#include "core/theme/theme_spec.h"
#include "shared/rendering/app_fonts.h"
#include "shared/widgets/cartoon_app_bar.h"
#include "shared/widgets/snack_bar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>

namespace tolvaren {
namespace {

using tolvaren::testing::ScreenContainer;

// Only the hour and minute vary between cases, so a sync result built here shows as a zero-padded
// time, e.g. localTime(7, 4) is shown as "07:04" in the status line.
QDateTime localTime(int hour, int minute) {
    return QDateTime(QDate(2026, 12, 16), QTime(hour, minute));
}

// Where the page's headings and cards stand in the viewport of the settings
// page, in order, after the viewport's own box.
QList<QRect> pageLayout(const QScrollArea& scroll) {
    // The viewport's own box comes first, so two layouts differ when the viewport has changed size
    // even if every card stands in the same place.
    QList<QRect> places{QRect(QPoint(0, 0), scroll.viewport()->size())};
    // The scroll area's page holds one direct child widget, the column; value(0) yields nullptr
    // when the page has no child, and then only the viewport box is returned.
    QWidget* content = scroll.widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).value(0);
    if (content == nullptr) {
        return places;
    }
    // Only direct children count, i.e. the headings and cards themselves and not their inner
    // controls, and each is mapped into viewport coordinates so the scroll offset is part of the
    // result.
    for (QWidget* item : content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (item->isVisibleTo(content)) {
            places.append(QRect(item->mapTo(scroll.viewport(), QPoint(0, 0)), item->size()));
        }
    }
    return places;
}

// Turns the boxes into text such as "0,0 390x700; 16,12 358x40" for failure messages, one "x,y
// wxh" entry per box in the same order as pageLayout.
QString describeLayout(const QList<QRect>& places) {
    QStringList boxes;
    for (const QRect& box : places) {
        boxes.append(QStringLiteral("%1,%2 %3x%4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height()));
    }
    return boxes.join(QStringLiteral("; "));
}

// Fixture shared by the settings tests and, through CloudSyncCardTest, by the sync card tests;
// each test gets a fresh fake container.
class SettingsScreenTest : public ::testing::Test {
protected:
    // What the root window does: apply the chosen language to the interface.
    void applyLanguageLikeTheRootWindow() {
        // The callback runs with root_ as its context object. An absent or empty stored code gives
        // no stored locale, so LocaleResolution falls back on the system list, which here holds
        // only "en".
        fakes_.container.listen(preferencesProvider, &root_, [](const AppPreferences& preferences) {
            std::optional<AppLocale> stored;
            if (preferences.localeCode && !preferences.localeCode->isEmpty()) {
                stored = TolvarenApp::parseLocale(*preferences.localeCode);
            }
            CurrentLocalizations::instance().setLocale(LocaleResolution::resolve(stored, {QStringLiteral("en")}));
        });
    }

    // Reads the raw stored code, so an absent key comes back as nullopt rather than an empty
    // string.
    std::optional<QString> storedLanguage() const {
        return fakes_.preferences->getString(PreferencesStore::localeCodeKey);
    }

    // Declared first, so it is destroyed after fakes_ and root_.
    tolvaren::testing::EnglishAfterwards english_;
    ScreenContainer fakes_;
    QObject root_;
};

TEST_F(SettingsScreenTest, TheLanguageMenuHoldsTheThirtyOneEntriesVerbatim) {
    // The list is static and independent of any screen, so it can be checked before a
    // SettingsScreen exists.
    const auto& entries = SettingsScreen::languageEntries();
    ASSERT_EQ(entries.size(), 31u);
    // Entry 0 is the follow-system choice and carries no code; every other entry carries one,
    // which is why the loop starts at 1.
    EXPECT_FALSE(entries[0].code.has_value());
    QStringList codes;
    for (std::size_t i = 1; i < entries.size(); ++i) {
        codes << *entries[i].code;
        // Every offered code is an interface language of the root window.
        EXPECT_TRUE(TolvarenApp::parseLocale(*entries[i].code).has_value()) << entries[i].code->toStdString();
    }
    // The 30 codes follow entry 0, so entry i holds codes[i - 1]; e.g. entry 12 holds codes[11],
    // "ar", and entry 27 holds codes[26], "he".
    EXPECT_EQ(codes.join(u','), QStringLiteral("en,zh,zh_Hant,ja,ko,es,pt,fr,de,it,ru,ar,hi,id,ms,th,vi,tr,nl,pl,"
                                               "sv,nb,da,fi,cs,uk,he,ro,el,fil"));
    // Entry 3 is zh_Hant; entries 12 and 27 are the two right-to-left languages and are marked as
    // such in their labels.
    EXPECT_EQ(entries[3].label, QStringLiteral("繁體中文"));
    EXPECT_EQ(entries[12].label, QStringLiteral("العربية (RTL)"));
    EXPECT_EQ(entries[27].label, QStringLiteral("עברית (RTL)"));
    EXPECT_EQ(entries[25].label, QStringLiteral("Čeština"));

    // The combo box shows the static entries in the same order, so a combo index equals an entry
    // index.
    SettingsScreen screen(fakes_.container);
    ASSERT_EQ(screen.languageBox()->count(), 31);
    EXPECT_EQ(screen.languageBox()->itemText(0), QStringLiteral("Follow System"));
    EXPECT_EQ(screen.languageBox()->itemText(3), QStringLiteral("繁體中文"));
    // The names stay as written in another interface language.
    CurrentLocalizations::instance().setLocale(AppLocale{QStringLiteral("ja"), QString()});
    EXPECT_EQ(screen.languageBox()->itemText(1), QStringLiteral("English"));
    EXPECT_NE(screen.languageBox()->itemText(0), QStringLiteral("Follow System"));
}

// The constructor maps the stored code to an entry index and must neither clear nor rewrite a code
// it does not recognise.
TEST_F(SettingsScreenTest, StoredLanguageSelectsItsEntryAndUnknownCodesChangeNothing) {
    struct Case {
        const char* name;
        std::optional<QString> stored;
        int shown;
    };
    // An empty string and an absent key both show entry 0. "zh_TW" is not one of the offered
    // codes, so it also falls back to 0. "fil" is the last code and sits at index 30.
    const Case cases[] = {
        {"absent", std::nullopt, 0},
        {"empty", QString(), 0},
        {"unknown", QStringLiteral("xx"), 0},
        {"zh_TW is not offered", QStringLiteral("zh_TW"), 0},
        {"traditional chinese", QStringLiteral("zh_Hant"), 3},
        {"filipino", QStringLiteral("fil"), 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh container for each case, so one case's stored code cannot reach the next.
        ScreenContainer fakes;
        if (c.stored) {
            fakes.preferences->setString(PreferencesStore::localeCodeKey, *c.stored);
        }
        SettingsScreen screen(fakes.container);
        EXPECT_EQ(screen.languageBox()->currentIndex(), c.shown);
        // The stored value comes back exactly as written, including the unknown and empty codes.
        EXPECT_EQ(fakes.preferences->getString(PreferencesStore::localeCodeKey), c.stored);
    }
}

TEST_F(SettingsScreenTest, ChoosingFollowSystemAgainRemovesTheStoredCode) {
    SettingsScreen screen(fakes_.container);
    EXPECT_EQ(screen.languageBox()->currentIndex(), 0);
    // Choosing entry 0 when nothing is stored must leave the key absent rather than store an empty
    // string.
    screen.chooseLanguage(0);
    EXPECT_FALSE(fakes_.preferences->contains(PreferencesStore::localeCodeKey));
    // Index 8 holds codes[7], "fr".
    screen.chooseLanguage(8);
    EXPECT_EQ(storedLanguage(), QStringLiteral("fr"));
    EXPECT_EQ(screen.languageBox()->currentIndex(), 8);
    // The activated signal is the path the real drop-down takes, so this checks that it reaches
    // the same handling as chooseLanguage.
    emit screen.languageBox()->activated(0);  // as the drop-down reports a choice
    EXPECT_FALSE(fakes_.preferences->contains(PreferencesStore::localeCodeKey));
    EXPECT_EQ(screen.languageBox()->currentIndex(), 0);
}

TEST_F(SettingsScreenTest, TraditionalChineseAndArabicApplyAtOnce) {
    // Registered before the screen is built, so storing a code immediately changes the interface
    // locale the way the root window would.
    applyLanguageLikeTheRootWindow();
    SettingsScreen screen(fakes_.container);
    screen.chooseLanguage(3);
    EXPECT_EQ(storedLanguage(), QStringLiteral("zh_Hant"));
    // "zh_Hant" is parsed into a language and a script, not kept as one locale name.
    EXPECT_EQ(CurrentLocalizations::instance().locale(), (AppLocale{QStringLiteral("zh"), QStringLiteral("Hant")}));
    const auto traditional = lookupAppLocalizations(AppLocale{QStringLiteral("zh"), QStringLiteral("Hant")});
    // The app bar and the about label are re-texted at once with the Traditional Chinese strings;
    // the title keeps its fixed prefix before the settings navigation text.
    EXPECT_EQ(screen.appBar()->title(), QStringLiteral("\u2699\uFE0F ") + traditional->navSettings());
    EXPECT_EQ(screen.aboutLabel()->text(), traditional->settingsAbout());
    EXPECT_EQ(screen.languageBox()->currentIndex(), 3);

    screen.chooseLanguage(12);
    EXPECT_EQ(storedLanguage(), QStringLiteral("ar"));
    // Index 12 is Arabic, which turns the layout direction right to left; index 1, English, turns
    // it back.
    EXPECT_EQ(CurrentLocalizations::instance().layoutDirection(), Qt::RightToLeft);
    screen.chooseLanguage(1);
    EXPECT_EQ(CurrentLocalizations::instance().layoutDirection(), Qt::LeftToRight);
}

TEST_F(SettingsScreenTest, ThemeSegmentsKeepExactlyOneSelected) {
    // The stored value 0 must select the system segment; the dark segment is stored as 2, checked
    // below.
    fakes_.preferences->setInt(PreferencesStore::themeModeKey, 0);
    SettingsScreen screen(fakes_.container);
    EXPECT_TRUE(screen.themeGroup()->exclusive());
    EXPECT_TRUE(screen.themeButton(ThemeMode::system)->isChecked());
    EXPECT_EQ(screen.themeButton(ThemeMode::system)->text(), QStringLiteral("System"));

    screen.themeButton(ThemeMode::dark)->click();
    EXPECT_EQ(fakes_.preferences->getInt(PreferencesStore::themeModeKey), 2);
    // A click writes through to the store and to the preferences provider's state at the same
    // time.
    EXPECT_EQ(fakes_.container.read(preferencesProvider).themeMode, ThemeMode::dark);
    // Clicking the selected segment again leaves it selected.
    screen.themeButton(ThemeMode::dark)->click();
    // An exclusive QButtonGroup does not uncheck the checked button when it is clicked again, so
    // exactly one stays checked.
    int checked = 0;
    for (QAbstractButton* button : screen.themeGroup()->buttons()) {
        checked += button->isChecked() ? 1 : 0;
    }
    EXPECT_EQ(checked, 1);
    EXPECT_TRUE(screen.themeButton(ThemeMode::dark)->isChecked());
    // A change made elsewhere is shown.
    fakes_.container.readNotifier(preferencesProvider)->setThemeMode(ThemeMode::light);
    EXPECT_TRUE(screen.themeButton(ThemeMode::light)->isChecked());
}

TEST_F(SettingsScreenTest, SwitchesAreStoredAtOnce) {
    SettingsScreen screen(fakes_.container);
    struct Case {
        const char* name;
        SettingsSwitch* toggle;
        // A reference is enough because the keys are static members that outlive the loop.
        const QString& key;
    };
    const Case cases[] = {
        {"sound effects", screen.sfxSwitch(), PreferencesStore::sfxEnabledKey},
        {"music (nothing audible on this screen)", screen.bgmSwitch(), PreferencesStore::bgmEnabledKey},
        {"haptics (kept, no device to drive)", screen.hapticsSwitch(), PreferencesStore::hapticsEnabledKey},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With an empty fake store each switch starts on; a click must write false at once, and a
        // second click writes true back.
        EXPECT_TRUE(c.toggle->isChecked());
        c.toggle->click();
        EXPECT_FALSE(c.toggle->isChecked());
        EXPECT_EQ(fakes_.preferences->getBool(c.key), false);
        c.toggle->click();
        EXPECT_EQ(fakes_.preferences->getBool(c.key), true);
    }
    // A change made through the notifier must update the switch and the provider's state alike.
    fakes_.container.readNotifier(preferencesProvider)->setBgmEnabled(false);
    EXPECT_FALSE(screen.bgmSwitch()->isChecked());
    EXPECT_EQ(fakes_.container.read(preferencesProvider).bgmEnabled, false);
}

TEST_F(SettingsScreenTest, SharesThePagePoster) {
    SettingsScreen screen(fakes_.container);
    EXPECT_EQ(screen.shareButton()->toolTip(), QStringLiteral("Share Game Poster"));
    const SharePayload payload = screen.sharePayload();
    EXPECT_EQ(payload.contentType, ShareContentType::page);
    EXPECT_EQ(payload.title, QStringLiteral("Tolvaren"));
    EXPECT_EQ(payload.subtitle, QStringLiteral("500 3D Games \u00B7 30 Levels \u00B7 Free"));
    EXPECT_EQ(payload.tags, (QStringList{"3 3D Games", "30 Levels", "Zero Ads"}));
    // The link follows the English share locale because the fixture's interface language is
    // English.
    EXPECT_EQ(payload.url, SharePayload::seoUrlForLocale(ShareLocale{QStringLiteral("en"), QString()}));
}

// ---- Cloud sync panel ------------------------------------------------------

class CloudSyncCardTest : public SettingsScreenTest {};

TEST_F(CloudSyncCardTest, OpeningCreatesAndShowsTheCode) {
    CloudSyncCard card(fakes_.container);
    // Building the card reads the code from the sync service exactly once; the fake answers with
    // its stored code.
    EXPECT_EQ(fakes_.sync->codeReads, 1);
    EXPECT_EQ(card.code(), QStringLiteral("K7M2Q9X4ZP3W"));
    EXPECT_EQ(card.codeLabel()->text(), QStringLiteral("Sync Code: K7M2Q9X4ZP3W"));
    EXPECT_TRUE(card.copyButton()->isEnabled());
    EXPECT_EQ(card.copyButton()->toolTip(), QStringLiteral("Sync Code"));
    EXPECT_EQ(card.editButton()->toolTip(), QStringLiteral("Sync Code"));
    // No status line before the first sync, and its label stays hidden rather than showing an
    // empty row.
    EXPECT_FALSE(card.statusLine().has_value());
    EXPECT_TRUE(card.statusLabel()->isHidden());
    EXPECT_EQ(card.syncButton()->text(), QStringLiteral("Sync"));
    // The title repeats the host after the sync title, which already names it.
    const QString host = SharePayload::webHostName();
    EXPECT_EQ(currentTexts().hudSyncTitle(), QStringLiteral("Cross-Device Sync (") + host + u')');
    EXPECT_EQ(card.titleLabel()->text(), currentTexts().hudSyncTitle() + QStringLiteral(" (") + host + u')');
}

TEST_F(CloudSyncCardTest, WithoutAServiceTheCodeStaysUnloaded) {
    // Overrides the sync service with an empty pointer so the card has no service to read from or
    // sync with.
    ProviderContainer container({sharedPreferencesProvider.overrideWithValue(fakes_.preferences),
                                 cloudSyncServiceProvider.overrideWithValue(std::shared_ptr<CloudSyncService>())});
    CloudSyncCard card(container);
    // The label shows the "..." placeholder, and copying is disabled because there is no code;
    // editing stays enabled.
    EXPECT_EQ(card.codeLabel()->text(), QStringLiteral("Sync Code: ..."));
    EXPECT_FALSE(card.copyButton()->isEnabled());
    EXPECT_TRUE(card.editButton()->isEnabled());
    // Without a service, syncNow finishes at once with the offline line instead of going busy.
    card.syncNow();
    EXPECT_FALSE(card.isBusy());
    EXPECT_EQ(card.statusLine(), QStringLiteral("Offline — saved locally"));
}

TEST_F(CloudSyncCardTest, SyncShowsTheTimeOrTheOfflineLine) {
    struct Case {
        const char* name;
        CloudSyncResult<QDateTime> result;
        QString status;
    };
    // Both successes show the sync title with the host and the local time after a middle dot; any
    // failure, a bad status or a time-out, shows the same offline line.
    const Case cases[] = {
        {"morning", CloudSyncResult<QDateTime>::success(localTime(7, 4)), "Cross-Device Sync (" +
                                                                               SharePayload::webHostName() +
                                                                               ") \u00B7 07:04"},
        {"evening", CloudSyncResult<QDateTime>::success(localTime(23, 59)), "Cross-Device Sync (" +
                                                                                 SharePayload::webHostName() +
                                                                                 ") \u00B7 23:59"},
        {"bad status", CloudSyncResult<QDateTime>::failure(CloudSyncError::downloadStatus(500)),
         "Offline — saved locally"},
        {"time-out", CloudSyncResult<QDateTime>::failure(CloudSyncError::timeout()), "Offline — saved locally"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds a new card on the shared fixture container, so the pending list of the
        // sync fake is shared between cases.
        CloudSyncCard card(fakes_.container);
        // While busy, the sync button is disabled and its text is replaced by "...".
        card.syncButton()->click();
        EXPECT_TRUE(card.isBusy());
        EXPECT_FALSE(card.syncButton()->isEnabled());
        EXPECT_EQ(card.syncButton()->text(), QStringLiteral("..."));
        // One sync at a time.
        card.syncNow();
        // The second syncNow during a running sync must add no request, so exactly one is pending.
        ASSERT_EQ(fakes_.sync->pending.size(), 1u);
        fakes_.sync->complete(c.result);
        EXPECT_FALSE(card.isBusy());
        EXPECT_TRUE(card.syncButton()->isEnabled());
        EXPECT_EQ(card.syncButton()->text(), QStringLiteral("Sync"));
        EXPECT_EQ(card.statusLine(), c.status);
        EXPECT_EQ(card.statusLabel()->text(), c.status);
        // The status label is shown once a result has arrived, with the same text as statusLine.
        EXPECT_FALSE(card.statusLabel()->isHidden());
        // The next sync clears the line while it runs.
        card.syncNow();
        EXPECT_FALSE(card.statusLine().has_value());
        // Finishes the second sync so the shared fake has nothing pending when the next case
        // asserts exactly one.
        fakes_.sync->complete(c.result);
    }
}

TEST_F(CloudSyncCardTest, EditDialogStoresOnlyCodesOfSixOrMoreCharacters) {
    struct Case {
        const char* name;
        QString typed;
        bool save;
        QString storedAfter;
        bool syncs;
    };
    // The typed text is trimmed and upper-cased before the length test: "  AB12C  " becomes 5
    // characters and is refused, while "  abc123 " becomes "ABC123", 6 characters, is stored and
    // starts a sync.
    const Case cases[] = {
        {"five characters between blanks", "  AB12C  ", true, "K7M2Q9X4ZP3W", false},
        {"cancel", "NEWCODE1", false, "K7M2Q9X4ZP3W", false},
        {"six in lower case with blanks", "  abc123 ", true, "ABC123", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh container for each case because a saved code starts a sync, which would leave a
        // request pending in the next case.
        ScreenContainer fakes;
        CloudSyncCard card(fakes.container);
        QDialog* dialog = card.editSyncCode();
        ASSERT_NE(dialog, nullptr);
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("syncCodeField"));
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->text(), QStringLiteral("K7M2Q9X4ZP3W"));
        // The field asks for upper-case input, and it starts out holding the current code.
        EXPECT_TRUE(field->inputMethodHints().testFlag(Qt::ImhUppercaseOnly));
        EXPECT_EQ(field->placeholderText(), QStringLiteral("Sync Code"));
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Sync Code"));
        field->setText(c.typed);
        const QString button = c.save ? QStringLiteral("syncCodeSave") : QStringLiteral("syncCodeCancel");
        // The dialog's buttons are found by object name, so these names must stay as they are.
        dialog->findChild<QPushButton*>(button)->click();
        EXPECT_EQ(fakes.sync->storedCode, c.storedAfter);
        EXPECT_EQ(card.code(), c.storedAfter);
        // Only an accepted code is written to the service; a refused or cancelled edit writes
        // nothing and starts no sync.
        EXPECT_EQ(fakes.sync->codeWrites, c.syncs ? 1 : 0);
        EXPECT_EQ(fakes.sync->pending.size(), c.syncs ? 1u : 0u);
        EXPECT_EQ(card.isBusy(), c.syncs);
        // The sync started by a save clears any status line while it runs.
        EXPECT_FALSE(card.statusLine().has_value());
    }
}

TEST_F(CloudSyncCardTest, AnEditDuringASyncStoresTheCodeWithoutASecondSync) {
    CloudSyncCard card(fakes_.container);
    card.syncNow();
    // The code is stored at once, but the running sync is not doubled: the pending count stays at
    // 1.
    card.applyEditedCode(QStringLiteral("ZZZZZZ9"));
    EXPECT_EQ(card.code(), QStringLiteral("ZZZZZZ9"));
    EXPECT_EQ(fakes_.sync->pending.size(), 1u);
    fakes_.sync->complete(CloudSyncResult<QDateTime>::success(localTime(9, 5)));
    // The running sync still reports its own time after the edit.
    EXPECT_TRUE(card.statusLine()->endsWith(QStringLiteral(" \u00B7 09:05")));
}

TEST_F(CloudSyncCardTest, LateResultsAreDropped) {
    // Held in a unique_ptr so the card can be destroyed while its sync is still pending.
    auto card = std::make_unique<CloudSyncCard>(fakes_.container);
    card->syncNow();
    card.reset();
    // Even a service that answers after the panel is gone changes nothing.
    fakes_.sync->complete(CloudSyncResult<QDateTime>::success(localTime(7, 4)), /*evenWhenGone=*/true);
    SUCCEED();
}

TEST_F(CloudSyncCardTest, CopyPutsTheCodeOnTheClipboardAndSaysSo) {
    QWidget window;
    window.resize(390, 844);
    // The card gets a parent window so the snack bar has a widget to appear in; the window owns
    // and deletes the card.
    auto* card = new CloudSyncCard(fakes_.container, &window);
    card->copyButton()->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("K7M2Q9X4ZP3W"));
    const auto bars = window.findChildren<SnackBar*>();
    // One copy shows exactly one snack bar under the window.
    ASSERT_EQ(bars.size(), 1);
    EXPECT_EQ(bars.front()->text(), QStringLiteral("Sync code copied"));
}

TEST_F(CloudSyncCardTest, TheSettingsScreenHoldsThePanel) {
    SettingsScreen screen(fakes_.container);
    ASSERT_NE(screen.syncCard(), nullptr);
    // Building the whole screen leaves the stored code untouched: the card shows it and the fake
    // still holds the same value.
    EXPECT_EQ(screen.syncCard()->code(), QStringLiteral("K7M2Q9X4ZP3W"));
    EXPECT_EQ(fakes_.sync->storedCode, QStringLiteral("K7M2Q9X4ZP3W"));
}

// Pixels of the segment's face that are not the face's own colour, outside
// the icon-and-label group (a little beyond it for antialiasing) and inside
// the outline and its rounded ends.
int strayInk(ThemeSegmentButton& button) {
    // grab renders the button as it would paint; ARGB32 gives pixelColor one format to read from.
    const QImage image = button.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // The icon and label box grown by 3 px on each side, so antialiased edges of glyphs do not
    // count as stray.
    const QRect group = button.iconRect().united(button.labelRect()).adjusted(-3, -3, 3, 3);
    // The face colour is sampled at the horizontal middle, 5 px down, inside the outline.
    const QColor face = image.pixelColor(image.width() / 2, 5);
    int stray = 0;
    // Skipping 6 px at the top and bottom and 16 px at each side leaves out the outline and its
    // rounded ends.
    for (int y = 6; y < image.height() - 6; ++y) {
        for (int x = 16; x < image.width() - 16; ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Sum of the channel differences; e.g. (30, 20, 15) sums to 65 and counts, while (20,
            // 20, 20) sums to 60 and does not.
            const int difference = std::abs(pixel.red() - face.red()) + std::abs(pixel.green() - face.green()) +
                                   std::abs(pixel.blue() - face.blue());
            if (!group.contains(x, y) && difference > 60) {
                ++stray;
            }
        }
    }
    return stray;
}

TEST_F(SettingsScreenTest, ThemeSegmentsKeepIconAndLabelTogetherCentredInBothDirections) {
    SettingsScreen screen(fakes_.container);
    screen.resize(390, 844);
    screen.show();
    // The direction returns to left to right at the end, so the segments must also lay out again
    // correctly after a right-to-left pass.
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft, Qt::LeftToRight}) {
        const bool rtl = direction == Qt::RightToLeft;
        SCOPED_TRACE(rtl ? "right to left" : "left to right");
        CurrentLocalizations::instance().setLocale(AppLocale{rtl ? QStringLiteral("ar") : QStringLiteral("en"), QString()});
        screen.setLayoutDirection(direction);
        // Lets the locale and direction changes be handled before the rectangles are read.
        QCoreApplication::processEvents();
        for (const ThemeMode mode : {ThemeMode::system, ThemeMode::light, ThemeMode::dark}) {
            auto* button = qobject_cast<ThemeSegmentButton*>(screen.themeButton(mode));
            ASSERT_NE(button, nullptr);
            const QRect icon = button->iconRect();
            const QRect label = button->labelRect();
            EXPECT_EQ(icon.size(), QSize(18, 18));
            EXPECT_GT(label.width(), 0);
            // The label box is exactly as wide as the text's advance in the button's font, so the
            // label is neither cut nor padded.
            EXPECT_EQ(label.width(), QFontMetrics(button->font()).horizontalAdvance(button->text()));
            // Side by side, the icon at the start side of the label.
            if (rtl) {
                // QRect::right() is left + width - 1, hence the - 1: with a label ending at x 40,
                // an icon starting at 41 + kGap gives exactly kGap.
                EXPECT_EQ(icon.left() - label.right() - 1, ThemeSegmentButton::kGap);
            } else {
                EXPECT_EQ(label.left() - icon.right() - 1, ThemeSegmentButton::kGap);
            }
            // Centred; the joined segments draw the outline between them once,
            // so a segment's inside may sit up to 2 px off its middle.
            const QRect group = icon.united(label);
            EXPECT_LE(std::abs(group.center().x() - button->rect().center().x()), 2);
            EXPECT_LE(std::abs(group.center().y() - button->rect().center().y()), 1);
            // Nothing is painted outside the group.
            EXPECT_EQ(strayInk(*button), 0);
        }
    }
}

// ---- Fit at a phone's width -------------------------------------------------

// The screen in a window of a phone's width, in every language and both
// themes: the page is no wider than its viewport, every control lies inside
// it, no text is cut (labels at least as wide as their longest word and as
// tall as their lines, buttons as wide as their label, the language box as
// wide as its entries), the theme segments hold their icon and whole label,
// and the wrapped lines of a right-to-left text keep their glyphs inside.
// The dark theme lays the page out as the light one does: the viewport and
// every heading and card at the same place and size. Collects every misfit
// and reports them all.
TEST_F(SettingsScreenTest, EveryRowFitsAPhoneWidthInEveryLanguage) {
    // The bundled fonts must be registered, or text widths would come from whatever fonts the
    // system has.
    ASSERT_TRUE(AppFonts::ensureRegistered());
    std::multimap<QString, QString> misfits;
    // A multimap keeps several misfits per language and theme and sorts them by where for the
    // report.
    const auto misfit = [&](const QString& where, const QString& what) { misfits.emplace(where, what); };
    // Names a widget by its class and shown text so a misfit can be found on screen.
    const auto describe = [](QWidget* widget) {
        QString text;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            text = label->text();
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            text = button->text();
        } else if (auto* box = qobject_cast<QComboBox*>(widget)) {
            text = box->currentText();
        }
        return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(widget->metaObject()->className()), text);
    };

    QWidget window;
    window.resize(390, 844);
    auto* column = new QVBoxLayout(&window);
    // No margins, so the screen gets the window's full 390 px.
    column->setContentsMargins(0, 0, 0, 0);
    auto* screen = new SettingsScreen(fakes_.container);
    column->addWidget(screen);
    window.show();
    auto* scroll = screen->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    // Filled during the light pass and read during the dark pass, so the light theme must come
    // first in the loop below.
    std::map<QString, QList<QRect>> lightLayouts;
    for (const AppTheme& theme : {AppTheme::light(), AppTheme::dark()}) {
        theme.applyTo(*qApp);
        const QString themeName = theme.isDark() ? QStringLiteral("dark") : QStringLiteral("light");
        tolvaren::testing::forEachLanguage([&](const QString& locale, bool rightToLeft) {
            // Two rounds, so events posted while handling the first round are handled too before
            // measuring.
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            const QString where = locale + u' ' + themeName;
            // The window must keep its 390 px whatever the language asks for.
            ASSERT_EQ(window.width(), 390);
            QWidget* page = scroll->widget();
            QWidget* viewport = scroll->viewport();
            const QList<QRect> layout = pageLayout(*scroll);
            if (!theme.isDark()) {
                lightLayouts[locale] = layout;
            } else if (layout != lightLayouts[locale]) {
                misfit(where, QStringLiteral("laid out as %1, light as %2")
                                  .arg(describeLayout(layout), describeLayout(lightLayouts[locale])));
            }
            if (page->width() > viewport->width()) {
                misfit(where, QStringLiteral("page %1 px wide in a %2 px viewport").arg(page->width()).arg(viewport->width()));
            }
            // Every visible widget on the page, at any depth, not only the cards.
            for (QWidget* widget : page->findChildren<QWidget*>()) {
                if (!widget->isVisibleTo(page)) {
                    continue;
                }
                const QRect box(widget->mapTo(viewport, QPoint(0, 0)), widget->size());
                // right() is the last pixel column, so in a 390 px viewport a box whose right is
                // 390 or more sticks out.
                if (box.left() < 0 || box.right() >= viewport->width()) {
                    misfit(where, describe(widget) + QStringLiteral(" at %1..%2").arg(box.left()).arg(box.right()));
                }
                if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty()) {
                    // A label is cut if it is narrower than its minimum size hint or, when
                    // wrapping, shorter than the height it needs at its width.
                    const bool cut = label->width() < label->minimumSizeHint().width() ||
                                     (label->wordWrap() && label->height() < label->heightForWidth(label->width()));
                    if (cut) {
                        misfit(where, describe(label) + QStringLiteral(" cut"));
                    }
                    // The first-line check runs only on wrapped right-to-left text that is not
                    // centred, where glyphs could leave the label's box.
                    if (rightToLeft && label->wordWrap() && label->text().isRightToLeft() &&
                        !(label->alignment() & Qt::AlignHCenter)) {
                        const QString fault = tolvaren::testing::firstLineFault(*label);
                        if (!fault.isEmpty()) {
                            misfit(where, describe(label) + u' ' + fault);
                        }
                    }
                } else if (auto* segment = qobject_cast<ThemeSegmentButton*>(widget)) {
                    const QRect icon = segment->iconRect();
                    const QRect label = segment->labelRect();
                    // Spaces are removed before comparing because a wrapped label may lose the
                    // space at a break, e.g. "Follow System" shown as "Follow|System" still
                    // matches.
                    const QString shown = segment->shownLines().join(QString()).remove(u' ');
                    // Icon and label must both lie inside the segment and not overlap.
                    if (!segment->rect().contains(icon) || !segment->rect().contains(label) || icon.intersects(label) ||
                        shown != QString(segment->text()).remove(u' ')) {
                        misfit(where, describe(segment) + QStringLiteral(" shows \"%1\"").arg(segment->shownLines().join(u'|')));
                    }
                } else if (auto* button = qobject_cast<QPushButton*>(widget);
                           button && button->width() < button->sizeHint().width()) {
                    misfit(where, describe(button) + QStringLiteral(" cut"));
                } else if (auto* box = qobject_cast<QComboBox*>(widget); box && box->width() < box->sizeHint().width()) {
                    misfit(where, describe(box) + QStringLiteral(" cut"));
                }
            }
        });
    }
    // Puts the light theme back so later tests start from it.
    AppTheme::light().applyTo(*qApp);
    QString report;
    for (const auto& [where, what] : misfits) {
        report += QStringLiteral("  %1: %2\n").arg(where, what);
    }
    // Fails once with the count and the full list rather than stopping at the first misfit.
    EXPECT_TRUE(misfits.empty()) << misfits.size() << " misfits at 390 px:\n" << report.toStdString();
}

// The application's window at a phone's size (390 x 844, the navigation bar
// under the page) in Arabic: the settings page fits above the bar without a
// scroll bar in both themes, every heading and card where it stands in the
// other theme.
TEST(SettingsScreenInTheWindowTest, ArabicOnAPhoneFitsAndLaysOutAlikeInBothThemes) {
    ASSERT_TRUE(AppFonts::ensureRegistered());
    // The whole application window started in Arabic, with its navigation bar, not the screen on
    // its own.
    tolvaren::testing::ApplicationWindow window(QStringLiteral("ar"));
    window.resize(QSize(390, 844));
    window.view().router().go(QStringLiteral("/settings"));
    tolvaren::testing::ApplicationWindow::settle();
    std::map<ThemeMode, QList<QRect>> layouts;
    for (const ThemeMode mode : {ThemeMode::light, ThemeMode::dark}) {
        SCOPED_TRACE(mode == ThemeMode::dark ? "dark" : "light");
        auto* screen = window.app().findChild<SettingsScreen*>();
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(screen->isVisible());
        // The theme is changed through the screen's own segment, and three settle rounds let the
        // new palette and the relayout it causes finish.
        screen->themeButton(mode)->click();
        for (int round = 0; round < 3; ++round) {
            tolvaren::testing::ApplicationWindow::settle();
        }
        // Checks the palette really changed before comparing layouts, so two identical light
        // layouts cannot pass by mistake.
        ASSERT_EQ(ThemeSpec::isDarkPalette(screen->palette()), mode == ThemeMode::dark);
        ASSERT_TRUE(screen->isRightToLeft());
        auto* scroll = screen->findChild<QScrollArea*>();
        ASSERT_NE(scroll, nullptr);
        // The Arabic page must fit above the bar in both themes, so no scroll bar may show.
        EXPECT_FALSE(scroll->verticalScrollBar()->isVisible())
            << "a page " << scroll->widget()->height() << " px high in a " << scroll->viewport()->height()
            << " px viewport";
        // A scroll bar would narrow the viewport, so 390 px also confirms there is none.
        EXPECT_EQ(scroll->viewport()->width(), 390);
        layouts[mode] = pageLayout(*scroll);
    }
    EXPECT_EQ(layouts[ThemeMode::dark], layouts[ThemeMode::light])
        << "dark: " << describeLayout(layouts[ThemeMode::dark]).toStdString()
        << "\nlight: " << describeLayout(layouts[ThemeMode::light]).toStdString();
}

// The application's window at a phone's size (390 x 844, the navigation bar
// under the page) in every language and both themes, the language switched
// live: the settings page shows its scroll bar exactly when the page, laid out
// at the viewport's whole width, is taller than the viewport. A page that fits
// gives its cards the whole width; one that does not scrolls to its last line.
TEST(SettingsScreenInTheWindowTest, ScrollBarOnlyWhenThePageIsTallerThanThePhoneWindow) {
    ASSERT_TRUE(AppFonts::ensureRegistered());
    tolvaren::testing::ApplicationWindow window;
    window.resize(QSize(390, 844));
    window.view().router().go(QStringLiteral("/settings"));
    tolvaren::testing::ApplicationWindow::settle();
    auto* screen = window.app().findChild<SettingsScreen*>();
    ASSERT_NE(screen, nullptr);
    auto* scroll = screen->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    std::multimap<QString, QString> misfits;
    int taller = 0;
    for (const ThemeMode mode : {ThemeMode::light, ThemeMode::dark}) {
        screen->themeButton(mode)->click();
        for (int round = 0; round < 3; ++round) {
            tolvaren::testing::ApplicationWindow::settle();
        }
        ASSERT_EQ(ThemeSpec::isDarkPalette(screen->palette()), mode == ThemeMode::dark);
        // Every supported locale, switched live on one window rather than starting a new window
        // for each.
        for (const SupportedLocale& supported : kSupportedLocales) {
            // localeName gives raw data and a size, converted as Latin-1 with that exact length.
            const QString locale = QString::fromLatin1(supported.localeName.data(),
                                                       static_cast<qsizetype>(supported.localeName.size()));
            window.setLanguage(locale);
            for (int round = 0; round < 3; ++round) {
                tolvaren::testing::ApplicationWindow::settle();
            }
            const QString where = locale + (mode == ThemeMode::dark ? QStringLiteral(" dark") : QStringLiteral(" light"));
            const auto misfit = [&](const QString& what) { misfits.emplace(where, what); };
            ASSERT_TRUE(screen->isVisible());
            QWidget* page = scroll->widget();
            QWidget* viewport = scroll->viewport();
            // The scroll area's whole width is used, not the viewport's, since a shown scroll bar
            // would narrow the viewport and change the height the page needs.
            const int whole = scroll->width();
            const int needed = page->heightForWidth(whole);
            // The bar is expected exactly when the page at full width is taller than the viewport;
            // taller counts these cases for the report.
            const bool scrolls = needed > viewport->height();
            taller += scrolls ? 1 : 0;
            const QString figures =
                QStringLiteral("a page %1 px high at %2 px in a %3 px viewport").arg(needed).arg(whole).arg(viewport->height());
            if (scroll->verticalScrollBar()->isVisible() != scrolls) {
                misfit((scrolls ? QStringLiteral("no scroll bar for ") : QStringLiteral("a scroll bar for ")) + figures);
            }
            QWidget* content = page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).value(0);
            ASSERT_NE(content, nullptr);
            if (!scrolls) {
                // The page as wide as the whole viewport, every heading and
                // card across its column.
                if (viewport->width() != whole || page->width() != whole) {
                    misfit(QStringLiteral("a page %1 px wide in a %2 px viewport, for ")
                               .arg(page->width())
                               .arg(viewport->width()) +
                           figures);
                }
                // Every visible heading and card must be as wide as the column.
                for (QWidget* item : content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                    if (item->isVisibleTo(content) && item->width() != content->width()) {
                        misfit(QStringLiteral("%1 %2 px wide in a %3 px column")
                                   .arg(QString::fromLatin1(item->metaObject()->className()))
                                   .arg(item->width())
                                   .arg(content->width()));
                    }
                }
            } else {
                // Scrolled to the end, the last line shows whole.
                scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
                tolvaren::testing::ApplicationWindow::settle();
                const QRect column(content->mapTo(viewport, QPoint(0, 0)), content->size());
                // At the end of the scroll the page must be at least as tall as it needs at the
                // viewport's width, and the column's last row must lie inside the viewport.
                if (page->height() < page->heightForWidth(viewport->width()) || column.bottom() >= viewport->height()) {
                    misfit(QStringLiteral("scrolled to the end, the column ends at %1 in a %2 px viewport")
                               .arg(column.bottom() + 1)
                               .arg(viewport->height()));
                }
                // Scrolls back to the top so the next locale starts from the same position.
                scroll->verticalScrollBar()->setValue(0);
            }
        }
    }
    QString report;
    for (const auto& [where, what] : misfits) {
        report += QStringLiteral("  %1: %2\n").arg(where, what);
    }
    // The report also gives how many pages needed a scroll bar.
    EXPECT_TRUE(misfits.empty()) << misfits.size() << " misfits at 390 x 844 (" << taller
                                 << " pages taller than the window):\n"
                                 << report.toStdString();
}

}  // namespace
}  // namespace tolvaren
