/*
 * Builds the share texts of one language from per-slug rows of string tables. kFields pairs each
 * data-file key with the ShareCopy member it fills. forSlug and fieldNames both walk that one
 * list, so they share its order.
 */
#include "core/share/share_copy.h"

#include "core/share/share_payload.h"
#include "core/share/share_text_tables.h"

#include <algorithm>
#include <array>

namespace tolvaren {

namespace {

using Member = QString ShareCopy::*;

struct Field {
    const char16_t* name;
    Member member;
};

// Order here is the record order fieldNames reports; a new member needs both an entry here and a
// matching key in the rows.
const std::array<Field, 15> kFields{{
    {u"sheetTitle", &ShareCopy::sheetTitle},
    {u"sheetSubtitle", &ShareCopy::sheetSubtitle},
    {u"shareImage", &ShareCopy::shareImage},
    {u"copyLink", &ShareCopy::copyLink},
    {u"linkCopied", &ShareCopy::linkCopied},
    {u"scanToPlay", &ShareCopy::scanToPlay},
    {u"tagline", &ShareCopy::tagline},
    {u"liveMatchTag", &ShareCopy::liveMatchTag},
    {u"victoryTag", &ShareCopy::victoryTag},
    {u"matchResultTag", &ShareCopy::matchResultTag},
    {u"favoritesTag", &ShareCopy::favoritesTag},
    {u"achievementsTag", &ShareCopy::achievementsTag},
    {u"scoreLabel", &ShareCopy::scoreLabel},
    {u"levelLabel", &ShareCopy::levelLabel},
    {u"newBestLabel", &ShareCopy::newBestLabel},
}};

const QString kFallbackSlug = QStringLiteral("en");

}  // namespace

ShareCopy ShareCopy::of(const ShareLocale& locale) {
    return forSlug(SharePayload::localeSlug(locale));
}

ShareCopy ShareCopy::forSlug(const QString& slug) {
    const auto& rows = ShareTextTables::copyRows();
    const QHash<QString, QString> english = rows.value(kFallbackSlug);
    const QHash<QString, QString> own = rows.value(slug);
    ShareCopy copy;
    for (const Field& field : kFields) {
        const QString key = QString::fromUtf16(field.name);
        // Falls back field by field: a row missing only "tagline" still gets its own other texts.
        // A slug with no row yields empty hashes and all-English text. A key missing in English
        // too leaves an empty string.
        copy.*field.member = own.value(key, english.value(key));
    }
    return copy;
}

QStringList ShareCopy::translatedSlugs() {
    QStringList slugs = ShareTextTables::copyRows().keys();
    // Sorted because the keys of a hash come in no fixed order.
    std::sort(slugs.begin(), slugs.end());
    return slugs;
}

const QStringList& ShareCopy::fieldNames() {
    // Built once on first call from kFields and reused after.
    static const QStringList names = [] {
        QStringList list;
        for (const Field& field : kFields) {
            list.append(QString::fromUtf16(field.name));
        }
        return list;
    }();
    return names;
}

}  // namespace tolvaren
