// Renders, in every interface language, the screens whose texts a reader of
// that language should check in place: the settings screen, the pause and
// result cards of the game frame, the rules of three games and a share poster.
// PNG files go to <build>/gallery/lang/<locale>_*.png. Right-to-left languages
// are laid out as the root window lays them out.

#include "core/providers/providers.h"
#include "core/session/game_session_controller.h"
#include "core/share/share_payload_factory.h"
#include "core/theme/app_theme.h"
#include "features/game/game_scaffold.h"
#include "features/game/overlay_card.h"
#include "features/game/rules_dialog.h"
#include "features/screen_test_fixture.h"
#include "features/settings/settings_screen.h"
#include "features/share/share_poster_widget.h"
#include "l10n/app_localizations_lookup.h"
#include "l10n/supported_locales.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/widget_png_capture.h"
#include "shared/widgets/game3d_stage.h"
#include "support/frame_services.h"
#include "support/gallery_support.h"
#include "support/test_support.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

namespace tolvaren {
namespace {

using tolvaren::testing::waitUntil;

// Portrait size in logical pixels, used for the settings screen and for every game frame.
const QSize kPhone(390, 844);

// Every picture goes under lang/ in the gallery directory as <locale>_<screen>.png.
QString galleryPath(const QString& name) {
    return testing::galleryPath(QStringLiteral("lang/") + name + QStringLiteral(".png"));
}

// A window as the screen shows it (graphics effects included).
void saveWindow(QWidget* window, const QString& name) {
    // repaint paints synchronously, so the grab below sees the current state rather than a pending
    // update.
    window->repaint();
    // Grabbing by native window id captures what the screen composes, so the window must already
    // be shown; openFrame shows it.
    const QPixmap shot = window->screen()->grabWindow(window->winId());
    EXPECT_TRUE(shot.save(galleryPath(name))) << name.toStdString();
}

// A game whose only content for these pictures is its rule keys.
class RulesModule : public tolvaren::testing::FakeGameModule {
public:
    // Derives the title, description and three rule keys from one prefix. For example, gameSudoku
    // gives gameSudokuTitle, gameSudokuDesc and gameSudokuRule1 to gameSudokuRule3.
    RulesModule(const QString& id, const QString& prefix)
        : FakeGameModule(metadataFor(id, prefix)),
          rules_{prefix + QStringLiteral("Rule1"), prefix + QStringLiteral("Rule2"), prefix + QStringLiteral("Rule3")} {}

    // Overrides the fake's rule keys with the three built from the prefix, in Rule1, Rule2, Rule3
    // order.
    QStringList ruleKeys() const override { return rules_; }

private:
    static GameMetadata metadataFor(const QString& id, const QString& prefix) {
        GameMetadata metadata;
        metadata.id = id;
        metadata.titleKey = prefix + QStringLiteral("Title");
        metadata.descriptionKey = prefix + QStringLiteral("Desc");
        return metadata;
    }

    QStringList rules_;
};

// id identifies the module, prefix builds its text keys, and file is the picture name that follows
// the locale.
struct RulesGame {
    const char* id;
    const char* prefix;
    const char* file;
};

// Only the sudoku entry also renders the pause and result cards; the other two render their rules
// alone.
constexpr RulesGame kRulesGames[] = {
    {"sudoku", "gameSudoku", "rules_sudoku"},
    {"water_sort", "gameWaterSort", "rules_water_sort"},
    {"minesweeper", "gameMinesweeper", "rules_minesweeper"},
};

// The languages are rendered in groups of kLanguagesPerGroup, one test per
// group, so that CTest runs the groups side by side. Every language is in
// exactly one group.
constexpr int kLanguagesPerGroup = 5;
// Ceiling division. With 27 locales, for example, (27 + 4) / 5 = 6 groups, the last holding only
// 2.
constexpr int kLanguageGroups = (kSupportedLocaleCount + kLanguagesPerGroup - 1) / kLanguagesPerGroup;

// The parameter is the group number, from 0 to kLanguageGroups - 1.
class LanguageGallery : public ::testing::TestWithParam<int> {
protected:
    // A fatal failure here skips the test body. The light theme is applied so that every language
    // renders in the same colors.
    void SetUp() override {
        ASSERT_TRUE(AppFonts::ensureRegistered());
        AppTheme::light().applyTo(*qApp);
    }

    // Puts back the left-to-right direction the test body may have changed, so later tests start
    // from it.
    void TearDown() override { QApplication::setLayoutDirection(Qt::LeftToRight); }

    // Renders offscreen at device pixel ratio 2, so the 390 × 844 screen becomes a 780 × 1688
    // image.
    void renderSettings(const QString& locale) {
        tolvaren::testing::ScreenContainer fakes;
        SettingsScreen screen(fakes.container);
        screen.resize(kPhone);
        screen.show();
        // One event pass lets the shown screen lay itself out before it is painted.
        QCoreApplication::processEvents();
        QImage image(screen.size() * 2, QImage::Format_ARGB32);
        image.setDevicePixelRatio(2.0);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            screen.render(&painter);
        }
        EXPECT_TRUE(image.save(galleryPath(locale + QStringLiteral("_settings"))));
    }

    // Builds a phone-sized game frame over a RulesModule and waits for the stage's entrance to
    // end, so pictures never catch it mid-motion.
    std::unique_ptr<GameScaffold> openFrame(const RulesGame& game) {
        auto frame = std::make_unique<GameScaffold>(
            std::make_shared<RulesModule>(QString::fromLatin1(game.id), QString::fromLatin1(game.prefix)),
            std::nullopt, std::nullopt, *services.container);
        frame->resize(kPhone);
        frame->show();
        // EXPECT records a timeout but still returns the frame, so the remaining pictures are
        // still attempted.
        EXPECT_TRUE(waitUntil([&] { return !frame->stage()->isEntranceRunning(); }));
        return frame;
    }

    // Every game gets a rules picture. Sudoku then reuses its open frame for the pause and result
    // pictures.
    void renderFrame(const QString& locale) {
        for (const RulesGame& game : kRulesGames) {
            auto frame = openFrame(game);
            frame->showRulesDialog();
            RulesDialog* rules = frame->rulesDialog();
            ASSERT_NE(rules, nullptr);
            QCoreApplication::processEvents();
            // The dialog is a card over the frame: the picture is the frame with it.
            saveWindow(frame.get(), locale + u'_' + QString::fromLatin1(game.file));
            // Closing the rules card before pausing keeps it out of the pause and result pictures.
            rules->close();
            QCoreApplication::processEvents();
            if (QString::fromLatin1(game.id) != QStringLiteral("sudoku")) {
                continue;
            }
            // Pausing brings up the overlay card. finishAnimations jumps it to its end state so
            // the picture shows the settled card.
            frame->session()->pause();
            ASSERT_NE(frame->overlayCard(), nullptr);
            frame->overlayCard()->finishAnimations();
            QCoreApplication::processEvents();
            saveWindow(frame.get(), locale + QStringLiteral("_frame_pause"));
            // The session is resumed, scored 640 and finished as won. The result picture waits
            // until the StorageFuture from finish is ready.
            frame->session()->resume();
            frame->session()->updateScore(640);
            const StorageFuture<void> won = frame->session()->finish(640, GameSessionStatus::won);
            ASSERT_TRUE(waitUntil([&] { return won.isReady(); }));
            ASSERT_NE(frame->overlayCard(), nullptr);
            frame->overlayCard()->finishAnimations();
            QCoreApplication::processEvents();
            saveWindow(frame.get(), locale + QStringLiteral("_frame_result"));
        }
    }

    // Builds one result payload from the current texts, so the poster carries the localized sudoku
    // title and description. It then captures that payload in two preset sizes.
    void renderPosters(const QString& locale) {
        const AppLocalizations& texts = currentTexts();
        // The share locale follows the current texts, which the test body has just switched with
        // setLocale.
        const ShareLocale shareLocale = ShareLocale::fromName(texts.localeName());
        const SharePayload payload = SharePayloadFactory::result(
            shareLocale, QStringLiteral("sudoku"), AppLocalizationsLookup::resolveKey(texts, QStringLiteral("gameSudokuTitle")),
            AppLocalizationsLookup::resolveKey(texts, QStringLiteral("gameSudokuDesc")), 640, 5, 900, std::nullopt, true, 3);
        const std::pair<SharePlatformPreset, QSize> formats[] = {
            {SharePlatformPreset::douyinTikTok, QSize(180, 320)},
            {SharePlatformPreset::xFacebookWhatsapp, QSize(334, 175)},
        };
        for (const auto& [preset, size] : formats) {
            SharePosterWidget poster(payload, preset, shareLocale);
            poster.resize(size);
            // ASSERT in this helper returns only from renderPosters, so the test body still goes
            // on to the next locale.
            const auto png = captureRepaintBoundaryPng(&poster, 2.5);
            ASSERT_TRUE(png);
            QFile file(galleryPath(locale + QStringLiteral("_poster_") + SharePlatformPresets::name(preset)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(*png);
        }
    }

    // Supplies the container each GameScaffold is built with.
    FrameServices services;
    tolvaren::testing::EnglishAfterwards english;
};

TEST_P(LanguageGallery, RendersEachLanguageOfTheGroup) {
    // Group g covers indices 5g through 5g + 4, and min trims the last group. For example, group 5
    // with 27 locales covers indices 25 and 26.
    const int first = GetParam() * kLanguagesPerGroup;
    const int end = std::min(first + kLanguagesPerGroup, kSupportedLocaleCount);
    for (int index = first; index < end; ++index) {
        const SupportedLocale& supported = kSupportedLocales[static_cast<std::size_t>(index)];
        // Converts each name field through std::string_view with an explicit length.
        const auto text = [](std::string_view view) {
            return QString::fromUtf8(view.data(), static_cast<qsizetype>(view.size()));
        };
        const QString locale = text(supported.localeName);
        SCOPED_TRACE(locale.toStdString());
        // The locale and layout direction are both set before any widget is built, so each screen
        // is created in the new language and direction.
        CurrentLocalizations::instance().setLocale(AppLocale{text(supported.languageCode), text(supported.scriptCode)});
        // Direction comes from the table's rightToLeft flag rather than being derived from the
        // language code.
        QApplication::setLayoutDirection(supported.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        renderSettings(locale);
        renderFrame(locale);
        renderPosters(locale);
    }
}

// Test names carry the group's languages, e.g. LanguageGallery/ar_cs_da_de_el.
INSTANTIATE_TEST_SUITE_P(Languages, LanguageGallery, ::testing::Range(0, kLanguageGroups),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // The name is built from the parameter and the group size, so it
                             // stays in step with the grouping used in the test body.
                             return testing::languageGroupName(info.param, kLanguagesPerGroup);
                         });

}  // namespace
}  // namespace tolvaren
