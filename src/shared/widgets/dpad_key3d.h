#pragma once

#include <QString>
#include <QWidget>

#include "shared/widgets/tap_tracker.h"

namespace tolvaren {

class AnimatedValue;
class FrameTicker;

// One key of CartoonDPad3D: a yellow 48 × 44 key with an icon that sinks 3 px
// while pressed (90 ms, ease-out) and emits tapped() on release.
class DPadKey3D : public QWidget {
    Q_OBJECT

public:
    DPadKey3D(const QString& iconName, QWidget* parent = nullptr, FrameTicker* ticker = nullptr);

    const QString& iconName() const { return m_iconName; }
    bool isPressed() const { return m_tap.isDown(); }
    double pressAmount() const;

    QSize sizeHint() const override { return QSize(48, 48); }

    static constexpr double kWidth = 48;
    static constexpr double kHeight = 44;

signals:
    void tapped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString m_iconName;
    TapTracker m_tap;
    AnimatedValue* m_press;
};

}  // namespace tolvaren
