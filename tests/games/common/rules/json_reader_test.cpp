/*
 * Checks JsonReader, which parses text into ordered JSON and reads values into C++ types,
 * reporting a JsonReadStatus for each read. A parameterised table holds integers against the
 * bounds of int64, and further tests cover int, bool, double, string, arrays, optionals, nested
 * arrays and object members. Texts that parse must refuse close the file. A read's value is looked
 * at only where its status is ok or where the test expects success.
 */
#include "games/common/rules/json_reader.h"

#include "json_read_status_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tolvaren {
namespace {

using Json = nlohmann::ordered_json;

// Fails the test on text that doesn't parse but still hands back a null value, so the read under
// test runs on and reports its own status.
Json parsed(const std::string& text) {
    auto value = JsonReader::parse(text);
    EXPECT_TRUE(value.has_value()) << text;
    return value.value_or(Json());
}

struct IntegerCase {
    const char* text;
    JsonReadStatus status;
    std::int64_t value;
};

// Lets gtest print a case by its text when a parameterised check fails.
std::ostream& operator<<(std::ostream& out, const IntegerCase& c) { return out << c.text; }

class JsonReaderIntegerTest : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(JsonReaderIntegerTest, ReadsOnlyIntegersThatFitIn64Bits) {
    const auto& c = GetParam();
    const auto read = JsonReader::read<std::int64_t>(parsed(c.text));
    EXPECT_EQ(read.status(), c.status) << c.text;
    // The expected value is compared only for ok reads; the other rows give 0 there.
    if (read.ok()) {
        EXPECT_EQ(read.value(), c.value) << c.text;
    }
}

// Only a JSON integer inside int64 reads. One past either bound, the unsigned maximum and anything
// larger are outOfRange. A number written with a fraction or an exponent is wrongType when it fits
// ("4.0", "1e3" = 1000) but outOfRange when it does not ("1e30"), so a value too large is reported
// as out of range whatever its form.
INSTANTIATE_TEST_SUITE_P(
    Table, JsonReaderIntegerTest,
    ::testing::Values(
        IntegerCase{"0", JsonReadStatus::ok, 0},
        IntegerCase{"-17", JsonReadStatus::ok, -17},
        IntegerCase{"9223372036854775807", JsonReadStatus::ok, INT64_MAX},
        IntegerCase{"-9223372036854775808", JsonReadStatus::ok, INT64_MIN},
        IntegerCase{"9223372036854775808", JsonReadStatus::outOfRange, 0},
        IntegerCase{"18446744073709551615", JsonReadStatus::outOfRange, 0},
        IntegerCase{"18446744073709551616", JsonReadStatus::outOfRange, 0},
        IntegerCase{"-9223372036854775809", JsonReadStatus::outOfRange, 0},
        IntegerCase{"99999999999999999999999", JsonReadStatus::outOfRange, 0},
        IntegerCase{"1e30", JsonReadStatus::outOfRange, 0},
        IntegerCase{"-1e300", JsonReadStatus::outOfRange, 0},
        IntegerCase{"4.0", JsonReadStatus::wrongType, 0},
        IntegerCase{"2.5", JsonReadStatus::wrongType, 0},
        IntegerCase{"1e3", JsonReadStatus::wrongType, 0},
        IntegerCase{"\"4\"", JsonReadStatus::wrongType, 0},
        IntegerCase{"true", JsonReadStatus::wrongType, 0},
        IntegerCase{"null", JsonReadStatus::wrongType, 0},
        IntegerCase{"[4]", JsonReadStatus::wrongType, 0},
        IntegerCase{"{}", JsonReadStatus::wrongType, 0}));

// int keeps the same rules within 2147483647 and -2147483648; one past either end is outOfRange.
TEST(JsonReaderTest, IntNarrowsWithinItsOwnRange) {
    EXPECT_EQ(JsonReader::read<int>(parsed("2147483647")).value(), 2147483647);
    EXPECT_EQ(JsonReader::read<int>(parsed("2147483648")).status(), JsonReadStatus::outOfRange);
    EXPECT_EQ(JsonReader::read<int>(parsed("-2147483649")).status(), JsonReadStatus::outOfRange);
    EXPECT_EQ(JsonReader::read<int>(parsed("1e40")).status(), JsonReadStatus::outOfRange);
    EXPECT_EQ(JsonReader::read<int>(parsed("\"1\"")).status(), JsonReadStatus::wrongType);
}

TEST(JsonReaderTest, ScalarsOfOtherTypes) {
    // bool takes only true or false, not 1 or null.
    EXPECT_TRUE(JsonReader::read<bool>(parsed("true")).value());
    EXPECT_EQ(JsonReader::read<bool>(parsed("1")).status(), JsonReadStatus::wrongType);
    EXPECT_EQ(JsonReader::read<bool>(parsed("null")).status(), JsonReadStatus::wrongType);

    EXPECT_DOUBLE_EQ(JsonReader::read<double>(parsed("0.25")).value(), 0.25);
    EXPECT_DOUBLE_EQ(JsonReader::read<double>(parsed("0")).value(), 0.0);
    // double takes integer text too, even the unsigned 64-bit maximum.
    EXPECT_DOUBLE_EQ(JsonReader::read<double>(parsed("18446744073709551615")).value(), 18446744073709551615.0);
    EXPECT_EQ(JsonReader::read<double>(parsed("\"0.1\"")).status(), JsonReadStatus::wrongType);

    EXPECT_EQ(JsonReader::read<std::string>(parsed("\"easy\"")).value(), "easy");
    EXPECT_EQ(JsonReader::read<std::string>(parsed("3")).status(), JsonReadStatus::wrongType);
}

TEST(JsonReaderTest, ArraysOptionalsAndNesting) {
    const auto ints = JsonReader::read<std::vector<std::int64_t>>(parsed("[1, 2, 3]"));
    EXPECT_EQ(ints.value(), (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_TRUE(JsonReader::read<std::vector<std::int64_t>>(parsed("[]")).value().empty());
    // One bad element fails the whole array with that element's status, and an object with the key
    // "0" is not an array.
    EXPECT_EQ(JsonReader::read<std::vector<std::int64_t>>(parsed("[1, \"2\"]")).status(), JsonReadStatus::wrongType);
    EXPECT_EQ(JsonReader::read<std::vector<std::int64_t>>(parsed("[1, 1e20]")).status(), JsonReadStatus::outOfRange);
    EXPECT_EQ(JsonReader::read<std::vector<std::int64_t>>(parsed("[1, null]")).status(), JsonReadStatus::wrongType);
    EXPECT_EQ(JsonReader::read<std::vector<std::int64_t>>(parsed("{\"0\": 1}")).status(), JsonReadStatus::wrongType);

    // An optional element lets null through as nullopt.
    const auto withGaps = JsonReader::read<std::vector<std::optional<std::int64_t>>>(parsed("[null, 3]"));
    ASSERT_TRUE(withGaps.ok());
    EXPECT_EQ(withGaps.value(), (std::vector<std::optional<std::int64_t>>{std::nullopt, 3}));

    const auto tubes = JsonReader::read<std::vector<std::vector<int>>>(parsed("[[1, 2], [], [3]]"));
    EXPECT_EQ(tubes.value(), (std::vector<std::vector<int>>{{1, 2}, {}, {3}}));
    EXPECT_EQ(JsonReader::read<std::vector<std::vector<int>>>(parsed("[[1], 2]")).status(), JsonReadStatus::wrongType);

    // std::vector<bool> reads too.
    const auto flags = JsonReader::read<std::vector<bool>>(parsed("[true, false]"));
    EXPECT_EQ(flags.value(), (std::vector<bool>{true, false}));
}

// member gives absent for a missing key but wrongType for a null one, unless the target is
// optional, which reads null as empty. A member read on a value that is not an object is
// wrongType.
TEST(JsonReaderTest, MembersTellAbsentFromWrongType) {
    const Json object = parsed(R"({"score": 12, "name": null})");
    EXPECT_EQ(JsonReader::member<std::int64_t>(object, "score").value(), 12);
    EXPECT_EQ(JsonReader::member<std::int64_t>(object, "moves").status(), JsonReadStatus::absent);
    EXPECT_EQ(JsonReader::member<std::string>(object, "name").status(), JsonReadStatus::wrongType);
    EXPECT_FALSE(JsonReader::member<std::optional<std::string>>(object, "name").value().has_value());
    EXPECT_EQ(JsonReader::member<std::int64_t>(parsed("[12]"), "score").status(), JsonReadStatus::wrongType);

    // A plain nlohmann::json object is accepted as well as ordered_json.
    const nlohmann::json plain = {{"level", 3}};
    EXPECT_EQ(JsonReader::member<int>(plain, "level").value(), 3);
}

TEST(JsonReaderTest, ParseGivesNothingForTextThatIsNotJson) {
    // Empty text, cut-off text, text with something trailing, a bare word, a number too large for
    // a double and a string holding a byte that is not UTF-8 all give no value.
    for (const char* text : {"", "{", "[1, 2", "{\"a\": }", "nope", "1e400", "{\"a\": 1} trailing", "\"\xff\""}) {
        EXPECT_FALSE(JsonReader::parse(text).has_value()) << text;
    }
    const auto object = JsonReader::parse(R"({"b": 1, "a": 2})");
    ASSERT_TRUE(object.has_value());
    // The parsed object keeps its keys in written order, b before a.
    EXPECT_EQ(object->dump(), R"({"b":1,"a":2})");
}

}  // namespace
}  // namespace tolvaren
