/*
 * Looks a catalog key up in the generated hash table and returns its text from the column that the
 * locale name selects.
 */
#include "l10n/game_catalog_l10n.h"

#include "l10n/l10n_tables.h"

namespace tolvaren {

std::optional<QString> GameCatalogL10n::resolve(QStringView localeName, QStringView key) {
  using namespace l10n_tables;
  const int index = findSlot(kCatalogSlots, key, [](int entry) {
    return view(kCatalogEntries[static_cast<std::size_t>(entry)].key);
  });
  if (index < 0) return std::nullopt;
  // The exact "zh_Hant" test must come first, because that name also starts with "zh"; names such
  // as "fil" or "en" read English.
  const int column = localeName == u"zh_Hant"          ? kCatalogTraditional
                     : localeName.startsWith(u"zh")     ? kCatalogSimplified
                                                        : kCatalogEnglish;
  const TextRef ref = kCatalogEntries[static_cast<std::size_t>(index)].texts[column];
  // A declared key whose texts are not written yet is not answered.
  if (ref.length == 0) return std::nullopt;
  return text(ref);
}

}  // namespace tolvaren
