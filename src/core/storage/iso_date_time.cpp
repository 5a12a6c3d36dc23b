/*
 * Converts between Instant, a count of microseconds since the epoch, and ISO 8601 text using its
 * own calendar arithmetic. Formatting splits the count into whole days and time of day and turns
 * the days into a Gregorian date with civilFromDays. Parsing walks the text with Cursor and
 * validates each field. For text with a zone, it turns the date into days with daysFromCivil and
 * subtracts the offset. For text without a zone, it asks Qt's local-time QDateTime for the
 * instant. Both directions are tied to the kFirstSecond..kLastSecond range.
 */
#include "core/storage/iso_date_time.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cstdint>
#include <cstdio>

namespace tolvaren::iso_date_time {

namespace {

using Microseconds = std::chrono::microseconds;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t daysFromCivil(std::int64_t year, unsigned month, unsigned day) {
    // January and February count as months 13 and 14 of the year before, so a leap day ends the
    // shifted year.
    year -= month <= 2 ? 1 : 0;
    // Floor division for negative years: year -1 gives (-1-399)/400 = -1, not 0.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<unsigned>(year - era * 400);
    // Days since 1 March. For example, 1 March gives (0+2)/5+0 = 0, and 1 January (month index 10)
    // gives 1532/5 = 306.
    const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 719468 moves the origin from 0000-03-01 to 1970-01-01. For example, 1970-01-01 is year 1969
    // of era 4, dayOfEra 135080, and 4*146097+135080-719468 = 0.
    return era * 146097 + static_cast<std::int64_t>(dayOfEra) - 719468;
}

struct CivilDate {
    std::int64_t year;
    unsigned month;
    unsigned day;
};

CivilDate civilFromDays(std::int64_t days) {
    days += 719468;
    // 146097 is the number of days in one 400-year cycle; the adjustment floors negative day
    // counts to the earlier era.
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
    // Removes the leap days in the era so that dividing by 365 gives the year within the era.
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned mp = (5 * dayOfYear + 2) / 153;
    const unsigned day = dayOfYear - (153 * mp + 2) / 5 + 1;
    const unsigned month = mp < 10 ? mp + 3 : mp - 9;
    // Months 1 and 2 belong to the next calendar year, which undoes the shift in daysFromCivil.
    return {static_cast<std::int64_t>(yearOfEra) + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

// Gregorian rule: 2000 is a leap year, but 1900 is not.
bool isLeap(std::int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

unsigned daysInMonth(std::int64_t year, unsigned month) {
    static constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // `month` must be 1..12; parse checks this range before calling.
    return month == 2 && isLeap(year) ? 29 : kDays[month - 1];
}

class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}

    bool atEnd() const { return position_ >= text_.size(); }
    // Returns '\0' past the end, so every character test fails there without a separate bounds
    // check.
    char peek() const { return atEnd() ? '\0' : text_[position_]; }
    bool accept(char c) {
        if (peek() == c) {
            ++position_;
            return true;
        }
        return false;
    }
    bool isDigit() const { return peek() >= '0' && peek() <= '9'; }
    // Exactly `count` digits.
    std::optional<int> digits(int count) {
        // On a short run it returns none after consuming the digits it read; every caller then
        // abandons the whole parse.
        int value = 0;
        for (int i = 0; i < count; ++i) {
            if (!isDigit()) {
                return std::nullopt;
            }
            value = value * 10 + (text_[position_++] - '0');
        }
        return value;
    }

private:
    std::string_view text_;
    std::size_t position_ = 0;
};

}  // namespace

bool inTextRange(Instant time) {
    // Floors rather than truncates, so an instant half a second before the epoch counts as second
    // -1.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
    return seconds >= kFirstSecond && seconds <= kLastSecond;
}

std::string formatUtc(std::chrono::system_clock::time_point time) {
    // Flooring keeps instants before the epoch on the earlier microsecond.
    return formatUtc(std::chrono::floor<Microseconds>(time));
}

std::optional<std::string> formatUtcSeconds(std::int64_t seconds) {
    // Checked on the raw count before building an Instant.
    if (seconds < kFirstSecond || seconds > kLastSecond) {
        return std::nullopt;
    }
    return formatUtc(Instant(std::chrono::seconds(seconds)));
}

std::string formatUtc(Instant time) {
    const auto micros = time.time_since_epoch().count();
    constexpr std::int64_t kPerDay = 86'400'000'000;
    // Division truncates toward zero, so a negative remainder borrows a day. For example, -1 µs
    // becomes day -1 with rest 86399999999, which is 1969-12-31T23:59:59.999999Z.
    std::int64_t days = micros / kPerDay;
    std::int64_t rest = micros % kPerDay;
    if (rest < 0) {
        rest += kPerDay;
        --days;
    }
    const auto date = civilFromDays(days);
    const auto hour = rest / 3'600'000'000;
    const auto minute = rest / 60'000'000 % 60;
    const auto second = rest / 1'000'000 % 60;
    const auto millis = rest / 1000 % 1000;
    const auto microsOnly = rest % 1000;
    char buffer[64];
    // Years 0..9999 use four digits; others use a sign and six digits, so year 10000 prints
    // "+010000" and year -1 prints "-000001".
    if (date.year >= 0 && date.year <= 9999) {
        std::snprintf(buffer, sizeof buffer, "%04lld", static_cast<long long>(date.year));
    } else {
        std::snprintf(buffer, sizeof buffer, "%c%06lld", date.year < 0 ? '-' : '+',
                      static_cast<long long>(date.year < 0 ? -date.year : date.year));
    }
    std::string text = buffer;
    std::snprintf(buffer, sizeof buffer, "-%02u-%02uT%02lld:%02lld:%02lld.%03lld", date.month, date.day,
                  static_cast<long long>(hour), static_cast<long long>(minute),
                  static_cast<long long>(second), static_cast<long long>(millis));
    text += buffer;
    // For example, .123456 prints as ".123" and then "456", while .123000 prints only ".123".
    if (microsOnly != 0) {
        std::snprintf(buffer, sizeof buffer, "%03lld", static_cast<long long>(microsOnly));
        text += buffer;
    }
    text += 'Z';
    return text;
}

std::optional<Instant> parse(std::string_view text) {
    Cursor cursor(text);
    const auto year = cursor.digits(4);
    if (!year) {
        return std::nullopt;
    }
    // A dash after the year requires a dash after the month, so "2024-0305" is refused.
    const bool dashed = cursor.accept('-');
    const auto month = cursor.digits(2);
    if (!month || (dashed && !cursor.accept('-'))) {
        return std::nullopt;
    }
    const auto day = cursor.digits(2);
    // The parsed year feeds daysInMonth, so 2024-02-29 passes and 2023-02-29 does not.
    if (!day || *month < 1 || *month > 12 || *day < 1 ||
        static_cast<unsigned>(*day) > daysInMonth(*year, static_cast<unsigned>(*month))) {
        return std::nullopt;
    }
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::int64_t fractionMicros = 0;
    bool hasZone = false;
    int offsetMinutes = 0;
    // A date alone keeps the time at 00:00:00 with no zone, which means local midnight.
    if (!cursor.atEnd()) {
        if (!cursor.accept('T') && !cursor.accept('t') && !cursor.accept(' ')) {
            return std::nullopt;
        }
        const auto h = cursor.digits(2);
        if (!h) {
            return std::nullopt;
        }
        hour = *h;
        const bool colon = cursor.accept(':');
        // A colon must be followed by digits; "T10:" is refused at the matching else branch.
        if (cursor.isDigit()) {
            const auto m = cursor.digits(2);
            if (!m) {
                return std::nullopt;
            }
            minute = *m;
            const bool secondColon = cursor.accept(':');
            if (cursor.isDigit()) {
                const auto s = cursor.digits(2);
                if (!s) {
                    return std::nullopt;
                }
                second = *s;
                if (cursor.accept('.') || cursor.accept(',')) {
                    if (!cursor.isDigit()) {
                        return std::nullopt;
                    }
                    // The first fraction digit is worth 100000 µs. For example, ".25" gives
                    // 250000. Past the sixth digit the scale becomes 0, so further digits are read
                    // and dropped.
                    std::int64_t scale = 100'000;
                    while (cursor.isDigit()) {
                        const int digit = *cursor.digits(1);
                        fractionMicros += digit * scale;
                        scale /= 10;
                    }
                }
            } else if (secondColon) {
                return std::nullopt;
            }
        } else if (colon) {
            return std::nullopt;
        }
        // Checked after reading, so "24:00" and "12:60" are refused.
        if (hour > 23 || minute > 59 || second > 59) {
            return std::nullopt;
        }
        // One blank may separate the time from its zone.
        cursor.accept(' ');
        if (cursor.accept('Z') || cursor.accept('z')) {
            hasZone = true;
        } else if (cursor.peek() == '+' || cursor.peek() == '-') {
            // If the sign is not '-', peek has already seen '+', which the comma expression
            // consumes.
            const int sign = cursor.accept('-') ? -1 : (cursor.accept('+'), 1);
            const auto offsetHours = cursor.digits(2);
            if (!offsetHours) {
                return std::nullopt;
            }
            int offsetMins = 0;
            const bool offsetColon = cursor.accept(':');
            if (cursor.isDigit()) {
                const auto m = cursor.digits(2);
                if (!m) {
                    return std::nullopt;
                }
                offsetMins = *m;
            } else if (offsetColon) {
                return std::nullopt;
            }
            if (*offsetHours > 23 || offsetMins > 59) {
                return std::nullopt;
            }
            hasZone = true;
            // For example, "+02:00" gives 120 and "-05" gives -300.
            offsetMinutes = sign * (*offsetHours * 60 + offsetMins);
        }
        // Any text left after the zone makes the whole parse fail.
        if (!cursor.atEnd()) {
            return std::nullopt;
        }
    }
    std::int64_t micros = 0;
    if (hasZone) {
        const std::int64_t days = daysFromCivil(*year, static_cast<unsigned>(*month), static_cast<unsigned>(*day));
        // The offset is subtracted: 12:00+02:00 becomes 10:00 UTC.
        const std::int64_t seconds = days * 86'400 + hour * 3'600 + minute * 60 + second - offsetMinutes * 60;
        micros = seconds * 1'000'000 + fractionMicros;
    } else {
        // QTime carries no milliseconds here, so the fraction is added separately below.
        const QDateTime local(QDate(*year, *month, *day), QTime(hour, minute, second), Qt::LocalTime);
        // A local time that Qt reports as invalid yields none.
        if (!local.isValid()) {
            return std::nullopt;
        }
        micros = local.toMSecsSinceEpoch() * 1000 + fractionMicros;
    }
    const Instant instant{Microseconds(micros)};
    // Checked after the offset is applied. For example, "0000-01-01T00:30+01:00" falls before year
    // 0 and yields none.
    if (!inTextRange(instant)) {
        return std::nullopt;
    }
    return instant;
}

}  // namespace tolvaren::iso_date_time
