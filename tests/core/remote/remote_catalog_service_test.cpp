/*
 * Drives RemoteCatalogService and RemoteCatalogNotifier against a LocalHttpServer that plays
 * scripted answers, with an in-memory catalog cache that counts saves and can be told to fail. The
 * fixture builds each service on the server's base address, and its fetch helper waits on the
 * event loop for the single callback. The service tests cover the request path, the newer-version
 * rule, unusable answers, the deadline, the byte cap, cache failures, redirects, bad addresses and
 * teardown mid-request. The notifier tests check publishing order, throwing watchers, overlapping
 * refreshes and starting from the cache. TearDown resets the process-wide RemoteL10nRegistry.
 */
#include "core/remote/remote_catalog_notifier.h"
#include "core/remote/remote_catalog_service.h"
#include "core/remote/remote_l10n_registry.h"
#include "support/local_http_server.h"
#include "memory_catalog_cache_fixture.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>

namespace tolvaren {
namespace {

using namespace std::chrono_literals;
using testing::LocalHttpServer;
using testing::MemoryCatalogCache;
using testing::ScriptedAnswer;

// Path and query every fetch sends; the held version is appended as a decimal number.
const QByteArray kRequestPath = "/api/v1/catalog/remote?since_version=";

// An answer with the body and ScriptedAnswer's default status, which these tests use as the
// success answer.
ScriptedAnswer ok(const QByteArray& body) {
    ScriptedAnswer answer;
    answer.body = body;
    return answer;
}

ScriptedAnswer status(int code, const QByteArray& body = {}) {
    ScriptedAnswer answer;
    answer.status = code;
    answer.body = body;
    return answer;
}

// A valid catalog of exactly `size` bytes.
QByteArray catalogOfSize(qint64 size) {
    // The pad string fills the space between a fixed head and tail, so the body is exactly size
    // bytes and still parses with version 3. size must be at least the combined length of head and
    // tail.
    const QByteArray head = R"({"version":3,"pad":")";
    const QByteArray tail = R"("})";
    return head + QByteArray(size - head.size() - tail.size(), 'x') + tail;
}

class RemoteCatalogServiceTest : public ::testing::Test {
protected:
    // The registry is process-wide, so clearing it after each test keeps one test's texts from
    // reaching the next.
    void TearDown() override { RemoteL10nRegistry::replaceFromSnapshot(RemoteCatalogSnapshot::empty()); }

    // A null base selects the server's address. Any other base is passed through as given, even an
    // invalid one, which lets tests probe bad addresses.
    std::unique_ptr<RemoteCatalogService> service(int deadlineMs = RemoteCatalogService::kDefaultDeadlineMs,
                                                  QString base = {}) {
        return std::make_unique<RemoteCatalogService>(cache, base.isNull() ? server.baseUrl() : base, deadlineMs);
    }

    // Runs one fetch and spins the event loop for up to 15 s until the callback arrives. The first
    // expectation checks that fetchIfNewer never answers before it returns. The result is nullopt
    // when nothing is offered, and also when the wait times out.
    static std::optional<RemoteCatalogSnapshot> fetch(RemoteCatalogService& remote, qint64 held) {
        bool done = false;
        std::optional<RemoteCatalogSnapshot> result;
        remote.fetchIfNewer(held, [&](std::optional<RemoteCatalogSnapshot> snapshot) {
            result = std::move(snapshot);
            done = true;
        });
        EXPECT_FALSE(done) << "the answer comes from the event loop";
        EXPECT_TRUE(tolvaren::testing::waitUntil([&] { return done; }, 15s));
        return result;
    }

    // What the service stored in the cache under its own key.
    std::optional<QString> cached() const { return cache->load(RemoteCatalogService::cacheKey()); }

    LocalHttpServer server;
    // Held by shared pointer, so the test inspects the same cache the service writes to.
    std::shared_ptr<MemoryCatalogCache> cache = std::make_shared<MemoryCatalogCache>();
};

// A 304 answer offers nothing. With and without a trailing slash on the base, the request line
// carries the held version as given, negatives included, and nothing is saved.
TEST_F(RemoteCatalogServiceTest, RequestCarriesTheHeldVersion) {
    server.setAnswer(status(304));
    for (const QString& suffix : {QString(), QStringLiteral("/")}) {
        for (qint64 held : {0, 5, -1}) {
            SCOPED_TRACE(suffix.toStdString() + std::to_string(held));
            auto remote = service(RemoteCatalogService::kDefaultDeadlineMs, server.baseUrl() + suffix);
            EXPECT_FALSE(fetch(*remote, held).has_value());
            // A trailing slash on the base is not doubled in the request path.
            EXPECT_EQ(server.requestLines().last(), "GET " + kRequestPath + QByteArray::number(held));
        }
    }
    EXPECT_EQ(server.requestCount(), 6);
    EXPECT_EQ(cache->saveCount, 0);
}

// An offer is accepted when it is strictly newer than the held version. The one exception is that
// holding 0 also accepts an offer of 0; a negative offer against a held 0 is refused.
TEST_F(RemoteCatalogServiceTest, AcceptsOnlyANewerCatalogOrAnyWhileHoldingNone) {
    struct Case {
        qint64 held;
        qint64 offered;
        bool accepted;
    };
    const Case cases[] = {
        {0, 0, true}, {0, 3, true}, {0, -1, false}, {5, 5, false}, {5, 4, false}, {5, 6, true}, {-1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.held) + " -> " + std::to_string(c.offered));
        // Cleared each round so the cache check reflects only this fetch.
        cache->values.clear();
        server.setAnswer(ok(R"({"version":)" + QByteArray::number(c.offered) + R"(,"disabled_ids":["x"]})"));
        auto remote = service();
        const auto result = fetch(*remote, c.held);
        EXPECT_EQ(result.has_value(), c.accepted);
        EXPECT_EQ(cached().has_value(), c.accepted);
        if (result) {
            EXPECT_EQ(result->version, c.offered);
            EXPECT_EQ(result->disabledIds, QStringList({"x"}));
            // What the service caches decodes to exactly the snapshot it handed back.
            EXPECT_EQ(RemoteCatalogSnapshot::tryDecode(cached()), result);
        }
        // The static accepts gives the same verdict without any request.
        EXPECT_EQ(RemoteCatalogService::accepts(c.held, c.offered), c.accepted);
    }
}

// Every non-success status, even with a valid body, gives nothing and saves nothing, and so does
// every body tryDecode would refuse. One service handles all the cases, so a failed fetch does not
// block later ones.
TEST_F(RemoteCatalogServiceTest, UnusableAnswersGiveNothing) {
    const QByteArray valid = R"({"version":9})";
    const std::pair<const char*, ScriptedAnswer> cases[] = {
        {"304", status(304)},
        {"404", status(404, valid)},
        {"500", status(500, valid)},
        {"201", status(201, valid)},
        {"array", ok("[]")},
        {"not json", ok("catalog")},
        {"empty", ok("")},
        {"FF FE", ok("\xFF\xFE")},
        {"ill-formed UTF-8", ok("{\"version\":9,\"updated_at\":\"\xC3\x28\"}")},
        {"lone surrogate", ok(R"({"version":9,"updated_at":"\udc00"})")},
        {"overflowing number", ok(R"({"version":9,"games":[{"id":"g","family":"f","config":{"n":-1e400}}]})")},
        {"nesting 65", ok(R"({"version":9,"x":)" + QByteArray(64, '[') + QByteArray(64, ']') + "}")},
    };
    auto remote = service();
    for (const auto& [name, answer] : cases) {
        SCOPED_TRACE(name);
        server.setAnswer(answer);
        EXPECT_FALSE(fetch(*remote, 0).has_value());
    }
    EXPECT_EQ(server.requestCount(), static_cast<int>(std::size(cases)));
    EXPECT_EQ(cache->saveCount, 0);
}

// A 500 ms deadline covers the whole exchange, not just the wait for the first byte. A server that
// never answers and one that trickles a 200-byte catalog over about 20 s both give nothing.
TEST_F(RemoteCatalogServiceTest, TheDeadlineCoversTheWholeAnswer) {
    ScriptedAnswer silent;
    silent.silent = true;
    ScriptedAnswer trickle = ok(catalogOfSize(200));  // one byte per 100 ms: 20 s in all
    trickle.trickleMs = 100;
    for (const ScriptedAnswer& answer : {silent, trickle}) {
        server.setAnswer(answer);
        auto remote = service(500);
        EXPECT_FALSE(fetch(*remote, 0).has_value());
    }
    EXPECT_EQ(server.requestCount(), 2);
    EXPECT_EQ(cache->saveCount, 0);
}

TEST_F(RemoteCatalogServiceTest, BodiesBeyondTheCapAreRefused) {
    // The cap is 4194304 bytes, and a body of exactly that size is still accepted.
    ASSERT_EQ(RemoteCatalogService::kDefaultCapBytes, 4194304);
    auto remote = service();
    server.setAnswer(ok(catalogOfSize(RemoteCatalogService::kDefaultCapBytes)));
    ASSERT_TRUE(fetch(*remote, 0).has_value());

    // One byte over the cap is refused whether or not Content-Length announces it, so the limit is
    // enforced while reading as well as on the header.
    for (bool announced : {true, false}) {
        SCOPED_TRACE(announced);
        ScriptedAnswer tooBig = ok(catalogOfSize(RemoteCatalogService::kDefaultCapBytes + 1));
        tooBig.sendContentLength = announced;
        server.setAnswer(tooBig);
        EXPECT_FALSE(fetch(*remote, 0).has_value());
    }
    // Only the catalog of exactly the cap size reached the cache.
    EXPECT_EQ(cache->saveCount, 1);
}

// A fetch succeeds only when the cache both saves and syncs; failing either step gives the caller
// nothing. The same service recovers once the cache works again.
TEST_F(RemoteCatalogServiceTest, AFailingCacheWriteGivesNothing) {
    server.setAnswer(ok(R"({"version":2})"));
    auto remote = service();
    cache->failSave = true;
    EXPECT_FALSE(fetch(*remote, 0).has_value());
    cache->failSave = false;
    cache->failSync = true;
    EXPECT_FALSE(fetch(*remote, 0).has_value());
    cache->failSync = false;
    EXPECT_TRUE(fetch(*remote, 0).has_value());
}

// A relative redirect on the same server is followed. A redirect from another server to this one
// is refused before any request reaches this server.
TEST_F(RemoteCatalogServiceTest, RedirectsStayOnTheSameOrigin) {
    // An absolute Location naming this server's port, which differs from the port of the server
    // that sends it.
    const QByteArray elsewhere = "Location: http://localhost:" + server.baseUrl().section(':', -1).toUtf8() + "/moved";
    auto remote = service();

    server.setAnswers({[] {
                           ScriptedAnswer moved = status(302);
                           moved.extraHeaders = {"Location: /moved"};
                           return moved;
                       }(),
                       ok(R"({"version":4})")});
    const auto followed = fetch(*remote, 0);
    ASSERT_TRUE(followed.has_value());
    EXPECT_EQ(followed->version, 4);
    EXPECT_EQ(server.requestLines().last(), "GET /moved");

    LocalHttpServer other;
    other.setAnswer([&] {
        ScriptedAnswer moved = status(302);
        moved.extraHeaders = {elsewhere};
        return moved;
    }());
    auto redirected = service(RemoteCatalogService::kDefaultDeadlineMs, other.baseUrl());
    const int before = server.requestCount();
    EXPECT_FALSE(fetch(*redirected, 0).has_value());
    // The count is unchanged, so the cross-origin redirect was never followed.
    EXPECT_EQ(server.requestCount(), before);
}

// Text that is not an address, a non-http scheme and an address with no host each give nothing
// without any request being sent.
TEST_F(RemoteCatalogServiceTest, AnAddressThatDoesNotParseGivesNothing) {
    for (const QString& base : {QStringLiteral("not an address"), QStringLiteral("ftp://127.0.0.1"),
                                QStringLiteral("http://")}) {
        SCOPED_TRACE(base.toStdString());
        auto remote = service(RemoteCatalogService::kDefaultDeadlineMs, base);
        EXPECT_FALSE(fetch(*remote, 0).has_value());
    }
    EXPECT_EQ(server.requestCount(), 0);
}

// Destroying the service while its request waits on a silent server must drop the callback. The
// extra 100 ms of event-loop time gives any late delivery a chance to show.
TEST_F(RemoteCatalogServiceTest, AServiceGoneMidRequestCallsNobody) {
    ScriptedAnswer silent;
    silent.silent = true;
    server.setAnswer(silent);
    bool called = false;
    {
        auto remote = service();
        remote->fetchIfNewer(0, [&](std::optional<RemoteCatalogSnapshot>) { called = true; });
        ASSERT_TRUE(tolvaren::testing::waitUntil([&] { return server.requestCount() == 1; }, 15s));
    }
    // The condition never holds, so this just runs the event loop for the full 100 ms.
    tolvaren::testing::waitUntil([] { return false; }, 100ms);
    EXPECT_FALSE(called);
}

// The notifier must save the catalog to the cache and load its texts into RemoteL10nRegistry
// before emitting changed with the new state. A watcher of changed therefore sees all three at
// once.
TEST_F(RemoteCatalogServiceTest, NotifierPublishesAfterCachingAndTexts) {
    server.setAnswer(ok(R"({"version":7,"games":[{"id":"g","family":"f","i18n":{"en":{"title":"Remote"}}}]})"));
    auto remote = service();
    RemoteCatalogNotifier notifier(remote.get());
    ASSERT_EQ(notifier.state(), RemoteCatalogSnapshot::empty());

    bool sawCacheAndTexts = false;
    QObject::connect(&notifier, &RemoteCatalogNotifier::changed, [&] {
        // Ignores the changed emitted as the refresh starts and reacts only to the published
        // version.
        if (notifier.state().version != 7) return;
        // Asking for de still yields the en title, so resolve falls back to en when a locale has
        // no text.
        sawCacheAndTexts = RemoteCatalogSnapshot::tryDecode(cached()) == notifier.state() &&
                           RemoteL10nRegistry::resolve("remote_g_title", "de") == QStringLiteral("Remote");
    });
    std::optional<bool> published;
    notifier.refreshInBackground([&](bool result) { published = result; });
    // busy is already true when refreshInBackground returns.
    EXPECT_TRUE(notifier.busy());
    ASSERT_TRUE(tolvaren::testing::waitUntil([&] { return published.has_value(); }, 15s));
    EXPECT_TRUE(*published);
    EXPECT_TRUE(sawCacheAndTexts);
    EXPECT_FALSE(notifier.busy());
    EXPECT_EQ(notifier.state().version, 7);

    // The next start begins from the cache, texts included.
    RemoteL10nRegistry::replaceFromSnapshot(RemoteCatalogSnapshot::empty());
    // A new notifier on the same service reads the cached catalog when it is constructed and
    // reloads its texts into the cleared registry.
    RemoteCatalogNotifier restarted(remote.get());
    EXPECT_EQ(restarted.state(), notifier.state());
    EXPECT_EQ(RemoteL10nRegistry::resolve("remote_g_title", "en"), QStringLiteral("Remote"));
}

// A watcher of changed may throw as the refresh starts, as the catalog is published or on every
// change. In each case the exception must not escape refreshInBackground, and the refresh must
// still end exactly once, with false, leaving the notifier idle.
TEST_F(RemoteCatalogServiceTest, AThrowingWatcherStillEndsEveryRefreshOnce) {
    struct Case {
        const char* name;
        // When the watcher of changed() throws.
        std::function<bool(const RemoteCatalogNotifier&)> throwsWhen;
    };
    const Case cases[] = {
        {"as the refresh starts", [](const RemoteCatalogNotifier& n) { return n.busy(); }},
        {"as the new catalog is published", [](const RemoteCatalogNotifier& n) { return n.state().version == 7; }},
        {"on every change", [](const RemoteCatalogNotifier&) { return true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.setAnswer(ok(R"({"version":7})"));
        // Cleared so the cache starts empty and version 7 is accepted.
        cache->values.clear();
        auto remote = service();
        RemoteCatalogNotifier notifier(remote.get());
        QObject::connect(&notifier, &RemoteCatalogNotifier::changed, [&] {
            if (c.throwsWhen(notifier)) throw std::runtime_error("a watcher fails");
        });
        int finished = 0;
        QObject::connect(&notifier, &RemoteCatalogNotifier::refreshFinished, [&](bool) { ++finished; });
        int completions = 0;
        std::optional<bool> published;
        EXPECT_NO_THROW(notifier.refreshInBackground([&](bool result) {
            ++completions;
            published = result;
        }));
        ASSERT_TRUE(tolvaren::testing::waitUntil([&] { return completions > 0; }, 15s));
        // Extra event-loop time so that a second completion would be counted.
        tolvaren::testing::waitUntil([] { return false; }, 100ms);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(finished, 1);
        // Every case reports false, including the one where only the start-of-refresh change
        // throws.
        EXPECT_EQ(published, false);
        EXPECT_FALSE(notifier.busy());
    }
}

// A second refreshInBackground while the first is in flight answers false before it returns and
// sends no request; the first still completes with true.
TEST_F(RemoteCatalogServiceTest, ASecondRefreshWhileOneRunsSendsNothing) {
    ScriptedAnswer slow = ok(R"({"version":1})");
    // The 300 ms delay keeps the first request open while the second call is made.
    slow.delayMs = 300;
    server.setAnswer(slow);
    auto remote = service();
    RemoteCatalogNotifier notifier(remote.get());

    std::optional<bool> first;
    std::optional<bool> second;
    notifier.refreshInBackground([&](bool result) { first = result; });
    notifier.refreshInBackground([&](bool result) { second = result; });
    ASSERT_TRUE(second.has_value());
    EXPECT_FALSE(*second);
    ASSERT_TRUE(tolvaren::testing::waitUntil([&] { return first.has_value(); }, 15s));
    EXPECT_TRUE(*first);
    EXPECT_EQ(server.requestCount(), 1);
}

// A notifier started from a cached version-5 catalog keeps its state and texts through three
// failures: a server error, an answer that is not newer, and a body that is not an object. Each
// refresh asks with the held version 5 and saves nothing.
TEST_F(RemoteCatalogServiceTest, FailuresLeaveStateAndTextsAlone) {
    RemoteCatalogSnapshot held =
        *RemoteCatalogSnapshot::tryDecode(QStringLiteral(R"({"version":5,"games":[{"id":"g","family":"f",
            "i18n":{"en":{"title":"Held"}}}]})"));
    // The held catalog goes into the cache before the notifier is built, and the assertion below
    // shows the notifier picks it up at construction.
    cache->values.insert(RemoteCatalogService::cacheKey(), held.encode());
    auto remote = service();
    RemoteCatalogNotifier notifier(remote.get());
    ASSERT_EQ(notifier.state(), held);

    int changes = 0;
    QObject::connect(&notifier, &RemoteCatalogNotifier::refreshFinished, [&](bool published) {
        EXPECT_FALSE(published);
        ++changes;
    });
    for (const ScriptedAnswer& answer : {status(500), ok(R"({"version":5})"), ok("[1]")}) {
        server.setAnswer(answer);
        std::optional<bool> published;
        notifier.refreshInBackground([&](bool result) { published = result; });
        ASSERT_TRUE(tolvaren::testing::waitUntil([&] { return published.has_value(); }, 15s));
        EXPECT_FALSE(*published);
        EXPECT_EQ(notifier.state(), held);
        EXPECT_EQ(RemoteL10nRegistry::resolve("remote_g_title", "en"), QStringLiteral("Held"));
        EXPECT_EQ(server.requestLines().last(), "GET " + kRequestPath + "5");
    }
    // refreshFinished fired once per refresh, each time with false.
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(cache->saveCount, 0);
}

// An undecodable cache gives the empty state, so the request asks from version 0. The callback
// throws after recording its result, and the notifier must still end idle.
TEST_F(RemoteCatalogServiceTest, ACorruptCacheStartsEmptyAndAsksFromZero) {
    cache->values.insert(RemoteCatalogService::cacheKey(), QStringLiteral("{not json"));
    server.setAnswer(status(304));
    auto remote = service();
    RemoteCatalogNotifier notifier(remote.get());
    EXPECT_EQ(notifier.state(), RemoteCatalogSnapshot::empty());
    std::optional<bool> published;
    notifier.refreshInBackground([&](bool result) {
        published = result;
        throw std::runtime_error("a caller's failure stays with the caller");
    });
    ASSERT_TRUE(tolvaren::testing::waitUntil([&] { return published.has_value(); }, 15s));
    EXPECT_FALSE(*published);
    EXPECT_EQ(server.requestLines().last(), "GET " + kRequestPath + "0");
    EXPECT_FALSE(notifier.busy());
}

// Without a service, a refresh answers false synchronously and the notifier never becomes busy.
TEST_F(RemoteCatalogServiceTest, WithoutAServiceRefreshesGiveFalse) {
    RemoteCatalogNotifier notifier(nullptr);
    EXPECT_EQ(notifier.state(), RemoteCatalogSnapshot::empty());
    std::optional<bool> published;
    notifier.refreshInBackground([&](bool result) { published = result; });
    EXPECT_EQ(published, false);
    EXPECT_FALSE(notifier.busy());
}

}  // namespace
}  // namespace tolvaren
