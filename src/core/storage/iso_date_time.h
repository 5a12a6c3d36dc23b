#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tolvaren::iso_date_time {

// An instant with microsecond precision. Times stay in microseconds (or
// seconds) end to end: the clock's nanosecond time_point only reaches from
// 1677 to 2262 and would wrap silently outside that range.
using Instant = std::chrono::sys_time<std::chrono::microseconds>;

// The instants the text form can hold: 0000-01-01T00:00:00Z up to
// 9999-12-31T23:59:59.999999Z.
inline constexpr std::int64_t kFirstSecond = -62'167'219'200;
inline constexpr std::int64_t kLastSecond = 253'402'300'799;
bool inTextRange(Instant time);

// "YYYY-MM-DDTHH:MM:SS.mmmZ" in UTC, with three more digits of microseconds
// when they are not zero. Outside the text range the year is written with a
// sign and six digits.
std::string formatUtc(Instant time);
std::string formatUtc(std::chrono::system_clock::time_point time);

// Whole seconds since the epoch as text, or none when they lie outside the
// text range.
std::optional<std::string> formatUtcSeconds(std::int64_t seconds);

// Parses an ISO 8601 date-time: a date alone ("2024-03-05", "20240305"), or a
// date with a time after "T" or a blank (hours, optional minutes and seconds,
// any number of fraction digits after "." or ","), optionally followed by "Z"
// or a numeric offset ("+02:00", "+0200", "-05"). Without a zone the time is
// local time. Anything else, and any instant outside the text range after the
// offset is applied, gives none.
std::optional<Instant> parse(std::string_view text);

}  // namespace tolvaren::iso_date_time
