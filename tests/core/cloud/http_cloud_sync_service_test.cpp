/*
 * Exercises HttpCloudSyncService end to end against a scripted local HTTP server. A sync gets or
 * creates the sync code, downloads the stored snapshot, merges it into local storage and uploads
 * the merged result. The tests pin which failures stop that sequence and at which request, how the
 * code is encoded, deadlines, the reply size cap, redirects and how results reach the caller.
 * Request counts taken before and after each sync show whether the upload happened.
 */
#include "cloud_sync_fixture.h"

#include "support/test_support.h"

#include <QRegularExpression>
#include <QTcpServer>

#include <gtest/gtest.h>

#include <string>

namespace tolvaren::testing {
namespace {

using nlohmann::json;
using Kind = CloudSyncError::Kind;

const QByteArray kDownloadPrefix = "GET /api/v1/cloud-sync/";
const QByteArray kUploadLine = "PUT /api/v1/cloud-sync";

// Builds a reply with the given status and body, leaving the other script fields at their
// defaults.
ScriptedAnswer answer(int status, QByteArray body = {}) {
    ScriptedAnswer script;
    script.status = status;
    script.body = std::move(body);
    return script;
}

// Wraps a snapshot in the {"snapshot": ...} object that a download reply carries.
QByteArray snapshotReply(const json& snapshot) {
    return QByteArray::fromStdString(json{{"snapshot", snapshot}}.dump());
}

using CloudSyncTest = CloudSyncFixture;

TEST_F(CloudSyncTest, FirstSyncStoresAGeneratedCodeBeforeItsDownload) {
    ScriptedAnswer silent;
    silent.silent = true;
    server_.setAnswer(silent);
    ASSERT_FALSE(storedCode().has_value());

    const auto outcome = startSync();
    // The silent answer never replies, so the sync stays in its download while the code is
    // checked.
    ASSERT_TRUE(waitUntil([&] { return server_.requestCount() == 1; }));

    // The code is in the preferences by the time the server sees the request.
    const auto code = storedCode();
    ASSERT_TRUE(code.has_value());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[ABCDEFGHJKLMNPQRSTUVWXYZ23456789]{12}$")).match(*code).hasMatch());
    // The download path ends in the stored code itself.
    EXPECT_EQ(server_.requestLines().at(0), kDownloadPrefix + code->toLatin1());

    // A silent server ends at the deadline, and nothing is uploaded.
    const auto result = expireAndAwait(outcome);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().kind(), Kind::timeout);
    // Still one request: a timed-out download is not followed by an upload.
    EXPECT_EQ(server_.requestCount(), 1);
    EXPECT_EQ(storedCode(), code);
}

TEST_F(CloudSyncTest, NothingStoredYetStillUploadsTheLocalSnapshot) {
    // A 404 on the download means nothing is stored yet, and the sync goes on to upload.
    server_.setAnswers({answer(404), answer(200)});
    ASSERT_TRUE(storage_->toggleFavorite("sudoku").wait());

    const auto result = sync();
    ASSERT_TRUE(result.ok()) << result.error().message().toStdString();
    EXPECT_TRUE(result.value().isValid());

    ASSERT_EQ(server_.requestCount(), 2);
    const auto& upload = server_.requests().at(1);
    EXPECT_EQ(server_.requestLines().at(1), kUploadLine);
    EXPECT_EQ(upload.header("Content-Type"), "application/json; charset=utf-8");
    // Pins the key order: user_token comes first, then the snapshot, starting with its version.
    const QByteArray expectedStart = "{\"user_token\":\"" + storedCode()->toLatin1() + "\",\"snapshot\":{\"version\":1,";
    EXPECT_TRUE(upload.body.startsWith(expectedStart)) << upload.body.left(80).toStdString();
    EXPECT_EQ(requestJson(1)["snapshot"]["favorites"], json::array({"sudoku"}));
}

TEST_F(CloudSyncTest, StatusFailuresCarryTheStatusAndStopThere) {
    struct Case {
        QList<ScriptedAnswer> answers;
        Kind kind;
        QString message;
        int requests;
    };
    // Only 200 counts as success, so a 201 upload fails as well. A failed download is never
    // followed by an upload.
    const Case cases[] = {
        {{answer(500)}, Kind::downloadStatus, QStringLiteral("Cloud sync download failed (500)"), 1},
        {{answer(403)}, Kind::downloadStatus, QStringLiteral("Cloud sync download failed (403)"), 1},
        {{answer(404), answer(503)}, Kind::uploadStatus, QStringLiteral("Cloud sync upload failed (503)"), 2},
        {{answer(404), answer(201)}, Kind::uploadStatus, QStringLiteral("Cloud sync upload failed (201)"), 2},
    };
    for (const auto& c : cases) {
        const int before = server_.requestCount();
        server_.setAnswers(c.answers);
        const auto result = sync();
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error().kind(), c.kind);
        EXPECT_EQ(result.error().message(), c.message);
        EXPECT_EQ(server_.requestCount() - before, c.requests) << c.message.toStdString();
    }
}

TEST_F(CloudSyncTest, ADownloadedSnapshotIsMergedAndUploaded) {
    ASSERT_TRUE(storage_->toggleFavorite("sudoku").wait());
    const json remote = {
        {"version", 1},
        {"stats", json::array({{{"game_id", "chess"}, {"play_count", 3}, {"win_count", 2}, {"best_score", 40}}})},
        {"favorites", json::array({"go_baduk"})},
        {"achievements", json::array({{{"achievement_id", "first_game"},
                                       {"progress", 1},
                                       {"target", 1},
                                       {"unlocked_at", "2024-01-02T03:04:05.000Z"}}})},
    };
    // The first answer serves the download and the second the upload.
    server_.setAnswers({answer(200, snapshotReply(remote)), answer(200)});

    const auto result = sync();
    ASSERT_TRUE(result.ok()) << result.error().message().toStdString();

    const json uploaded = requestJson(1)["snapshot"];
    // The remote chess stats are taken over, and the favorites become the union of the local
    // sudoku and the remote go_baduk.
    ASSERT_EQ(uploaded["stats"].size(), 1u);
    EXPECT_EQ(uploaded["stats"][0]["game_id"], "chess");
    EXPECT_EQ(uploaded["stats"][0]["play_count"], 3);
    EXPECT_EQ(uploaded["stats"][0]["best_score"], 40);
    EXPECT_EQ(uploaded["favorites"].size(), 2u);
    ASSERT_EQ(uploaded["achievements"].size(), 1u);
    EXPECT_EQ(uploaded["achievements"][0]["unlocked_at"], "2024-01-02T03:04:05.000Z");
    // The merge is written to local storage as well as uploaded.
    EXPECT_EQ(localSnapshot()["favorites"].size(), 2u);
}

TEST_F(CloudSyncTest, BodiesWithoutASnapshotObjectMergeNothingAndStillUpload) {
    // Each body is valid JSON without a snapshot object at the top: an array, an empty object, a
    // snapshot that is an array, a string holding JSON, another key, null and a number. All count
    // as nothing to merge.
    const QByteArray bodies[] = {
        "[{\"snapshot\":{\"favorites\":[\"go\"]}}]",
        "{}",
        "{\"snapshot\":[{\"favorites\":[\"go\"]}]}",
        "{\"snapshot\":\"{\\\"favorites\\\":[\\\"go\\\"]}\"}",
        "{\"data\":{\"favorites\":[\"go\"]}}",
        "null",
        "42",
    };
    for (const auto& body : bodies) {
        const int before = server_.requestCount();
        server_.setAnswers({answer(200, body), answer(200)});
        const auto result = sync();
        EXPECT_TRUE(result.ok()) << body.toStdString();
        ASSERT_EQ(server_.requestCount() - before, 2) << body.toStdString();
        EXPECT_EQ(server_.requestLines().last(), kUploadLine);
    }
    // Nothing from these bodies reached local storage, not even the favorites inside the quoted
    // string.
    EXPECT_TRUE(localSnapshot()["favorites"].empty());
}

TEST_F(CloudSyncTest, InvalidJsonFailsBeforeAnyMergeAndUploadsNothing) {
    // A million nested arrays stay within the size cap but would exhaust the
    // stack of a recursive reader; they are refused like broken JSON.
    const QByteArray deep = "{\"snapshot\":{\"favorites\":[" + QByteArray(1'000'000, '[') +
                            QByteArray(1'000'000, ']') + "]}}";
    // Each of these fails to parse: an empty body, an unclosed document, trailing text, a byte
    // that is not valid UTF-8, HTML and the deep nesting.
    const QByteArray bodies[] = {
        "",
        "{\"snapshot\":{\"favorites\":[\"go\"]}",
        "{\"snapshot\":{\"favorites\":[\"go\"]}} trailing",
        "{\"snapshot\":{\"favorites\":[\"g\xff\"]}}",
        "<html>busy</html>",
        deep,
    };
    for (const auto& body : bodies) {
        const int before = server_.requestCount();
        server_.setAnswers({answer(200, body), answer(200)});
        const auto result = sync();
        ASSERT_FALSE(result.ok()) << body.left(60).toStdString();
        EXPECT_EQ(result.error().kind(), Kind::invalidJson);
        // One request only: a parse failure stops the sync before any upload.
        EXPECT_EQ(server_.requestCount() - before, 1) << body.left(60).toStdString();
    }
    EXPECT_TRUE(localSnapshot()["favorites"].empty());
}

TEST_F(CloudSyncTest, AMergeThatFailsPartWayFailsTheSyncAndKeepsWhatItMerged) {
    // The achievement's progress is text: the storage stops the merge there.
    const json remote = {
        {"stats", json::array({{{"game_id", "chess"}, {"play_count", 2}}})},
        {"favorites", json::array({"go_baduk", nullptr, "", json::array({1})})},
        {"achievements", json::array({{{"achievement_id", "first_game"}, {"progress", "1"}}})},
    };
    // The stats merge first. Then come the favorites, where null and the empty string are skipped
    // and the array is kept as text. The achievement with text progress fails last.
    server_.setAnswers({answer(200, snapshotReply(remote)), answer(200)});

    const auto result = sync();
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().kind(), Kind::merge);
    // The failed merge ends the sync before the upload.
    EXPECT_EQ(server_.requestCount(), 1);

    const json local = localSnapshot();
    // What merged before the failure stays in local storage and is not rolled back.
    ASSERT_EQ(local["stats"].size(), 1u);
    EXPECT_EQ(local["stats"][0]["play_count"], 2);
    EXPECT_EQ(local["favorites"].size(), 2u);  // "go_baduk" and the array's text form
    EXPECT_TRUE(local["achievements"].empty());
}

TEST_F(CloudSyncTest, AFailedUploadKeepsWhatTheDownloadMerged) {
    server_.setAnswers({answer(200, snapshotReply({{"favorites", json::array({"go_baduk"})}})), answer(500)});

    const auto result = sync();
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().message(), QStringLiteral("Cloud sync upload failed (500)"));
    // The downloaded favorites stay merged even though the upload failed.
    EXPECT_EQ(localSnapshot()["favorites"], json::array({"go_baduk"}));
}

TEST_F(CloudSyncTest, TheCodeIsPercentEncodedInThePathAndSentAsStoredInTheBody) {
    struct Case {
        QString entered;
        QString stored;
        QByteArray path;
    };
    // Entered codes are trimmed and upper-cased before they are stored. In the path, unreserved
    // characters stay as they are, while slash, space and the UTF-8 bytes of non-ASCII text are
    // percent-encoded. A literal % becomes %25, so text that looks encoded is not decoded and /..
    // stays inside one path segment.
    const Case cases[] = {
        {QStringLiteral("AB/CD EF"), QStringLiteral("AB/CD EF"), "AB%2FCD%20EF"},
        {QStringLiteral(" abc!*'()~-_. "), QStringLiteral("ABC!*'()~-_."), "ABC!*'()~-_."},
        {QStringLiteral("äbc?#%&+=:@"), QStringLiteral("ÄBC?#%&+=:@"), "%C3%84BC%3F%23%25%26%2B%3D%3A%40"},
        {QStringLiteral("%2F..%2f/.."), QStringLiteral("%2F..%2F/.."), "%252F..%252F%2F.."},
    };
    for (const auto& c : cases) {
        // All cases share one fixture, so each useCode replaces the code of the case before.
        useCode(c.entered);
        ASSERT_EQ(storedCode(), c.stored);
        const int before = server_.requestCount();
        server_.setAnswers({answer(404), answer(200)});
        ASSERT_TRUE(sync().ok()) << c.path.toStdString();
        ASSERT_EQ(server_.requestCount() - before, 2);
        EXPECT_EQ(server_.requestLines().at(before), kDownloadPrefix + c.path);
        // The body carries the stored code without encoding.
        EXPECT_EQ(QString::fromStdString(requestJson(before + 1)["user_token"].get<std::string>()), c.stored);
    }
}

TEST_F(CloudSyncTest, BytesDrippingPastTheDeadlineEndInATimeout) {
    // The blanks are sent slowly, so the reply is still arriving when the deadline ends the
    // request.
    ScriptedAnswer drip = answer(200, QByteArray(100'000, ' '));
    drip.trickleMs = 2;
    server_.setAnswer(drip);

    const auto outcome = startSync();
    // Waits until the reply has begun, so the timeout lands mid-body and not before the first
    // byte.
    ASSERT_TRUE(waitUntil([&] { return server_.streamedBytes() >= 5; }));
    const auto result = expireAndAwait(outcome);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().kind(), Kind::timeout);
    EXPECT_EQ(server_.requestCount(), 1);
}

TEST_F(CloudSyncTest, TheUploadHasItsOwnDeadline) {
    ScriptedAnswer silent;
    silent.silent = true;
    server_.setAnswers({answer(404), silent});

    const auto outcome = startSync();
    ASSERT_TRUE(waitUntil([&] { return server_.requestCount() == 2; }));
    // There is one deadline per request: the download's, then a fresh one for the upload.
    EXPECT_EQ(deadlines_.started(), 2);
    const auto result = expireAndAwait(outcome);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().kind(), Kind::timeout);
}

TEST_F(CloudSyncTest, RepliesOverTheCapFail) {
    ScriptedAnswer flood = answer(200);
    flood.flood = true;
    ScriptedAnswer declared = answer(200);
    declared.sendContentLength = false;
    // Replaces the automatic Content-Length with one that announces a body one byte over the cap.
    declared.extraHeaders = {"Content-Length: " + QByteArray::number(HttpCloudSyncService::maxResponseBytes + 1)};
    // Sends a body one byte over the cap with no length header, so only counting the bytes can
    // catch it.
    ScriptedAnswer oneOver = answer(200, QByteArray(HttpCloudSyncService::maxResponseBytes + 1, ' '));
    oneOver.sendContentLength = false;

    for (const auto& script : {flood, declared, oneOver}) {
        const int before = server_.requestCount();
        server_.setAnswer(script);
        const auto result = sync();
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error().kind(), Kind::responseTooLarge);
        // Each oversized reply ends the sync at its download.
        EXPECT_EQ(server_.requestCount() - before, 1);
    }
}

TEST_F(CloudSyncTest, AReplyOfExactlyTheCapIsRead) {
    // A valid document padded with blanks to the cap.
    QByteArray body = snapshotReply({{"favorites", json::array({"go_baduk"})}});
    // Pads the valid document to exactly maxResponseBytes with blanks, which JSON allows after the
    // value. The cap is inclusive.
    body += QByteArray(HttpCloudSyncService::maxResponseBytes - body.size(), ' ');
    server_.setAnswers({answer(200, body), answer(200)});
    ASSERT_TRUE(sync().ok());
    EXPECT_EQ(localSnapshot()["favorites"], json::array({"go_baduk"}));
}

TEST_F(CloudSyncTest, ARefusedConnectionIsANetworkFailure) {
    quint16 closedPort = 0;
    {
        // Listening on port 0 takes a free port. The probe closes at the end of the block, leaving
        // nothing listening on that port.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        closedPort = probe.serverPort();
    }
    // Replacing service_ destroys the fixture's service, and the new one points at the closed
    // port.
    service_ = std::make_unique<HttpCloudSyncService>(
        storage_, preferences_, QStringLiteral("http://127.0.0.1:%1/").arg(closedPort), deadlines_.starter());

    const auto result = sync();
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().kind(), Kind::network);
    // The message names the Qt network error.
    EXPECT_EQ(result.error().message(),
              QStringLiteral("Cloud sync could not reach the server (ConnectionRefusedError)."));
}

TEST_F(CloudSyncTest, RedirectsAreFollowedOnlyWithinTheSameOrigin) {
    LocalHttpServer elsewhere;
    elsewhere.setAnswer(answer(404));
    ScriptedAnswer foreign = answer(302);
    // The other server listens on another port, so its URL is a different origin even on the same
    // host.
    foreign.extraHeaders = {"Location: " + elsewhere.baseUrl().toLatin1() + "/api/v1/cloud-sync/x"};
    server_.setAnswer(foreign);

    const auto refused = sync();
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().kind(), Kind::network);
    // The foreign redirect is refused as a network failure and never reaches the other server.
    EXPECT_EQ(elsewhere.requestCount(), 0);

    ScriptedAnswer local = answer(302);
    // A relative Location resolves against the same origin and is followed.
    local.extraHeaders = {"Location: /api/v1/cloud-sync/moved"};
    server_.setAnswers({local, answer(404), answer(200)});
    const int before = server_.requestCount();
    ASSERT_TRUE(sync().ok());
    // Three requests: the redirect, the moved download answered with 404, and the upload.
    ASSERT_EQ(server_.requestCount() - before, 3);
    EXPECT_EQ(server_.requestLines().at(before + 1), "GET /api/v1/cloud-sync/moved");
}

TEST_F(CloudSyncTest, APreferencesFailureEndsTheSyncBeforeAnyRequest) {
    // With nothing stored, the sync must first write a new code, and the failed write stops it.
    preferences_->setFailWrites(true);
    const auto result = sync();
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().kind(), Kind::preferences);
    EXPECT_EQ(server_.requestCount(), 0);
}

TEST_F(CloudSyncTest, OutcomesArriveLaterAndOnlyWhileTheirContextLives) {
    server_.setAnswers({answer(404), answer(200)});
    bool delivered = false;
    {
        QObject gone;
        // gone is destroyed as soon as the block ends, while the sync it started keeps running.
        service_->syncNow(&gone, [&](const CloudSyncResult<QDateTime>&) { delivered = true; });
    }
    // Both requests still happen; only the delivery to the destroyed context is dropped.
    ASSERT_TRUE(waitUntil([&] { return server_.requestCount() == 2; }));

    // A result that is ready at once still comes through the event loop.
    preferences_->remove(QString::fromLatin1(SyncCodeStore::preferenceKey));
    preferences_->setFailWrites(true);
    const auto outcome = startSync();
    EXPECT_FALSE(outcome->has_value());
    EXPECT_FALSE(await(outcome).ok());
    // Checked after await has run the event loop, so the first sync's callback had its chance and
    // was dropped.
    EXPECT_FALSE(delivered);
}

TEST_F(CloudSyncTest, DestroyingTheServiceMidRequestDeliversNothing) {
    ScriptedAnswer silent;
    silent.silent = true;
    server_.setAnswer(silent);
    const auto outcome = startSync();
    ASSERT_TRUE(waitUntil([&] { return server_.requestCount() == 1; }));
    // The service is destroyed while its download hangs. The deadlines are expired afterwards and
    // events run for 50 ms, and no result may arrive.
    service_.reset();
    deadlines_.expireAll();
    // The predicate never holds, so this only runs the event loop for 50 ms.
    waitUntil([] { return false; }, std::chrono::milliseconds(50));
    EXPECT_FALSE(outcome->has_value());
}

TEST(CloudSyncBaseUrl, OneTrailingSlashIsCut) {
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("https://sync.example/"), QStringLiteral("https://sync.example")},
        {QStringLiteral("https://sync.example"), QStringLiteral("https://sync.example")},
        {QStringLiteral("https://sync.example//"), QStringLiteral("https://sync.example/")},
    };
    for (const auto& [given, expected] : cases) {
        // A null storage is accepted here because no sync runs.
        HttpCloudSyncService service(nullptr, std::make_shared<MemoryKeyValueStore>(), given);
        // Only one slash is cut, so a double slash leaves one behind.
        EXPECT_EQ(service.baseUrl(), expected);
        // The upload URL is the trimmed base followed by /api/v1/cloud-sync.
        EXPECT_EQ(service.uploadUrl().toString(QUrl::FullyEncoded), expected + QStringLiteral("/api/v1/cloud-sync"));
    }
}

}  // namespace
}  // namespace tolvaren::testing
