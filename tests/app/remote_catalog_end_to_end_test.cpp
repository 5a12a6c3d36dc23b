// The remote catalog through the whole application: a container over memory
// preferences and a temporary database, the catalog service pointed at a
// local server, the real registry, router and game frame.

#include "app/app_pages.h"
#include "core/providers/provider_container.h"
#include "core/providers/providers.h"
#include "core/registry/fake_game_module_fixture.h"
#include "core/remote/preferences_catalog_cache.h"
#include "core/remote/remote_catalog_service.h"
#include "core/remote/remote_family_factory.h"
#include "core/remote/remote_l10n_registry.h"
#include "core/router/app_route.h"
#include "core/router/app_router.h"
#include "core/router/app_router_view.h"
#include "core/router/game_route_page.h"
#include "core/router/router_message_page.h"
#include "core/session/game_session_controller.h"
#include "core/storage/game_storage.h"
#include "core/storage/memory_key_value_store.h"
#include "features/common/card_actions.h"
#include "features/game/game_scaffold.h"
#include "features/game/game_top_bar.h"
#include "games/families/casual/cluster_pop_fixture.h"
#include "l10n/app_localizations_lookup.h"
#include "l10n/current_localizations.h"
#include "shared/widgets/game_card.h"
#include "support/local_http_server.h"
#include "support/test_container_overrides.h"
#include "support/test_support.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace tolvaren {
namespace {

using testing::LocalHttpServer;
using testing::ScriptedAnswer;
using testing::waitUntil;

// The family name that the fixture's factory catches. gameJson writes this same value, so every
// game built from gameJson goes to fakeRemoteModule and never reaches the application's own
// factory.
const QString kFakeFamily = QStringLiteral("fake_family");

// What the remote family factory will build: a module under the spec's id
// and remote text keys with an empty playing view.
GameModulePtr fakeRemoteModule(const RemoteGameSpec& spec) {
    GameMetadata metadata;
    metadata.id = spec.id;
    // The text keys wrap the id. For example, id "kept_game" gives "remote_kept_game_title", which
    // is the key the failing-answers test resolves.
    metadata.titleKey = QStringLiteral("remote_") + spec.id + QStringLiteral("_title");
    metadata.descriptionKey = QStringLiteral("remote_") + spec.id + QStringLiteral("_desc");
    metadata.category = spec.category;
    return std::make_shared<testing::FakeGameModule>(std::move(metadata));
}

// Splices escapedId and title into the JSON as given, without escaping them. A caller with quotes
// in an id must pass it already JSON-escaped. Each game gets family fake_family, category puzzle
// and one English text set.
QByteArray gameJson(const QByteArray& escapedId, const QByteArray& title) {
    return R"({"id":")" + escapedId + R"(","family":"fake_family","category":"puzzle","i18n":{"en":{"title":")" +
           title + R"(","description":"Remote","rules":["First rule"]}}})";
}

// Each test gets its own temporary folder, local server and in-memory preferences. The constructor
// swaps two process-wide hooks, the remote text source and the module factory, and the destructor
// puts both back.
class RemoteCatalogEndToEndTest : public ::testing::Test {
protected:
    RemoteCatalogEndToEndTest() {
        // The previous source is kept so the destructor can restore it. Until then, remote text
        // keys resolve through RemoteL10nRegistry.
        previousSource_ = AppLocalizationsLookup::setRemoteTextSource(&RemoteL10nRegistry::resolve);
        // English is set because the remote games carry only "en" texts, and those are what
        // resolveKey is expected to return.
        CurrentLocalizations::instance().setLocale(AppLocale{"en", ""});
        // The application's factory builds every real family; the fake one
        // stands in front of it for games of the fake family.
        previousFactory_ = remoteGameModuleFactory();
        // The lambda holds a copy of the previous factory. Any family other than the fake one goes
        // to that copy, and the result is nullptr when no factory was set.
        remoteGameModuleFactory() = [real = previousFactory_](const RemoteGameSpec& spec) -> GameModulePtr {
            if (spec.family != kFakeFamily) return real ? real(spec) : nullptr;
            return fakeRemoteModule(spec);
        };
        const QString folder = dir_.path();
        const QString address = server_.baseUrl();
        // The preferences are overridden with preferences_, so tests can read the cache key
        // directly. The database lives under dir_, audio is silent, and the catalog service talks
        // to the local server.
        container_ = std::make_unique<ProviderContainer>(std::vector<ProviderOverride>{
            sharedPreferencesProvider.overrideWithValue(preferences_),
            testing::temporaryDatabaseOverride(folder),
            testing::silentAudioOverride(),
            remoteCatalogServiceProvider.overrideWith([address](Ref& ref) {
                // The cache watches the overridden preferences provider. Its writes therefore land
                // in preferences_, where setFailWrites can make them fail.
                auto cache = std::make_shared<PreferencesCatalogCache>(ref.watch(sharedPreferencesProvider));
                return std::make_shared<RemoteCatalogService>(cache, address);
            }),
        });
    }

    // The view is destroyed first because it was built over *container_. Then the container is
    // disposed, and only after that are the process-wide hooks and remote texts reset, so the next
    // test inherits none of this test's games.
    ~RemoteCatalogEndToEndTest() override {
        view_.reset();
        container_->dispose();
        remoteGameModuleFactory() = previousFactory_;
        // An empty snapshot drops every remote text registered during the test.
        RemoteL10nRegistry::replaceFromSnapshot(RemoteCatalogSnapshot::empty());
        AppLocalizationsLookup::setRemoteTextSource(previousSource_);
    }

    // One refresh against the given answer; what refreshInBackground gave.
    bool refresh(ScriptedAnswer answer) {
        // The answer is scripted before the refresh starts, so the request the refresh makes gets
        // this answer.
        server_.setAnswer(std::move(answer));
        // The result is held through a shared_ptr that the callback captures. If the callback
        // fires after this method has returned, it still writes into live storage.
        auto published = std::make_shared<std::optional<bool>>();
        container_->readNotifier(remoteCatalogProvider)->refreshInBackground([published](bool result) {
            *published = result;
        });
        // A timeout is recorded here without stopping the test; value_or(false) then reports
        // "nothing published" as false.
        EXPECT_TRUE(waitUntil([&] { return published->has_value(); }));
        return published->value_or(false);
    }
    bool refresh(const QByteArray& body) {
        ScriptedAnswer answer;
        answer.body = body;
        return refresh(std::move(answer));
    }

    // The registry is read again on every call. This lets tests compare the pointers from before
    // and after a refresh.
    std::shared_ptr<GameRegistry> registry() { return container_->read(gameRegistryProvider); }

    AppRouterView& routerView() {
        // The view is built on first use, so tests that only refresh never create one. It gets
        // only the game frame page factory.
        if (!view_) {
            RouterPageFactories pages;
            pages.gameFrame = appPageFactories().gameFrame;
            view_ = std::make_unique<AppRouterView>(*container_, std::move(pages));
            view_->resize(1280, 800);
            view_->show();
        }
        return *view_;
    }

    // Opens the location and gives its game route page.
    GameRoutePage* open(const QString& location) {
        routerView().router().push(location);
        // The result is null when the current page is not a GameRoutePage.
        return qobject_cast<GameRoutePage*>(routerView().currentPage());
    }

    // Accepts null so that frameOf(open(...)) can be chained, with the test's assertion catching a
    // missing page.
    static GameScaffold* frameOf(GameRoutePage* page) {
        return page ? qobject_cast<GameScaffold*>(page->frame()) : nullptr;
    }

    GameStorage& storage() { return *container_->read(gameStorageProvider); }

    // Members are destroyed in reverse order, so dir_ outlives the container and the database it
    // holds.
    QTemporaryDir dir_;
    LocalHttpServer server_;
    std::shared_ptr<MemoryKeyValueStore> preferences_ = std::make_shared<MemoryKeyValueStore>();
    std::unique_ptr<ProviderContainer> container_;
    std::unique_ptr<AppRouterView> view_;
    RemoteTextSource previousSource_;
    RemoteGameModuleFactory previousFactory_;
};

TEST_F(RemoteCatalogEndToEndTest, DisabledGameLeavesTheRegistryAndItsOpenPage) {
    // The module is taken before the refresh to show that removing it from the registry does not
    // free it.
    const GameModulePtr held = registry()->byId(QStringLiteral("game_2048"));
    ASSERT_NE(held, nullptr);
    GameRoutePage* page = open(AppRoute::gameLocation(QStringLiteral("game_2048")));
    ASSERT_NE(frameOf(page), nullptr);

    // The listed id carries spaces around it. The test still expects game_2048 to be removed.
    ASSERT_TRUE(refresh(R"({"version":3,"disabled_ids":[" game_2048 "]})"));

    EXPECT_EQ(registry()->byId(QStringLiteral("game_2048")), nullptr);
    const auto titleOf = [](const QString& key) { return AppLocalizationsLookup::resolveKey(currentTexts(), key); };
    // An empty query with no category lists every module, and titleOf lets the search match on
    // resolved titles.
    for (const GameModulePtr& module : registry()->search(QString(), std::nullopt, titleOf)) {
        EXPECT_NE(module->metadata().id, QStringLiteral("game_2048"));
    }
    // Family variants may carry "2048" in their titles; the game itself is gone.
    for (const GameModulePtr& module : registry()->search(QStringLiteral("2048"), std::nullopt, titleOf)) {
        EXPECT_NE(module->metadata().id, QStringLiteral("game_2048"));
    }
    // The open page turns into the not-registered page; the module it ran
    // stays alive for whoever still holds it.
    EXPECT_EQ(routerView().currentPage(), page);
    EXPECT_EQ(page->frame(), nullptr);
    auto* notRegistered = page->findChild<RouterMessagePage*>(QStringLiteral("gameNotRegisteredPage"));
    ASSERT_NE(notRegistered, nullptr);
    EXPECT_EQ(notRegistered->message(), QStringLiteral("404: game_2048"));
    EXPECT_EQ(held->metadata().id, QStringLiteral("game_2048"));
    // The cache holds the answer's body. Its first 12 characters, {"version":3, identify this
    // answer.
    EXPECT_EQ(preferences_->getString(RemoteCatalogService::cacheKey()).value_or(QString()).left(12),
              QStringLiteral("{\"version\":3"));
}

TEST_F(RemoteCatalogEndToEndTest, LevelOverrideChangesOnlyItsLevelSeedInTheOpenGame) {
    GameScaffold* frame = frameOf(open(QStringLiteral("/g/game_2048")));
    ASSERT_NE(frame, nullptr);
    GameSessionController* session = frame->session();
    // Sets the level on the live session before reading its seed, so each call reflects any
    // override in force.
    const auto seedAt = [session](int level) {
        session->setLevel(level);
        return session->effectiveSeed();
    };
    const qint64 level1 = seedAt(1);
    const qint64 level2 = seedAt(2);

    // Overrides only level 2 of game_2048, with the offset given as a JSON string.
    ASSERT_TRUE(refresh(R"({"version":1,"level_overrides":{"game_2048":{"2":{"seed_offset":"7919"}}}})"));

    // The same frame and session go on: the id is still registered.
    EXPECT_EQ(frameOf(qobject_cast<GameRoutePage*>(routerView().currentPage())), frame);
    EXPECT_EQ(frame->session(), session);
    EXPECT_EQ(seedAt(1), level1);
    EXPECT_NE(seedAt(2), level2);
    // Reading the overridden level twice gives the same seed, so the override is applied the same
    // way each time.
    EXPECT_EQ(seedAt(2), seedAt(2));
}

TEST_F(RemoteCatalogEndToEndTest, RemoteGameOpensByRouteShowsItsTitleLiterallyAndRecordsItsMatch) {
    // The id holds a slash, double quotes, a space and a percent sign, to exercise escaping in
    // both the JSON and the route.
    const QString id = QStringLiteral("team/\"quoted\" 100%");
    ASSERT_TRUE(refresh("{\"version\":2,\"games\":[" + gameJson(R"(team/\"quoted\" 100%)", "<b>Bold</b>") + "]}"));

    ASSERT_NE(registry()->byId(id), nullptr);
    const QString titleKey = QStringLiteral("remote_") + id + QStringLiteral("_title");
    EXPECT_EQ(AppLocalizationsLookup::resolveKey(currentTexts(), titleKey), QStringLiteral("<b>Bold</b>"));

    const QString location = AppRoute::gameLocation(id);
    // Exactly two slashes means the id's own slash was encoded. The absence of a quote means the
    // quotes were encoded too.
    EXPECT_EQ(location.count(u'/'), 2) << location.toStdString();
    EXPECT_FALSE(location.contains(u'"'));
    // Drops the three-character route prefix and puts the encoded id under /play/. Parsing that
    // gives back the same id.
    EXPECT_EQ(AppRoute::parse(QStringLiteral("/play/") + location.mid(3)).gameId, id);

    GameRoutePage* page = open(location);
    GameScaffold* frame = frameOf(page);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->module()->metadata().id, id);
    EXPECT_EQ(frame->topBar()->titleText(), QStringLiteral("<b>Bold</b>"));
    bool shownPlain = false;
    for (const QLabel* label : frame->findChildren<QLabel*>()) {
        if (label->text() == QStringLiteral("<b>Bold</b>")) {
            // The title arrives as markup-like text. Every label showing it is plain text, so the
            // tags are shown rather than rendered.
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
            shownPlain = true;
        }
    }
    EXPECT_TRUE(shownPlain);

    const StorageFuture<void> finished = frame->session()->finish(40, GameSessionStatus::won);
    ASSERT_TRUE(waitUntil([&] { return finished.isReady(); }));
    // Stats are stored under the id as given, quotes and slash included.
    const std::optional<GameStat> stats = storage().getStats(id.toStdString()).wait();
    ASSERT_TRUE(stats.has_value());
    EXPECT_EQ(stats->playCount, 1);
    EXPECT_EQ(stats->winCount, 1);
    EXPECT_EQ(stats->bestScore, 40);
}

// The application's own factory: a cluster pop game with a badge joins the
// catalog at its end, a game of a family it does not know stays out, and
// the new game is played by taps to its end and recorded under its id.
TEST_F(RemoteCatalogEndToEndTest, RemoteClusterPopGameIsListedPlayedAndRecorded) {
    const QString id = QStringLiteral("remote_pop");
    const QString unknown = QStringLiteral("remote_board");
    // Counted before the refresh, so the check below proves exactly one game was added.
    const std::size_t before = registry()->all().size();
    // The family " Cluster_Pop " has spaces and mixed case, and the test expects the application's
    // factory to accept it. The gomoku game is expected to stay out of the registry.
    ASSERT_TRUE(refresh(
        R"({"version":4,"games":[)"
        R"({"id":"remote_pop","family":" Cluster_Pop ","category":"puzzle","badge_text":"NEW","icon":"gem",)"
        R"("config":{"rows":5,"cols":5,"colorCount":3,"targetScore":200},)"
        R"("i18n":{"en":{"title":"Remote Pop","description":"Pop from afar","rules":["Tap a group"]}}},)"
        R"({"id":"remote_board","family":"gomoku","i18n":{"en":{"title":"Board","description":"No"}}}]})"));

    const std::vector<GameModulePtr> modules = registry()->all();
    ASSERT_EQ(modules.size(), before + 1);
    EXPECT_EQ(modules.back()->metadata().id, id);
    EXPECT_EQ(registry()->byId(unknown), nullptr);

    // A standalone card over the new module checks the title, the badge from badge_text, and the
    // icon mapping from "gem".
    GameCard card(gameCardActions(*container_), modules.back(), std::nullopt);
    card.resize(220, 240);
    card.show();
    EXPECT_EQ(card.title(), QStringLiteral("Remote Pop"));
    const auto* icon = card.findChild<FamilyIcon*>();
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->badgeRect().isEmpty());
    const auto* family = dynamic_cast<const FamilyGameModule*>(modules.back().get());
    ASSERT_NE(family, nullptr);
    EXPECT_EQ(family->badgeText(), std::optional<QString>(QStringLiteral("NEW")));
    EXPECT_EQ(family->icon(), QStringLiteral("diamond_rounded"));

    GameScaffold* frame = frameOf(open(AppRoute::gameLocation(id)));
    ASSERT_NE(frame, nullptr);
    auto* view = qobject_cast<ClusterPopView*>(frame->gameView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->engine().config().rows, 5);
    EXPECT_EQ(view->engine().config().targetScore, 200);
    int taps = 0;
    // Taps the first group the helper finds until the session leaves playing. The cap of 100 taps
    // bounds the loop.
    while (frame->session()->status() == GameSessionStatus::playing && taps < 100) {
        const auto cell = testing::firstGroup(view->engine());
        ASSERT_TRUE(cell.has_value());
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, view->cellCenter(cell->first, cell->second).toPoint());
        ++taps;
    }
    // The outcome is read from the engine because a win or a loss are both accepted.
    const bool won = view->engine().won();
    const int score = view->engine().score();
    EXPECT_EQ(frame->session()->status(), won ? GameSessionStatus::won : GameSessionStatus::lost);
    EXPECT_EQ(frame->session()->score(), score);
    EXPECT_NE(frame->overlayCard(), nullptr);

    std::optional<GameStat> stats;
    // The stats are polled because recording the finished game completes asynchronously.
    ASSERT_TRUE(waitUntil([&] {
        stats = storage().getStats(id.toStdString()).wait();
        return stats.has_value() && stats->playCount == 1;
    }));
    EXPECT_EQ(stats->winCount, won ? 1 : 0);
    EXPECT_EQ(stats->bestScore, score);
}

// Every failing answer leaves the catalog, the registry, the texts and the
// cache as they were, and says nothing.
TEST_F(RemoteCatalogEndToEndTest, FailingAnswersChangeNothingAndLogNothing) {
    const QString id = QStringLiteral("kept_game");
    // This baseline at version 5 disables game_2048 and adds kept_game. Every case below is
    // compared against it.
    ASSERT_TRUE(refresh("{\"version\":5,\"disabled_ids\":[\"game_2048\"],\"games\":[" + gameJson("kept_game", "Kept") +
                        "]}"));
    const std::shared_ptr<GameRegistry> before = registry();
    const RemoteCatalogSnapshot snapshot = container_->read(remoteCatalogProvider);
    const std::optional<QString> cached = preferences_->getString(RemoteCatalogService::cacheKey());
    const QString titleKey = QStringLiteral("remote_kept_game_title");
    // Version 9 with a changed title. If any case let this through, the title check and the
    // snapshot check would fail.
    const QByteArray newer = "{\"version\":9,\"games\":[" + gameJson("kept_game", "Changed") + "]}";

    struct Case {
        const char* name;
        int status;
        QByteArray body;
        bool failWrites;
    };
    // A 304 carries an empty body. The same and older versions are compared against the baseline's
    // 5. 1e400 lies beyond the range of a double. "cache refuses" sends a valid newer answer while
    // cache writes fail.
    const Case cases[] = {
        {"server error", 500, newer, false},
        {"not modified", 304, {}, false},
        {"not found", 404, newer, false},
        {"array", 200, "[" + newer + "]", false},
        {"not json", 200, "{\"version\":9,", false},
        {"invalid utf-8", 200, "{\"version\":9,\"updated_at\":\"\xff\xfe\"}", false},
        {"same version", 200, "{\"version\":5}", false},
        {"older version", 200, "{\"version\":4}", false},
        {"overflowing version", 200, "{\"version\":1e400}", false},
        {"cache refuses", 200, newer, true},
    };

    // Static because a captureless lambda is needed to convert to the QtMessageHandler function
    // pointer. It is cleared because the static lives on across tests.
    static QStringList messages;
    messages.clear();
    // The previous handler is saved so it can be reinstalled after the loop.
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& message) { messages.append(message); });
    for (const Case& c : cases) {
        preferences_->setFailWrites(c.failWrites);
        ScriptedAnswer answer;
        answer.status = c.status;
        answer.body = c.body;
        EXPECT_FALSE(refresh(answer)) << c.name;
        EXPECT_EQ(registry(), before) << c.name;
        EXPECT_EQ(container_->read(remoteCatalogProvider), snapshot) << c.name;
        EXPECT_EQ(AppLocalizationsLookup::resolveKey(currentTexts(), titleKey), QStringLiteral("Kept")) << c.name;
        EXPECT_EQ(preferences_->getString(RemoteCatalogService::cacheKey()), cached) << c.name;
        // After each failing answer the notifier is expected to be idle, not stuck busy.
        EXPECT_FALSE(container_->readNotifier(remoteCatalogProvider)->busy()) << c.name;
    }
    preferences_->setFailWrites(false);
    qInstallMessageHandler(previous);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    EXPECT_NE(registry()->byId(id), nullptr);
}

}  // namespace
}  // namespace tolvaren
