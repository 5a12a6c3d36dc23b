/*
 * Adapts the shared icon-and-label button to one segment of the theme choice. The constructor sets
 * how a narrow segment gives way, setInks picks the label colour by checked state, and the two
 * size hints keep the segment at least as wide as the icon or its widest unbreakable word and at
 * least as tall as a plain button.
 */
#include "features/settings/theme_segment_button.h"

#include <algorithm>

namespace tolvaren {

ThemeSegmentButton::ThemeSegmentButton(QWidget* parent) : IconLabelButton(parent) {
    GiveWay giveWay;
    giveWay.gap = kGap;
    giveWay.iconAboveWhenNarrow = true;
    giveWay.overlongWord = OverlongWord::elide;
    setGiveWay(giveWay);
}

void ThemeSegmentButton::setInks(const QColor& normal, const QColor& selected) {
    m_ink = normal;
    m_selectedInk = selected;
    update();
}

QColor ThemeSegmentButton::labelInk() const {
    const QColor ink = isChecked() ? m_selectedInk : m_ink;
    // A default-constructed colour is invalid, so until setInks supplies a colour for a state the
    // base class's ink is used.
    return ink.isValid() ? ink : IconLabelButton::labelInk();
}

QSize ThemeSegmentButton::minimumSizeHint() const {
    // The icon above the longest piece of the label that cannot be broken.
    const int iconWidth = icon().isNull() ? 0 : iconSize().width();
    // Example: a 20-wide icon with a widest unbreakable word of 48 gives frameWidth() + 48, so
    // that word sits whole under the icon.
    return {frameWidth() + std::max(iconWidth, widestUnbreakable()), QPushButton::minimumSizeHint().height()};
}

int ThemeSegmentButton::heightForWidth(int width) const {
    // The height never drops below the plain button's preferred height, even when the label fits
    // on one line beside the icon.
    return std::max(QPushButton::sizeHint().height(), IconLabelButton::heightForWidth(width));
}

}  // namespace tolvaren
