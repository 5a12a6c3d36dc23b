#pragma once

#include "core/providers/notifier.h"
#include "core/storage/app_preferences.h"

#include <QString>

#include <optional>

namespace tolvaren {

// The observable settings behind `preferencesProvider`. Each operation first
// replaces the state (watchers see it at once, also when nothing changed)
// and then writes the one setting; a failed write keeps the new state and
// its `KeyValueStoreError` reaches the caller.
class PreferencesNotifier : public Notifier<AppPreferences> {
public:
    // Watches `preferencesStoreProvider` and loads the stored settings.
    AppPreferences build(Ref& ref) override;

    void setThemeMode(ThemeMode mode);
    // Any code, also empty or absent (both remove the stored language).
    void setLocaleCode(const std::optional<QString>& code);
    void setSfxEnabled(bool enabled);
    void setBgmEnabled(bool enabled);
    void setHapticsEnabled(bool enabled);
};

}  // namespace tolvaren
