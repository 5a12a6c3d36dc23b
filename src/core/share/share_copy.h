#pragma once

#include "core/share/share_locale.h"

#include <QString>
#include <QStringList>

namespace tolvaren {

// The fifteen texts of the share sheet and poster in one language.
struct ShareCopy {
    QString sheetTitle;
    QString sheetSubtitle;
    QString shareImage;
    QString copyLink;
    QString linkCopied;
    QString scanToPlay;
    QString tagline;
    QString liveMatchTag;
    QString victoryTag;
    QString matchResultTag;
    QString favoritesTag;
    QString achievementsTag;
    QString scoreLabel;
    QString levelLabel;
    QString newBestLabel;

    // The row of the locale's link slug; a field the row lacks (or a slug
    // without a row) takes the English text.
    static ShareCopy of(const ShareLocale& locale);
    static ShareCopy forSlug(const QString& slug);
    // Slugs that have a row of their own.
    static QStringList translatedSlugs();
    // Field names in record order, as keyed in the data file.
    static const QStringList& fieldNames();

    friend bool operator==(const ShareCopy&, const ShareCopy&) = default;
};

}  // namespace tolvaren
