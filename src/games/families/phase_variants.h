#pragma once

#include "core/registry/game_module.h"
#include "games/families/family_game_module.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace tolvaren {

// What every family variant has besides its record: its id, its rule group,
// the two colours of its catalog tile and the tile's glyph.
struct PhaseVariant {
    QString id;
    QString group;
    std::uint32_t from = 0;
    std::uint32_t to = 0;
    QString icon;
};

// One row of a variant table: its place in the list, the common fields and
// the table's other fields in their order.
struct PhaseVariantRow : PhaseVariant {
    int place = 0;
    QStringList values;
};

// The rows of a variant table resource with `fieldCount` fields: place, id
// and rule group, then the two colours (hexadecimal) from `colourField` on,
// followed by the icon. A row with another number of fields, a place that
// is not a number or a colour that is not one is left out.
std::vector<PhaseVariantRow> phaseVariantRows(const QString& resource, int fieldCount, int colourField = 3);

// The named values of a variant's record in its table, "key=value;key=value"
// (a value holds no ";"), read by name. A value that is missing or not of its
// kind, a key named twice and a key never read make the record incomplete;
// the tables leave out a variant whose record is incomplete.
class PhaseVariantValues {
public:
    explicit PhaseVariantValues(const QString& record);

    int number(const char* key);
    double real(const char* key);
    std::uint32_t colour(const char* key);  // hexadecimal
    bool flag(const char* key);             // "true" or "false"
    QString text(const char* key);

    // Whether every value read was there and of its kind and every value was read.
    bool complete() const { return ok_ && values_.isEmpty(); }

private:
    QString take(const char* key);

    QHash<QString, QString> values_;
    bool ok_ = true;
};

// A variant's id and the record its view is built with.
template <class Config>
struct PhaseVariantConfig {
    QString id;
    Config config;
};

// A row of a variant table with the record read from it.
template <class Config>
struct PhaseVariantRecord {
    PhaseVariantRow row;
    Config config;
};

// The rows whose record `configOf(row)` (an optional) reads, in table order.
template <class Config, class ConfigOf>
std::vector<PhaseVariantRecord<Config>> phaseVariantRecords(std::vector<PhaseVariantRow> rows, ConfigOf configOf) {
    std::vector<PhaseVariantRecord<Config>> records;
    for (PhaseVariantRow& row : rows) {
        if (std::optional<Config> config = configOf(row)) {
            records.push_back({std::move(row), std::move(*config)});
        }
    }
    return records;
}

// The ids and records of those rows.
template <class Config>
std::vector<PhaseVariantConfig<Config>> phaseVariantConfigs(std::vector<PhaseVariantRecord<Config>> records) {
    std::vector<PhaseVariantConfig<Config>> configs;
    for (PhaseVariantRecord<Config>& record : records) {
        configs.push_back({record.row.id, std::move(record.config)});
    }
    return configs;
}

// The builder of a variant whose record is one of several families': it
// makes a new view with `makeView(record, parent, controller)`.
template <class Config, class MakeView>
FamilyGameModule::ViewBuilder phaseVariantBuilder(Config config, MakeView makeView) {
    return [config = std::move(config), makeView](QWidget* parent, GameSessionController* controller) -> QWidget* {
        return std::visit([&](const auto& record) { return makeView(record, parent, controller); }, config);
    };
}

// The module of a variant: its title and description under `prefix`
// ("<prefix><id>_t", "_d"), the three rule texts of its group
// ("<prefix><group>_r1" to "_r3"), a plain canvas, daily and resumable, not
// featured, its tile colours and glyph, no badge, and its builder.
GameModulePtr phaseVariantModule(const QString& prefix, const PhaseVariant& variant, GameCategory category,
                                 QList<GameMode> modes, FamilyGameModule::ViewBuilder builder);

}  // namespace tolvaren
