#pragma once

#include "core/storage/app_preferences.h"
#include "core/storage/key_value_store.h"

#include <QString>

#include <memory>
#include <optional>

namespace tolvaren {

// Typed access to the five settings in the preferences store. Each save
// returns once the store has accepted the value and raises
// `KeyValueStoreError` when it has not.
class PreferencesStore {
public:
    static inline const QString themeModeKey = QStringLiteral("tolvaren.theme_mode");
    static inline const QString localeCodeKey = QStringLiteral("tolvaren.locale_code");
    static inline const QString sfxEnabledKey = QStringLiteral("tolvaren.sfx_enabled");
    static inline const QString bgmEnabledKey = QStringLiteral("tolvaren.bgm_enabled");
    static inline const QString hapticsEnabledKey = QStringLiteral("tolvaren.haptics_enabled");

    explicit PreferencesStore(std::shared_ptr<KeyValueStore> store);

    // The settings as stored: a missing or out-of-range theme index gives
    // light, a missing language absent (an empty stored text is kept), a
    // missing switch on.
    AppPreferences load() const;

    void saveThemeMode(ThemeMode mode);
    // Stores a present, non-empty code; otherwise removes the key.
    void saveLocaleCode(const std::optional<QString>& code);
    void saveSfxEnabled(bool enabled);
    void saveBgmEnabled(bool enabled);
    void saveHapticsEnabled(bool enabled);

private:
    std::shared_ptr<KeyValueStore> store_;
};

}  // namespace tolvaren
