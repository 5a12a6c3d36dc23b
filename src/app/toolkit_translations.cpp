#include "app/toolkit_translations.h"

#include "l10n/current_localizations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>

namespace tolvaren {

namespace {

// The name of Qt's translation for an interface language ("de", "zh_TW",
// "pt_BR"), or empty for English. Whether Qt has it shows when it loads.
QString qtTranslationName(const AppLocale& locale) {
    const QString& language = locale.languageCode;
    if (language == u"en") {
        return QString();  // the toolkit's own texts
    }
    if (language == u"zh") {
        return locale.scriptCode == u"Hant" ? QStringLiteral("zh_TW") : QStringLiteral("zh_CN");
    }
    if (language == u"pt") {
        return QStringLiteral("pt_BR");  // Qt's one Portuguese
    }
    if (language == u"nb") {
        // Qt has no Bokmål; its Nynorsk, Norway's other written standard,
        // is far closer to a Bokmål reader than English.
        return QStringLiteral("nn");
    }
    return language;
}

}  // namespace

ToolkitTranslations::ToolkitTranslations(QObject* parent) : QObject(parent) {
    connect(&CurrentLocalizations::instance(), &CurrentLocalizations::changed, this, &ToolkitTranslations::follow);
    follow();
}

ToolkitTranslations::~ToolkitTranslations() {
    if (translator_) {
        QCoreApplication::removeTranslator(translator_);
    }
}

void ToolkitTranslations::follow() {
    const QString name = qtTranslationName(CurrentLocalizations::instance().locale());
    if (name == wantedName_) {
        return;
    }
    wantedName_ = name;
    if (translator_) {
        QCoreApplication::removeTranslator(translator_);
        delete translator_;
    }
    if (name.isEmpty()) {
        return;
    }
    // That exact file: QTranslator's own search would fall back to shorter
    // names. A language Qt does not translate (Filipino, Greek, Swedish, ...)
    // has none and stays in English.
    const QString path = QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                             .filePath(QStringLiteral("qtbase_%1.qm").arg(name));
    if (!QFileInfo::exists(path)) {
        return;
    }
    auto* translator = new QTranslator(this);
    if (translator->load(path) && QCoreApplication::installTranslator(translator)) {
        translator_ = translator;
    } else {
        delete translator;
    }
}

}  // namespace tolvaren
