/*
 * Loads two JSON resources into nested string maps, each once on first use, and hands out
 * references to the cached tables.
 */
#include "core/share/share_text_tables.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

// Resources of a static library are registered explicitly.
static void registerShareTextResources() { Q_INIT_RESOURCE(share_texts); }

namespace tolvaren {

namespace {

// A file that cannot be opened, or invalid JSON, gives an empty table. A row that is not an object
// is kept with no fields, and fields that are not strings are dropped.
ShareTextTables::Table loadTable(const QString& path) {
    registerShareTextResources();
    ShareTextTables::Table table;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return table;
    }
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    for (auto row = root.begin(); row != root.end(); ++row) {
        QHash<QString, QString> fields;
        const QJsonObject object = row.value().toObject();
        for (auto field = object.begin(); field != object.end(); ++field) {
            if (field.value().isString()) {
                fields.insert(field.key(), field.value().toString());
            }
        }
        table.insert(row.key(), fields);
    }
    return table;
}

}  // namespace

const ShareTextTables::Table& ShareTextTables::copyRows() {
    // A function-local static is initialized once and thread-safely, so the file is read only on
    // the first call.
    static const Table table = loadTable(QStringLiteral(":/share/share_copy.json"));
    return table;
}

const ShareTextTables::Table& ShareTextTables::presetLabels() {
    static const Table table = loadTable(QStringLiteral(":/share/share_preset_labels.json"));
    return table;
}

}  // namespace tolvaren
