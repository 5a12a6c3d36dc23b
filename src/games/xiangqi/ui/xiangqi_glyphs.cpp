/*
 * Loads the piece characters from a tab-separated resource into a fixed table indexed by piece
 * type, and answers lookups from that table. table() builds it in a function-local static, so
 * load() and the resource registration run once. of() then picks the red or the black column.
 */
#include "games/xiangqi/ui/xiangqi_glyphs.h"

#include <QFile>
#include <QStringList>

// Resources of a static library are registered explicitly.
static void registerXiangqiResources() { Q_INIT_RESOURCE(xiangqi_pieces); }

namespace tolvaren {
namespace {

XiangqiGlyphs::Table load() {
    registerXiangqiResources();
    // A name's position in this list is the table row it fills, and of() indexes rows by the piece
    // type's value.
    static const QStringList kTypeNames{QStringLiteral("general"), QStringLiteral("advisor"),
                                        QStringLiteral("elephant"), QStringLiteral("horse"),
                                        QStringLiteral("chariot"), QStringLiteral("cannon"),
                                        QStringLiteral("soldier")};
    XiangqiGlyphs::Table table;
    QFile file(QStringLiteral(":/games/xiangqi_pieces.tsv"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // If the resource cannot be read, the table stays all empty and every glyph is an empty
        // string.
        return table;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        const QStringList cells = line.trimmed().split(QLatin1Char('\t'));
        const auto type = kTypeNames.indexOf(cells.value(0));
        // Lines without exactly three fields or with an unknown type name are skipped, and blank
        // lines are among them. A repeated type overwrites the earlier row.
        if (cells.size() != 3 || type < 0) {
            continue;
        }
        table[static_cast<std::size_t>(type)] = {cells[1], cells[2]};
    }
    return table;
}

}  // namespace

const XiangqiGlyphs::Table& XiangqiGlyphs::table() {
    static const Table kTable = load();
    return kTable;
}

QString XiangqiGlyphs::of(XqPiece piece) {
    return table()[static_cast<std::size_t>(piece.type)][piece.isRed ? 0 : 1];
}

}  // namespace tolvaren
