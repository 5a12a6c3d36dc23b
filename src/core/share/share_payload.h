#pragma once

#include "core/share/share_content_type.h"
#include "core/share/share_locale.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace tolvaren {

// Everything a share poster shows and the link it carries.
struct SharePayload {
    ShareContentType contentType = ShareContentType::page;
    QString title;
    QString subtitle;
    QString url;
    std::optional<QString> gameId;
    QList<QColor> accentColors;
    std::optional<int> score;
    std::optional<int> level;
    std::optional<int> stars;
    std::optional<bool> won;
    bool newBest = false;
    std::optional<QByteArray> heroImagePng;
    QStringList tags;
    QStringList items;

    static const QColor kDefaultAccentA;  // indigo
    static const QColor kDefaultAccentB;  // pink

    // The poster's two gradient colours: the first two accent colours, or
    // indigo and pink when fewer than two are given.
    std::pair<QColor, QColor> gradientColors() const;

    // Link slug of a locale: one of the 30 supported slugs, else "en".
    static QString localeSlug(const ShareLocale& locale);
    // Game link when gameId is given, else category link when category is
    // given, else the home link; always ends with "/".
    static QString seoUrlForLocale(const ShareLocale& locale, const QString& gameId = {},
                                   const QString& category = {});
    // Arabic and Hebrew posters are laid out right to left.
    static bool isRtl(const ShareLocale& locale);
    // The 30 link slugs, in table order.
    static const QStringList& supportedSlugs();
    // Host name of the application's web address, shown on portrait posters.
    static QString webHostName();
};

}  // namespace tolvaren
