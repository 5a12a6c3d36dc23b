/*
 * Pins down how RemoteCatalogSnapshot reads and writes catalog JSON. Each test builds a JSON
 * string, parses it with parseOrderedJson and fromJson through the read and readGame helpers, and
 * checks the resulting fields. The cases cover the text form each kind of JSON value takes, the
 * lenient integer and colour readers, list and category reading, and game fields with snake_case
 * and camelCase twins. They also cover level overrides, strict decoding through tryDecode, and
 * encode's key order and round trip. No state is shared between tests: each snapshot comes from
 * its own string.
 */
#include "core/remote/ordered_json_parser.h"
#include "core/remote/remote_catalog_snapshot.h"
#include "core/remote/remote_json_reading.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace tolvaren {
namespace {

using Json = nlohmann::ordered_json;

// Parses the text and builds a snapshot. A parse failure is reported as a test failure, but the
// helper still returns the snapshot of an empty object, so later checks run against defaults
// instead of crashing.
RemoteCatalogSnapshot read(const std::string& text) {
    const auto document = parseOrderedJson(text);
    EXPECT_TRUE(document.has_value()) << text;
    return RemoteCatalogSnapshot::fromJson(document.value_or(Json::object()));
}

// Wraps one game object in a one-element games list and returns that game. When the game was
// dropped, the size check fails first and value(0) then gives a default-constructed spec.
RemoteGameSpec readGame(const std::string& gameObject) {
    const RemoteCatalogSnapshot snapshot = read(R"({"games":[)" + gameObject + "]}");
    EXPECT_EQ(snapshot.games.size(), 1) << gameObject;
    return snapshot.games.value(0);
}

// Uses updated_at to probe the text form a string field gets from each JSON kind. Strings come
// back unquoted, and integers keep their digits. A double always shows a decimal point or an
// exponent: 1e2 becomes 100.0, while 1e21 keeps exponent form. Arrays and objects are dumped
// compactly in their original key order.
TEST(RemoteCatalogFormat, TextFormOfEachKindOfValue) {
    struct Case {
        const char* json;
        const char* text;
    };
    const Case cases[] = {
        {R"("as is ")", "as is "},
        {"12", "12"},
        {"-7", "-7"},
        {"18446744073709551615", "18446744073709551615"},
        {"1.0", "1.0"},
        {"1e2", "100.0"},
        {"1e15", "1000000000000000.0"},
        {"1e-7", "1e-7"},
        {"1.5e-7", "1.5e-7"},
        {"0.000001", "0.000001"},
        {"0.1", "0.1"},
        {"-2.5", "-2.5"},
        {"-0.0", "-0.0"},
        {"123.456", "123.456"},
        {"1e21", "1e+21"},
        {"1.2345e300", "1.2345e+300"},
        {"123456789012345680000", "123456789012345680000.0"},  // beyond 64 bits: read as a double
        {"true", "true"},
        {"false", "false"},
        {R"([1,"a",null])", R"([1,"a",null])"},
        {R"({"b":1,"a":[2]})", R"({"b":1,"a":[2]})"},
    };
    // Each case is spliced into an object under updated_at, so a case that failed to parse would
    // surface through the helper's expectation.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(read(std::string(R"({"updated_at":)") + c.json + "}").updatedAt, QString::fromUtf8(c.text));
    }
    // A null field takes the default; a null inside a list reads as "null".
    EXPECT_EQ(read(R"({"updated_at":null,"updatedAt":"twin"})").updatedAt, "twin");
    // A null min_app_version falls back to the catalog default of 1.0.0.
    EXPECT_EQ(read(R"({"min_app_version":null})").minAppVersion, "1.0.0");
}

// Checks the lenient reading of version into a qint64. Strings are trimmed and may carry a sign
// and a lowercase 0x prefix. Doubles truncate toward zero, and other kinds or malformed text give
// 0. Strings beyond the 64-bit range also give 0, while JSON numbers beyond it saturate: 1e30
// reads as the maximum and -1e30 as the minimum.
TEST(RemoteCatalogFormat, IntegerReading) {
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    constexpr qint64 kMin = std::numeric_limits<qint64>::min();
    struct Case {
        const char* json;
        qint64 version;
    };
    const Case cases[] = {
        {"12", 12},
        {R"("12")", 12},
        {R"(" 12 ")", 12},
        {R"("+7")", 7},
        {R"("-12")", -12},
        {R"("0x1F")", 31},
        {R"("-0x1f")", -31},
        {"12.9", 12},
        {"-3.7", -3},
        {"true", 0},
        {"null", 0},
        {"[]", 0},
        {R"("0X1F")", 0},
        {R"("1e3")", 0},
        {R"("12abc")", 0},
        {R"("")", 0},
        {R"("0x")", 0},
        {R"("-")", 0},
        {R"("9223372036854775807")", kMax},
        {R"("-9223372036854775808")", kMin},
        {R"("9223372036854775808")", 0},  // beyond 64 bits: does not parse
        {R"("99999999999999999999")", 0},
        {R"("0x10000000000000000")", 0},
        {"9223372036854775807", kMax},
        {"18446744073709551615", kMax},  // clamped
        {"1e30", kMax},
        {"-1e30", kMin},
        {"99999999999999999999999", kMax},
    };
    // Each case is read as the version field of an otherwise empty catalog.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(read(std::string(R"({"version":)") + c.json + "}").version, c.version);
    }
}

// Checks list reading and game dropping. Id lists keep each element's trimmed text form and drop
// empty ones, and a non-list gives an empty list. Games are dropped when they are not objects or
// when their trimmed id or family is empty. The ids and families that survive are trimmed, and the
// family is lower-cased.
TEST(RemoteCatalogFormat, ListsCategoriesAndGameDropping) {
    // 5 and null take their text forms, the empty string is dropped, and the nested list [1]
    // becomes its compact dump.
    const RemoteCatalogSnapshot lists = read(R"({"disabled_ids":[" a ","",5,null],"featuredIds":[" x ",[1]]})");
    EXPECT_EQ(lists.disabledIds, QStringList({"a", "5", "null"}));
    EXPECT_EQ(lists.featuredIds, QStringList({"x", "[1]"}));
    EXPECT_TRUE(read(R"({"disabled_ids":"a"})").disabledIds.isEmpty());

    const RemoteCatalogSnapshot games = read(R"({"games":[
        {"id":"no_family"},
        {"id":"   ","family":"cluster_pop"},
        {"id":" kept ","family":" Cluster_Pop "},
        "not an object",
        {"id":"kept","family":"maze_path","category":" Puzzle "}
    ]})");
    // Both surviving games have the id kept, so duplicate ids are not merged while reading.
    ASSERT_EQ(games.games.size(), 2);
    EXPECT_EQ(games.games[0].id, "kept");
    EXPECT_EQ(games.games[0].family, "cluster_pop");
    EXPECT_EQ(games.games[1].family, "maze_path");
    EXPECT_EQ(games.games[1].category, GameCategory::puzzle);

    // Category names match regardless of case; a number, an unknown name or null falls back to
    // casual.
    const std::pair<const char*, GameCategory> categories[] = {
        {R"("BOARD")", GameCategory::board}, {R"("party")", GameCategory::party},
        {"3", GameCategory::casual},         {R"("unknown")", GameCategory::casual},
        {"null", GameCategory::casual},
    };
    for (const auto& [json, category] : categories) {
        SCOPED_TRACE(json);
        EXPECT_EQ(readGame(std::string(R"({"id":"g","family":"f","category":)") + json + "}").category, category);
    }
}

// parseHexColorInt takes strings of six or eight hex digits after trimming, removing the first '#'
// and an optional lowercase 0x prefix. Six digits are made fully opaque; any other string gives
// nullopt. Integers give their low 32 bits, so -1 becomes all ones, while doubles, booleans and
// null are refused.
TEST(RemoteCatalogFormat, ColourParsing) {
    struct Case {
        Json value;
        std::optional<quint32> colour;
    };
    const Case cases[] = {
        {"#112233", 0xFF112233u},
        {"112233", 0xFF112233u},
        {"0x112233", 0xFF112233u},
        {"FF112233", 0xFF112233u},
        {" #80aBcDeF ", 0x80ABCDEFu},
        {"11#2233", 0xFF112233u},  // the first '#' goes wherever it stands
        {"#0x112233", 0xFF112233u},
        {"#123", std::nullopt},
        {"#1234", std::nullopt},
        {"#1234567", std::nullopt},
        {"0X112233", std::nullopt},
        {"#-1234567", std::nullopt},
        {"+1234567", std::nullopt},
        {"#12 34567", std::nullopt},
        {"#GG112233", std::nullopt},
        {"", std::nullopt},
        {Json(0x80FFFFFF), 0x80FFFFFFu},
        {Json(-1), 0xFFFFFFFFu},                    // low 32 bits of the integer
        {Json(0x1FF112233LL), 0xFF112233u},
        {Json(18446744073709551615ull), 0xFFFFFFFFu},
        {Json(1.5), std::nullopt},
        {Json(true), std::nullopt},
        {Json(nullptr), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.dump());
        EXPECT_EQ(parseHexColorInt(c.value), c.colour);
    }
    // parseColorOr falls back only when parseHexColorInt gives nullopt; three-digit shorthand is
    // not expanded.
    EXPECT_EQ(parseColorOr(Json("#abc"), 0xFF000001u), 0xFF000001u);
    EXPECT_EQ(parseColorOr(Json("#abcdef"), 0xFF000001u), 0xFFABCDEFu);
}

// A game's accent colours need a list that yields at least two usable colours; a single colour or
// a non-list gives the two defaults. Unparsable entries such as zz are dropped before that count.
// Integers are cut to their low 32 bits, so 4294967297 becomes 1.
TEST(RemoteCatalogFormat, AccentColours) {
    const QList<quint32> defaults{0xFF3B82F6u, 0xFF6366F1u};
    struct Case {
        const char* json;
        QList<quint32> colours;
    };
    const Case cases[] = {
        {"", defaults},
        {R"(,"accent_colors":["#FF0000"])", defaults},
        {R"(,"accent_colors":"#FF0000")", defaults},
        {R"(,"accent_colors":["112233","zz",2164260863])", {0xFF112233u, 0x80FFFFFFu}},
        {R"(,"accent_colors":null,"accentColors":[-1,4294967297])", {0xFFFFFFFFu, 1u}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(readGame(std::string(R"({"id":"g","family":"f")") + c.json + "}").accentColors, c.colours);
    }
}

// Checks game defaults, the twin spellings of each field, and how tags, the featured flag and i18n
// entries are read.
TEST(RemoteCatalogFormat, GameFieldsAndTwins) {
    // A game with only id and family gets the star icon key, no badge, no featured flag and an
    // empty config object. Its three rule keys are derived from its id.
    const RemoteGameSpec plain = readGame(R"({"id":"g","family":"f"})");
    EXPECT_EQ(plain.iconKey, "star");
    EXPECT_FALSE(plain.badgeText.has_value());
    EXPECT_FALSE(plain.isFeatured);
    EXPECT_EQ(plain.config, Json::object());
    EXPECT_EQ(plain.ruleKeys(), QStringList({"remote_g_r1", "remote_g_r2", "remote_g_r3"}));

    // An empty badge_text is kept as an empty string rather than treated as absent.
    EXPECT_EQ(readGame(R"({"id":"g","family":"f","badge_text":""})").badgeText, QString());
    EXPECT_EQ(readGame(R"({"id":"g","family":"f","badge_text":null,"badgeText":"New"})").badgeText, "New");
    // iconKey is stored exactly as given, with no trimming or lower-casing.
    EXPECT_EQ(readGame(R"({"id":"g","family":"f","iconKey":" Star_Rounded "})").iconKey, " Star_Rounded ");
    // When both spellings are present, icon wins over iconKey.
    EXPECT_EQ(readGame(R"({"id":"g","family":"f","icon":"bolt","iconKey":"x"})").iconKey, "bolt");
    // A config that is not an object is replaced by an empty object.
    EXPECT_EQ(readGame(R"({"id":"g","family":"f","config":[1]})").config, Json::object());
    // Tags drop only empty strings; padded text such as " b " stays untrimmed, and non-strings
    // take their text form.
    EXPECT_EQ(readGame(R"({"id":"g","family":"f","tags":["a",""," b ",3,["x"],null]})").tags,
              QStringList({"a", " b ", "3", R"(["x"])", "null"}));

    // Only a JSON true counts: the string true and the number 1 do not. A false is_featured does
    // not hide a true isFeatured.
    const std::pair<const char*, bool> featured[] = {
        {R"("is_featured":true)", true},
        {R"("isFeatured":true)", true},
        {R"("is_featured":false,"isFeatured":true)", true},
        {R"("is_featured":"true")", false},
        {R"("is_featured":1)", false},
    };
    for (const auto& [json, expected] : featured) {
        SCOPED_TRACE(json);
        EXPECT_EQ(readGame(std::string(R"({"id":"g","family":"f",)") + json + "}").isFeatured, expected);
    }

    // Locale keys are lower-cased, so EN and en collide; a non-object entry such as de is skipped.
    const RemoteGameSpec texts = readGame(R"({"id":"g","family":"f","i18n":{
        "EN":{"title":"One","description":5,"rules":["r1","","r2",null]},
        "zh_Hant":{"title":"Two"},
        "de":"skipped",
        "en":{"title":"Three"}}})");
    ASSERT_EQ(texts.i18n.size(), 2);
    EXPECT_EQ(texts.i18n.entries()[0].first, "en");  // the later "en" replaced "EN" in its place
    EXPECT_EQ(texts.i18n.entries()[0].second.title, "Three");
    // The whole locale key is lower-cased, and the underscore is kept.
    EXPECT_EQ(texts.i18n.entries()[1].first, "zh_hant");
    // The EN entry alone shows the field readers: a numeric description takes its text form, and
    // rules drop empty strings while null becomes the text null.
    const RemoteGameSpec first = readGame(R"({"id":"g","family":"f","i18n":{"EN":{"title":"One","description":5,"rules":["r1","","r2",null]}}})");
    const RemoteGameI18n& en = *first.i18n.find("en");
    EXPECT_EQ(en.description, "5");
    EXPECT_EQ(en.rules, QStringList({"r1", "r2", "null"}));
}

// Level overrides map a game id to level-number keys, each holding an override object. Level keys
// must parse as integers with the same hex reading as version, but they are not trimmed.
// Non-object levels are skipped, and a game left with no usable level is dropped, so only g and j
// remain. Override fields accept both spellings, numeric strings and truncated doubles.
TEST(RemoteCatalogFormat, LevelOverrides) {
    const RemoteCatalogSnapshot snapshot = read(R"({"level_overrides":{
        "g":{"3":{"seed_offset":"7"},"x":{"seed_offset":1},"4":9,"5":{"seedOffset":2,"max_moves":12.5}},
        "h":{"a":{},"b":{}},
        "i":"not an object",
        "j":{" 1":{"seed_offset":1},"-2":{"target_score":4},"0x10":{}}}})");
    ASSERT_EQ(snapshot.levelOverrides.size(), 2);
    EXPECT_EQ(snapshot.levelOverrideFor("g", 3)->seedOffset, 7);
    EXPECT_FALSE(snapshot.levelOverrideFor("g", 4).has_value());
    EXPECT_EQ(snapshot.levelOverrideFor("g", 5)->seedOffset, 2);
    EXPECT_EQ(snapshot.levelOverrideFor("g", 5)->maxMoves, 12);
    EXPECT_FALSE(snapshot.levelOverrideFor("h", 1).has_value());
    EXPECT_FALSE(snapshot.levelOverrideFor("j", 1).has_value());  // level keys are not trimmed
    EXPECT_EQ(snapshot.levelOverrideFor("j", -2)->targetScore, 4);
    // An empty object still counts as an override, so level 16 from the 0x10 key gives a present
    // but all-default value rather than nullopt.
    EXPECT_EQ(snapshot.levelOverrideFor("j", 16), RemoteLevelOverride{});
    EXPECT_FALSE(snapshot.levelOverrideFor("unknown", 3).has_value());

    // A null level_overrides falls through to its camelCase twin.
    const RemoteCatalogSnapshot twin = read(R"({"level_overrides":null,"levelOverrides":{"g":{"1":{"seedOffset":5}}}})");
    EXPECT_EQ(twin.levelOverrideFor("g", 1)->seedOffset, 5);
}

// read of an empty object equals empty(). tryDecode is strict where read is lenient, and each of
// the following gives nullopt: no text, blank text, a non-object root, truncated JSON, a number
// out of double range, or a lone surrogate. This holds even when the fault is buried inside a
// game's config.
TEST(RemoteCatalogFormat, DecodingAndEmptyCatalog) {
    EXPECT_EQ(read("{}"), RemoteCatalogSnapshot::empty());
    EXPECT_EQ(RemoteCatalogSnapshot::empty().minAppVersion, "1.0.0");
    const std::optional<QString> failing[] = {
        std::nullopt,
        QString(),
        QStringLiteral("  \n "),
        QStringLiteral("[]"),
        QStringLiteral("null"),
        QStringLiteral("{\"version\":"),
        QStringLiteral("{\"version\":1e400}"),
        QStringLiteral("{\"updated_at\":\"\\ud800\"}"),
        QStringLiteral("{\"games\":[{\"id\":\"g\",\"family\":\"f\",\"config\":{\"a\":1e999}}]}"),
    };
    for (const auto& text : failing) {
        SCOPED_TRACE(text.value_or("(none)").toStdString());
        EXPECT_FALSE(RemoteCatalogSnapshot::tryDecode(text).has_value());
    }
    // tryDecode accepts whitespace around the object.
    EXPECT_EQ(RemoteCatalogSnapshot::tryDecode(QStringLiteral(" {} ")), RemoteCatalogSnapshot::empty());
}

// toJson writes game keys in a fixed order under snake_case names and leaves out an absent badge.
// It keeps config objects in their original key order and writes colours as eight-digit uppercase
// strings starting with #.
TEST(RemoteCatalogFormat, WritingKeepsKeysAndOrder) {
    const RemoteGameSpec spec = readGame(
        R"({"id":"g","family":"f","config":{"z":1,"a":2.5,"m":{"y":[1,{"q":null}],"b":"t"}},
            "accent_colors":[1,"#80ABCDEF"]})");
    const Json written = spec.toJson();
    EXPECT_FALSE(written.contains("badge_text"));
    std::string keys;
    for (const auto& [key, value] : written.items()) keys += key + ",";
    // The camelCase twins are never written; only the snake_case spellings appear.
    EXPECT_EQ(keys, "id,family,category,i18n,config,accent_colors,icon,is_featured,tags,");
    EXPECT_EQ(written["accent_colors"], Json::parse(R"(["#00000001","#80ABCDEF"])"));

    // A default snapshot with one game shows the catalog's top-level key order and default values
    // in encode's compact output.
    RemoteCatalogSnapshot snapshot;
    snapshot.games.append(spec);
    const QString encoded = snapshot.encode();
    EXPECT_TRUE(encoded.startsWith(R"({"version":0,"updated_at":"","min_app_version":"1.0.0","featured_ids":[],)"
                                   R"("disabled_ids":[],"level_overrides":{},"games":[)"));
    EXPECT_TRUE(encoded.contains(R"("config":{"z":1,"a":2.5,"m":{"y":[1,{"q":null}],"b":"t"}})")) << encoded.toStdString();

    // An override writes only the fields that are set, so a default override encodes as an empty
    // object and reads back equal.
    RemoteLevelOverride onlyTarget;
    onlyTarget.targetScore = 40;
    EXPECT_EQ(onlyTarget.toJson().dump(), R"({"target_score":40})");
    EXPECT_EQ(RemoteLevelOverride{}.toJson().dump(), "{}");
    EXPECT_EQ(RemoteLevelOverride::fromJson(Json::object()), RemoteLevelOverride{});
}

// Encoding a leniently read catalog and decoding it strictly must give back an equal snapshot, and
// a second encode must match the first exactly. The input mixes hex version text, camelCase twins,
// a numeric minimum version, duplicate game ids, upper-case locale and family names, a large
// double and integer colours. Each of these must survive the trip in its normalised form.
TEST(RemoteCatalogFormat, EncodeRoundTrip) {
    const RemoteCatalogSnapshot original = read(R"({
        "version":"0x2A","updatedAt":"2026-01-02","min_app_version":2.0,
        "featured_ids":["a"],"disabled_ids":["b"," c "],
        "level_overrides":{"g":{"2":{"seed_offset":-9,"targetScore":3},"1":{}}},
        "games":[
          {"id":"g","family":"Maze_Path","category":"word","icon":"bolt","badge_text":"","is_featured":true,
           "i18n":{"en":{"title":"T","description":"D","rules":["1","2","3","4"]},"ZH_HANT":{"title":"標題"}},
           "config":{"rows":7,"speed":1.25,"big":1e300,"mode":"Hard","list":[1,"x"],"deep":{"k":{"v":null}}},
           "accent_colors":[0,4294967295,"#7F010203"],"tags":["x","y"]},
          {"id":"g","family":"cluster_pop"}
        ]})");
    const QString encoded = original.encode();
    const auto decoded = RemoteCatalogSnapshot::tryDecode(encoded);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, original);
    EXPECT_EQ(decoded->encode(), encoded);
    // The string 0x2A is read as hex, giving 42.
    EXPECT_EQ(decoded->version, 42);
    // The double 2.0 keeps its text form 2.0.
    EXPECT_EQ(decoded->minAppVersion, "2.0");
    EXPECT_EQ(decoded->games.size(), 2);
    // The integers 0 and 4294967295 and the string #7F010203 come back as the same 32-bit values.
    EXPECT_EQ(decoded->games[0].accentColors, QList<quint32>({0u, 0xFFFFFFFFu, 0x7F010203u}));
}

}  // namespace
}  // namespace tolvaren
