/*
 * Checks the iso_date_time helpers against fixed cases: formatUtc on microsecond instants, parse
 * on zoned, local and malformed text, and a full round trip over every four-digit year plus the
 * formatUtcSeconds bounds. Instants are compared as raw counts through microsOf, and atMicros
 * builds clock points from such counts, so each expectation is an exact integer rather than a text
 * comparison.
 */
#include "core/storage/iso_date_time.h"

#include <QDateTime>

#include <cstdio>
#include <limits>

#include <gtest/gtest.h>

namespace tolvaren {
namespace {

using std::chrono::microseconds;
using std::chrono::system_clock;

// Returns the tick count of an Instant; the expected values below only match if an Instant ticks
// in microseconds since the epoch.
std::int64_t microsOf(iso_date_time::Instant time) { return time.time_since_epoch().count(); }

// duration_cast turns the microsecond count into the system clock's own tick, so formatUtc
// receives exactly the intended instant.
system_clock::time_point atMicros(std::int64_t micros) {
    return system_clock::time_point(std::chrono::duration_cast<system_clock::duration>(microseconds(micros)));
}

// Milliseconds always appear, and the microsecond digits appear only when the sub-millisecond part
// is non-zero: ...789000 gives .789 but ...789123 gives .789123. The -1 case shows a negative
// count falls into the previous second instead of rounding toward the epoch.
TEST(IsoDateTime, FormatsUtcWithMillisecondsAndOptionalMicroseconds) {
    struct Case {
        std::int64_t micros;
        std::string text;
    };
    for (const auto& c : std::vector<Case>{{0, "1970-01-01T00:00:00.000Z"},
                                           {1'700'000'000'000'000, "2023-11-14T22:13:20.000Z"},
                                           {1'714'998'896'789'000, "2024-05-06T12:34:56.789Z"},
                                           {1'714'998'896'789'123, "2024-05-06T12:34:56.789123Z"},
                                           {951'782'400'000'001, "2000-02-29T00:00:00.000001Z"},
                                           {-1, "1969-12-31T23:59:59.999999Z"}}) {
        EXPECT_EQ(iso_date_time::formatUtc(atMicros(c.micros)), c.text);
    }
}

// Accepted variants are an optional fraction with dot or comma, a lowercase z, a space for T,
// minutes without seconds, the basic form without separators, and offsets written as hh:mm, hhmm
// or hh after an optional space. Fraction digits past six are dropped, so .123456789 gives 123456
// microseconds, and 22:13Z lands 20 seconds before the others.
TEST(IsoDateTime, ParsesZonedForms) {
    struct Case {
        std::string text;
        std::int64_t micros;
    };
    for (const auto& c : std::vector<Case>{
             {"2023-11-14T22:13:20.000Z", 1'700'000'000'000'000},
             {"2023-11-14T22:13:20Z", 1'700'000'000'000'000},
             {"2023-11-14 22:13:20z", 1'700'000'000'000'000},
             {"2023-11-14T22:13:20.123456789Z", 1'700'000'000'123'456},
             {"2023-11-14T22:13:20,5Z", 1'700'000'000'500'000},
             {"2023-11-14T22:13Z", 1'699'999'980'000'000},
             {"20231114T221320Z", 1'700'000'000'000'000},
             {"2023-11-15T00:13:20+02:00", 1'700'000'000'000'000},
             {"2023-11-14T17:13:20-0500", 1'700'000'000'000'000},
             {"2023-11-15T01:13:20 +03", 1'700'000'000'000'000},
         }) {
        // ASSERT stops at the first case that fails to parse, so the dereference below never reads
        // an empty optional.
        const auto parsed = iso_date_time::parse(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(microsOf(*parsed), c.micros) << c.text;
    }
}

// Text with no zone is read as local time, so the expected values come from QDateTime in the
// machine's zone, scaled from milliseconds to microseconds; a date alone means local midnight.
TEST(IsoDateTime, ParsesLocalForms) {
    const auto expected = QDateTime(QDate(2023, 11, 14), QTime(22, 13, 20), Qt::LocalTime).toMSecsSinceEpoch() * 1000;
    EXPECT_EQ(microsOf(*iso_date_time::parse("2023-11-14T22:13:20")), expected);
    const auto midnight = QDateTime(QDate(2023, 11, 14), QTime(0, 0), Qt::LocalTime).toMSecsSinceEpoch() * 1000;
    EXPECT_EQ(microsOf(*iso_date_time::parse("2023-11-14")), midnight);
}

// Every text here must give an empty optional: missing parts, out-of-range fields such as month
// 13, February 30, hour 25 or minute 60, an empty fraction, trailing characters, a wrong
// separator, a bare number, mixed basic and extended forms, a dangling colon and a one-digit
// offset.
TEST(IsoDateTime, RejectsEverythingElse) {
    for (const char* text : {"", "a word", "2023", "2023-11", "2023-13-01", "2023-02-30", "2023-11-14T25:00:00Z",
                             "2023-11-14T22:60Z", "2023-11-14T22:13:20.Z", "2023-11-14T22:13:20Zjunk",
                             "2023-11-14X22:13", "1700000000", "2023-1114", "2023-11-14T22:", "2023-11-14T22:13:20+2",
                             // beyond what the text form holds once the offset is applied
                             "9999-12-31T23:59:59-01:00", "0000-01-01T00:00:00+00:01"}) {
        EXPECT_FALSE(iso_date_time::parse(text).has_value()) << text;
    }
}

// Parses and reformats the last microsecond of February 28 for every year from 0000 to 9999, so
// the zero-padded year and all six fraction digits must survive both directions.
TEST(IsoDateTime, EveryFourDigitYearRoundTrips) {
    for (int year = 0; year <= 9999; ++year) {
        char text[32];
        std::snprintf(text, sizeof text, "%04d-02-28T23:59:59.999999Z", year);
        const auto parsed = iso_date_time::parse(text);
        ASSERT_TRUE(parsed) << text;
        EXPECT_EQ(iso_date_time::formatUtc(*parsed), text);
    }
    // kFirstSecond and kLastSecond bound what formatUtcSeconds accepts; one second past either
    // bound, or the minimum int64, gives a falsy result instead of text.
    EXPECT_EQ(iso_date_time::formatUtcSeconds(iso_date_time::kLastSecond), "9999-12-31T23:59:59.000Z");
    EXPECT_EQ(iso_date_time::formatUtcSeconds(iso_date_time::kFirstSecond), "0000-01-01T00:00:00.000Z");
    EXPECT_FALSE(iso_date_time::formatUtcSeconds(iso_date_time::kLastSecond + 1));
    EXPECT_FALSE(iso_date_time::formatUtcSeconds(iso_date_time::kFirstSecond - 1));
    EXPECT_FALSE(iso_date_time::formatUtcSeconds(std::numeric_limits<std::int64_t>::min()));
}

}  // namespace
}  // namespace tolvaren
