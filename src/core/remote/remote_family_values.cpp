/*
 * Loads the remote family field table from a bundled TSV resource and turns it into per-family
 * rows, and provides lenient readers for a game's "config" JSON object. RemoteFamilyReader finds
 * the row for a named field and passes that row's key, parsed default and range to the matching
 * RemoteConfigValues getter. The icon aliases and the field tables are built in function-local
 * statics on their first use and are shared from then on. Rows that fail validation are dropped
 * silently, so a reader asking for a dropped field gets the empty fallback row.
 */
#include "core/remote/remote_family_values.h"

#include "core/remote/remote_json_reading.h"
#include "games/common/rules/tsv_rows.h"

#include <QHash>

#include <algorithm>
#include <cmath>

// Resources of a static library are registered explicitly.
static void registerRemoteFamilyFieldResources() { Q_INIT_RESOURCE(remote_family_fields); }

namespace tolvaren {

namespace {

using Json = nlohmann::ordered_json;

// Icon returned for any alias that is not in the table.
const QString kDefaultIcon = QStringLiteral("star_rounded");

// Built once on first call; each alias in a row maps to that row's icon. Keys are lower-case so
// that the lowered lookup in resolveRemoteIcon can match them; a repeated alias would keep the
// last icon inserted.
const QHash<QString, QString>& iconAliases() {
    static const QHash<QString, QString> aliases = [] {
        struct Row {
            const char* icon;
            std::initializer_list<const char*> names;
        };
        const Row rows[] = {
            {"bolt_rounded", {"bolt", "flash"}},
            {"diamond_rounded", {"diamond", "gem"}},
            {"rocket_launch_rounded", {"rocket", "space"}},
            {"route_rounded", {"maze", "route"}},
            {"ac_unit_rounded", {"snowflake", "ice"}},
            {"flag_rounded", {"flag"}},
            {"shield_rounded", {"shield", "castle"}},
            {"track_changes_rounded", {"target", "bullseye"}},
            {"sports_baseball_rounded", {"sports", "ball"}},
            {"casino_rounded", {"dice", "casino"}},
            {"style_rounded", {"cards", "poker"}},
            {"psychology_rounded", {"brain", "psychology"}},
            {"quiz_rounded", {"quiz", "school"}},
            {"abc_rounded", {"abc", "word"}},
            {"music_note_rounded", {"music", "beat"}},
            {"grid_view_rounded", {"grid", "puzzle"}},
            {"lightbulb_rounded", {"light", "bulb"}},
            {"celebration_rounded", {"party", "celebration"}},
            {"local_fire_department_rounded", {"flame", "fire"}},
            {"emoji_events_rounded", {"crown", "trophy"}},
            {"directions_car_rounded", {"car", "race"}},
            {"favorite_rounded", {"heart"}},
        };
        QHash<QString, QString> table;
        for (const Row& row : rows) {
            for (const char* name : row.names) {
                table.insert(QString::fromLatin1(name), QString::fromLatin1(row.icon));
            }
        }
        return table;
    }();
    return aliases;
}

// Maps the TSV reading column to the enum, case-sensitively; an unknown name gives none, and rowOf
// then drops the row.
std::optional<RemoteFieldReading> readingNamed(const QString& name) {
    static const QHash<QString, RemoteFieldReading> readings{
        {QStringLiteral("int"), RemoteFieldReading::integer},
        {QStringLiteral("real"), RemoteFieldReading::real},
        {QStringLiteral("bool"), RemoteFieldReading::flag},
        {QStringLiteral("text"), RemoteFieldReading::text},
        {QStringLiteral("list"), RemoteFieldReading::textList},
        {QStringLiteral("colour"), RemoteFieldReading::colour},
        {QStringLiteral("icon"), RemoteFieldReading::icon},
        {QStringLiteral("mode"), RemoteFieldReading::mode},
        {QStringLiteral("mazeSize"), RemoteFieldReading::mazeSize},
        {QStringLiteral("palette"), RemoteFieldReading::palette},
        {QStringLiteral("symbols"), RemoteFieldReading::symbols},
        {QStringLiteral("accent1"), RemoteFieldReading::accent1},
        {QStringLiteral("accent2"), RemoteFieldReading::accent2},
        {QStringLiteral("specIcon"), RemoteFieldReading::specIcon},
    };
    const auto found = readings.constFind(name);
    return found == readings.constEnd() ? std::nullopt : std::optional<RemoteFieldReading>(*found);
}

// One row of the data file, or none when it is malformed.
std::optional<RemoteFieldRow> rowOf(const QStringList& cells) {
    // Cells are family, field, key, reading, default, min and max. Any other count, or an empty
    // family or field, makes the row unusable.
    if (cells.size() != 7 || cells[0].isEmpty() || cells[1].isEmpty()) {
        return std::nullopt;
    }
    const std::optional<RemoteFieldReading> reading = readingNamed(cells[3]);
    if (!reading) {
        return std::nullopt;
    }
    RemoteFieldRow row;
    row.family = cells[0];
    row.field = cells[1];
    // A "-" key marks a field that is not read from the config, and is stored as an empty key.
    row.key = cells[2] == QLatin1String("-") ? std::string() : cells[2].toStdString();
    row.reading = *reading;
    row.defaultText = cells[4];
    // The range is parsed only when a bound cell is filled; both must then parse with min <= max.
    // For example, "1" and "" drops the row. With both cells empty, min and max stay 0.
    if (!cells[5].isEmpty() || !cells[6].isEmpty()) {
        bool minOk = false;
        bool maxOk = false;
        row.min = cells[5].toDouble(&minOk);
        row.max = cells[6].toDouble(&maxOk);
        if (!minOk || !maxOk || row.min > row.max) {
            return std::nullopt;
        }
    }
    // Mode and list defaults are '|'-separated, so "classic|timed" gives {"classic", "timed"} with
    // empty parts skipped. A row that leaves no value is dropped because mode() and texts() rely
    // on the list.
    if (row.reading == RemoteFieldReading::mode || row.reading == RemoteFieldReading::textList) {
        row.values = row.defaultText.split(QLatin1Char('|'), Qt::SkipEmptyParts);
        if (row.values.isEmpty()) {
            return std::nullopt;
        }
    }
    return row;
}

std::vector<RemoteFamilyFields> readFieldTables() {
    // The static library's resource must be registered before the ":/" path can be opened.
    registerRemoteFamilyFieldResources();
    std::vector<RemoteFamilyFields> tables;
    for (const QStringList& cells : tsvRows(QStringLiteral(":/games/remote_family_fields.tsv"))) {
        std::optional<RemoteFieldRow> row = rowOf(cells);
        if (!row) {
            continue;
        }
        // Rows are grouped by consecutive family. A family whose rows are split by another family
        // gets a second table, and remoteFamilyFields only ever finds the first one.
        if (tables.empty() || tables.back().family != row->family) {
            tables.push_back(RemoteFamilyFields{row->family, {}});
        }
        tables.back().rows.push_back(std::move(*row));
    }
    return tables;
}

}  // namespace

QString resolveRemoteIcon(const QString& alias) {
    // Example: " Gem " becomes "gem", which gives "diamond_rounded".
    return iconAliases().value(alias.trimmed().toLower(), kDefaultIcon);
}

const Json* RemoteConfigValues::member(std::string_view key) const { return remoteMember(config_, key); }

int RemoteConfigValues::intVal(std::string_view key, int fallback, int min, int max) const {
    const Json* value = member(key);
    // The value stays a qint64 until it is clamped, so the cast to int only sees values inside
    // [min, max].
    const std::optional<qint64> number = value != nullptr ? remoteAsInt(*value) : std::nullopt;
    const qint64 read = number.value_or(fallback);
    return static_cast<int>(std::clamp<qint64>(read, min, max));
}

double RemoteConfigValues::dblVal(std::string_view key, double fallback, double min, double max) const {
    double read = fallback;
    if (const Json* value = member(key)) {
        // JSON numbers are taken directly; any other value is read through its text form, and a
        // failed parse keeps the fallback.
        if (value->is_number()) {
            read = value->get<double>();
        } else {
            bool ok = false;
            const double parsed = remoteTextForm(*value).trimmed().toDouble(&ok);
            if (ok) {
                read = parsed;
            }
        }
    }
    // A NaN could not be clamped into range, so a non-finite value from either path falls back
    // first.
    if (!std::isfinite(read)) {
        read = fallback;
    }
    return std::clamp(read, min, max);
}

bool RemoteConfigValues::boolVal(std::string_view key, bool fallback) const {
    const Json* value = member(key);
    // A string such as "true" is not accepted; only a JSON boolean is.
    return value != nullptr && value->is_boolean() ? value->get<bool>() : fallback;
}

QString RemoteConfigValues::strVal(std::string_view key, const QString& fallback) const {
    // Text that is empty or only whitespace after trimming counts as missing.
    const QString text = remoteText(member(key)).value_or(QString()).trimmed();
    return text.isEmpty() ? fallback : text;
}

QStringList RemoteConfigValues::strListVal(std::string_view key, const QStringList& fallback) const {
    const Json* value = member(key);
    QStringList list = value != nullptr ? remoteAsStringList(*value) : QStringList();
    // An empty result, such as a non-array value or one with only blank elements, yields the
    // fallback list.
    return list.isEmpty() ? fallback : list;
}

quint32 RemoteConfigValues::colorVal(std::string_view key, quint32 fallback) const {
    const Json* value = member(key);
    return value != nullptr ? parseColorOr(*value, fallback) : fallback;
}

QString RemoteConfigValues::iconVal(std::string_view key, const QString& fallbackAlias) const {
    return resolveRemoteIcon(strVal(key, fallbackAlias));
}

// Linear scan by field name. An unknown field gets a static default row with an empty key, integer
// reading, empty default and range 0..0.
const RemoteFieldRow& RemoteFamilyFields::row(QStringView field) const {
    for (const RemoteFieldRow& candidate : rows) {
        if (candidate.field == field) {
            return candidate;
        }
    }
    static const RemoteFieldRow none;
    return none;
}

const std::vector<RemoteFamilyFields>& remoteFamilyFieldTables() {
    // The table is read once, on first use. Later calls return the same vector, so pointers to its
    // families stay valid.
    static const std::vector<RemoteFamilyFields> tables = readFieldTables();
    return tables;
}

const RemoteFamilyFields* remoteFamilyFields(QStringView family) {
    for (const RemoteFamilyFields& fields : remoteFamilyFieldTables()) {
        if (fields.family == family) {
            return &fields;
        }
    }
    return nullptr;
}

int RemoteFamilyReader::integer(QStringView field) const {
    const RemoteFieldRow& row = fields_.row(field);
    // Defaults are parsed from the row text, and a non-numeric default gives 0. Bounds are
    // truncated to int, and a row with no range has 0..0, so its value clamps to 0.
    return values_.intVal(row.key, row.defaultText.toInt(), static_cast<int>(row.min), static_cast<int>(row.max));
}

double RemoteFamilyReader::real(QStringView field) const {
    const RemoteFieldRow& row = fields_.row(field);
    return values_.dblVal(row.key, row.defaultText.toDouble(), row.min, row.max);
}

bool RemoteFamilyReader::flag(QStringView field) const {
    const RemoteFieldRow& row = fields_.row(field);
    // Only the exact default text "true" makes the default true.
    return values_.boolVal(row.key, row.defaultText == QLatin1String("true"));
}

QString RemoteFamilyReader::text(QStringView field) const {
    const RemoteFieldRow& row = fields_.row(field);
    return values_.strVal(row.key, row.defaultText);
}

QStringList RemoteFamilyReader::texts(QStringView field) const {
    const RemoteFieldRow& row = fields_.row(field);
    // The default list is the '|'-split values that rowOf stored.
    return values_.strListVal(row.key, row.values);
}

quint32 RemoteFamilyReader::colour(QStringView field) const {
    const RemoteFieldRow& row = fields_.row(field);
    // Default colour text is hexadecimal, so "FF112233" gives 0xFF112233; unparseable text gives
    // 0.
    return values_.colorVal(row.key, row.defaultText.toUInt(nullptr, 16));
}

QString RemoteFamilyReader::icon(QStringView field) const {
    const RemoteFieldRow& row = fields_.row(field);
    // The default is an alias and resolves like a config value, falling back to "star_rounded".
    return values_.iconVal(row.key, row.defaultText);
}

int RemoteFamilyReader::mode(QStringView field) const {
    const RemoteFieldRow& row = fields_.row(field);
    if (row.values.isEmpty()) {
        return 0;
    }
    // A missing value yields the first mode name and so index 0. Example: with values {"classic",
    // "timed"} and config "TIMED", the result is 1.
    const QString name = values_.strVal(row.key, row.values.first());
    for (qsizetype at = 0; at < row.values.size(); ++at) {
        if (row.values[at].compare(name, Qt::CaseInsensitive) == 0) {
            return static_cast<int>(at);
        }
    }
    return 0;
}

int RemoteFamilyReader::mazeSize(QStringView field) const {
    const int size = integer(field);
    // An even size is raised by one after clamping, so 10 becomes 11. A range with an even max can
    // therefore give max + 1, as with 5..20 returning 21.
    return size % 2 == 0 ? size + 1 : size;
}

}  // namespace tolvaren
