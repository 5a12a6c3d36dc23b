#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace tolvaren {

// Which of the two themes is shown; the index (0, 1, 2) is what the
// preferences store keeps.
enum class ThemeMode { system = 0, light = 1, dark = 2 };

// The user's settings as one value. Replace fields with `copyWith`.
struct AppPreferences {
    ThemeMode themeMode = ThemeMode::light;
    // The interface language; absent or empty means the system's languages.
    std::optional<QString> localeCode;
    bool sfxEnabled = true;
    bool bgmEnabled = true;
    bool hapticsEnabled = true;

    // The fields `copyWith` replaces; unset ones are kept. The language is a
    // function yielding the new code, so that it can be replaced by absent.
    struct Changes {
        std::optional<ThemeMode> themeMode = std::nullopt;
        std::function<std::optional<QString>()> localeCode = nullptr;
        std::optional<bool> sfxEnabled = std::nullopt;
        std::optional<bool> bgmEnabled = std::nullopt;
        std::optional<bool> hapticsEnabled = std::nullopt;
    };

    //     prefs.copyWith({.localeCode = [] { return std::optional<QString>(); }})
    AppPreferences copyWith(const Changes& changes) const {
        AppPreferences next = *this;
        next.themeMode = changes.themeMode.value_or(themeMode);
        if (changes.localeCode) {
            next.localeCode = changes.localeCode();
        }
        next.sfxEnabled = changes.sfxEnabled.value_or(sfxEnabled);
        next.bgmEnabled = changes.bgmEnabled.value_or(bgmEnabled);
        next.hapticsEnabled = changes.hapticsEnabled.value_or(hapticsEnabled);
        return next;
    }

    bool operator==(const AppPreferences&) const = default;
};

}  // namespace tolvaren
