// Every family variant's record, all 450 of the phase lists B to F, against
// the records written down in data/variant_configs.txt: reading the variant
// tables in another form must build exactly the same games. To write the
// file anew (only when a record is meant to change), run this test with
// TOLVAREN_WRITE_VARIANT_CONFIGS=1 and review the difference.
#include "games/common/rules/tsv_rows.h"
#include "games/families/phase_b_entries.h"
#include "games/families/phase_c_registry.h"
#include "games/families/phase_d_registry.h"
#include "games/families/phase_e_registry.h"
#include "games/families/phase_f_registry.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>

#include <concepts>
#include <cstdint>
#include <map>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace tolvaren {
namespace {

// Stands for any field in an aggregate initialiser (never evaluated).
struct AnyField {
    // Declared and never defined, so AnyField is only usable in unevaluated contexts such as the
    // requires-expression below; the template conversion lets one AnyField stand in for a field of
    // any type.
    template <class T>
    operator T() const;  // NOLINT(google-explicit-constructor)
};

// The number of fields of an aggregate record.
template <class T, class... Fields>
constexpr std::size_t fieldCount() {
    // Tries to brace-initialise T with one more AnyField than before. For a record of three
    // fields, T{AnyField, AnyField, AnyField} compiles and a fourth does not, so the recursion
    // stops at three.
    if constexpr (requires { T{Fields{}..., AnyField{}}; }) {
        return fieldCount<T, Fields..., AnyField>();
    } else {
        // The pack holds exactly the AnyFields that initialised T, so its size is the field count.
        return sizeof...(Fields);
    }
}

// Strings are quoted, so a text field that looks like a number or flag still reads differently in
// the file.
QString textOf(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }
// Non-template overloads win over the list template below on an exact tie, so std::string and
// QString print as quoted text and not as lists of characters.
QString textOf(const std::string& text) { return textOf(QString::fromStdString(text)); }
QString textOf(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }
QString textOf(int value) { return QString::number(value); }
QString textOf(std::uint32_t value) {
    // Always eight upper-case hex digits, so 255 prints as 0x000000FF.
    return QStringLiteral("0x") + QStringLiteral("%1").arg(value, 8, 16, QLatin1Char('0')).toUpper();
}
// Seventeen significant digits are enough to tell any two doubles apart, so a change in the last
// bit of a value changes the line. For example, 1.5 still prints as 1.5.
QString textOf(double value) { return QString::number(value, 'g', 17); }
template <class E>
    requires std::is_enum_v<E>
QString textOf(E value) {
    // Only the numeric value is printed, so renaming an enumerator leaves the file unchanged while
    // reordering one changes it.
    return QStringLiteral("enum ") + QString::number(static_cast<int>(value));
}
template <class List>
    requires requires(const List& list) { list.begin(); list.size(); }
// Each item goes through textOf again, so lists of lists nest as brackets within brackets.
QString textOf(const List& list) {
    QStringList items;
    for (const auto& item : list) {
        items << textOf(item);
    }
    return QLatin1Char('[') + items.join(QLatin1Char(',')) + QLatin1Char(']');
}

// Every field of a record, in declaration order.
template <class T>
QString recordText(const T& record) {
    constexpr std::size_t count = fieldCount<T>();
    // fieldCount only picks the size, and each size needs its own structured binding below; a
    // record outside three to eight fails to compile here.
    static_assert(count >= 3 && count <= 8, "a record of another size needs its line below");
    QStringList fields;
    // A left fold over <<, so the fields are appended in the order they are passed, which is
    // declaration order.
    const auto put = [&fields](const auto&... field) { (fields << ... << textOf(field)); };
    if constexpr (count == 3) {
        const auto& [a, b, c] = record;
        put(a, b, c);
    } else if constexpr (count == 4) {
        const auto& [a, b, c, d] = record;
        put(a, b, c, d);
    } else if constexpr (count == 5) {
        const auto& [a, b, c, d, e] = record;
        put(a, b, c, d, e);
    } else if constexpr (count == 6) {
        const auto& [a, b, c, d, e, f] = record;
        put(a, b, c, d, e, f);
    } else if constexpr (count == 7) {
        const auto& [a, b, c, d, e, f, g] = record;
        put(a, b, c, d, e, f, g);
    } else {
        const auto& [a, b, c, d, e, f, g, h] = record;
        put(a, b, c, d, e, f, g, h);
    }
    return fields.join(QLatin1Char(' '));
}

template <class Variant>
QString variantText(const Variant& config) {
    // index() is the position of the held alternative within the variant type, so reordering the
    // alternatives changes every line in the file.
    return QStringLiteral("record %1: ").arg(config.index()) +
           std::visit([](const auto& record) { return recordText(record); }, config);
}

template <class Config>
void appendPhase(QStringList& lines, char phase, const std::vector<PhaseVariantConfig<Config>>& configs) {
    for (const auto& variant : configs) {
        lines << QString(QLatin1Char(phase)) + QLatin1Char(' ') + variant.id + QLatin1Char(' ') +
                     variantText(variant.config);
    }
}

// One line per variant: phase, id and its record.
QStringList variantConfigLines() {
    QStringList lines;
    // Phase B is looked up by id from its entry list, while the other phases come as ready lists.
    // A missing phase B record prints "none" instead of failing here, so the mismatch shows up in
    // the comparison.
    for (const PhaseBEntry& entry : phaseBEntries()) {
        const std::optional<PhaseBConfig> config = phaseBConfig(entry.id);
        lines << QStringLiteral("B %1 %2").arg(QLatin1String(entry.id),
                                              config ? variantText(*config) : QStringLiteral("none"));
    }
    // The order B, C, D, E, F is also the line order of the data file; the two are compared line
    // by line.
    appendPhase(lines, 'C', phaseCConfigs());
    appendPhase(lines, 'D', phaseDConfigs());
    appendPhase(lines, 'E', phaseEConfigs());
    appendPhase(lines, 'F', phaseFConfigs());
    return lines;
}

TEST(VariantConfigsTest, EveryVariantBuildsTheRecordWrittenDown) {
    const QString path = testing::sourcePath(QStringLiteral("tests/games/families/data/variant_configs.txt"));
    const QStringList lines = variantConfigLines();
    // 81 phase B entries plus the 80, 89, 100 and 100 table rows of phases C to F.
    ASSERT_EQ(lines.size(), 450);
    // In write mode the file is rewritten first, so the comparison below then checks the lines
    // against what was just written.
    if (qEnvironmentVariableIsSet("TOLVAREN_WRITE_VARIANT_CONFIGS")) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    // SkipEmptyParts drops the empty piece after the final newline, along with any blank lines.
    const QStringList expected = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(expected.size(), lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // i + 1 gives the line number as an editor shows it.
        EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
    }
}

// A record is complete only when every value it names is read, once, and is
// of its kind.
TEST(VariantConfigsTest, ARecordIsCompleteWhenEachOfItsValuesIsReadOnceAndOfItsKind) {
    struct Case {
        const char* record;
        bool complete;
    };
    const std::vector<Case> cases{
        {"lanes=4;speed=1.5;color=0xFF0F172A;collect=true;label=Roll Race", true},
        {"lanes=4;speed=1.5;color=0xFF0F172A;collect=true", false},                  // label missing
        {"lanes=4;speed=1.5;color=0xFF0F172A;collect=true;label=x;extra=1", false},  // extra unread
        {"lanes=four;speed=1.5;color=0xFF0F172A;collect=true;label=x", false},       // not a number
        {"lanes=4;speed=1.5;color=0xFF0F172A;collect=yes;label=x", false},           // not a flag
        {"lanes=4;lanes=5;speed=1.5;color=0xFF0F172A;collect=true;label=x", false},  // named twice
        {"lanes=4;speed;color=0xFF0F172A;collect=true;label=x", false},              // no value
    };
    // Each case reads the same five names in the same order; complete() then judges what was read
    // against what the record named.
    for (const Case& c : cases) {
        PhaseVariantValues values{QLatin1String(c.record)};
        values.number("lanes");
        values.real("speed");
        values.colour("color");
        values.flag("collect");
        values.text("label");
        EXPECT_EQ(values.complete(), c.complete) << c.record;
    }
    // A fresh reader over the first case checks the parsed values themselves, which the loop
    // discarded.
    PhaseVariantValues values{QLatin1String(cases[0].record)};
    EXPECT_EQ(values.number("lanes"), 4);
    EXPECT_EQ(values.real("speed"), 1.5);
    EXPECT_EQ(values.colour("color"), 0xFF0F172Au);
    EXPECT_TRUE(values.flag("collect"));
    EXPECT_EQ(values.text("label"), QStringLiteral("Roll Race"));
    EXPECT_TRUE(values.complete());
}

// Each variant table's rows by rule group, and every row read into a record.
TEST(VariantConfigsTest, TheTablesHoldTheirVariantsByRuleGroup) {
    struct Table {
        const char* resource;
        std::size_t records;
        std::map<QString, int> groups;
    };
    const std::vector<Table> tables{
        {":/games/phase_c_variants.tsv",
         phaseCConfigs().size(),
         {{"aim", 15}, {"lane", 23}, {"rally", 7}, {"timing", 35}}},
        {":/games/phase_d_variants.tsv",
         phaseDConfigs().size(),
         {{"bj", 18}, {"capture", 16}, {"connect", 15}, {"dice", 11}, {"match", 29}}},
        {":/games/phase_e_variants.tsv",
         phaseEConfigs().size(),
         {{"odd", 15}, {"quiz", 56}, {"schulte", 13}, {"word", 16}}},
        {":/games/phase_f_variants.tsv",
         phaseFConfigs().size(),
         {{"duel", 39}, {"td", 21}, {"wave", 29}, {"wheel", 11}}},
    };
    for (const Table& table : tables) {
        SCOPED_TRACE(table.resource);
        std::map<QString, int> groups;
        int rows = 0;
        for (const QStringList& cells : tsvRows(QLatin1String(table.resource))) {
            // Column 2 holds the rule group, so each row needs at least three cells before it is
            // indexed.
            ASSERT_GT(cells.size(), 2);
            ++groups[cells[2]];
            ++rows;
        }
        // The group counts sum to the table sizes asserted elsewhere: 15 + 23 + 7 + 35 = 80 rows
        // for phase C.
        EXPECT_EQ(groups, table.groups);
        // One record per table row, so no row is dropped or doubled when records are read.
        EXPECT_EQ(table.records, static_cast<std::size_t>(rows));
    }
    EXPECT_EQ(phaseBEntries().size(), 81u);
}

}  // namespace
}  // namespace tolvaren
