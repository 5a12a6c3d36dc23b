#pragma once

#include <nlohmann/json.hpp>

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QtGlobal>

#include <string>
#include <string_view>
#include <vector>

namespace tolvaren {

// The icon of an alias text of the remote catalog ("rocket", " Gem "): the
// text is trimmed and lower-cased; an unknown alias gives "star_rounded".
QString resolveRemoteIcon(const QString& alias);

// Lenient readers of a remote game's "config" object. Keys match exactly;
// a value that is absent, null, of the wrong type or unreadable gives the
// default, and numbers end within their range. None of them throws.
class RemoteConfigValues {
public:
    explicit RemoteConfigValues(const nlohmann::ordered_json& config) : config_(config) {}

    // An integer (remoteAsInt: numbers truncated toward zero, texts read as
    // integer literals), else the default; then clamped into [min, max].
    int intVal(std::string_view key, int fallback, int min = 1, int max = 100000) const;
    // A number, or its text read as a decimal real, else the default; a
    // text that reads as NaN or infinity gives the default. Then clamped.
    double dblVal(std::string_view key, double fallback, double min = 0.05, double max = 10) const;
    // Only the JSON true or false; anything else gives the default.
    bool boolVal(std::string_view key, bool fallback) const;
    // The text form, trimmed; the default when absent, null or empty.
    QString strVal(std::string_view key, const QString& fallback) const;
    // The trimmed, non-empty text forms of an array's elements; the default
    // when the value is no array or nothing remains.
    QStringList strListVal(std::string_view key, const QStringList& fallback) const;
    // An ARGB colour (parseColorOr), else the default.
    quint32 colorVal(std::string_view key, quint32 fallback) const;
    // resolveRemoteIcon(strVal(key, fallbackAlias)).
    QString iconVal(std::string_view key, const QString& fallbackAlias) const;

private:
    const nlohmann::ordered_json* member(std::string_view key) const;

    const nlohmann::ordered_json& config_;
};

// How a configuration field of a remote family game gets its value.
enum class RemoteFieldReading {
    integer,
    real,
    flag,
    text,
    textList,
    colour,
    icon,
    mode,      // one of the family's modes, fixed once per game
    mazeSize,  // an integer made odd, fixed once per game
    palette,   // the family palette, not read
    symbols,   // the family symbols, not read
    accent1,   // the game's first accent colour
    accent2,   // the game's second accent colour
    specIcon,  // the game's own icon
};

// One field of a family's configuration record: its "config" key (empty for
// fields that are not read), reading, default and range. For a mode field
// `values` holds the mode names in the enumeration's order (the first is
// the default); for a text list, the default list.
struct RemoteFieldRow {
    QString family;
    QString field;
    std::string key;
    RemoteFieldReading reading = RemoteFieldReading::integer;
    QString defaultText;
    double min = 0;
    double max = 0;
    QStringList values;
};

// The fields of one family, in its record's order.
struct RemoteFamilyFields {
    QString family;
    std::vector<RemoteFieldRow> rows;

    // The row of a field; an empty integer row when there is none.
    const RemoteFieldRow& row(QStringView field) const;
};

// Every family's fields, in the order of the data file
// (:/games/remote_family_fields.tsv).
const std::vector<RemoteFamilyFields>& remoteFamilyFieldTables();
// One family's fields, or null when the table has none.
const RemoteFamilyFields* remoteFamilyFields(QStringView family);

// The readers above applied to a family's rows: each call names a field
// and gets the value read with that row's key, default and range.
class RemoteFamilyReader {
public:
    RemoteFamilyReader(const nlohmann::ordered_json& config, const RemoteFamilyFields& fields)
        : values_(config), fields_(fields) {}

    int integer(QStringView field) const;
    double real(QStringView field) const;
    bool flag(QStringView field) const;
    QString text(QStringView field) const;
    QStringList texts(QStringView field) const;
    quint32 colour(QStringView field) const;
    QString icon(QStringView field) const;

    // The index of the mode named by the field's value (ignoring case, the
    // text trimmed); 0 (the default) when it names none.
    int mode(QStringView field) const;
    // The maze size: an integer in the row's range, raised by one when even.
    int mazeSize(QStringView field) const;

private:
    RemoteConfigValues values_;
    const RemoteFamilyFields& fields_;
};

}  // namespace tolvaren
