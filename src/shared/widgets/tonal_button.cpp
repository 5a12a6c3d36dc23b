#include "shared/widgets/tonal_button.h"

#include "shared/rendering/icon_font.h"

#include <QEvent>

namespace tolvaren {

TonalButton::TonalButton(const QString& iconName, QWidget* parent) : QPushButton(parent), m_iconName(iconName) {
    setProperty("tvButton", QStringLiteral("tonal"));
    setCursor(Qt::PointingHandCursor);
    setIconSize(QSize(kIconSize, kIconSize));
    refreshIcon();
}

void TonalButton::setIconName(const QString& iconName) {
    if (iconName != m_iconName) {
        m_iconName = iconName;
        m_iconColor = 0;
        refreshIcon();
    }
}

void TonalButton::refreshIcon() {
    // The style sheet gives the label's colour to the palette when it polishes the button.
    const QColor color = palette().color(QPalette::ButtonText);
    if (m_iconName.isEmpty()) {
        if (!icon().isNull()) {
            setIcon(QIcon());
        }
        return;
    }
    if (color.rgba() == m_iconColor && layoutDirection() == m_iconDirection && !icon().isNull()) {
        return;
    }
    m_iconColor = color.rgba();
    m_iconDirection = layoutDirection();
    // An undo arrow points back along the line: rightwards right to left.
    setIcon(IconFont::icon(m_iconName, color, kIconSize, m_iconDirection));
}

void TonalButton::changeEvent(QEvent* event) {
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange ||
        event->type() == QEvent::LayoutDirectionChange) {
        refreshIcon();
    }
}

}  // namespace tolvaren
