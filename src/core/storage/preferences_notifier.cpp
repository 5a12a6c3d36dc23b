/*
 * Holds the app's settings as notifier state loaded from the preferences store; each setter
 * replaces one field of that state and then saves the same setting to the store.
 */
#include "core/storage/preferences_notifier.h"

#include "core/providers/providers.h"

namespace tolvaren {

AppPreferences PreferencesNotifier::build(Ref& ref) {
    return ref.watch(preferencesStoreProvider)->load();
}

void PreferencesNotifier::setThemeMode(ThemeMode mode) {
    setState(state().copyWith({.themeMode = mode}));
    // The store is fetched with read at each write; only build uses watch.
    ref().read(preferencesStoreProvider)->saveThemeMode(mode);
}

void PreferencesNotifier::setLocaleCode(const std::optional<QString>& code) {
    // Unlike the other setters, the locale reaches copyWith as a lambda yielding the code; it
    // holds `code` by reference, so it is only valid during this call.
    setState(state().copyWith({.localeCode = [&code] { return code; }}));
    ref().read(preferencesStoreProvider)->saveLocaleCode(code);
}

void PreferencesNotifier::setSfxEnabled(bool enabled) {
    setState(state().copyWith({.sfxEnabled = enabled}));
    ref().read(preferencesStoreProvider)->saveSfxEnabled(enabled);
}

void PreferencesNotifier::setBgmEnabled(bool enabled) {
    setState(state().copyWith({.bgmEnabled = enabled}));
    ref().read(preferencesStoreProvider)->saveBgmEnabled(enabled);
}

void PreferencesNotifier::setHapticsEnabled(bool enabled) {
    setState(state().copyWith({.hapticsEnabled = enabled}));
    ref().read(preferencesStoreProvider)->saveHapticsEnabled(enabled);
}

}  // namespace tolvaren
