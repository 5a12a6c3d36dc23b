#pragma once

#include <QColor>
#include <QPushButton>
#include <QStringList>

namespace tolvaren {

// One segment of the theme choice: the style sheet paints its panel, the
// button itself paints the icon and the label as one group, centred, with the
// icon at the start side of the label (its right in a right-to-left
// interface). A style-sheet button in right to left would part them.
//
// A narrow segment gives way in steps, keeping every word whole: the label
// wraps beside the icon, then the icon goes above the label, which wraps in
// the segment's whole width; only a word wider than the segment is shortened.
// The segment grows in height for the lines (height for width) and its
// minimum width is that of the icon above its longest word.
class ThemeSegmentButton : public QPushButton {
    Q_OBJECT

public:
    explicit ThemeSegmentButton(QWidget* parent = nullptr);

    // The label's colour when not selected and when selected.
    void setInks(const QColor& normal, const QColor& selected);

    // Where the icon and the label (all its lines) are painted now.
    QRect iconRect() const { return group(rect()).icon; }
    QRect labelRect() const { return group(rect()).label; }
    // The label's lines as painted now.
    QStringList shownLines() const { return group(rect()).lines; }

    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

    static constexpr int kGap = 6;  // between icon and label

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Group {
        QRect icon;
        QRect label;
        QStringList lines;  // the label's lines, a word shortened only when wider than the segment
        bool stacked = false;
        int height = 0;  // of the icon and label together
    };
    // The group in a button of that geometry.
    Group group(const QRect& bounds) const;
    QRect contentsFor(const QRect& bounds) const;

    QColor m_ink;
    QColor m_selectedInk;
};

}  // namespace tolvaren
