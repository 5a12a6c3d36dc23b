#pragma once

#include <QHash>
#include <QString>

namespace tolvaren {

// The share texts that ship as data files: rows keyed by language (or
// language group), each a map from field name to text. Loaded once.
class ShareTextTables {
public:
    using Table = QHash<QString, QHash<QString, QString>>;

    // Poster and sheet texts, keyed by link slug ("en", "zh", "zh-hant", ...).
    static const Table& copyRows();
    // Format chip labels, keyed "zh-hant", "zh" and "other", then by preset name.
    static const Table& presetLabels();
};

}  // namespace tolvaren
