#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace tolvaren {

class AppLocalizations;
enum class GameCategory;
enum class GameDifficulty;

// A source of texts from outside the program (the remote catalog's texts):
// the text of a key for a locale name, or nothing.
using RemoteTextSource =
    std::function<std::optional<QString>(const QString& key, const QString& localeName)>;

// Turns stored text keys into display text. Such texts come from outside the
// program; show them as plain text, never as rich text.
class AppLocalizationsLookup {
 public:
  AppLocalizationsLookup() = delete;

  // In this order: the interface texts of the stored keys (achievement and
  // built-in game keys, exact and case-sensitive), the remote texts, the
  // catalog tables; else the key itself.
  static QString resolveKey(const AppLocalizations& texts, const QString& key);
  static QString categoryLabel(const AppLocalizations& texts, GameCategory category);
  static QString difficultyLabel(const AppLocalizations& texts, GameDifficulty difficulty);

  // Installs the process-wide remote text source (none: no remote texts).
  // UI thread only; returns the source it replaces.
  static RemoteTextSource setRemoteTextSource(RemoteTextSource source);
};

}  // namespace tolvaren
