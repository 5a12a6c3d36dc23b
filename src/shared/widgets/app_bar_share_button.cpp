/*
 * Builds the share button: a borderless, transparent auto-raise tool button showing the white
 * share icon at 24 pixels with a pointing-hand cursor.
 */
#include "shared/widgets/app_bar_share_button.h"

#include "shared/rendering/icon_font.h"

namespace tolvaren {

AppBarShareButton::AppBarShareButton(QWidget* parent) : QToolButton(parent) {
    setAutoRaise(true);
    setIcon(IconFont::icon(QStringLiteral("share_rounded"), Qt::white, kIconSize));
    setIconSize(QSize(kIconSize, kIconSize));
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; padding: 8px; }"));
}

}  // namespace tolvaren
