#pragma once

#include <QFont>
#include <QList>
#include <QPushButton>
#include <QRectF>
#include <QStringList>

namespace tolvaren {

// A push button that paints its icon and its label as one group, centred,
// with the icon at the start side of the label (its right in a right-to-left
// interface: the group mirrors as a whole). A long label breaks into lines
// between words, and the button grows in height for them (height for width).
// The style sheet still paints the panel; the button paints the group.
//
// How a narrow button gives way is its GiveWay: the label first wraps beside
// the icon; then, as chosen, the type gets smaller a step at a time and the
// icon goes above the label; a word that fits in none of these is shortened
// with an ellipsis or broken inside itself.
class IconLabelButton : public QPushButton {
    Q_OBJECT

public:
    enum class OverlongWord {
        elide,  // shortened with an ellipsis
        breakAnywhere,  // broken inside the word
    };
    struct GiveWay {
        int gap = 6;  // between the icon and the label beside it
        int stackGap = 2;  // between the icon and the label below it
        bool iconAboveWhenNarrow = false;
        int smallestPixelSize = 0;  // the type shrinks a pixel at a time down to this; 0: never
        OverlongWord overlongWord = OverlongWord::elide;
    };

    struct Line {
        QString text;  // as in the label, with the space it ends on, or shortened
        QRectF rect;   // where it is painted
    };
    struct Placement {
        QRectF icon;  // empty without an icon
        QList<Line> lines;
        QRect label;  // the block of lines
        QFont font;   // the label's type
        bool iconAbove = false;
        int height = 0;  // of the icon and the label together
    };

    explicit IconLabelButton(QWidget* parent = nullptr);
    IconLabelButton(const QIcon& icon, const QString& text, QWidget* parent = nullptr);

    void setGiveWay(const GiveWay& giveWay);
    const GiveWay& giveWay() const { return m_giveWay; }

    // Where the icon and the label's lines are painted now.
    Placement placement() const { return placeIn(labelArea()); }
    QRect iconRect() const { return placement().icon.toRect(); }
    QRect labelRect() const { return placement().label; }
    // The label's lines as painted now, without the spaces between them.
    QStringList shownLines() const;
    // The rectangle inside the border and the padding.
    QRect labelArea() const { return labelAreaFor(rect()); }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // The label's colour; the palette's button text unless a subclass knows better.
    virtual QColor labelInk() const;

    QRect labelAreaFor(const QRect& bounds) const;
    Placement placeIn(const QRect& contents) const;
    // The width of the border and padding together.
    int frameWidth() const;
    // The widest piece of the label that cannot be broken (a word, or a
    // character where the script breaks between characters).
    int widestUnbreakable() const;

private:
    GiveWay m_giveWay;
};

}  // namespace tolvaren
