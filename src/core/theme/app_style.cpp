/*
 * Wraps the Fusion style in a proxy that changes only what the style sheet cannot: menus and
 * tooltip labels get translucent windows when polished, focus rectangles are never drawn, and a
 * few style hints are replaced, one of them by a per-widget tooltip delay. Every other request
 * passes to Fusion unchanged.
 */
#include "core/theme/app_style.h"

#include <QMenu>
#include <QStyleFactory>
#include <QWidget>

namespace tolvaren {

// The proxy owns the Fusion instance it wraps, and every call not overridden here goes to that
// instance.
AppStyle::AppStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void AppStyle::polish(QWidget* widget) {
    // Fusion's own polish runs first, so the translucency attribute is added on top of its setup.
    QProxyStyle::polish(widget);
    if (widget == nullptr) {
        return;
    }
    // The tooltip label class is matched by name because there is no public type to cast to.
    if (qobject_cast<QMenu*>(widget) != nullptr || widget->inherits("QTipLabel")) {
        widget->setAttribute(Qt::WA_TranslucentBackground, true);
    }
}

void AppStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
    if (element == PE_FrameFocusRect) {
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

int AppStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                        QStyleHintReturn* returnData) const {
    switch (hint) {
    case SH_DialogButtonBox_ButtonsHaveIcons:
        return 0;
    case SH_Menu_Scrollable:
        return 1;
    case SH_ToolTip_WakeUpDelay:
        if (widget != nullptr) {
            bool ok = false;
            // A missing or non-numeric property leaves ok false, and a negative value is rejected
            // too; both fall back to Fusion's delay, while zero shows the tooltip at once.
            const int delay = widget->property(kToolTipDelayProperty).toInt(&ok);
            if (ok && delay >= 0) {
                return delay;
            }
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

}  // namespace tolvaren
