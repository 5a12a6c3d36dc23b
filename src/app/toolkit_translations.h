#pragma once

#include "l10n/app_locale.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTranslator>

namespace tolvaren {

// The toolkit's own texts (the file dialog's buttons, labels and columns,
// the standard buttons) in the interface language: Qt's `qtbase_*.qm`
// translation of the active language, installed now and again whenever the
// active language changes, the previous one removed. A language Qt does not
// translate keeps the toolkit's English. The translation leaves with this
// object.
class ToolkitTranslations : public QObject {
    Q_OBJECT

public:
    explicit ToolkitTranslations(QObject* parent = nullptr);
    ~ToolkitTranslations() override;

    // The name of Qt's translation for an interface language ("de", "zh_TW",
    // "pt_BR"), or empty for English. Whether Qt has that translation is
    // seen when it loads.
    static QString qtTranslationName(const AppLocale& locale);

    // The installed translation's name, or empty while the toolkit speaks English.
    QString installedName() const { return translator_ ? wantedName_ : QString(); }

private:
    void follow();

    QString wantedName_;
    QPointer<QTranslator> translator_;
};

}  // namespace tolvaren
