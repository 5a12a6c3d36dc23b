/*
 * Turns variant table rows into typed rows, reads a row's key=value record with checks, and builds
 * a family module's metadata. phaseVariantRows fixes the common fields by their position.
 * PhaseVariantValues removes each value as it is read, so complete() can tell when every key was
 * used exactly once. phaseVariantModule derives all text keys from the prefix, id and group.
 */
#include "games/families/phase_variants.h"

#include "games/common/rules/tsv_rows.h"

namespace tolvaren {

std::vector<PhaseVariantRow> phaseVariantRows(const QString& resource, int fieldCount, int colourField) {
    std::vector<PhaseVariantRow> rows;
    for (const QStringList& cells : tsvRows(resource)) {
        // A row of the wrong width is skipped without notice, as is one whose place or either
        // colour fails to parse; the id and group are not checked.
        if (cells.size() != fieldCount) {
            continue;
        }
        bool ok[3] = {};
        PhaseVariantRow row;
        row.place = cells[0].toInt(&ok[0]);
        row.id = cells[1];
        row.group = cells[2];
        row.from = cells[colourField].toUInt(&ok[1], 16);
        row.to = cells[colourField + 1].toUInt(&ok[2], 16);
        row.icon = cells[colourField + 2];
        // Keeps the cells between the group and the colours, and those after the icon. With
        // colourField 4 and 8 fields this gives cell 3 and cell 7; with the default 3 it gives
        // only the cells from 6 on.
        row.values = cells.mid(3, colourField - 3) + cells.mid(colourField + 3);
        if (ok[0] && ok[1] && ok[2]) {
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

PhaseVariantValues::PhaseVariantValues(const QString& record) {
    for (const QString& item : record.split(QLatin1Char(';'))) {
        const qsizetype at = item.indexOf(QLatin1Char('='));
        const QString key = item.left(at);
        // An item without = or with an empty key marks the record incomplete, and so does the
        // single empty item an empty record yields. A repeated key does too, and its first value
        // is kept. Text after the first = is the value, including any further =.
        if (at <= 0 || values_.contains(key)) {
            ok_ = false;
            continue;
        }
        values_.insert(key, item.mid(at + 1));
    }
}

QString PhaseVariantValues::take(const char* key) {
    const auto found = values_.constFind(QLatin1String(key));
    if (found == values_.cend()) {
        ok_ = false;
        return {};
    }
    QString value = *found;
    // Erasing the key makes a second read of it fail and lets complete() find keys that were never
    // read.
    values_.erase(found);
    return value;
}

int PhaseVariantValues::number(const char* key) {
    bool ok = false;
    const int value = take(key).toInt(&ok);
    ok_ = ok_ && ok;
    return value;
}

double PhaseVariantValues::real(const char* key) {
    bool ok = false;
    const double value = take(key).toDouble(&ok);
    ok_ = ok_ && ok;
    return value;
}

std::uint32_t PhaseVariantValues::colour(const char* key) {
    bool ok = false;
    const std::uint32_t value = take(key).toUInt(&ok, 16);
    ok_ = ok_ && ok;
    return value;
}

bool PhaseVariantValues::flag(const char* key) {
    const QString value = take(key);
    // Only an exact lower case true or false is accepted; anything else reads as false and fails
    // the record.
    ok_ = ok_ && (value == QLatin1String("true") || value == QLatin1String("false"));
    return value == QLatin1String("true");
}

QString PhaseVariantValues::text(const char* key) { return take(key); }

GameModulePtr phaseVariantModule(const QString& prefix, const PhaseVariant& variant, GameCategory category,
                                 QList<GameMode> modes, FamilyGameModule::ViewBuilder builder) {
    GameMetadata metadata;
    metadata.id = variant.id;
    // For example, prefix pc_, id x and group lane give pc_x_t, pc_x_d and the rule keys
    // pc_lane_r1 to pc_lane_r3; the metadata id itself carries no prefix.
    metadata.titleKey = prefix + variant.id + QStringLiteral("_t");
    metadata.descriptionKey = prefix + variant.id + QStringLiteral("_d");
    metadata.category = category;
    metadata.engineTier = GameEngineTier::plainCanvas;
    metadata.supportedModes = std::move(modes);
    metadata.dailyEligible = true;
    metadata.resumable = true;
    metadata.isFeatured = false;
    const QString rulePrefix = prefix + variant.group + QStringLiteral("_r");
    QStringList ruleKeys{rulePrefix + QLatin1Char('1'), rulePrefix + QLatin1Char('2'), rulePrefix + QLatin1Char('3')};
    return std::make_shared<FamilyGameModule>(
        std::move(metadata), std::move(ruleKeys),
        std::vector<QColor>{QColor::fromRgba(variant.from), QColor::fromRgba(variant.to)}, variant.icon, std::nullopt,
        std::move(builder));
}

}  // namespace tolvaren
