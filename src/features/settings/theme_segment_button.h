#pragma once

#include <QColor>
#include <QPushButton>

namespace tolvaren {

// One segment of the theme choice: the style sheet paints its panel, the
// button itself paints the icon and the label as one group, centred, with the
// icon at the start side of the label (its right in a right-to-left
// interface). A style-sheet button in right to left would part them.
class ThemeSegmentButton : public QPushButton {
    Q_OBJECT

public:
    explicit ThemeSegmentButton(QWidget* parent = nullptr);

    // The label's colour when not selected and when selected.
    void setInks(const QColor& normal, const QColor& selected);

    // Where the icon and the label are painted now.
    QRect iconRect() const { return group().icon; }
    QRect labelRect() const { return group().label; }

    static constexpr int kGap = 6;  // between icon and label

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Group {
        QRect icon;
        QRect label;
        QString text;  // the label, elided when the segment is too narrow
    };
    Group group() const;

    QColor m_ink;
    QColor m_selectedInk;
};

}  // namespace tolvaren
