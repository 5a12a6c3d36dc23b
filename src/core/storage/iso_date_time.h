#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace tolvaren::iso_date_time {

// "YYYY-MM-DDTHH:MM:SS.mmmZ" in UTC, with three more digits of microseconds
// when they are not zero.
std::string formatUtc(std::chrono::system_clock::time_point time);

// Parses an ISO 8601 date-time: a date alone ("2024-03-05", "20240305"), or a
// date with a time after "T" or a blank (hours, optional minutes and seconds,
// any number of fraction digits after "." or ","), optionally followed by "Z"
// or a numeric offset ("+02:00", "+0200", "-05"). Without a zone the time is
// local time. Anything else gives none.
std::optional<std::chrono::system_clock::time_point> parse(std::string_view text);

}  // namespace tolvaren::iso_date_time
