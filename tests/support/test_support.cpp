/*
 * Provides helpers shared by tests. They include an event-loop wait for a condition, paths into
 * the source tree, a pass over every supported language that sets both locale and layout
 * direction, and names for groups of languages used in parameterised cases.
 */
#include "support/test_support.h"

#include "l10n/current_localizations.h"
#include "l10n/supported_locales.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>

namespace tolvaren::testing {

// The predicate is checked before any waiting, so a condition that already holds returns true at
// once, even with a zero deadline.
bool waitUntil(const std::function<bool()>& predicate, std::chrono::milliseconds deadline) {
    QElapsedTimer timer;
    timer.start();
    while (!predicate()) {
        if (timer.elapsed() > deadline.count()) {
            return false;
        }
        // Events run for at most 10 ms per pass, then the thread sleeps 1 ms. Other threads and
        // timers can therefore advance between checks.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

QString sourcePath(const QString& relative) {
    // TOLVAREN_SOURCE_DIR has to be defined at compile time.
    return QStringLiteral(TOLVAREN_SOURCE_DIR) + QLatin1Char('/') + relative;
}

void forEachLanguage(const std::function<void(const QString& localeName, bool rightToLeft)>& check) {
    // The string_view may not end in a NUL, so its length is passed explicitly.
    const auto text = [](std::string_view view) {
        return QString::fromUtf8(view.data(), static_cast<qsizetype>(view.size()));
    };
    for (const SupportedLocale& supported : kSupportedLocales) {
        CurrentLocalizations::instance().setLocale(AppLocale{text(supported.languageCode), text(supported.scriptCode)});
        QApplication::setLayoutDirection(supported.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        // Delivers the locale and direction change events before check runs.
        QCoreApplication::processEvents();
        check(text(supported.localeName), supported.rightToLeft);
    }
    CurrentLocalizations::instance().setLocale(AppLocale{QStringLiteral("en"), QString()});
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

std::string languageGroupName(int group, int perGroup) {
    std::string name;
    const int first = group * perGroup;
    // The last group is cut short at the locale count. For example, group 1 with perGroup 3 covers
    // indices 3 to 5. A group past the end gives an empty name.
    const int end = std::min(first + perGroup, kSupportedLocaleCount);
    for (int index = first; index < end; ++index) {
        if (!name.empty()) {
            name += '_';
        }
        name += kSupportedLocales[static_cast<std::size_t>(index)].localeName;
    }
    return name;
}

}  // namespace tolvaren::testing
