#pragma once

#include "l10n/app_locale.h"
#include "l10n/app_localizations.h"

#include <QObject>

#include <memory>

namespace tolvaren {

// The active language of the running application. The root window sets it
// from the settings (or the system languages); views read their texts from it
// and rebuild their texts on `changed()`. UI thread only.
class CurrentLocalizations : public QObject {
    Q_OBJECT

public:
    static CurrentLocalizations& instance();

    const AppLocalizations& texts() const { return *texts_; }
    const AppLocale& locale() const { return locale_; }
    Qt::LayoutDirection layoutDirection() const;

    // Switches the language; emits `changed()` when it differs.
    void setLocale(const AppLocale& locale);

signals:
    void changed();

private:
    CurrentLocalizations();

    AppLocale locale_;
    std::unique_ptr<AppLocalizations> texts_;
};

// Shorthand for the active language's texts.
inline const AppLocalizations& currentTexts() {
    return CurrentLocalizations::instance().texts();
}

}  // namespace tolvaren
