/*
 * Maps the five settings onto fixed keys of a KeyValueStore: load reads each key and falls back to
 * its default, and each save writes or removes one key, letting any KeyValueStoreError pass to the
 * caller.
 */
#include "core/storage/preferences_store.h"

#include <utility>

namespace tolvaren {

PreferencesStore::PreferencesStore(std::shared_ptr<KeyValueStore> store) : store_(std::move(store)) {}

AppPreferences PreferencesStore::load() const {
    AppPreferences preferences;
    const auto themeIndex = store_->getInt(themeModeKey);
    // Only indices 0 to 2 are accepted; e.g. a stored 3 or -1 gives light, as does a missing key.
    if (themeIndex && *themeIndex >= 0 && *themeIndex <= 2) {
        preferences.themeMode = static_cast<ThemeMode>(*themeIndex);
    } else {
        preferences.themeMode = ThemeMode::light;
    }
    preferences.localeCode = store_->getString(localeCodeKey);
    preferences.sfxEnabled = store_->getBool(sfxEnabledKey).value_or(true);
    preferences.bgmEnabled = store_->getBool(bgmEnabledKey).value_or(true);
    preferences.hapticsEnabled = store_->getBool(hapticsEnabledKey).value_or(true);
    return preferences;
}

void PreferencesStore::saveThemeMode(ThemeMode mode) {
    // The enum's numeric value is stored, which load casts back after its range check.
    store_->setInt(themeModeKey, static_cast<qint64>(mode));
}

void PreferencesStore::saveLocaleCode(const std::optional<QString>& code) {
    // An empty code removes the key instead of storing an empty text, so load then gives absent.
    if (code && !code->isEmpty()) {
        store_->setString(localeCodeKey, *code);
    } else {
        store_->remove(localeCodeKey);
    }
}

void PreferencesStore::saveSfxEnabled(bool enabled) {
    store_->setBool(sfxEnabledKey, enabled);
}

void PreferencesStore::saveBgmEnabled(bool enabled) {
    store_->setBool(bgmEnabledKey, enabled);
}

void PreferencesStore::saveHapticsEnabled(bool enabled) {
    store_->setBool(hapticsEnabledKey, enabled);
}

}  // namespace tolvaren
