#pragma once

#include "shared/widgets/cartoon_pressable.h"

#include <QColor>
#include <QRectF>
#include <QString>

#include <optional>

class QPainter;

namespace tolvaren {

// A pressable stadium button with an optional icon (an icon name, see
// IconFont) before its label (on its right, right to left). While pressed its face sinks 2 px towards its
// hard shadow (80 ms, linear). Emits tapped() once per completed tap; a
// pointer that moves more than the tap slop cancels the tap. The widget's
// height includes the shadow strip below the face.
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
    // Where the icon (empty without one) and the label stand at rest.
    QRectF iconRect() const;
    QRectF labelRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    static constexpr double kShadowAtRest = 3.5;
    static constexpr double kShadowPressed = 1.5;
    static constexpr double kPressOffset = 2.0;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont labelFont() const;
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
