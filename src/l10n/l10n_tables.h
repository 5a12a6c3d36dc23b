#pragma once

// The constant text tables that the build generates from src/l10n/data, and
// the lookups over them. Internal to the l10n folder and its tests.

#include "l10n/supported_locales.h"
#include "l10n/text_key_hash.h"
#include "l10n/text_keys.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <span>
#include <string_view>

namespace tolvaren::l10n_tables {

// A text in kTextPool: `length` UTF-16 code units from `offset`.
struct TextRef {
  std::uint32_t offset;
  std::uint32_t length;
};

extern const char16_t kTextPool[];

inline QStringView view(TextRef ref) { return QStringView(kTextPool + ref.offset, ref.length); }

// Shares the pool's memory: no copy and no allocation.
inline QString text(TextRef ref) {
  return QString::fromRawData(reinterpret_cast<const QChar*>(kTextPool + ref.offset),
                              static_cast<qsizetype>(ref.length));
}

// Interface texts by locale index and text key, language fall-backs applied.
extern const TextRef kInterfaceTexts[kSupportedLocaleCount][kTextKeyCount];
extern const TextRef kTextKeyNames[kTextKeyCount];
// Per key, one bit per locale index: the locale has a text of its own.
extern const std::uint32_t kOwnTextMask[kTextKeyCount];
// Per key, one bit per locale index: the locale shows the English text for good.
extern const std::uint32_t kEnglishTextMask[kTextKeyCount];
// Whether the key is one of the stored keys that key resolution answers.
extern const bool kStoredTextKey[kTextKeyCount];
// Open-addressed hash table of the stored keys: text key index, or -1.
extern const std::span<const std::int16_t> kStoredKeySlots;

enum class CatalogTable : std::uint8_t { builtIn, phaseB, phaseC, phaseD, phaseE, phaseF };
enum class CatalogKeyKind : std::uint8_t { game, rules, offeredVariant, declaredVariant };
// Catalog text columns.
inline constexpr int kCatalogEnglish = 0;
inline constexpr int kCatalogSimplified = 1;
inline constexpr int kCatalogTraditional = 2;

struct CatalogEntry {
  TextRef key;
  TextRef texts[3];        // by catalog column, fall-backs applied; empty when not written yet
  std::uint8_t ownTexts;   // one bit per column that has a text of its own
  CatalogTable table;
  CatalogKeyKind kind;
};

extern const std::span<const CatalogEntry> kCatalogEntries;
// Open-addressed hash table of the catalog keys: entry index, or -1.
extern const std::span<const std::int16_t> kCatalogSlots;

// Linear probing over a power-of-two slot table; `keyOf` gives the key of a
// stored index. Returns the index, or -1.
template <typename KeyOf>
int findSlot(std::span<const std::int16_t> table, QStringView key, KeyOf keyOf) {
  const auto mask = static_cast<std::uint32_t>(table.size() - 1);
  std::uint32_t slot =
      textKeyHash(std::u16string_view(key.utf16(), static_cast<std::size_t>(key.size()))) & mask;
  while (table[slot] >= 0) {
    if (keyOf(table[slot]) == key) return table[slot];
    slot = (slot + 1) & mask;
  }
  return -1;
}

}  // namespace tolvaren::l10n_tables
