/*
 * Tests parseOrderedJson against nlohmann::ordered_json. Each accepted document must give the same
 * tree and the same dump as the library's own parse, including member order and repeated keys.
 * Malformed text, numbers out of range, broken surrogates or UTF-8, a byte order mark and non-JSON
 * tokens must be refused. Nesting is limited by kMaxJsonNesting, counting arrays and objects
 * together, and very deep or very wide input is checked separately.
 */
#include "core/remote/ordered_json_parser.h"

#include <gtest/gtest.h>

#include <string>

namespace tolvaren {
namespace {

using Json = nlohmann::ordered_json;

// Wraps inner in depth levels that all open first and all close at the end. For example, nested(2,
// '{', '}') gives {"k":{"k":1}} and nested(2, '[', ']') gives [[1]].
std::string nested(int depth, char open, char close, const std::string& inner = "1") {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open == '{' ? std::string("{\"k\":") : std::string(1, open);
    text += inner;
    text.append(static_cast<std::size_t>(depth), close);
    return text;
}

TEST(OrderedJsonParser, BuildsTheSameTreeAsTheLibraryParse) {
    const char* documents[] = {
        R"({"z":1,"a":[true,false,null],"m":{"y":"x","b":2.5}})",
        R"({"a":1,"b":2,"a":3})",                      // repeated key: first place, last value
        R"({"a":{"x":1},"b":0,"a":{"y":2},"a":[1]})",  // repeated key holding containers
        R"([1,-2,18446744073709551615,1.5e10,"\u00e9\ud83d\ude00"])",
        R"("text")", "42", " null ", R"({})", R"([])",
    };
    for (const char* text : documents) {
        SCOPED_TRACE(text);
        const auto parsed = parseOrderedJson(text);
        ASSERT_TRUE(parsed.has_value());
        const Json expected = Json::parse(text);
        EXPECT_EQ(*parsed, expected);
        // Comparing the dumped text as well checks member order and number formatting character by
        // character.
        EXPECT_EQ(parsed->dump(), expected.dump());
    }
}

TEST(OrderedJsonParser, RejectsWhatIsNotAcceptableJson) {
    const std::string documents[] = {
        "",
        "   ",
        "{",
        "{} x",
        R"({"version":1e400})",
        R"([-1e400])",
        R"(["\ud800"])",           // lone high surrogate
        R"(["\udc00"])",           // lone low surrogate
        R"(["\ud800\u0041"])",     // high surrogate without its low half
        "[\"\xC3\x28\"]",          // ill-formed UTF-8
        "[\"\xED\xA0\x80\"]",      // encoded surrogate
        "\xFF\xFE{}",              // UTF-16 byte order mark
        "{'a':1}",
        "[NaN]",
    };
    for (const std::string& text : documents) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(parseOrderedJson(text).has_value());
    }
}

TEST(OrderedJsonParser, AcceptsNestingUpToTheLimitOnly) {
    for (char open : {'[', '{'}) {
        const char close = open == '[' ? ']' : '}';
        // Exactly kMaxJsonNesting levels is accepted, and one more is refused.
        EXPECT_TRUE(parseOrderedJson(nested(kMaxJsonNesting, open, close)).has_value()) << open;
        EXPECT_FALSE(parseOrderedJson(nested(kMaxJsonNesting + 1, open, close)).has_value()) << open;
    }
    // Mixed nesting counts arrays and objects together.
    EXPECT_TRUE(parseOrderedJson(nested(32, '[', ']', nested(32, '{', '}'))).has_value());
    // 32 arrays around 32 objects pass, but 32 around 33 fail, so both kinds add to one shared
    // depth.
    EXPECT_FALSE(parseOrderedJson(nested(32, '[', ']', nested(33, '{', '}'))).has_value());
}

TEST(OrderedJsonParser, SurvivesHostileShapes) {
    // A configuration nested 100,000 deep is refused without exhausting the stack.
    const std::string deep = R"({"version":1,"games":[{"id":"a","family":"b","config":)" +
                             nested(100000, '{', '}') + "}]}";
    // A depth of 100,000 must be refused with a result, not a crash.
    EXPECT_FALSE(parseOrderedJson(deep).has_value());

    // A 4 MiB object of 400,000 members keeps them all, in order.
    std::string wide = "{";
    for (int i = 0; i < 400000; ++i) {
        if (i > 0) wide += ',';
        wide += "\"k" + std::to_string(i) + "\":" + std::to_string(i);
    }
    // The trailing "k7":-1 repeats a key, so the size stays 400,000 while k7 keeps index 7 and
    // takes the last value.
    wide += ",\"k7\":-1}";
    const auto parsed = parseOrderedJson(wide);
    ASSERT_TRUE(parsed.has_value());
    ASSERT_EQ(parsed->size(), 400000u);
    // The object's underlying container is used to index members by position and check their
    // order.
    const Json::object_t::Container& members = parsed->get_ref<const Json::object_t&>();
    EXPECT_EQ(members[0].first, "k0");
    EXPECT_EQ(members[7].first, "k7");
    EXPECT_EQ(members[7].second, -1);
    EXPECT_EQ(members[399999].second, 399999);
}

}  // namespace
}  // namespace tolvaren
