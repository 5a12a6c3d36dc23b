#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include "shared/widgets/tap_tracker.h"

namespace tolvaren {

class AnimatedValue;
class FrameTicker;

// A pressable stadium button with an optional icon (an icon name, see
// IconFont) before its label. While pressed its face sinks 2 px towards its
// hard shadow (80 ms, linear). Emits tapped() once per completed tap; a
// pointer that moves more than the tap slop cancels the tap. The widget's
// height includes the shadow strip below the face.
class CartoonPillButton : public QWidget {
    Q_OBJECT

public:
    explicit CartoonPillButton(const QString& label = QString(), QWidget* parent = nullptr,
                               FrameTicker* ticker = nullptr);

    void setLabel(const QString& label);
    void setIconName(const QString& iconName);
    void setBackground(const QColor& color);
    void setForeground(const QColor& color);
    void setCompact(bool compact);

    const QString& label() const { return m_label; }
    bool isPressed() const { return m_tap.isDown(); }
    // 0 at rest, 1 fully pressed; the face sits 2 × this lower.
    double pressAmount() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    static constexpr double kShadowAtRest = 3.5;
    static constexpr double kShadowPressed = 1.5;
    static constexpr double kPressOffset = 2.0;

signals:
    void tapped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QFont labelFont() const;
    void setPressedLook(bool pressed);

    QString m_label;
    QString m_iconName;
    QColor m_background{0xFA, 0xCC, 0x15};
    QColor m_foreground{0x0F, 0x17, 0x2A};
    bool m_compact = false;
    TapTracker m_tap;
    AnimatedValue* m_press;
};

}  // namespace tolvaren
