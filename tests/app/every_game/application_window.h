#pragma once

// The real application window for tests that drive it as a player would:
// memory preferences, a temporary database, silent sound and the registry of
// the shipped games plus one remote game (remoteCatalog()).

#include "app/app_pages.h"
#include "app/tolvaren_app.h"
#include "core/providers/provider_container.h"
#include "core/providers/providers.h"
#include "core/registry/game_registry_composition.h"
#include "core/remote/remote_catalog_snapshot.h"
#include "core/remote/remote_l10n_registry.h"
#include "core/router/adaptive_nav_shell.h"
#include "core/router/app_router.h"
#include "core/router/app_router_view.h"
#include "core/router/game_route_page.h"
#include "core/router/nav_shell_style.h"
#include "core/session/game_session_controller.h"
#include "core/storage/preferences_notifier.h"
#include "core/storage/memory_key_value_store.h"
#include "core/theme/app_theme.h"
#include "features/game/game_scaffold.h"
#include "features/game/game_top_bar.h"
#include "features/game/level_selector_sheet.h"
#include "features/game/overlay_card.h"
#include "features/game/rules_dialog.h"
#include "features/share/share_poster_sheet.h"
#include "l10n/app_localizations_lookup.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/frame_ticker.h"
#include "shared/widgets/game3d_stage.h"
#include "support/test_container_overrides.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tolvaren::testing {

inline const std::string kRemoteGameId = "remote_rally";

// The catalog of the shipped games plus one remote game of a real family.
inline RemoteCatalogSnapshot remoteCatalog() {
    const auto document = nlohmann::ordered_json::parse(R"({"version": 1, "games": [
        {"id": "remote_rally", "family": "ball_rally", "category": "arcade",
         "i18n": {"en": {"title": "Remote Rally", "description": "A remote game",
                         "rules": ["Hit the ball back"]}}}]})");
    return RemoteCatalogSnapshot::fromJson(document);
}

inline std::vector<std::string> registeredIds() {
    std::vector<std::string> ids;
    for (const GameModulePtr& module : buildGameRegistry(remoteCatalog(), remoteGameModuleFactory()).all()) {
        ids.push_back(module->metadata().id.toStdString());
    }
    return ids;
}

inline std::string testName(const ::testing::TestParamInfo<std::string>& info) {
    return info.param;
}

// The application window over memory preferences, a temporary database and
// silent sound, with the registry of remoteCatalog() and its texts, as the
// application resolves them (in English where the catalog has no other).
class ApplicationWindow {
public:
    explicit ApplicationWindow(const QString& localeCode = QStringLiteral("en")) {
        previousRemoteTexts_ = AppLocalizationsLookup::setRemoteTextSource(&RemoteL10nRegistry::resolve);
        preferences_->setString(QStringLiteral("tolvaren.locale_code"), localeCode);
        container_ = std::make_unique<ProviderContainer>(std::vector<ProviderOverride>{
            sharedPreferencesProvider.overrideWithValue(preferences_),
            temporaryDatabaseOverride(dir_.path()),
            silentAudioOverride(),
            remoteCatalogServiceProvider.overrideWithValue(nullptr),
            gameRegistryProvider.overrideWith([](Ref&) {
                return std::make_shared<GameRegistry>(buildGameRegistry(remoteCatalog(), remoteGameModuleFactory()));
            }),
        });
        app_ = std::make_unique<TolvarenApp>(*container_, appPageFactories());
        // The texts of remoteCatalog(), over those of the empty catalog the
        // application starts with.
        container_->readNotifier(remoteCatalogProvider);
        RemoteL10nRegistry::replaceFromSnapshot(remoteCatalog());
        app_->resize(1280, 800);
        app_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(app_.get()));
        settle();
    }

    ~ApplicationWindow() {
        app_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        container_->dispose();
        AppTheme::light().applyTo(*qApp);
        CurrentLocalizations::instance().setLocale(AppLocale{"en", ""});
        QApplication::setLayoutDirection(Qt::LeftToRight);
        RemoteL10nRegistry::replaceFromSnapshot(RemoteCatalogSnapshot::empty());
        AppLocalizationsLookup::setRemoteTextSource(previousRemoteTexts_);
    }

    // Switches the interface language live, as Settings does: the open pages
    // and game views retranslate, and mirror for a right-to-left language.
    void setLanguage(const QString& code) {
        switchLanguage(code);
        paint();
        settle();
    }

    AppRouterView& view() { return *app_->routerView(); }
    TolvarenApp& app() { return *app_; }

    // The narrowest the window can be made: its own minimum width or its
    // layout's, whichever is wider.
    int narrowestWidth() {
        settle();
        return std::max(app_->minimumWidth(), app_->minimumSizeHint().width());
    }

    static void settle() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A size hint that changed deep inside (a chip's new text) travels up
    // one layout per round of events, as it does between a window's frames:
    // a few rounds bring it to the view.
    static void settleLayouts() {
        for (int round = 0; round < 6; ++round) {
            settle();
        }
    }

    // The window in each of `languages` in turn, switched live, with
    // `visit(language)` looking at it; English again at the end. A view
    // lays out its texts when it is resized, as it is when it opens in a
    // language: `shown` (the part of the window looked at) is narrowed by a
    // pixel and widened again, settled and painted.
    template <class Visit>
    void throughLanguages(std::initializer_list<const char*> languages, QWidget* shown, Visit visit) {
        for (const char* code : languages) {
            const QString language = QString::fromLatin1(code);
            switchLanguage(language);
            const QSize size = shown->size();
            shown->resize(size - QSize(1, 0));
            shown->resize(size);
            settle();
            paint();
            settleLayouts();
            visit(language);
        }
        switchLanguage(QStringLiteral("en"));
    }

    // Paints the whole window into its backing store, as the screen shows it.
    void paint() { app_->repaint(); }

    // A window that the system resizes is painted at its new size at once;
    // the events (the layout requests the resize posted) come after.
    void resize(QSize size) {
        if (app_->size() == size) {
            return;
        }
        app_->resize(size);
        paint();
        settle();
    }

    // The game's page pushed over the shell and painted at once, as its
    // first frame; its frame, or none.
    GameScaffold* openGame(const std::string& id) {
        push(id);
        paint();
        settle();
        return shownFrame();
    }

    // The game's page laid out at `built`, and the window resized to `shown`
    // and painted a moment into the stage's entrance, as its first frame.
    GameScaffold* openGameWhileResizing(const std::string& id, QSize built, QSize shown) {
        app_->resize(built);
        settle();
        push(id);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        advanceEntrance();
        app_->resize(shown);
        paint();
        settle();
        return shownFrame();
    }

    void closeGame() {
        view().router().pop();
        settle();
    }

    // A moment into the stage's entrance the view is drawn through the
    // effect (shrunk, tilted, half transparent).
    void paintEntrance() {
        advanceEntrance();
        paint();
        settle();
    }

    static void advanceEntrance() {
        QThread::msleep(30);
        FrameTicker::shared()->tick();
    }

    // A pointer held on the stage tilts the view, so that the stage draws it
    // through its effect while `whileHeld` runs.
    template <class Action>
    static void holdTilted(Game3DStage* stage, Action whileHeld) {
        const QPointF at(stage->width() * 0.85, stage->height() * 0.8);
        const QPointF global = stage->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(stage, &press);
        whileHeld();
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(stage, &release);
        settle();
    }

    // The window resized while the view is drawn through the stage's effect.
    void resizeTilted(GameScaffold* frame, QSize size) {
        holdTilted(frame->stage(), [&] {
            app_->resize(size);
            paint();
        });
    }

    // The frame fills the window, with the narrow top bar below 560, and
    // shows the game view on the stage.
    static void expectShown(const GameScaffold* frame, QSize size) {
        ASSERT_NE(frame, nullptr);
        SCOPED_TRACE(size.width());
        EXPECT_EQ(frame->width(), size.width());
        EXPECT_EQ(frame->topBar()->isNarrow(), size.width() < GameScaffold::kNarrowWidth);
        ASSERT_NE(frame->gameView(), nullptr);
        EXPECT_TRUE(frame->gameView()->isVisible());
        EXPECT_FALSE(frame->stage()->size().isEmpty());
    }

private:
    // The language's preference set and its events handled: the pages
    // retranslate and take the language's direction.
    void switchLanguage(const QString& code) {
        container_->readNotifier(preferencesProvider)->setLocaleCode(code);
        settle();
    }

    void push(const std::string& id) { view().router().push(QStringLiteral("/g/") + QString::fromStdString(id)); }

    GameScaffold* shownFrame() {
        auto* page = qobject_cast<GameRoutePage*>(view().currentPage());
        return page ? qobject_cast<GameScaffold*>(page->frame()) : nullptr;
    }

    RemoteTextSource previousRemoteTexts_;
    QTemporaryDir dir_;
    std::shared_ptr<MemoryKeyValueStore> preferences_ = std::make_shared<MemoryKeyValueStore>();
    std::unique_ptr<ProviderContainer> container_;
    std::unique_ptr<TolvarenApp> app_;
};

// A test over the registry's games whose cases share one window per test
// suite: opening the application costs more than most cases.
class SharedWindowTest : public ::testing::TestWithParam<std::string> {
protected:
    static void SetUpTestSuite() { window_ = new ApplicationWindow; }
    static void TearDownTestSuite() {
        delete window_;
        window_ = nullptr;
    }

    static ApplicationWindow& sharedWindow() { return *window_; }

private:
    static inline ApplicationWindow* window_ = nullptr;
};

}  // namespace tolvaren::testing
