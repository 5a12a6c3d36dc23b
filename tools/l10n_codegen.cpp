// Build-time generator of the constant text tables.
//
//   l10n_codegen <interface_texts.tsv> <catalog_texts.tsv> <output dir> <web address>
//
// Reads the tab-separated text tables of src/l10n/data and writes, into the
// output directory:
//   text_keys.h                      the list of interface text keys (an X macro)
//   app_localizations_languages.h    one text class per supported locale
//   l10n_tables_data.cpp             the texts, key tables and hash tables
//
// Data rules. The header row names the columns; locale columns are named by
// locale name ("en", "zh_Hant", ...) and may come in any order and number, so a
// new language column needs no code change. An empty cell has no text of its
// own yet and falls back: Traditional Chinese to Simplified Chinese, every other
// language to English. A cell "=<locale>" repeats that locale's text. The
// interface table's "english_in" column lists the locales (or "*" for all)
// that show the English text for good; such a locale may not carry a text, and
// every other locale's own text must differ from the English one. The token
// {webDomain} stands for the host part of the web address.

#include "l10n/supported_locales.h"
#include "l10n/text_key_hash.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using tolvaren::kSupportedLocaleCount;
using tolvaren::kSupportedLocales;

[[noreturn]] void fail(const std::string& message) { throw std::runtime_error(message); }

struct Table {
  std::string path;
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;

  int column(const std::string& name) const {
    for (std::size_t i = 0; i < header.size(); ++i) {
      if (header[i] == name) return static_cast<int>(i);
    }
    return -1;
  }
  int requiredColumn(const std::string& name) const {
    const int index = column(name);
    if (index < 0) fail(path + ": missing column " + name);
    return index;
  }
};

std::vector<std::string> splitTabs(const std::string& line) {
  std::vector<std::string> cells;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = line.find('\t', start);
    cells.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  return cells;
}

Table readTable(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) fail("cannot read " + path);
  Table table{path, {}, {}};
  std::string line;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    auto cells = splitTabs(line);
    if (table.header.empty()) {
      table.header = std::move(cells);
      continue;
    }
    if (cells.size() > table.header.size()) {
      fail(path + ":" + std::to_string(lineNumber) + ": more cells than columns");
    }
    cells.resize(table.header.size());
    table.rows.push_back(std::move(cells));
  }
  if (table.header.empty()) fail(path + ": no header row");
  return table;
}

std::u16string utf8ToUtf16(const std::string& text, const std::string& where) {
  std::u16string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    char32_t codePoint = 0;
    int extra = 0;
    if (byte < 0x80) {
      codePoint = byte;
    } else if ((byte & 0xE0) == 0xC0) {
      codePoint = byte & 0x1F;
      extra = 1;
    } else if ((byte & 0xF0) == 0xE0) {
      codePoint = byte & 0x0F;
      extra = 2;
    } else if ((byte & 0xF8) == 0xF0) {
      codePoint = byte & 0x07;
      extra = 3;
    } else {
      fail(where + ": invalid UTF-8");
    }
    if (i + static_cast<std::size_t>(extra) >= text.size()) fail(where + ": truncated UTF-8");
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) fail(where + ": invalid UTF-8");
      codePoint = (codePoint << 6) | (next & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    if (codePoint < 0x20 || (codePoint >= 0xD800 && codePoint < 0xE000) || codePoint > 0x10FFFF) {
      fail(where + ": control character or invalid code point");
    }
    if (codePoint >= 0x10000) {
      codePoint -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (codePoint >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(codePoint));
    }
  }
  return out;
}

// One pool of UTF-16 texts; equal texts share their place.
class TextPool {
 public:
  struct Ref {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
  };

  Ref add(const std::string& utf8, const std::string& where) {
    if (utf8.empty()) return {};
    const std::u16string text = utf8ToUtf16(utf8, where);
    auto found = m_offsets.find(text);
    if (found != m_offsets.end()) return {found->second, static_cast<std::uint32_t>(text.size())};
    const auto offset = static_cast<std::uint32_t>(m_units.size());
    m_units += text;
    m_offsets.emplace(text, offset);
    m_order.push_back(utf8);
    return {offset, static_cast<std::uint32_t>(text.size())};
  }

  // The pool as adjacent UTF-8 source literals, one per text; the compiler
  // stores them as UTF-16 in the order and at the offsets counted here.
  void write(std::ostream& out) const {
    out << "extern const char16_t kTextPool[] =\n";
    if (m_order.empty()) out << "    u\"\"";
    for (const auto& text : m_order) {
      out << "    u\"";
      for (char c : text) {
        if (c == '"' || c == '\\') out << '\\';
        out << c;
      }
      out << "\"\n";
    }
    out << ";\n\n";
  }

 private:
  std::u16string m_units;
  std::map<std::u16string, std::uint32_t> m_offsets;
  std::vector<std::string> m_order;
};

std::string refText(TextPool::Ref ref) {
  return "{" + std::to_string(ref.offset) + "u, " + std::to_string(ref.length) + "u}";
}

// Texts of one table row by locale column, with the fall-backs of the data rules.
class RowTexts {
 public:
  RowTexts(const std::vector<std::string>& cells, const std::map<std::string, int>& columns,
           const std::string& where)
      : m_cells(cells), m_columns(columns), m_where(where) {}

  std::string cell(const std::string& locale) const {
    auto found = m_columns.find(locale);
    return found == m_columns.end() ? std::string() : m_cells[static_cast<std::size_t>(found->second)];
  }

  // Whether the cell, following "=<locale>" references, holds a text.
  bool written(const std::string& locale, int depth = 0) const {
    const std::string own = cell(locale);
    if (!own.empty() && own[0] == '=' && depth < 4) return written(own.substr(1), depth + 1);
    return !own.empty();
  }

  std::string resolve(const std::string& locale, int depth = 0) const {
    if (depth > 4) fail(m_where + ": circular text reference");
    const std::string own = cell(locale);
    if (!own.empty() && own[0] == '=') {
      const std::string target = own.substr(1);
      if (tolvaren::supportedLocaleIndex(target) < 0) fail(m_where + ": unknown reference " + own);
      return resolve(target, depth + 1);
    }
    if (!own.empty()) return own;
    if (locale == "en") return std::string();
    // A locale with a script falls back to its language (Traditional to
    // Simplified Chinese), every other locale to English.
    const auto& supported = kSupportedLocales[static_cast<std::size_t>(tolvaren::supportedLocaleIndex(locale))];
    if (!supported.scriptCode.empty()) return resolve(std::string(supported.languageCode), depth + 1);
    return resolve("en", depth + 1);
  }

 private:
  const std::vector<std::string>& m_cells;
  const std::map<std::string, int>& m_columns;
  std::string m_where;
};

std::map<std::string, int> localeColumns(const Table& table, const std::set<std::string>& otherColumns) {
  std::map<std::string, int> columns;
  for (std::size_t i = 0; i < table.header.size(); ++i) {
    const std::string& name = table.header[i];
    if (otherColumns.count(name)) continue;
    if (tolvaren::supportedLocaleIndex(name) < 0) fail(table.path + ": unknown column " + name);
    columns[name] = static_cast<int>(i);
  }
  if (!columns.count("en")) fail(table.path + ": missing column en");
  return columns;
}

std::string substituteDomain(std::string text, const std::string& domain) {
  const std::string token = "{webDomain}";
  for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + domain.size())) {
    text.replace(at, token.size(), domain);
  }
  return text;
}

std::string hostOf(const std::string& address) {
  std::string host = address;
  const std::size_t scheme = host.find("://");
  if (scheme != std::string::npos) host = host.substr(scheme + 3);
  const std::size_t end = host.find_first_of("/:?#");
  if (end != std::string::npos) host.resize(end);
  return host;
}

bool isIdentifier(const std::string& key) {
  if (key.empty() || !(std::isalpha(static_cast<unsigned char>(key[0])) || key[0] == '_')) return false;
  for (char c : key) {
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
  }
  return true;
}

// Power-of-two open-addressed table of at least twice as many slots as keys.
std::vector<int> hashSlots(const std::vector<std::u16string>& keys) {
  std::size_t size = 16;
  while (size < keys.size() * 2) size *= 2;
  if (keys.size() > 32767) fail("too many keys for the slot table");
  std::vector<int> slots(size, -1);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    std::size_t slot = tolvaren::textKeyHash(keys[i]) & (size - 1);
    while (slots[slot] >= 0) slot = (slot + 1) & (size - 1);
    slots[slot] = static_cast<int>(i);
  }
  return slots;
}

void writeSlots(std::ostream& out, const std::string& name, const std::vector<int>& slots) {
  out << "constexpr std::int16_t k" << name << "Data[] = {";
  for (std::size_t i = 0; i < slots.size(); ++i) out << (i % 24 == 0 ? "\n    " : " ") << slots[i] << ",";
  out << "\n};\n}  // namespace\n\nconst std::span<const std::int16_t> k" << name << "(k" << name
      << "Data);\n\nnamespace {\n";
}

std::string className(std::string_view localeName) {
  std::string name = "AppLocalizations";
  bool upper = true;
  for (char c : localeName) {
    if (c == '_') {
      upper = true;
      continue;
    }
    name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    upper = false;
  }
  return name;
}

void writeFile(const std::string& path, const std::string& content) {
  // Leaves an unchanged file alone so that its dependants do not rebuild.
  std::ifstream in(path, std::ios::binary);
  if (in) {
    std::ostringstream existing;
    existing << in.rdbuf();
    if (existing.str() == content) return;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) fail("cannot write " + path);
  out << content;
}

struct InterfaceKey {
  std::string name;
  bool stored = false;
  std::uint32_t englishMask = 0;
  std::uint32_t ownMask = 0;
  std::vector<TextPool::Ref> texts;  // by locale index
};

std::vector<InterfaceKey> readInterface(const std::string& path, const std::string& domain, TextPool& pool) {
  const Table table = readTable(path);
  const int keyColumn = table.requiredColumn("key");
  const int storedColumn = table.requiredColumn("stored");
  const int englishColumn = table.requiredColumn("english_in");
  const auto columns = localeColumns(table, {"key", "stored", "english_in"});
  std::vector<InterfaceKey> keys;
  std::set<std::string> seen;
  for (auto row : table.rows) {
    for (auto& cell : row) cell = substituteDomain(cell, domain);
    InterfaceKey key;
    key.name = row[static_cast<std::size_t>(keyColumn)];
    const std::string where = path + ": " + key.name;
    if (!isIdentifier(key.name) || !seen.insert(key.name).second) fail(where + ": bad or repeated key");
    const std::string& stored = row[static_cast<std::size_t>(storedColumn)];
    if (stored != "yes" && stored != "no") fail(where + ": stored must be yes or no");
    key.stored = stored == "yes";
    std::set<std::string> englishIn{"en"};
    const std::string& englishCell = row[static_cast<std::size_t>(englishColumn)];
    if (englishCell == "*") {
      for (const auto& locale : kSupportedLocales) englishIn.insert(std::string(locale.localeName));
    } else if (!englishCell.empty()) {
      std::istringstream list(englishCell);
      std::string locale;
      while (std::getline(list, locale, ',')) {
        if (tolvaren::supportedLocaleIndex(locale) < 0) fail(where + ": unknown locale " + locale);
        englishIn.insert(locale);
      }
    }
    const RowTexts texts(row, columns, where);
    const std::string english = texts.cell("en");
    if (english.empty() || english[0] == '=') fail(where + ": no English text");
    for (int i = 0; i < kSupportedLocaleCount; ++i) {
      const std::string locale(kSupportedLocales[static_cast<std::size_t>(i)].localeName);
      const std::string own = texts.cell(locale);
      if (englishIn.count(locale)) {
        key.englishMask |= 1u << i;
        if (locale != "en" && !own.empty()) fail(where + ": " + locale + " shows English, yet has a text");
      } else if (texts.written(locale)) {
        key.ownMask |= 1u << i;
        if (texts.resolve(locale) == english) fail(where + ": " + locale + " text equals the English one");
      }
      key.texts.push_back(pool.add(texts.resolve(locale), where));
    }
    keys.push_back(std::move(key));
  }
  return keys;
}

struct CatalogKey {
  std::string name;
  std::string table;
  std::string kind;
  unsigned ownMask = 0;
  TextPool::Ref texts[3];
};

std::vector<CatalogKey> readCatalog(const std::string& path, const std::set<std::string>& interfaceKeys,
                                    TextPool& pool) {
  static const std::map<std::string, std::string> kTables{{"builtin", "builtIn"}, {"pb", "phaseB"},
                                                          {"pc", "phaseC"},       {"pd", "phaseD"},
                                                          {"pe", "phaseE"},       {"pf", "phaseF"}};
  static const std::map<std::string, std::string> kKinds{
      {"game", "game"}, {"rules", "rules"}, {"offered", "offeredVariant"}, {"declared", "declaredVariant"}};
  static const char* const kColumns[3] = {"en", "zh", "zh_Hant"};
  const Table table = readTable(path);
  const int keyColumn = table.requiredColumn("key");
  const int tableColumn = table.requiredColumn("table");
  const int kindColumn = table.requiredColumn("status");
  const auto columns = localeColumns(table, {"key", "table", "status"});
  for (const auto& [locale, index] : columns) {
    if (locale != "en" && locale != "zh" && locale != "zh_Hant") fail(path + ": no catalog column " + locale);
  }
  std::vector<CatalogKey> keys;
  std::set<std::string> seen;
  for (const auto& row : table.rows) {
    CatalogKey key;
    key.name = row[static_cast<std::size_t>(keyColumn)];
    const std::string where = path + ": " + key.name;
    if (!isIdentifier(key.name) || !seen.insert(key.name).second || interfaceKeys.count(key.name)) {
      fail(where + ": bad or repeated key");
    }
    auto tableName = kTables.find(row[static_cast<std::size_t>(tableColumn)]);
    auto kind = kKinds.find(row[static_cast<std::size_t>(kindColumn)]);
    if (tableName == kTables.end() || kind == kKinds.end()) fail(where + ": unknown table or status");
    key.table = tableName->second;
    key.kind = kind->second;
    const RowTexts texts(row, columns, where);
    const std::string english = texts.cell("en");
    for (int column = 0; column < 3; ++column) {
      if (texts.written(kColumns[column])) {
        key.ownMask |= 1u << column;
        if (column > 0 && texts.resolve(kColumns[column]) == english) {
          fail(where + ": Chinese text equals the English one");
        }
      }
      key.texts[column] = pool.add(texts.resolve(kColumns[column]), where);
    }
    keys.push_back(std::move(key));
  }
  return keys;
}

std::string keysHeader(const std::vector<InterfaceKey>& keys) {
  std::ostringstream out;
  out << "// Generated by tools/l10n_codegen.cpp from src/l10n/data. Do not edit.\n#pragma once\n\n"
      << "// X(name) for every interface text key.\n#define TOLVAREN_TEXT_KEYS(X)";
  for (const auto& key : keys) out << " \\\n  X(" << key.name << ")";
  out << "\n\nnamespace tolvaren {\ninline constexpr int kTextKeyCount = " << keys.size()
      << ";\n}  // namespace tolvaren\n";
  return out.str();
}

std::string languagesHeader() {
  std::ostringstream out;
  out << "// Generated by tools/l10n_codegen.cpp. Do not edit.\n#pragma once\n\n"
      << "#include \"l10n/app_localizations.h\"\n\nnamespace tolvaren {\n";
  for (int i = 0; i < kSupportedLocaleCount; ++i) {
    const auto& locale = kSupportedLocales[static_cast<std::size_t>(i)];
    const std::string name = className(locale.localeName);
    // A locale with a script derives from its language's class and shares its texts where it has none.
    std::string base = "AppLocalizations";
    if (!locale.scriptCode.empty()) base = className(locale.languageCode);
    out << "\nclass " << name << " : public " << base << " {\n public:\n  " << name << "() : " << base << "("
        << i << ") {}\n\n protected:\n  explicit " << name << "(int localeIndex) : " << base
        << "(localeIndex) {}\n};\n";
  }
  out << "\n}  // namespace tolvaren\n";
  return out.str();
}

std::string tablesSource(const std::vector<InterfaceKey>& keys, const std::vector<CatalogKey>& catalog,
                         TextPool& pool) {
  std::vector<TextPool::Ref> keyNames;
  // Only stored keys enter the stored-key slots.
  std::vector<std::u16string> storedOnly;
  std::vector<int> storedOnlyIndex;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    keyNames.push_back(pool.add(keys[i].name, keys[i].name));
    if (keys[i].stored) {
      storedOnly.push_back(utf8ToUtf16(keys[i].name, keys[i].name));
      storedOnlyIndex.push_back(static_cast<int>(i));
    }
  }
  std::vector<TextPool::Ref> catalogNames;
  std::vector<std::u16string> catalogKeys;
  for (const auto& key : catalog) {
    catalogKeys.push_back(utf8ToUtf16(key.name, key.name));
    catalogNames.push_back(pool.add(key.name, key.name));
  }
  std::vector<int> storedSlots = hashSlots(storedOnly);
  for (int& slot : storedSlots) {
    if (slot >= 0) slot = storedOnlyIndex[static_cast<std::size_t>(slot)];
  }

  std::ostringstream out;
  out << "// Generated by tools/l10n_codegen.cpp from src/l10n/data. Do not edit.\n"
      << "#include \"l10n/app_localizations_languages.h\"\n#include \"l10n/l10n_tables.h\"\n\n"
      << "#include <memory>\n\nnamespace tolvaren {\n\nstd::unique_ptr<AppLocalizations> "
      << "makeAppLocalizations(int localeIndex) {\n  switch (localeIndex) {\n";
  for (int i = 0; i < kSupportedLocaleCount; ++i) {
    out << "    case " << i << ": return std::make_unique<"
        << className(kSupportedLocales[static_cast<std::size_t>(i)].localeName) << ">();\n";
  }
  out << "    default: return nullptr;\n  }\n}\n\n}  // namespace tolvaren\n\n"
      << "namespace tolvaren::l10n_tables {\n\n";
  pool.write(out);
  out << "const TextRef kInterfaceTexts[kSupportedLocaleCount][kTextKeyCount] = {\n";
  for (int locale = 0; locale < kSupportedLocaleCount; ++locale) {
    out << "  {";
    for (std::size_t i = 0; i < keys.size(); ++i) {
      out << (i % 8 == 0 ? "\n    " : " ") << refText(keys[i].texts[static_cast<std::size_t>(locale)]) << ",";
    }
    out << "\n  },\n";
  }
  out << "};\n\nconst TextRef kTextKeyNames[kTextKeyCount] = {";
  for (std::size_t i = 0; i < keys.size(); ++i) out << (i % 8 == 0 ? "\n    " : " ") << refText(keyNames[i]) << ",";
  out << "\n};\n\nconst std::uint32_t kOwnTextMask[kTextKeyCount] = {";
  for (std::size_t i = 0; i < keys.size(); ++i) out << (i % 8 == 0 ? "\n    " : " ") << keys[i].ownMask << "u,";
  out << "\n};\n\nconst std::uint32_t kEnglishTextMask[kTextKeyCount] = {";
  for (std::size_t i = 0; i < keys.size(); ++i) out << (i % 8 == 0 ? "\n    " : " ") << keys[i].englishMask << "u,";
  out << "\n};\n\nconst bool kStoredTextKey[kTextKeyCount] = {";
  for (std::size_t i = 0; i < keys.size(); ++i) out << (i % 16 == 0 ? "\n    " : " ") << (keys[i].stored ? "true," : "false,");
  out << "\n};\n\nnamespace {\n";
  writeSlots(out, "StoredKeySlots", storedSlots);
  out << "constexpr CatalogEntry kCatalogEntriesData[] = {\n";
  for (std::size_t i = 0; i < catalog.size(); ++i) {
    const auto& key = catalog[i];
    out << "    {" << refText(catalogNames[i]) << ", {" << refText(key.texts[0]) << ", " << refText(key.texts[1])
        << ", " << refText(key.texts[2]) << "}, " << key.ownMask << ", CatalogTable::" << key.table
        << ", CatalogKeyKind::" << key.kind << "},\n";
  }
  out << "};\n";
  writeSlots(out, "CatalogSlots", hashSlots(catalogKeys));
  out << "}  // namespace\n\nconst std::span<const CatalogEntry> kCatalogEntries(kCatalogEntriesData);\n\n"
      << "}  // namespace tolvaren::l10n_tables\n";
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: l10n_codegen <interface_texts.tsv> <catalog_texts.tsv> <output dir> <web address>\n";
    return 2;
  }
  try {
    const std::string outputDir = argv[3];
    TextPool pool;
    const auto keys = readInterface(argv[1], hostOf(argv[4]), pool);
    std::set<std::string> names;
    for (const auto& key : keys) names.insert(key.name);
    const auto catalog = readCatalog(argv[2], names, pool);
    const std::string tables = tablesSource(keys, catalog, pool);
    writeFile(outputDir + "/text_keys.h", keysHeader(keys));
    writeFile(outputDir + "/app_localizations_languages.h", languagesHeader());
    writeFile(outputDir + "/l10n_tables_data.cpp", tables);
  } catch (const std::exception& error) {
    std::cerr << "l10n_codegen: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
