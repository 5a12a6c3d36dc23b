#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <functional>

namespace tolvaren {

// One slide of the home screen's hero banner.
struct HeroBannerSlide {
    QString badge;       // the pill above the title
    QColor badgeColor;   // fill of that pill
    QString title;
    QString subtitle;
    QString primaryLabel;
    QString primaryIcon;  // icon name (IconFont) before the main label
    std::function<void()> onPrimary;
    QString secondaryLabel;  // an emoji
    std::function<void()> onSecondary;
    QList<QColor> gradient;  // three colours, top-left to bottom-right
    QString decorIcon;       // icon name drawn faintly in the background
    bool showLogo = false;   // the logo beside the text on wide screens
};

}  // namespace tolvaren
