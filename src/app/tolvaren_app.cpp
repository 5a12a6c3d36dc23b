#include "app/tolvaren_app.h"

#include "app/theme_crossfade.h"
#include "app/toolkit_translations.h"
#include "core/providers/provider_container.h"
#include "core/providers/providers.h"
#include "core/router/app_router_view.h"
#include "core/theme/app_theme.h"
#include "core/theme/theme_spec.h"
#include "l10n/current_localizations.h"
#include "l10n/locale_resolution.h"
#include "l10n/supported_locales.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <QVBoxLayout>

#include <functional>
#include <utility>

namespace tolvaren {

namespace {

// The platform's colour scheme before the application installs a theme.
bool platformPrefersDark() {
    static const bool dark = ThemeSpec::isDarkPalette(QGuiApplication::palette());
    return dark;
}

// Calls `onFirstFrame` once, after the window of `widget` has been exposed
// and painted for the first time, then goes.
class FirstFrameWatcher : public QObject {
public:
    FirstFrameWatcher(QWidget* widget, std::function<void()> onFirstFrame)
        : QObject(widget), widget_(widget), onFirstFrame_(std::move(onFirstFrame)) {
        widget_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == widget_ && event->type() == QEvent::Show) {
            // The native window exists once the widget is shown.
            if (QWindow* window = widget_->window()->windowHandle(); window && window != window_) {
                window_ = window;
                window->installEventFilter(this);
            }
        } else if (watched == window_ && event->type() == QEvent::Expose && window_->isExposed()) {
            // The window paints while it handles this event; what is posted
            // now runs after the frame.
            window_->removeEventFilter(this);
            widget_->removeEventFilter(this);
            const std::function<void()> callback = std::move(onFirstFrame_);
            deleteLater();
            callback();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* widget_;
    QPointer<QWindow> window_;
    std::function<void()> onFirstFrame_;
};

}  // namespace

std::optional<TolvarenApp::Locale> TolvarenApp::parseLocale(const QString& code) {
  if (code.isEmpty()) return std::nullopt;
  const QString normalized = code.toLower().replace(u'_', u'-');
  if (normalized == u"zh-hant" || normalized == u"zh-tw" || normalized == u"zh-hk" || normalized == u"zh-mo") {
    return Locale{QStringLiteral("zh"), QStringLiteral("Hant")};
  }
  if (normalized.startsWith(u"zh")) return Locale{QStringLiteral("zh"), QString()};
  const QString language = normalized.section(u'-', 0, 0);
  for (const SupportedLocale& supported : kSupportedLocales) {
    if (language == QLatin1StringView(supported.languageCode)) return Locale{language, QString()};
  }
  return std::nullopt;
}

AppLocale TolvarenApp::resolveLocale(const std::optional<QString>& code, const QStringList& systemLanguages) {
    return LocaleResolution::resolve(parseLocale(code.value_or(QString())), systemLanguages);
}

bool TolvarenApp::showsDarkTheme(ThemeMode mode) const {
    switch (mode) {
        case ThemeMode::dark: return true;
        case ThemeMode::light: return false;
        case ThemeMode::system: return platformDark_;
    }
    return false;
}

TolvarenApp::TolvarenApp(ProviderContainer& container, RouterPageFactories pages, QWidget* parent)
    : QWidget(parent), container_(container), platformDark_(platformPrefersDark()) {
    // Settings first: a store that cannot be read stops the start here.
    applyPreferences();
    new ToolkitTranslations(this);
    routerView_ = new AppRouterView(container_, std::move(pages), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(routerView_);
    connect(&CurrentLocalizations::instance(), &CurrentLocalizations::changed, this, &TolvarenApp::refreshTitle);
    refreshTitle();

    // One look for a newer remote catalog per run, once the first frame is
    // up: the first request starts the network and TLS stack, which would
    // otherwise hold that frame back.
    new FirstFrameWatcher(this, [this] {
        QTimer::singleShot(0, this, [this] {
            try {
                container_.readNotifier(remoteCatalogProvider)->refreshInBackground();
            } catch (...) {
                // No catalog service: nothing to refresh.
            }
        });
    });
}

void TolvarenApp::applyPreferences() {
    const AppPreferences preferences = container_.watch(this, preferencesProvider, [this] {
        try {
            applyPreferences();
        } catch (...) {
            // The previous look and language stay.
        }
    });
    themeMode_ = preferences.themeMode;
    applyTheme(showsDarkTheme(themeMode_), dark_.has_value());
    CurrentLocalizations& localizations = CurrentLocalizations::instance();
    localizations.setLocale(resolveLocale(preferences.localeCode, LocaleResolution::systemPreferredNames()));
    if (QApplication::layoutDirection() != localizations.layoutDirection()) {
        QApplication::setLayoutDirection(localizations.layoutDirection());
    }
}

void TolvarenApp::applyTheme(bool dark, bool animate) {
    if (dark_ == dark) {
        return;
    }
    dark_ = dark;
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app) {
        return;
    }
    if (animate && isVisible() && width() > 0 && height() > 0) {
        const QPixmap picture = grab();
        (dark ? AppTheme::dark() : AppTheme::light()).applyTo(*app);
        if (crossfade_) {
            crossfade_->deleteLater();
        }
        crossfade_ = new ThemeCrossfade(picture, this);
    } else {
        (dark ? AppTheme::dark() : AppTheme::light()).applyTo(*app);
    }
}

bool TolvarenApp::event(QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type == QEvent::ThemeChange || type == QEvent::ApplicationPaletteChange) && !platformReadPending_) {
        // Read once the announcement has been delivered to every widget (a
        // desktop often sends both events for one change).
        platformReadPending_ = true;
        QTimer::singleShot(0, this, [this] {
            platformReadPending_ = false;
            try {
                followPlatformPalette();
            } catch (...) {
                // The look stays as it is.
            }
        });
    }
    return QWidget::event(event);
}

void TolvarenApp::followPlatformPalette() {
    const QPalette palette = QGuiApplication::palette();
    if (AppTheme::isThemePalette(palette)) {
        return;  // still the theme's own palette: the platform told nothing new
    }
    platformDark_ = ThemeSpec::isDarkPalette(palette);
    const bool dark = showsDarkTheme(themeMode_);
    if (dark_ != dark) {
        applyTheme(dark, true);
    } else if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        // Same brightness: the theme's palette replaces the platform's again.
        (dark ? AppTheme::dark() : AppTheme::light()).applyTo(*app);
    }
}

void TolvarenApp::refreshTitle() { setWindowTitle(currentTexts().appTitle()); }

}  // namespace tolvaren
