/*
 * Reads tab-separated rows from text resources, and turns a row's leading fields into numbers.
 */
#include "games/common/rules/tsv_rows.h"

#include <QFile>

namespace tolvaren {

namespace {

// The non-empty lines of a UTF-8 text resource; none when it is missing.
QStringList linesOf(const QString& resource) {
    // A missing resource gives no lines, and so no rows, rather than an error.
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    // Splits on '\n' only; Text mode turns CRLF into '\n' when reading.
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}  // namespace

std::vector<QStringList> tsvRows(const QString& resource) {
    std::vector<QStringList> rows;
    for (const QString& line : linesOf(resource)) {
        // The '#' test is on the untrimmed line, so an indented '#' line is a row. A line of only
        // spaces is kept as one field.
        if (!line.startsWith(QLatin1Char('#'))) {
            rows.push_back(line.split(QLatin1Char('\t')));
        }
    }
    return rows;
}

std::vector<QStringList> tsvRowsOfKind(const QString& resource, const QString& kind) {
    std::vector<QStringList> rows;
    for (const QString& line : linesOf(resource)) {
        QStringList fields = line.trimmed().split(QLatin1Char('\t'));
        // A line holding only the kind, with no other field, is skipped. A comment line is skipped
        // unless its first field equals `kind`.
        if (fields.size() > 1 && fields.front() == kind) {
            fields.removeFirst();
            rows.push_back(fields);
        }
    }
    return rows;
}

std::optional<std::vector<double>> tsvNumbers(const QStringList& fields, int count) {
    if (fields.size() < count) {
        return std::nullopt;
    }
    std::vector<double> numbers;
    numbers.reserve(static_cast<std::size_t>(count));
    // Only the first `count` fields are read; further fields are ignored. {"1", "2.5", "x"} with
    // count 2 gives {1, 2.5}, with count 3 nothing.
    for (int i = 0; i < count; ++i) {
        bool ok = false;
        numbers.push_back(fields[i].toDouble(&ok));
        if (!ok) {
            return std::nullopt;
        }
    }
    return numbers;
}

}  // namespace tolvaren
