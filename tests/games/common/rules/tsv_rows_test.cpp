/*
 * Checks the tab-separated table readers against small files written into a temporary folder.
 * tsvRowsOfKind picks rows by their first field, tsvRows keeps every row, and tsvNumbers turns
 * leading fields into numbers; a missing file yields no rows from either reader.
 */
#include "games/common/rules/tsv_rows.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tolvaren {
namespace {

// Writes `text` as table.tsv in `dir` and gives its path; empty when the
// file cannot be written.
QString writeTable(const QTemporaryDir& dir, const char* text) {
    const QString path = dir.filePath(QStringLiteral("table.tsv"));
    QFile file(path);
    // A failed open or a negative byte count from write both give the empty path, which each test
    // refuses with ASSERT_FALSE before reading anything.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) < 0) {
        return {};
    }
    return path;
}

TEST(TsvRowsTest, RowsOfOneKindComeInFileOrderWithoutTheirKind) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = writeTable(dir, "pin\t1\t2\n\nwall\t9\npin\t3\tx\npinned\t5\t6\npin\n");
    ASSERT_FALSE(path.isEmpty());

    const auto pins = tsvRowsOfKind(path, QStringLiteral("pin"));
    // Of the five non-empty lines only two qualify: "wall" is another kind, "pinned" does not
    // match "pin" as a whole field, and the bare "pin" line has no fields after its kind.
    ASSERT_EQ(pins.size(), 2u);
    EXPECT_EQ(pins[0], (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(tsvRowsOfKind(path, QStringLiteral("wall")).size(), 1u);
    EXPECT_TRUE(tsvRowsOfKind(dir.filePath(QStringLiteral("missing.tsv")), QStringLiteral("pin")).empty());

    // Numbers: all of the first `count` fields, or nothing.
    const auto first = tsvNumbers(pins[0], 2);
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, (std::vector<double>{1, 2}));
    // The row "3","x" fails at two fields because "x" is no number, yet asking for one field reads
    // only "3"; asking for three fields of a two-field row also fails.
    EXPECT_FALSE(tsvNumbers(pins[1], 2));
    EXPECT_TRUE(tsvNumbers(pins[1], 1));
    EXPECT_FALSE(tsvNumbers(pins[0], 3));
}

TEST(TsvRowsTest, AllRowsKeepTheirFieldsAndSkipCommentsAndEmptyLines) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = writeTable(dir, "# place\tid\n1\tmaze\t\t\n\n2\t \xC3\xA9t\xC3\xA9 \n#2\tskipped\n3");
    ASSERT_FALSE(path.isEmpty());

    const auto rows = tsvRows(path);
    // Both lines opening with '#' are skipped, as is the empty line, and the last line counts
    // though no newline ends it; the UTF-8 bytes come back as the same characters in the QString.
    ASSERT_EQ(rows.size(), 3u);
    // Empty and padded fields stand as they are.
    EXPECT_EQ(rows[0], (QStringList{QStringLiteral("1"), QStringLiteral("maze"), QString(), QString()}));
    EXPECT_EQ(rows[1], (QStringList{QStringLiteral("2"), QStringLiteral(" \u00E9t\u00E9 ")}));
    EXPECT_EQ(rows[2], QStringList{QStringLiteral("3")});
    EXPECT_TRUE(tsvRows(dir.filePath(QStringLiteral("missing.tsv"))).empty());
}

}  // namespace
}  // namespace tolvaren
