/*
 * Checks the translated share-copy table against the supported locale slugs. Every slug must have
 * a row of 15 non-empty fields, and the tag fields must keep the English emoji. Rows translated
 * from English must keep the platform names, capitals and figures, and must differ from English
 * except in a listed set of shared words. It also checks that locale names, older codes included,
 * reach the expected row.
 */
#include "core/share/share_copy.h"
#include "core/share/share_payload.h"
#include "core/share/share_text_tables.h"

#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>

namespace tolvaren {
namespace {

// The five fields whose English texts start with an emoji followed by a space.
const QStringList kTagFields{"liveMatchTag", "victoryTag", "matchResultTag", "favoritesTag", "achievementsTag"};

// Rows written from the English one (every slug but English and the two Chinese rows).
QStringList translatedFromEnglish() {
    // Removing these three from the supported slugs leaves 27, as the first test asserts.
    QStringList slugs = SharePayload::supportedSlugs();
    for (const char* given : {"en", "zh", "zh-hant"}) {
        slugs.removeAll(QString::fromLatin1(given));
    }
    return slugs;
}

TEST(ShareCopyRowsTest, EverySlugHasACompleteRow) {
    QStringList expected = SharePayload::supportedSlugs();
    std::sort(expected.begin(), expected.end());
    // Both lists are sorted, so the table must have a row for each supported slug and for no
    // other.
    EXPECT_EQ(ShareCopy::translatedSlugs(), expected);
    ASSERT_EQ(translatedFromEnglish().size(), 27);

    const auto& rows = ShareTextTables::copyRows();
    for (const QString& slug : SharePayload::supportedSlugs()) {
        // A missing slug yields an empty row, so the failure shows up as a size mismatch rather
        // than at the lookup.
        const QHash<QString, QString> row = rows.value(slug);
        EXPECT_EQ(row.size(), 15) << slug.toStdString();
        for (const QString& field : ShareCopy::fieldNames()) {
            EXPECT_FALSE(row.value(field).trimmed().isEmpty()) << slug.toStdString() << " " << field.toStdString();
        }
    }
}

TEST(ShareCopyRowsTest, TagsKeepTheEnglishEmojiAndPlatformsKeepTheirNames) {
    const auto& rows = ShareTextTables::copyRows();
    const QHash<QString, QString> english = rows.value("en");
    for (const QString& slug : SharePayload::supportedSlugs()) {
        const QHash<QString, QString> row = rows.value(slug);
        for (const QString& field : kTagFields) {
            // The prefix is the English text up to its first space, plus that space; for the
            // victory tag it is the trophy and a space.
            const QString emoji = english.value(field).section(u' ', 0, 0) + u' ';
            EXPECT_TRUE(row.value(field).startsWith(emoji)) << slug.toStdString() << " " << field.toStdString();
            // The tag must be longer than the emoji prefix, so each tag has words after it.
            EXPECT_GT(row.value(field).size(), emoji.size()) << slug.toStdString() << " " << field.toStdString();
        }
    }
    for (const QString& slug : translatedFromEnglish()) {
        const QHash<QString, QString> row = rows.value(slug);
        for (const char* platform : {"WeChat", "TikTok", "Facebook", "Weibo", "WhatsApp"}) {
            // Every subtitle translated from English must name all five platforms in Latin
            // letters.
            EXPECT_TRUE(row.value("sheetSubtitle").contains(QLatin1String(platform))) << slug.toStdString() << " " << platform;
        }
        // Tags and strip labels are in capitals, as the English ones (scripts without case are unchanged).
        for (int field = 7; field < 15; ++field) {
            // Fields 7 to 14 of fieldNames(), eight in all, must equal their own upper-case form.
            const QString text = row.value(ShareCopy::fieldNames().at(field));
            EXPECT_EQ(text, text.toUpper()) << slug.toStdString() << " " << text.toStdString();
        }
        for (const char* figure : {"500", "3D", "30"}) {
            // The tagline must keep the English figures 500, 3D and 30.
            EXPECT_TRUE(row.value("tagline").contains(QLatin1String(figure))) << slug.toStdString() << " " << figure;
        }
    }
}

// A translated text differs from the English one (case aside), except where
// the interface uses the English word as well and for the Japanese chip.
TEST(ShareCopyRowsTest, TranslatedRowsMatchEnglishOnlyWhereTheWordIsShared) {
    const QSet<QString> shared{"fr/scoreLabel", "nl/scoreLabel", "de/levelLabel", "id/levelLabel",
                               "nl/levelLabel", "ja/newBestLabel"};
    const ShareCopy english = ShareCopy::forSlug("en");
    const auto& rows = ShareTextTables::copyRows();
    for (const QString& slug : translatedFromEnglish()) {
        const QHash<QString, QString> row = rows.value(slug);
        for (const QString& field : ShareCopy::fieldNames()) {
            // Texts are compared without case, so a capitalised tag that equals the English one
            // counts as the same.
            const bool same = row.value(field).compare(rows.value("en").value(field), Qt::CaseInsensitive) == 0;
            // The shared set holds "slug/field" keys. A match outside the set, or a difference
            // inside it, fails the test.
            EXPECT_EQ(same, shared.contains(slug + u'/' + field)) << slug.toStdString() << " " << field.toStdString();
        }
    }
    // The same shared words are checked again through ShareCopy instead of the raw rows.
    EXPECT_EQ(ShareCopy::forSlug("ja").newBestLabel, english.newBestLabel);
    EXPECT_EQ(ShareCopy::forSlug("fr").scoreLabel, english.scoreLabel);
    EXPECT_EQ(ShareCopy::forSlug("de").levelLabel, english.levelLabel);
}

TEST(ShareCopyRowsTest, LocalesReadTheirOwnRow) {
    EXPECT_EQ(ShareCopy::of(ShareLocale::fromName(u"de")).victoryTag, QStringLiteral("\U0001F3C6 SIEG"));
    // Alternative codes reach their rows: no reads nb, tl reads fil and iw reads the Hebrew row,
    // while unsupported sw reads English.
    EXPECT_EQ(ShareCopy::of(ShareLocale::fromName(u"no")), ShareCopy::forSlug("nb"));
    EXPECT_EQ(ShareCopy::of(ShareLocale::fromName(u"tl")), ShareCopy::forSlug("fil"));
    EXPECT_EQ(ShareCopy::of(ShareLocale::fromName(u"iw")).copyLink, QStringLiteral("העתקת קישור"));
    EXPECT_EQ(ShareCopy::of(ShareLocale::fromName(u"sw")), ShareCopy::forSlug("en"));
}

}  // namespace
}  // namespace tolvaren
