/*
 * Loads the piece glyph table from a Qt resource on first use and answers every lookup from that
 * one hash. The file is split into lines, and only lines of exactly three space-separated fields
 * whose first two words name a known colour and type are kept. A file that will not open, or lines
 * that fail these checks, leave the affected pieces without a glyph rather than failing.
 */
#include "games/chess/ui/chess_glyphs.h"

#include <QFile>
#include <QHash>
#include <QStringList>

// Resources of a static library are registered explicitly.
static void registerChessResources() { Q_INIT_RESOURCE(chess_glyphs); }

namespace tolvaren {
namespace {

// Types run 0–5, so white keys are 0–5 and black keys 8–13 and never collide; for example, a black
// knight is 1 × 8 + 1 = 9.
int keyOf(ChessColor color, ChessPieceType type) { return static_cast<int>(color) * 8 + static_cast<int>(type); }

QHash<int, QString> loadGlyphs() {
    registerChessResources();
    static const QStringList kColors{QStringLiteral("white"), QStringLiteral("black")};
    static const QStringList kTypes{QStringLiteral("pawn"), QStringLiteral("knight"), QStringLiteral("bishop"),
                                    QStringLiteral("rook"),  QStringLiteral("queen"),  QStringLiteral("king")};
    QHash<int, QString> glyphs;
    QFile file(QStringLiteral(":/games/chess_glyphs.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return glyphs;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        // Trimming and skipping empty parts let extra spaces or a trailing blank line pass, while
        // blank lines fall out at the size check.
        const QStringList fields = line.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (fields.size() != 3) {
            continue;
        }
        // The lists follow the enums' declaration order, so an index doubles as the enum value; an
        // unknown word gives −1 and the line is skipped.
        const auto color = kColors.indexOf(fields[0]);
        const auto type = kTypes.indexOf(fields[1]);
        if (color >= 0 && type >= 0) {
            // A repeated colour and type replaces the earlier line, so the last one wins.
            glyphs.insert(keyOf(static_cast<ChessColor>(color), static_cast<ChessPieceType>(type)), fields[2]);
        }
    }
    return glyphs;
}

const QHash<int, QString>& glyphs() {
    // A function-local static is built once, on the first call; a failed load stays empty for the
    // rest of the run.
    static const QHash<int, QString> kGlyphs = loadGlyphs();
    return kGlyphs;
}

}  // namespace

QString chessGlyph(ChessPiece piece) { return glyphs().value(keyOf(piece.color, piece.type)); }

int chessGlyphCount() { return static_cast<int>(glyphs().size()); }

}  // namespace tolvaren
