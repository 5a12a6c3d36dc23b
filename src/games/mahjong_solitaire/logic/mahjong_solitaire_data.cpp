/*
 * Loads the mahjong stacks and symbol faces from the bundled JSON resource on first use and keeps
 * them for the rest of the run. readTables parses the file once, readLayout turns each layout
 * entry into positions, and both public accessors return references into one function-local
 * static, so callers may keep those references. An entry that fails a check is dropped on its own;
 * the rest of the file still loads.
 */
#include "games/mahjong_solitaire/logic/mahjong_solitaire_data.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>

// Resources of a static library are registered explicitly.
static void registerMahjongResources() { Q_INIT_RESOURCE(mahjong_solitaire); }

namespace tolvaren {
namespace {

// One slot per difficulty, indexed by the difficulty's enum value. A difficulty with no entry in
// the file keeps an empty layout with symbolVariety 0.
struct Tables {
    std::array<MahjongLayout, 4> layouts;
    std::vector<MahjongSymbolFace> symbols;
};

std::size_t indexOf(GameDifficulty difficulty) {
    return static_cast<std::size_t>(difficulty);
}

MahjongLayout readLayout(const QJsonObject& entry) {
    MahjongLayout layout;
    layout.symbolVariety = entry.value(QStringLiteral("symbolVariety")).toInt(0);
    for (const QJsonValue& value : entry.value(QStringLiteral("positions")).toArray()) {
        const QJsonArray triple = value.toArray();
        // A position needs exactly three numbers. A coordinate that is missing or not a number
        // reads as -1, and the check below then drops the whole position.
        if (triple.size() != 3) {
            continue;
        }
        const MahjongPosition position{triple[0].toInt(-1), triple[1].toInt(-1), triple[2].toInt(-1)};
        if (position.x >= 0 && position.y >= 0 && position.layer >= 0) {
            layout.positions.push_back(position);
        }
    }
    return layout;
}

Tables readTables() {
    registerMahjongResources();
    Tables tables;
    QFile file(QStringLiteral(":/games/mahjong_solitaire.json"));
    // An unreadable resource gives empty tables: every layout has no positions and there are no
    // faces.
    if (!file.open(QIODevice::ReadOnly)) {
        return tables;
    }
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    for (const QJsonValue& value : root.value(QStringLiteral("layouts")).toArray()) {
        const QJsonObject entry = value.toObject();
        const auto difficulty =
            gameDifficultyFromName(entry.value(QStringLiteral("difficulty")).toString().toStdString());
        if (difficulty) {
            // A later entry for the same difficulty replaces an earlier one, and unknown
            // difficulty names are skipped.
            tables.layouts[indexOf(*difficulty)] = readLayout(entry);
        }
    }
    for (const QJsonValue& value : root.value(QStringLiteral("symbols")).toArray()) {
        const QJsonObject entry = value.toObject();
        const QString colour = entry.value(QStringLiteral("color")).toString();
        // Only '#' plus eight hex digits passes, and toUInt clears ok for non-hex text. So
        // "#FF112233" gives 0xFF112233, while "#F12" is dropped.
        bool ok = colour.startsWith(QLatin1Char('#')) && colour.size() == 9;
        const std::uint32_t argb = ok ? colour.mid(1).toUInt(&ok, 16) : 0;
        const QString glyph = entry.value(QStringLiteral("glyph")).toString();
        if (ok && !glyph.isEmpty()) {
            tables.symbols.push_back({glyph, argb});
        }
    }
    return tables;
}

const Tables& tables() {
    static const Tables kTables = readTables();
    return kTables;
}

}  // namespace

const MahjongLayout& MahjongSolitaireData::layout(GameDifficulty difficulty) {
    return tables().layouts[indexOf(difficulty)];
}

const std::vector<MahjongSymbolFace>& MahjongSolitaireData::symbols() {
    return tables().symbols;
}

}  // namespace tolvaren
