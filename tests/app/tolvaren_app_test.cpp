/*
 * Tests the application's root window and its start-up helpers. The helpers turn stored or system
 * locale codes into a supported locale and read the --route argument. Over a shell test
 * environment, the fixture checks that theme and language changes keep the open page, that the
 * toolkit's file dialog follows the interface language, that system theme mode follows desktop
 * palette announcements, and that the remote catalog is asked once after start. start() must run
 * before settings(), which reads from env_.
 */
#include "app/tolvaren_app.h"

#include "app/app_pages.h"
#include "app/app_startup.h"
#include "app/theme_crossfade.h"
#include "core/remote/preferences_catalog_cache.h"
#include "core/router/adaptive_nav_shell.h"
#include "core/router/app_router.h"
#include "core/router/app_router_view.h"
#include "core/router/game_route_page.h"
#include "core/router/location_stack_view.h"
#include "core/router/nav_rail.h"
#include "core/router/nav_rail_item.h"
#include "core/router/shell_test_fixture.h"
#include "core/theme/app_theme.h"
#include "l10n/current_localizations.h"
#include "support/test_support.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

namespace tolvaren {
namespace {

// An expected value of nullopt means the code is rejected.
struct ParseCase {
  const char* code;
  std::optional<AppLocale> expected;
};

const AppLocale kTraditional{"zh", "Hant"};
const AppLocale kSimplified{"zh", ""};

TEST(TolvarenAppParseLocale, MapsStoredCodesToLocales) {
  // Case and the separator (underscore or hyphen) are ignored. Regions TW, HK and MO, and the
  // script Hant, give Traditional; zh-Hant-TW gives Simplified. Other regions are dropped.
  // Unsupported languages and the empty string give nullopt.
  const ParseCase cases[] = {
      {"ZH_TW", kTraditional},  {"zh-HK", kTraditional},     {"zh_mo", kTraditional},
      {"zh-Hant", kTraditional}, {"zh", kSimplified},        {"zh-CN", kSimplified},
      {"zh-Hans", kSimplified},  {"zh-Hant-TW", kSimplified}, {"pt_BR", AppLocale{"pt", ""}},
      {"fil", AppLocale{"fil", ""}}, {"en-US", AppLocale{"en", ""}}, {"AR", AppLocale{"ar", ""}},
      {"xx-YY", std::nullopt},   {"sw", std::nullopt},        {"no", std::nullopt},
      {"", std::nullopt},
  };
  for (const ParseCase& c : cases) {
    EXPECT_EQ(TolvarenApp::parseLocale(QString::fromUtf8(c.code)), c.expected) << c.code;
  }
  // A null QString is rejected like the empty one.
  EXPECT_EQ(TolvarenApp::parseLocale(QString()), std::nullopt);
}

TEST(TolvarenAppResolveLocale, StoredChoiceFirstThenSystemThenArabic) {
  // A supported stored code wins over the system languages. The unsupported stored "sw" falls
  // through to the first supported system language. With no match anywhere, the result is Arabic.
  EXPECT_EQ(TolvarenApp::resolveLocale(QString("de"), {"fr-FR"}), (AppLocale{"de", ""}));
  EXPECT_EQ(TolvarenApp::resolveLocale(QString("zh_TW"), {"en"}), (AppLocale{"zh", "Hant"}));
  EXPECT_EQ(TolvarenApp::resolveLocale(QString("sw"), {"fr-FR"}), (AppLocale{"fr", ""}));
  EXPECT_EQ(TolvarenApp::resolveLocale(std::nullopt, {"sw", "xx-YY"}), (AppLocale{"ar", ""}));
  EXPECT_EQ(TolvarenApp::resolveLocale(std::nullopt, {}), (AppLocale{"ar", ""}));
}

TEST(AppStartupTest, ReadsTheRouteArgument) {
  // Both "--route value" and "--route=value" are read, and an absent flag gives a null QString.
  EXPECT_EQ(AppStartup::routeArgument({"tolvaren", "--route", "/g/sudoku?dailySeed=3"}), "/g/sudoku?dailySeed=3");
  EXPECT_EQ(AppStartup::routeArgument({"tolvaren", "--route=/catalog"}), "/catalog");
  EXPECT_EQ(AppStartup::routeArgument({"tolvaren"}), QString());
}

// The root window over a test container; leaves the light theme and English behind.
class TolvarenAppTest : public ::testing::Test {
 protected:
  // The theme, locale and layout direction are process-wide. They are restored after the window
  // goes so later tests start from light, English and left-to-right.
  ~TolvarenAppTest() override {
    app_.reset();
    AppTheme::light().applyTo(*qApp);
    CurrentLocalizations::instance().setLocale(AppLocale{"en", ""});
    QApplication::setLayoutDirection(Qt::LeftToRight);
  }

  void start(std::vector<ProviderOverride> overrides = {}, const QString& localeCode = QStringLiteral("en")) {
    env_ = std::make_unique<testing::ShellTestEnvironment>(std::move(overrides));
    // The locale code is stored before the window is built, so TolvarenApp reads it at start-up.
    env_->preferences->setString("tolvaren.locale_code", localeCode);
    app_ = std::make_unique<TolvarenApp>(*env_->container,
                                         testing::ShellTestEnvironment::pages(appPageFactories().gameFrame));
    app_->resize(1280, 800);
    app_->show();
  }

  PreferencesNotifier& settings() { return *env_->container->readNotifier(preferencesProvider); }

  std::unique_ptr<testing::ShellTestEnvironment> env_;
  std::unique_ptr<TolvarenApp> app_;
};

TEST_F(TolvarenAppTest, ThemeAndLanguageChangesKeepTheOpenPage) {
  start();
  EXPECT_EQ(app_->windowTitle(), QStringLiteral("Tolvaren"));
  EXPECT_FALSE(AppTheme::current().isDark);
  AppRouterView* view = app_->routerView();
  // The home page is kept to prove, after the final pop, that the branch was not rebuilt.
  QWidget* home = view->shell()->branch(0)->topPage();
  view->router().push(QStringLiteral("/g/sudoku"));
  auto* page = qobject_cast<GameRoutePage*>(view->currentPage());
  ASSERT_NE(page, nullptr);
  QWidget* frame = page->frame();
  ASSERT_NE(frame, nullptr);

  settings().setThemeMode(ThemeMode::dark);
  EXPECT_TRUE(AppTheme::current().isDark);
  ASSERT_NE(app_->crossfade(), nullptr);
  // Switching to dark sets the theme at once. A crossfade covering the whole window runs until it
  // removes itself.
  EXPECT_EQ(app_->crossfade()->geometry(), app_->rect());
  ASSERT_TRUE(testing::waitUntil([&] { return app_->crossfade() == nullptr; }));
  EXPECT_EQ(view->currentPage(), page);
  EXPECT_EQ(page->frame(), frame);

  settings().setLocaleCode(QStringLiteral("ar"));
  EXPECT_EQ(CurrentLocalizations::instance().locale(), (AppLocale{"ar", ""}));
  EXPECT_EQ(QApplication::layoutDirection(), Qt::RightToLeft);
  EXPECT_EQ(app_->windowTitle(), QStringLiteral("Tolvaren"));
  EXPECT_EQ(view->currentPage(), page);
  EXPECT_EQ(page->frame(), frame);
  // The rail label is compared with the current texts, so it was retranslated in place.
  EXPECT_EQ(view->shell()->rail()->item(0)->label(), currentTexts().navHome());

  settings().setLocaleCode(QStringLiteral("zh-TW"));
  EXPECT_EQ(currentTexts().localeName(), QStringLiteral("zh_Hant"));
  EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);

  settings().setThemeMode(ThemeMode::light);
  EXPECT_FALSE(AppTheme::current().isDark);
  ASSERT_TRUE(view->router().pop());
  EXPECT_EQ(view->currentPage(), view->shell());
  EXPECT_EQ(view->shell()->branch(0)->topPage(), home);
}

// The texts the toolkit's own save dialog shows.
struct FileDialogTexts {
  QString save;
  QString cancel;
  QString lookIn;
  QString fileName;
  Qt::LayoutDirection direction;
};

// The non-native dialog is used so its buttons and labels exist as widgets that findChild can
// reach. On failure it records the problem and returns empty texts.
FileDialogTexts saveDialogTexts() {
  QFileDialog dialog(nullptr, QStringLiteral("poster"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  auto* buttons = dialog.findChild<QDialogButtonBox*>();
  auto* lookIn = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
  auto* fileName = dialog.findChild<QLabel*>(QStringLiteral("fileNameLabel"));
  if (!buttons || !lookIn || !fileName) {
    ADD_FAILURE() << "the file dialog's widgets were not found";
    return {};
  }
  // When no Save button is found, the Open button's text is used instead.
  return {buttons->button(QDialogButtonBox::Save) ? buttons->button(QDialogButtonBox::Save)->text()
                                                   : buttons->button(QDialogButtonBox::Open)->text(),
          buttons->button(QDialogButtonBox::Cancel)->text(), lookIn->text(), fileName->text(),
          dialog.layoutDirection()};
}

TEST_F(TolvarenAppTest, ToolkitDialogsSpeakTheInterfaceLanguage) {
  const FileDialogTexts english{"&Save", "Cancel", "Look in:", "File &name:", Qt::LeftToRight};
  // Installed at start-up.
  start({}, QStringLiteral("de"));
  EXPECT_EQ(saveDialogTexts().save, QStringLiteral("S&peichern"));

  struct Case {
    const char* code;
    FileDialogTexts texts;
  };
  // The order matters. Each entry runs right after another language, so fil and sv after a
  // translated language check that the earlier translation was removed.
  const Case cases[] = {
      {"ar", {"ا&حفظ", "ألغِ", "اعثر في:", "ا&سم الملفّ:", Qt::RightToLeft}},
      {"de", {"S&peichern", "Abbrechen", "Suchen in:", "Datei&name:", Qt::LeftToRight}},
      {"he", {"&שמור", "ביטול", "חפש בתוך:", "&שם קובץ:", Qt::RightToLeft}},
      {"zh-TW", {"儲存(&S)", "取消", "尋找於：", "檔名(&N)：", Qt::LeftToRight}},
      {"zh", {"保存(&S)", "取消", "查找范围：", "文件名称(&N)：", Qt::LeftToRight}},
      {"pt", {"&Salvar", "Cancelar", "Procurar em:", "&Nome do arquivo:", Qt::LeftToRight}},
      {"nb", {"&Lagra", "Avbryt", "Leit i:", "Fil&namn:", Qt::LeftToRight}},
      // Languages Qt does not translate: the previous language goes, English stays.
      {"fil", english},
      {"ru", {"&Сохранить", "Отмена", "Перейти к:", "&Имя файла:", Qt::LeftToRight}},
      {"sv", english},
      {"en", english},
  };
  for (const Case& c : cases) {
    settings().setLocaleCode(QString::fromUtf8(c.code));
    FileDialogTexts texts = saveDialogTexts();
    EXPECT_EQ(texts.save, c.texts.save) << c.code;
    // Whether the cancel button has a mnemonic is the platform theme's choice.
    EXPECT_EQ(texts.cancel.remove(u'&'), QString(c.texts.cancel).remove(u'&')) << c.code;
    EXPECT_EQ(texts.lookIn, c.texts.lookIn) << c.code;
    EXPECT_EQ(texts.fileName, c.texts.fileName) << c.code;
    EXPECT_EQ(texts.direction, c.texts.direction) << c.code;
  }

  // The translation leaves with the window.
  settings().setLocaleCode(QStringLiteral("de"));
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Save"), QStringLiteral("S&peichern"));
  app_.reset();
  // Once the window is destroyed, translate returns the source text again.
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Save"), QStringLiteral("&Save"));
}

// What a desktop does when its theme changes: it installs its own palette
// (which sends the application palette change) and announces a theme change.
void announcePlatformTheme(QWidget* window, const QColor& windowColor, const QColor& textColor) {
  // The palette is built from the one colour, then Window and WindowText are set. setPalette sends
  // the palette change, and the event that follows is the theme announcement.
  QPalette palette(windowColor);
  palette.setColor(QPalette::Window, windowColor);
  palette.setColor(QPalette::WindowText, textColor);
  QApplication::setPalette(palette);
  QEvent themeChange(QEvent::ThemeChange);
  QCoreApplication::sendEvent(window, &themeChange);
}

TEST_F(TolvarenAppTest, SystemModeFollowsTheBrightnessADesktopAnnounces) {
  start();
  settings().setThemeMode(ThemeMode::system);
  announcePlatformTheme(app_.get(), QColor(0xF0, 0xF0, 0xF0), Qt::black);
  // Waits until the application has replaced the desktop's palette with its own theme palette.
  ASSERT_TRUE(testing::waitUntil([] { return AppTheme::isThemePalette(QGuiApplication::palette()); }));
  EXPECT_FALSE(AppTheme::current().isDark);
  ASSERT_TRUE(testing::waitUntil([&] { return app_->crossfade() == nullptr; }));

  // A dark desktop: the dark theme fades in over 200 ms.
  announcePlatformTheme(app_.get(), QColor(0x20, 0x22, 0x26), Qt::white);
  ASSERT_TRUE(testing::waitUntil([] { return AppTheme::current().isDark; }));
  ASSERT_NE(app_->crossfade(), nullptr);
  EXPECT_EQ(QGuiApplication::palette().color(QPalette::Window), AppTheme::dark().palette().color(QPalette::Window));
  ASSERT_TRUE(testing::waitUntil([&] { return app_->crossfade() == nullptr; }));

  // An announcement that leaves the theme's own palette tells nothing.
  QEvent themeChange(QEvent::ThemeChange);
  // The theme palette is already installed, so this bare announcement is expected to change
  // neither the theme nor start a crossfade. The five processEvents passes give queued handling a
  // chance to run.
  QCoreApplication::sendEvent(app_.get(), &themeChange);
  for (int i = 0; i < 5; ++i) {
    QCoreApplication::processEvents();
  }
  EXPECT_TRUE(AppTheme::current().isDark);
  EXPECT_EQ(app_->crossfade(), nullptr);

  // A fixed mode keeps its theme and puts its palette back over the desktop's.
  settings().setThemeMode(ThemeMode::light);
  EXPECT_FALSE(AppTheme::current().isDark);
  // A dark desktop palette while light mode is fixed. The application is expected to put its light
  // palette back.
  announcePlatformTheme(app_.get(), QColor(0x10, 0x10, 0x10), Qt::white);
  ASSERT_TRUE(testing::waitUntil([] { return AppTheme::isThemePalette(QGuiApplication::palette()); }));
  EXPECT_FALSE(AppTheme::current().isDark);
  // The system mode then shows the brightness read last.
  settings().setThemeMode(ThemeMode::system);
  // System mode uses the brightness read last, from the dark 0x10 palette, so the theme turns dark
  // without a new announcement.
  EXPECT_TRUE(AppTheme::current().isDark);
}

TEST_F(TolvarenAppTest, AsksTheRemoteCatalogOnceAfterStart) {
  QTcpServer server;
  ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
  int requests = 0;
  QObject::connect(&server, &QTcpServer::newConnection, [&] {
    // Each accepted connection is counted and answered with 404, so the refresh ends with nothing
    // new. The socket deletes itself once it disconnects.
    while (QTcpSocket* socket = server.nextPendingConnection()) {
      ++requests;
      // An answer without a catalog: the refresh ends with nothing new.
      socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
      socket->disconnectFromHost();
      QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
  });
  const QString address = QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort());
  start({remoteCatalogServiceProvider.overrideWith([address](Ref& ref) {
    auto cache = std::make_shared<PreferencesCatalogCache>(ref.watch(sharedPreferencesProvider));
    return std::make_shared<RemoteCatalogService>(cache, address, 2000);
  })});
  ASSERT_TRUE(testing::waitUntil([&] { return requests == 1; }));
  auto catalog = env_->container->readNotifier(remoteCatalogProvider);
  // The request count alone does not mean the refresh ended, so the test also waits until the
  // notifier is idle.
  ASSERT_TRUE(testing::waitUntil([&] { return !catalog->busy(); }));

  // Rebuilding for a theme or a language asks nothing more.
  settings().setThemeMode(ThemeMode::dark);
  settings().setLocaleCode(QStringLiteral("fr"));
  for (int i = 0; i < 5; ++i) {
    QCoreApplication::processEvents();
  }
  EXPECT_FALSE(catalog->busy());
  // A theme change and a language change rebuild the window, and neither makes a second request.
  EXPECT_EQ(requests, 1);
}

}  // namespace
}  // namespace tolvaren
