#pragma once

#include "app/theme_crossfade.h"
#include "core/router/router_page_factories.h"
#include "core/storage/app_preferences.h"
#include "l10n/app_locale.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

namespace tolvaren {

class AppRouterView;
class ProviderContainer;

// The root window. It shows the router's pages, and follows the settings:
// the theme (a change crossfades from the old look in 200 ms) and the
// interface language (the stored one, else the system's; right to left for
// Arabic and Hebrew; the toolkit's own dialogs in it too, where Qt has it).
// Neither change rebuilds the router or its pages; views
// re-read their texts when the active language changes. Once, right after
// its first frame, it asks the remote catalog for a newer version in the
// background.
//
// The system theme mode shows the platform's brightness: read at start-up,
// and again whenever the desktop announces a new theme (a theme or
// application palette change that leaves a palette other than the themes'
// own); the theme then goes back on, crossfading when the brightness
// changed. A desktop that announces nothing keeps the start-up brightness.
class TolvarenApp : public QWidget {
    Q_OBJECT

public:
    // Language code and optional script.
    using Locale = AppLocale;

    TolvarenApp(ProviderContainer& container, RouterPageFactories pages, QWidget* parent = nullptr);

    // The stored language choice as a locale, or nothing to leave the choice to
    // the system: "zh-Hant", "zh-TW", "zh-HK" and "zh-MO" (any case, "_" or "-")
    // give Traditional Chinese, any other code beginning "zh" Simplified
    // Chinese, else the code's language when it is an interface language.
    static std::optional<Locale> parseLocale(const QString& code);

    // The interface language for a stored code (absent or empty: none) and
    // the system's preferred languages, most preferred first.
    static AppLocale resolveLocale(const std::optional<QString>& code, const QStringList& systemLanguages);

    // Whether a theme mode shows the dark theme; the system mode follows the
    // platform's brightness as last read.
    bool showsDarkTheme(ThemeMode mode) const;

    AppRouterView* routerView() const { return routerView_; }
    // The crossfade running after a theme change, or null.
    ThemeCrossfade* crossfade() const { return crossfade_; }

protected:
    bool event(QEvent* event) override;

private:
    void applyPreferences();
    void applyTheme(bool dark, bool animate);
    void followPlatformPalette();
    void refreshTitle();

    ProviderContainer& container_;
    AppRouterView* routerView_;
    QPointer<ThemeCrossfade> crossfade_;
    std::optional<bool> dark_;
    ThemeMode themeMode_ = ThemeMode::light;
    bool platformDark_ = false;
    bool platformReadPending_ = false;
};

}  // namespace tolvaren
