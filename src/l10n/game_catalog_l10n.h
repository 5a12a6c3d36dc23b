#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace tolvaren {

// Titles, descriptions and rules of the games that the interface texts do not
// cover: built-in games without text operations and the family variants. The
// tables hold English, Simplified and Traditional Chinese; every other
// language reads English.
class GameCatalogL10n {
 public:
  GameCatalogL10n() = delete;

  // The key's text in the language that `localeName` selects ("zh_Hant"
  // exactly: Traditional; any other name beginning "zh": Simplified; else
  // English), or nothing when no table holds the key. Allocates nothing.
  static std::optional<QString> resolve(QStringView localeName, QStringView key);
};

}  // namespace tolvaren
