/*
 * Maps each of the four poster formats to its fixed properties through switch statements, and
 * picks a label and chip order from the locale's language. isLandscape is derived from
 * aspectRatio, and labelFor looks up name() in the preset-label table from ShareTextTables. That
 * means a format's code name must match the keys inside that table's rows.
 */
#include "core/share/share_platform_preset.h"

#include "core/share/share_text_tables.h"

namespace tolvaren {

namespace {

// Of the four ratios, 0.75, 0.5625, 1200/630 (about 1.905) and 1.0, only xFacebookWhatsapp's
// exceeds this, so it is the one landscape format.
constexpr double kLandscapeThreshold = 1.2;

bool isChinese(const ShareLocale& locale) { return locale.language() == u"zh"; }

}  // namespace

double SharePlatformPresets::aspectRatio(SharePlatformPreset preset) {
    switch (preset) {
    case SharePlatformPreset::wechatMoments: return 0.75;
    case SharePlatformPreset::douyinTikTok: return 0.5625;
    case SharePlatformPreset::xFacebookWhatsapp: return 1200.0 / 630.0;
    case SharePlatformPreset::weiboSquare: return 1.0;
    }
    // Reached only by a value outside the four enumerators, since the switch covers them all.
    return 1.0;
}

QString SharePlatformPresets::ratioLabel(SharePlatformPreset preset) {
    switch (preset) {
    case SharePlatformPreset::wechatMoments: return QStringLiteral("3:4");
    case SharePlatformPreset::douyinTikTok: return QStringLiteral("9:16");
    case SharePlatformPreset::xFacebookWhatsapp: return QStringLiteral("1.91:1");
    case SharePlatformPreset::weiboSquare: return QStringLiteral("1:1");
    }
    return {};
}

QString SharePlatformPresets::emoji(SharePlatformPreset preset) {
    switch (preset) {
    case SharePlatformPreset::wechatMoments: return QStringLiteral("\U0001F4AC");
    case SharePlatformPreset::douyinTikTok: return QStringLiteral("\U0001F3B5");
    case SharePlatformPreset::xFacebookWhatsapp: return QStringLiteral("\U0001D54F");
    case SharePlatformPreset::weiboSquare: return QStringLiteral("\U0001F534");
    }
    return {};
}

QString SharePlatformPresets::name(SharePlatformPreset preset) {
    switch (preset) {
    case SharePlatformPreset::wechatMoments: return QStringLiteral("wechatMoments");
    case SharePlatformPreset::douyinTikTok: return QStringLiteral("douyinTikTok");
    case SharePlatformPreset::xFacebookWhatsapp: return QStringLiteral("xFacebookWhatsapp");
    case SharePlatformPreset::weiboSquare: return QStringLiteral("weiboSquare");
    }
    return {};
}

bool SharePlatformPresets::isLandscape(SharePlatformPreset preset) {
    return aspectRatio(preset) > kLandscapeThreshold;
}

// Chinese locales pick "zh-hant" when the script code is Hant and "zh" otherwise, and every other
// language uses "other". A missing group or name makes both value() calls return empty, so the
// result is an empty string rather than a failure.
QString SharePlatformPresets::labelFor(SharePlatformPreset preset, const ShareLocale& locale) {
    QString group = QStringLiteral("other");
    if (isChinese(locale)) {
        group = locale.scriptCode == u"Hant" ? QStringLiteral("zh-hant") : QStringLiteral("zh");
    }
    return ShareTextTables::presetLabels().value(group).value(name(preset));
}

// Chinese locales lead with wechatMoments and all others with xFacebookWhatsapp; that first entry
// becomes the sheet's initial choice.
QList<SharePlatformPreset> SharePlatformPresets::orderedFor(const ShareLocale& locale) {
    if (isChinese(locale)) {
        return {SharePlatformPreset::wechatMoments, SharePlatformPreset::douyinTikTok,
                SharePlatformPreset::weiboSquare, SharePlatformPreset::xFacebookWhatsapp};
    }
    return {SharePlatformPreset::xFacebookWhatsapp, SharePlatformPreset::douyinTikTok,
            SharePlatformPreset::wechatMoments, SharePlatformPreset::weiboSquare};
}

QList<SharePlatformPreset> SharePlatformPresets::all() {
    return {SharePlatformPreset::wechatMoments, SharePlatformPreset::douyinTikTok,
            SharePlatformPreset::xFacebookWhatsapp, SharePlatformPreset::weiboSquare};
}

}  // namespace tolvaren
