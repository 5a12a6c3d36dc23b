#pragma once

#include "shared/widgets/icon_label_button.h"

#include <QColor>

namespace tolvaren {

// One segment of the theme choice: the style sheet paints its panel, the
// button paints the icon and the label as one centred group, the icon at the
// start side of the label (a style-sheet button in right to left would part
// them).
//
// A narrow segment gives way in steps, keeping every word whole: the label
// wraps beside the icon, then the icon goes above the label, which wraps in
// the segment's whole width; only a word wider than the segment is shortened.
// Its minimum width is that of the icon above its longest word.
class ThemeSegmentButton : public IconLabelButton {
    Q_OBJECT

public:
    explicit ThemeSegmentButton(QWidget* parent = nullptr);

    // The label's colour when not selected and when selected.
    void setInks(const QColor& normal, const QColor& selected);

    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

    static constexpr int kGap = 6;  // between icon and label

protected:
    QColor labelInk() const override;

private:
    QColor m_ink;
    QColor m_selectedInk;
};

}  // namespace tolvaren
