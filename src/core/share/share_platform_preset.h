#pragma once

#include "core/share/share_locale.h"

#include <QList>
#include <QString>

namespace tolvaren {

// Poster formats offered by the share sheet.
enum class SharePlatformPreset { wechatMoments, douyinTikTok, xFacebookWhatsapp, weiboSquare };

// Constant facts about each poster format.
class SharePlatformPresets {
public:
    // Width divided by height.
    static double aspectRatio(SharePlatformPreset preset);
    static QString ratioLabel(SharePlatformPreset preset);
    static QString emoji(SharePlatformPreset preset);
    // The value's name as written in code ("wechatMoments"); names a shared file.
    static QString name(SharePlatformPreset preset);
    // Above 1.2 the poster and the sheet switch to their landscape layout.
    static bool isLandscape(SharePlatformPreset preset);
    static QString labelFor(SharePlatformPreset preset, const ShareLocale& locale);
    // The order of the sheet's chips; the first is the initial choice.
    static QList<SharePlatformPreset> orderedFor(const ShareLocale& locale);
    static QList<SharePlatformPreset> all();
};

}  // namespace tolvaren
