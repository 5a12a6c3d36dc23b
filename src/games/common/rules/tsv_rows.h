#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tolvaren {

// The tab-separated rows of a UTF-8 text resource, each field as it stands;
// empty lines and lines starting with '#' are skipped and a missing resource
// gives no rows.
std::vector<QStringList> tsvRows(const QString& resource);

// The tab-separated rows of a text resource whose first field is `kind`,
// each without that field; lines are trimmed, empty lines are skipped and a
// missing resource gives no rows.
std::vector<QStringList> tsvRowsOfKind(const QString& resource, const QString& kind);

// The fields of a row as numbers; none when a field is missing or not a number.
std::optional<std::vector<double>> tsvNumbers(const QStringList& fields, int count);

}  // namespace tolvaren
