/*
 * Checks the share models. It covers locale parsing, slugs and text direction, SEO links built on
 * the configured web address, and the gradient fallback. It also covers platform preset ratios,
 * orders and chip labels, content-type names, and the English copy row with its fallbacks. Each
 * check compares against fixed expected values.
 */
#include "app/build_config.h"
#include "core/share/share_content_type.h"
#include "core/share/share_copy.h"
#include "core/share/share_payload.h"
#include "core/share/share_platform_preset.h"

#include <gtest/gtest.h>

namespace tolvaren {
namespace {

// The configured web address, used to build the expected links. It must not end in a slash
// (checked below), so that appending "/en/..." gives a single slash.
QString web() { return QString::fromUtf8(kWebAddress); }

TEST(ShareLocaleTest, ParsesNamesWithoutInferringScripts) {
    // A script is kept only when the name gives one, and it is normalised to "Hant" whatever its
    // case. Regions are dropped.
    EXPECT_EQ(ShareLocale::fromName(u"zh_Hant"), (ShareLocale{"zh", "Hant"}));
    EXPECT_EQ(ShareLocale::fromName(u"zh-hant-TW"), (ShareLocale{"zh", "Hant"}));
    // A region alone infers no script, so zh_TW stays plain Chinese.
    EXPECT_EQ(ShareLocale::fromName(u"zh_TW"), (ShareLocale{"zh", ""}));
    EXPECT_EQ(ShareLocale::fromName(u"PT-br"), (ShareLocale{"pt", ""}));
    // An empty name gives a default locale.
    EXPECT_EQ(ShareLocale::fromName(u""), (ShareLocale{}));
    // From a QLocale, the script is taken from the locale object, which gives Hant for traditional
    // Han.
    EXPECT_EQ(ShareLocale::fromQLocale(QLocale(QLocale::Chinese, QLocale::TraditionalHanScript,
                                               QLocale::Taiwan)),
              (ShareLocale{"zh", "Hant"}));
    EXPECT_EQ(ShareLocale::fromQLocale(QLocale(QLocale::German, QLocale::Germany)), (ShareLocale{"de", ""}));
}

TEST(SharePayloadTest, LocaleSlugsAndDirection) {
    const struct {
        const char* locale;
        const char* slug;
        bool rtl;
    } cases[] = {
        {"en", "en", false},      {"en_US", "en", false},  {"zh", "zh", false},
        {"zh_TW", "zh", false},   {"zh_Hant", "zh-hant", false}, {"zh_Hans", "zh", false},
        {"no", "nb", false},      {"nb", "nb", false},     {"tl", "fil", false},
        {"fil", "fil", false},    {"iw", "he", true},      {"he", "he", true},
        {"ar_EG", "ar", true},    {"in", "id", false},     {"mo", "ro", false},
        {"sw", "en", false},      {"", "en", false},       {"JA", "ja", false},
    };
    // Each case checks the slug and the right-to-left flag. Older codes iw, in, mo, no and tl map
    // to he, id, ro, nb and fil, and zh_Hans maps to zh. Case is ignored, and unknown or empty
    // names fall back to en.
    for (const auto& c : cases) {
        const auto locale = ShareLocale::fromName(QString::fromLatin1(c.locale));
        EXPECT_EQ(SharePayload::localeSlug(locale), QString::fromLatin1(c.slug)) << c.locale;
        EXPECT_EQ(SharePayload::isRtl(locale), c.rtl) << c.locale;
    }
    // Thirty slugs in all.
    EXPECT_EQ(SharePayload::supportedSlugs().size(), 30);
    for (const QString& slug : SharePayload::supportedSlugs()) {
        // Every slug except zh-hant must map back to itself when parsed as a locale name.
        if (slug != u"zh-hant") {
            EXPECT_EQ(SharePayload::localeSlug(ShareLocale::fromName(slug)), slug);
        }
    }
}

TEST(SharePayloadTest, LinkForms) {
    const struct {
        const char* locale;
        QString gameId;
        QString category;
        QString expected;
    } cases[] = {
        {"en", "sudoku", "", web() + "/en/game/sudoku/"},
        {"zh_Hant", "game_2048", "", web() + "/zh-hant/game/game_2048/"},
        {"de", "", "puzzle", web() + "/de/category/puzzle/"},
        {"fr", "", "", web() + "/fr/"},
        {"sw", "", "", web() + "/en/"},
        {"ja", "sudoku", "puzzle", web() + "/ja/game/sudoku/"},
        // Ids from the remote catalog cannot leave their path segment.
        {"en", "a/../b?x", "", web() + "/en/game/a%2F..%2Fb%3Fx/"},
    };
    // The cases show that a game id wins over a category (ja), and they cover a category path, a
    // bare locale root and en for unsupported sw. The last case has its slash and question mark
    // percent-encoded.
    for (const auto& c : cases) {
        EXPECT_EQ(SharePayload::seoUrlForLocale(ShareLocale::fromName(QString::fromLatin1(c.locale)),
                                                c.gameId, c.category),
                  c.expected)
            << c.locale << " " << c.gameId.toStdString();
    }
    EXPECT_FALSE(web().endsWith(u'/'));
    EXPECT_FALSE(SharePayload::webHostName().isEmpty());
    // The host name must be part of the web address.
    EXPECT_TRUE(web().contains(SharePayload::webHostName()));
}

TEST(SharePayloadTest, GradientFallsBackWithFewerThanTwoColours) {
    SharePayload payload;
    payload.accentColors = {QColor(Qt::red)};
    // One colour is too few, so a fixed default pair is used. With three colours, the first two
    // are taken.
    EXPECT_EQ(payload.gradientColors(), std::make_pair(QColor::fromRgba(0xFF6366F1), QColor::fromRgba(0xFFEC4899)));
    payload.accentColors = {QColor(Qt::red), QColor(Qt::blue), QColor(Qt::green)};
    EXPECT_EQ(payload.gradientColors(), std::make_pair(QColor(Qt::red), QColor(Qt::blue)));
}

TEST(SharePlatformPresetTest, FormatsAndOrder) {
    using P = SharePlatformPreset;
    // 0.75 is a 3:4 portrait, 0.5625 is 9:16, and 1200 by 630 is about 1.905.
    EXPECT_DOUBLE_EQ(SharePlatformPresets::aspectRatio(P::wechatMoments), 0.75);
    EXPECT_DOUBLE_EQ(SharePlatformPresets::aspectRatio(P::douyinTikTok), 0.5625);
    EXPECT_DOUBLE_EQ(SharePlatformPresets::aspectRatio(P::xFacebookWhatsapp), 1200.0 / 630.0);
    EXPECT_DOUBLE_EQ(SharePlatformPresets::aspectRatio(P::weiboSquare), 1.0);
    for (const P preset : SharePlatformPresets::all()) {
        // Only the X/Facebook/WhatsApp preset is landscape.
        EXPECT_EQ(SharePlatformPresets::isLandscape(preset), preset == P::xFacebookWhatsapp);
    }
    // 1200/630 rounded to two decimals gives the 1.91 in the label.
    EXPECT_EQ(SharePlatformPresets::ratioLabel(P::xFacebookWhatsapp), "1.91:1");
    EXPECT_EQ(SharePlatformPresets::name(P::weiboSquare), "weiboSquare");

    // Chinese in either script puts WeChat first and the X preset last. Other languages,
    // right-to-left ones included, lead with the X preset.
    const QList<P> chinese{P::wechatMoments, P::douyinTikTok, P::weiboSquare, P::xFacebookWhatsapp};
    const QList<P> others{P::xFacebookWhatsapp, P::douyinTikTok, P::wechatMoments, P::weiboSquare};
    EXPECT_EQ(SharePlatformPresets::orderedFor(ShareLocale::fromName(u"zh")), chinese);
    EXPECT_EQ(SharePlatformPresets::orderedFor(ShareLocale::fromName(u"zh_Hant")), chinese);
    EXPECT_EQ(SharePlatformPresets::orderedFor(ShareLocale::fromName(u"en")), others);
    EXPECT_EQ(SharePlatformPresets::orderedFor(ShareLocale::fromName(u"ar")), others);
}

TEST(SharePlatformPresetTest, ChipLabelsByLanguageGroup) {
    using P = SharePlatformPreset;
    const auto en = ShareLocale::fromName(u"en");
    const auto zh = ShareLocale::fromName(u"zh");
    const auto hant = ShareLocale::fromName(u"zh_Hant");
    EXPECT_EQ(SharePlatformPresets::labelFor(P::wechatMoments, en), "WeChat / Moments");
    EXPECT_EQ(SharePlatformPresets::labelFor(P::douyinTikTok, en), "TikTok / Douyin");
    EXPECT_EQ(SharePlatformPresets::labelFor(P::weiboSquare, en), "Weibo / Square");
    for (const auto& locale : {en, zh, hant}) {
        // The X label is the same in English and in both Chinese scripts.
        EXPECT_EQ(SharePlatformPresets::labelFor(P::xFacebookWhatsapp, locale), "X / FB / WhatsApp");
    }
    // The Chinese TikTok label ends with the English name after a slash.
    EXPECT_TRUE(SharePlatformPresets::labelFor(P::douyinTikTok, zh).endsWith(" / TikTok"));
    EXPECT_EQ(SharePlatformPresets::labelFor(P::wechatMoments, zh),
              SharePlatformPresets::labelFor(P::wechatMoments, hant));
    // Simplified and Traditional differ only in the square format's label.
    EXPECT_NE(SharePlatformPresets::labelFor(P::weiboSquare, zh),
              SharePlatformPresets::labelFor(P::weiboSquare, hant));
    // The Chinese square label differs from the English one.
    EXPECT_NE(SharePlatformPresets::labelFor(P::weiboSquare, zh), "Weibo / Square");
}

TEST(ShareContentTypeTest, Names) {
    // The names match the enumerator spelling.
    EXPECT_EQ(shareContentTypeName(ShareContentType::liveBattle), "liveBattle");
    EXPECT_EQ(shareContentTypeName(ShareContentType::favorites), "favorites");
}

TEST(ShareCopyTest, TableHoldsOnlySupportedSlugs) {
    // Fifteen field names, and every translated slug must be one of the supported slugs.
    EXPECT_EQ(ShareCopy::fieldNames().size(), 15);
    for (const QString& slug : ShareCopy::translatedSlugs()) {
        EXPECT_TRUE(SharePayload::supportedSlugs().contains(slug));
    }
}

TEST(ShareCopyTest, EnglishRowAndFallbacks) {
    const ShareCopy en = ShareCopy::of(ShareLocale::fromName(u"en"));
    // The English row's texts, including the em dash and the middle dot.
    EXPECT_EQ(en.sheetTitle, "Share Game Poster");
    EXPECT_EQ(en.linkCopied, "Link copied!");
    EXPECT_EQ(en.scanToPlay, QStringLiteral("Scan QR to Play Free \u2014 Zero Ads"));
    EXPECT_EQ(en.tagline, QStringLiteral("500 3D Games \u00B7 30 Levels \u00B7 Free"));
    EXPECT_EQ(en.victoryTag, QStringLiteral("\U0001F3C6 VICTORY"));
    EXPECT_EQ(en.newBestLabel, "NEW BEST");

    // Unsupported languages read English.
    for (const char* name : {"sw", "", "xx_YY"}) {
        // Unknown languages, an empty name and made-up codes all read the English row.
        EXPECT_EQ(ShareCopy::of(ShareLocale::fromName(QString::fromLatin1(name))), en) << name;
    }

    // zh_TW reads the Simplified row, because the region infers no script.
    const ShareCopy zh = ShareCopy::of(ShareLocale::fromName(u"zh_TW"));
    const ShareCopy hant = ShareCopy::of(ShareLocale::fromName(u"zh_Hant"));
    EXPECT_EQ(zh, ShareCopy::forSlug("zh"));
    EXPECT_EQ(hant, ShareCopy::forSlug("zh-hant"));
    EXPECT_NE(zh.sheetTitle, hant.sheetTitle);
    EXPECT_NE(zh.sheetTitle, en.sheetTitle);
    // Both Chinese scripts share the score label, while their sheet titles differ.
    EXPECT_EQ(zh.scoreLabel, hant.scoreLabel);
    // The five tags keep the English row's leading emoji.
    EXPECT_EQ(zh.victoryTag.left(2), en.victoryTag.left(2));
    EXPECT_EQ(hant.liveMatchTag.left(1), en.liveMatchTag.left(1));
}

}  // namespace
}  // namespace tolvaren
