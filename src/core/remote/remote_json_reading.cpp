/*
 * Lenient readers that turn loosely typed remote JSON into Qt strings, integers, colours and
 * categories, plus the array writer used when saving. remoteMember finds a non-null field,
 * optionally under a twin key. remoteText and remoteTextForm render any value as text, relying on
 * shortestNumberText for floats. remoteAsInt hands strings to parseIntegerLiteral, which shares
 * hexDigitValue with the colour parser. The functions keep no state.
 */
#include "core/remote/remote_json_reading.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace tolvaren {
namespace {

using Json = nlohmann::ordered_json;

// The caller must pass an object, because get_ref throws otherwise; remoteMember checks this
// first. An empty key, which is the default twin, matches nothing.
const Json* nonNullMember(const Json& object, std::string_view key) {
    if (key.empty()) return nullptr;
    const auto& entries = object.get_ref<const Json::object_t&>();
    const auto found = entries.find(std::string(key));
    // A present but null member counts as missing, so remoteMember goes on to the twin key.
    if (found == entries.end() || found->second.is_null()) return nullptr;
    return &found->second;
}

qint64 clampToInt64(double truncated) {
    // 2^63 is exactly representable; every double below it converts safely.
    constexpr double kLimit = 9223372036854775808.0;
    // Values at or beyond ±2^63 saturate instead of overflowing the cast; for example, 1e19 gives
    // the qint64 maximum. -2^63 itself is not below the limit and converts exactly.
    if (truncated >= kLimit) return std::numeric_limits<qint64>::max();
    if (truncated < -kLimit) return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(truncated);
}

// Returns -1 for anything that is not an ASCII hex digit. Both letter cases are accepted.
int hexDigitValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    return -1;
}

}  // namespace

const Json* remoteMember(const Json& object, std::string_view key, std::string_view twin) {
    if (!object.is_object()) return nullptr;
    // The primary key wins whenever it holds a non-null value.
    if (const Json* value = nonNullMember(object, key)) return value;
    return nonNullMember(object, twin);
}

QString remoteTextForm(const Json& value) {
    switch (value.type()) {
    case Json::value_t::string:
        return QString::fromStdString(value.get_ref<const std::string&>());
    case Json::value_t::number_integer:
        return QString::number(value.get<std::int64_t>());
    case Json::value_t::number_unsigned:
        return QString::number(value.get<std::uint64_t>());
    case Json::value_t::number_float:
        return shortestNumberText(value.get<double>());
    case Json::value_t::boolean:
        return value.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    case Json::value_t::null:
        return QStringLiteral("null");
    case Json::value_t::array:
    case Json::value_t::object:
        // Compact output with no indentation. Invalid UTF-8 inside strings is replaced rather than
        // throwing.
        return QString::fromStdString(value.dump(-1, ' ', false, Json::error_handler_t::replace));
    // Any remaining type, such as binary, gives empty text.
    default:
        return QString();
    }
}

std::optional<QString> remoteText(const Json* value) {
    // Null is treated as absent here, unlike remoteTextForm, which renders it as "null".
    if (value == nullptr || value->is_null()) return std::nullopt;
    return remoteTextForm(*value);
}

QString shortestNumberText(double value) {
    if (std::isnan(value)) return QStringLiteral("NaN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    QString sign = std::signbit(value) ? QStringLiteral("-") : QString();
    value = std::fabs(value);
    // The sign was taken before fabs, so -0.0 gives "-0.0".
    if (value == 0.0) return sign + QStringLiteral("0.0");

    // Shortest round-trip digits in scientific form, e.g. "1.2345e+02".
    std::array<char, 64> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::scientific);
    const std::string_view scientific(buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data()));
    // "1.2345e+02" splits into the digits "12345" and the exponent 2, with the mantissa's point
    // dropped.
    const std::size_t ePos = scientific.find('e');
    std::string digits;
    for (char c : scientific.substr(0, ePos)) {
        if (c != '.') digits.push_back(c);
    }
    int exponent = 0;
    const std::string_view exponentText = scientific.substr(ePos + 1);
    // from_chars rejects a leading '+', so it is skipped. A '-' is parsed as part of the number.
    std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0),
                    exponentText.data() + exponentText.size(), exponent);

    const int digitCount = static_cast<int>(digits.size());
    const int pointPos = exponent + 1;  // digits before the decimal point
    const auto zeros = [](int count) { return QString(count, QLatin1Char('0')); };
    const QString all = QString::fromLatin1(digits.data(), digitCount);
    QString text;
    // Whole numbers of up to 21 integer digits. For 100, the digits are "1" and the exponent is 2,
    // so pointPos is 3, giving "1" + "00" + ".0" = "100.0".
    if (pointPos >= digitCount && pointPos <= 21) {
        text = all + zeros(pointPos - digitCount) + QStringLiteral(".0");
    } else if (pointPos > 0 && pointPos <= 21) {
        text = all.left(pointPos) + QLatin1Char('.') + all.mid(pointPos);
    } else if (pointPos > -6 && pointPos <= 0) {
        text = QStringLiteral("0.") + zeros(-pointPos) + all;
    } else {
        text = all.left(1);
        if (digitCount > 1) text += QLatin1Char('.') + all.mid(1);
        text += exponent < 0 ? QStringLiteral("e-") : QStringLiteral("e+");
        text += QString::number(std::abs(exponent));
    }
    return sign + text;
}

std::optional<qint64> parseIntegerLiteral(QStringView text) {
    qsizetype pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) {
        negative = text[pos] == u'-';
        ++pos;
    }
    int base = 10;
    // Only a lower-case "0x" switches to base 16, so "0X1F" fails at 'X'. Hex digits after the
    // prefix may be either case.
    if (text.size() - pos >= 2 && text[pos] == u'0' && text[pos + 1] == u'x') {
        base = 16;
        pos += 2;
    }
    // A bare sign, a bare "0x" or empty text gives none.
    if (pos >= text.size()) return std::nullopt;

    // A negative value may reach 2^63 so that the qint64 minimum parses; a positive one stops at
    // 2^63-1.
    const std::uint64_t limit = negative ? std::uint64_t{1} << 63 : (std::uint64_t{1} << 63) - 1;
    std::uint64_t magnitude = 0;
    for (; pos < text.size(); ++pos) {
        const int digit = hexDigitValue(text[pos]);
        if (digit < 0 || digit >= base) return std::nullopt;
        // The check runs before multiplying, so the magnitude never wraps. "9223372036854775808"
        // fails because 922337203685477580 exceeds (limit-8)/10 = 922337203685477579. With a
        // leading '-', that quotient is 922337203685477580, so the same digits pass.
        if (magnitude > (limit - static_cast<std::uint64_t>(digit)) / static_cast<std::uint64_t>(base)) {
            return std::nullopt;
        }
        magnitude = magnitude * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
    }
    if (!negative) return static_cast<qint64>(magnitude);
    // 2^63 cannot be negated as a qint64, so the minimum is returned directly.
    if (magnitude == (std::uint64_t{1} << 63)) return std::numeric_limits<qint64>::min();
    return -static_cast<qint64>(magnitude);
}

std::optional<qint64> remoteAsInt(const Json& value) {
    switch (value.type()) {
    case Json::value_t::number_integer:
        return value.get<std::int64_t>();
    case Json::value_t::number_unsigned: {
        const auto unsignedValue = value.get<std::uint64_t>();
        constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<qint64>::max());
        // Unsigned values above the qint64 maximum clamp to it.
        return static_cast<qint64>(unsignedValue > kMax ? kMax : unsignedValue);
    }
    case Json::value_t::number_float: {
        const double number = value.get<double>();
        if (!std::isfinite(number)) return std::nullopt;
        // Truncation goes toward zero, so 2.9 gives 2 and -2.9 gives -2. NaN and infinities give
        // none.
        return clampToInt64(std::trunc(number));
    }
    case Json::value_t::string:
        // " 42 " reads as 42, while "4.2" and "1e3" give none.
        return parseIntegerLiteral(QString::fromStdString(value.get_ref<const std::string&>()).trimmed());
    default:
        return std::nullopt;
    }
}

QStringList remoteAsStringList(const Json& value) {
    QStringList list;
    if (!value.is_array()) return list;
    for (const Json& element : value) {
        // A null element becomes the text "null" and is kept. Text that is only whitespace is
        // dropped.
        QString text = remoteTextForm(element).trimmed();
        if (!text.isEmpty()) list.append(std::move(text));
    }
    return list;
}

QStringList remoteAsNonEmptyTexts(const Json& value) {
    QStringList list;
    if (!value.is_array()) return list;
    for (const Json& element : value) {
        // Unlike remoteAsStringList, surrounding spaces are kept, so " " survives as a one-space
        // entry.
        QString text = remoteTextForm(element);
        if (!text.isEmpty()) list.append(std::move(text));
    }
    return list;
}

GameCategory parseGameCategory(const QString& text) {
    const QString normalised = text.trimmed().toLower();
    // Compares against enumName for each enumerator value from 0 through party.
    for (int index = 0; index <= static_cast<int>(GameCategory::party); ++index) {
        const auto category = static_cast<GameCategory>(index);
        if (normalised == enumName(category)) return category;
    }
    return GameCategory::casual;
}

std::optional<quint32> parseHexColorInt(const Json& value) {
    if (value.is_number_integer()) {
        // Signed and unsigned alike: the colour is the low 32 bits.
        return static_cast<quint32>(value.get<std::uint64_t>() & 0xFFFFFFFFu);
    }
    if (!value.is_string()) return std::nullopt;
    QString text = QString::fromStdString(value.get_ref<const std::string&>()).trimmed();
    // Only the first '#' and the first "0x" are removed, wherever they sit. For example, "#3B82F6"
    // becomes "3B82F6", then gains "FF" and reads as 0xFF3B82F6.
    const qsizetype hash = text.indexOf(u'#');
    if (hash >= 0) text.remove(hash, 1);
    const qsizetype prefix = text.indexOf(QStringLiteral("0x"));
    if (prefix >= 0) text.remove(prefix, 2);
    if (text.size() == 6) text.prepend(QStringLiteral("FF"));
    // Any other length, such as three-digit shorthand, is rejected.
    if (text.size() != 8) return std::nullopt;
    quint32 colour = 0;
    for (QChar c : text) {
        const int digit = hexDigitValue(c);
        if (digit < 0) return std::nullopt;
        // Each digit shifts in four bits, so eight digits fill exactly 32 bits.
        colour = (colour << 4) | static_cast<quint32>(digit);
    }
    return colour;
}

quint32 parseColorOr(const Json& value, quint32 fallback) {
    return parseHexColorInt(value).value_or(fallback);
}

Json remoteTextArray(const QStringList& texts) {
    Json array = Json::array();
    for (const QString& text : texts) array.push_back(text.toStdString());
    return array;
}

}  // namespace tolvaren
