#include "l10n/app_localizations_lookup.h"

#include "l10n/app_localizations.h"
#include "l10n/game_catalog_l10n.h"
#include "l10n/l10n_tables.h"

#include <array>
#include <utility>

namespace tolvaren {

namespace {

RemoteTextSource& remoteTextSource() {
  // A function-local static that stays empty until setRemoteTextSource installs a source.
  static RemoteTextSource source;
  return source;
}

// Labels by the value's position in its enumeration.
constexpr std::array kCategoryLabels{
    TextKey::categoryCasual, TextKey::categoryPuzzle, TextKey::categoryArcade, TextKey::categoryBoard,
    TextKey::categoryCard,   TextKey::categorySports, TextKey::categoryWord,   TextKey::categoryBrain,
    TextKey::categoryAction, TextKey::categoryParty};
constexpr std::array kDifficultyLabels{TextKey::difficultyEasy, TextKey::difficultyNormal,
                                       TextKey::difficultyHard, TextKey::difficultyExpert};

template <std::size_t N>
QString labelAt(const AppLocalizations& texts, const std::array<TextKey, N>& labels, int position) {
  // A position outside the table gives an empty string instead of reading past the array.
  if (position < 0 || position >= static_cast<int>(N)) return QString();
  return texts.text(labels[static_cast<std::size_t>(position)]);
}

}  // namespace

// Resolution tries the generated stored keys first, then the remote source, then the game
// catalogue. If all of them fail, the key itself is returned.
QString AppLocalizationsLookup::resolveKey(const AppLocalizations& texts, const QString& key) {
  using namespace l10n_tables;
  // Keys are compared with the names in kTextKeyNames, and a negative slot means the key is not
  // stored.
  const int stored = findSlot(kStoredKeySlots, key, [](int textKey) { return view(kTextKeyNames[textKey]); });
  if (stored >= 0) return texts.text(static_cast<TextKey>(stored));
  // The remote source is tested through its bool conversion, so a source that converts to false is
  // skipped.
  if (const RemoteTextSource& remote = remoteTextSource()) {
    if (std::optional<QString> text = remote(key, texts.localeName())) return *std::move(text);
  }
  if (std::optional<QString> text = GameCatalogL10n::resolve(texts.localeName(), key)) return *std::move(text);
  // An unknown key such as "foo" comes back as "foo", so a missing text shows its key.
  return key;
}

QString AppLocalizationsLookup::categoryLabel(const AppLocalizations& texts, GameCategory category) {
  return labelAt(texts, kCategoryLabels, static_cast<int>(category));
}

QString AppLocalizationsLookup::difficultyLabel(const AppLocalizations& texts, GameDifficulty difficulty) {
  return labelAt(texts, kDifficultyLabels, static_cast<int>(difficulty));
}

RemoteTextSource AppLocalizationsLookup::setRemoteTextSource(RemoteTextSource source) {
  // The previous source is returned so that a caller can put it back later.
  return std::exchange(remoteTextSource(), std::move(source));
}

}  // namespace tolvaren
