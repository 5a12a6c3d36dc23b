#pragma once

#include "shared/widgets/cartoon_pressable.h"

#include <QColor>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>

class QPainter;

namespace tolvaren {

// A pressable stadium button with an optional icon (an icon name, see
// IconFont) before its label (on its right, right to left). While pressed its face sinks 2 px towards its
// hard shadow (80 ms, linear). Emits tapped() once per completed tap; a
// pointer that moves more than the tap slop cancels the tap. The widget's
// height includes the shadow strip below the face.
//
// Its size hint holds the label on one line. Given less width (a row that
// lays it out narrower), the label gives way inside the button: it breaks
// into lines between words beside the icon, and heightForWidth() tells the
// height those lines take; minimumSizeHint() is the narrowest width at
// which every word still fits on a line of its own.
class CartoonPillButton : public CartoonPressable {
    Q_OBJECT

public:
    explicit CartoonPillButton(const QString& label = QString(), QWidget* parent = nullptr,
                               FrameTicker* ticker = nullptr);

    void setLabel(const QString& label);
    void setIconName(const QString& iconName);
    const QString& iconName() const { return m_iconName; }
    void setBackground(const QColor& color);
    void setForeground(const QColor& color);
    void setCompact(bool compact);
    // Painted at half opacity (a control that does not act now).
    void setDimmed(bool dimmed);
    bool isDimmed() const { return m_dimmed; }

    const QString& label() const { return m_label; }

    struct Line {
        QString text;  // as in the label, with the space it ends on
        QRectF rect;   // where it is painted at rest
    };
    // Where the icon (empty without one) and the label's lines, and the
    // block of those lines, stand at rest at the current width.
    QRectF iconRect() const;
    QList<Line> labelLines() const;
    QRectF labelRect() const;
    // The label's lines as painted now, without the spaces between them.
    QStringList shownLines() const;
    // The face, above the shadow strip, at rest.
    QRectF faceRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The height of the button with its label broken into the lines that
    // `width` leaves room for (the size hint's height when it fits one line).
    int heightForWidth(int width) const override;

    static constexpr double kShadowAtRest = 3.5;
    static constexpr double kShadowPressed = 1.5;
    static constexpr double kPressOffset = 2.0;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Placement {
        QRectF icon;
        QList<Line> lines;
        QRectF label;
    };
    QFont labelFont() const;
    double padH() const { return m_compact ? 12 : 16; }
    double padV() const { return m_compact ? 7 : 10; }
    double iconSize() const { return m_compact ? 16 : 18; }
    // The room the label has beside the icon in a button `width` wide.
    double labelRoom(double width) const;
    // The label broken into lines no wider than `room` where it can break
    // (each placed from x = 0, one line height below the other).
    QList<Line> brokenLabel(double room) const;
    Placement placement() const;
    // The label's advance, measured once per label and size: layouts ask for
    // the size hint many times, and an emoji costs a glyph load per measure.
    double labelWidth() const;
    // The face pressed by `amount` (0 at rest, 1 fully down).
    void paintFace(QPainter& painter, double amount) const;

    QString m_label;
    QString m_iconName;
    QColor m_background{0xFA, 0xCC, 0x15};
    QColor m_foreground{0x0F, 0x17, 0x2A};
    bool m_compact = false;
    bool m_dimmed = false;
    mutable std::optional<double> m_labelWidth;
};

}  // namespace tolvaren
