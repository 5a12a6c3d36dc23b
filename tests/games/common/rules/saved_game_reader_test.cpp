/*
 * Checks SavedGameReader, which reads keys from a parsed save and remembers the first failure as a
 * status and a key; the key is empty when the payload is not an object or when a check fails.
 * required fails on absent keys, while orDefault and count give their default for absent or null
 * ones, and count holds negatives at zero. Once failed, the reader stays failed: later required
 * reads give zero and leave the recorded failure as it was.
 */
#include "games/common/rules/saved_game_reader.h"

#include "json_read_status_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tolvaren {
namespace {

// Fails the test on text that doesn't parse and hands back a default payload instead.
SavedGamePayload payload(const char* text) {
    auto value = JsonReader::parse(text);
    EXPECT_TRUE(value.has_value()) << text;
    return value.value_or(SavedGamePayload());
}

TEST(SavedGameReaderTest, ReadsAWellFormedPayload) {
    const auto saved = payload(R"({"difficulty": "hard", "board": [0, 2], "moves": 7, "done": true})");
    SavedGameReader reader(saved);
    EXPECT_EQ(reader.required<std::string>("difficulty"), "hard");
    EXPECT_EQ(reader.required<std::vector<int>>("board"), (std::vector<int>{0, 2}));
    EXPECT_EQ(reader.required<std::int64_t>("moves"), 7);
    EXPECT_TRUE(reader.orDefault<bool>("done", false));
    EXPECT_EQ(reader.orDefault<std::int64_t>("mistakes", 3), 3);
    // check(true) leaves a reader with no failure ok.
    reader.check(true);
    EXPECT_TRUE(reader.ok());
}

TEST(SavedGameReaderTest, AbsentOrNullDefaultsButAnotherTypeFails) {
    const auto saved = payload(R"({"a": null, "b": "yes"})");
    SavedGameReader reader(saved);
    EXPECT_FALSE(reader.orDefault<bool>("a", false));
    EXPECT_TRUE(reader.orDefault<bool>("missing", true));
    EXPECT_TRUE(reader.ok());
    // A key of another type gives the default but fails the reader, recording wrongType and the
    // key.
    EXPECT_FALSE(reader.orDefault<bool>("b", false));
    EXPECT_FALSE(reader.ok());
    EXPECT_EQ(reader.failure(), JsonReadStatus::wrongType);
    EXPECT_EQ(reader.failedKey(), "b");
}

TEST(SavedGameReaderTest, CountsBelowZeroAreHeldAtZero) {
    const auto saved = payload(R"({"moves": 12, "mistakes": -10, "score": -9223372036854775808, "hints": null})");
    SavedGameReader reader(saved);
    EXPECT_EQ(reader.count("moves"), 12);
    // Both -10 and INT64_MIN read as 0. Null and missing counts give 0 without failing, while
    // requiredCount fails a missing key as absent.
    EXPECT_EQ(reader.count("mistakes"), 0);
    EXPECT_EQ(reader.requiredCount("score"), 0);
    EXPECT_EQ(reader.count("hints"), 0);
    EXPECT_EQ(reader.count("missing"), 0);
    EXPECT_TRUE(reader.ok());
    EXPECT_EQ(reader.requiredCount("missing"), 0);
    EXPECT_EQ(reader.failure(), JsonReadStatus::absent);

    const auto text = payload(R"({"moves": "-3"})");
    SavedGameReader wrong(text);
    // Text that looks like a number is still wrongType.
    EXPECT_EQ(wrong.count("moves"), 0);
    EXPECT_EQ(wrong.failure(), JsonReadStatus::wrongType);
}

// The key is expected empty when the payload is not an object.
struct FailureCase {
    const char* text;
    JsonReadStatus status;
    const char* key;
};

std::ostream& operator<<(std::ostream& out, const FailureCase& c) { return out << c.text; }

class SavedGameReaderFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(SavedGameReaderFailureTest, TheFirstFailureMarksThePayloadUnreadable) {
    const auto& c = GetParam();
    const auto saved = payload(c.text);
    SavedGameReader reader(saved);
    // score is read before board, and only the first failure is kept.
    reader.required<std::int64_t>("score");
    reader.required<std::vector<std::int64_t>>("board");
    EXPECT_FALSE(reader.ok()) << c.text;
    EXPECT_EQ(reader.failure(), c.status) << c.text;
    EXPECT_EQ(reader.failedKey(), c.key) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Table, SavedGameReaderFailureTest,
    ::testing::Values(
        FailureCase{R"([1, 2])", JsonReadStatus::wrongType, ""},
        FailureCase{R"("text")", JsonReadStatus::wrongType, ""},
        FailureCase{R"(null)", JsonReadStatus::wrongType, ""},
        FailureCase{R"({"board": []})", JsonReadStatus::absent, "score"},
        FailureCase{R"({"score": null, "board": []})", JsonReadStatus::wrongType, "score"},
        FailureCase{R"({"score": "5", "board": []})", JsonReadStatus::wrongType, "score"},
        FailureCase{R"({"score": 1e19, "board": []})", JsonReadStatus::outOfRange, "score"},
        FailureCase{R"({"score": 5, "board": [1, 18446744073709551615]})", JsonReadStatus::outOfRange, "board"},
        FailureCase{R"({"score": 5, "board": [1, true]})", JsonReadStatus::wrongType, "board"},
        FailureCase{R"({"score": 5})", JsonReadStatus::absent, "board"}));

TEST(SavedGameReaderTest, ReadsAfterAFailureChangeNothing) {
    const auto saved = payload(R"({"a": "x", "b": 5})");
    SavedGameReader reader(saved);
    // After the failure on "a", reading the valid "b" still gives 0, and check(false) does not
    // replace the failed key.
    EXPECT_EQ(reader.required<std::int64_t>("a"), 0);
    EXPECT_EQ(reader.required<std::int64_t>("b"), 0);
    reader.check(false);
    EXPECT_EQ(reader.failedKey(), "a");
}

TEST(SavedGameReaderTest, AFailedCheckMarksThePayloadUnreadable) {
    const auto saved = payload(R"({"b": 5})");
    SavedGameReader reader(saved);
    // 5 < 5 is false, so the check fails the reader with no key named.
    reader.check(reader.required<std::int64_t>("b") < 5);
    EXPECT_FALSE(reader.ok());
    EXPECT_EQ(reader.failedKey(), "");
}

}  // namespace
}  // namespace tolvaren
