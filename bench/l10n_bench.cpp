// Key resolution and text-table start-up costs.

#include "l10n/app_localizations.h"
#include "l10n/app_localizations_lookup.h"
#include "l10n/game_catalog_l10n.h"
#include "l10n/l10n_tables.h"

#include <QStringList>

#include <benchmark/benchmark.h>

namespace {

using namespace tolvaren;
namespace tables = l10n_tables;

// 1,000 keys as games and achievements store them: interface keys and
// catalog keys in turn.
QStringList storedKeys() {
  // Only text keys flagged as stored are collected.
  QStringList interfaceKeys;
  for (int key = 0; key < kTextKeyCount; ++key) {
    if (tables::kStoredTextKey[key]) interfaceKeys.append(tables::view(tables::kTextKeyNames[key]).toString());
  }
  QStringList keys;
  // Each pass adds one interface key and one catalog key; starting from zero, the count reaches
  // exactly 1000 after 500 passes, and either list wraps around with the modulo if it is shorter.
  for (int i = 0; keys.size() < 1000; ++i) {
    keys.append(interfaceKeys[i % interfaceKeys.size()]);
    const auto& entry = tables::kCatalogEntries[static_cast<std::size_t>(i) % tables::kCatalogEntries.size()];
    keys.append(tables::view(entry.key).toString());
  }
  return keys;
}

// Every iteration resolves all 1000 keys; the items-processed count is iterations × keys, so the
// report also gives a per-key rate.
void BM_ResolveThousandStoredKeys(benchmark::State& state, const char* localeName) {
  const auto texts = lookupAppLocalizations(AppLocale::fromName(QString::fromUtf8(localeName)));
  const QStringList keys = storedKeys();
  for (auto _ : state) {
    for (const QString& key : keys) benchmark::DoNotOptimize(AppLocalizationsLookup::resolveKey(*texts, key));
  }
  state.SetItemsProcessed(state.iterations() * keys.size());
}
BENCHMARK_CAPTURE(BM_ResolveThousandStoredKeys, en, "en")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ResolveThousandStoredKeys, zh_Hant, "zh_Hant")->Unit(benchmark::kMicrosecond);

// Everything start-up and the first screens touch: the 30 text objects with
// every interface text, and every catalog key in the three catalog languages.
void BM_LoadAllTables(benchmark::State& state) {
  for (auto _ : state) {
    // A text object is built for every supported locale from its language and script codes, and
    // every text key is read from it.
    for (int locale = 0; locale < kSupportedLocaleCount; ++locale) {
      const auto& supported = kSupportedLocales[static_cast<std::size_t>(locale)];
      const auto texts = lookupAppLocalizations(
          {QString::fromLatin1(supported.languageCode), QString::fromLatin1(supported.scriptCode)});
      for (int key = 0; key < kTextKeyCount; ++key) benchmark::DoNotOptimize(texts->text(static_cast<TextKey>(key)));
    }
    // Every catalog key is resolved in all three catalog languages.
    for (const auto& entry : tables::kCatalogEntries) {
      for (QStringView localeName : {u"en", u"zh", u"zh_Hant"}) {
        benchmark::DoNotOptimize(GameCatalogL10n::resolve(localeName, tables::view(entry.key)));
      }
    }
  }
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMicrosecond);

void BM_ReadOneText(benchmark::State& state) {
  // German with an empty script code; each iteration reads one accessor, the smallest unit of
  // lookup.
  const auto texts = lookupAppLocalizations({QStringLiteral("de"), QString()});
  for (auto _ : state) benchmark::DoNotOptimize(texts->gameUndo());
}
BENCHMARK(BM_ReadOneText);

}  // namespace
