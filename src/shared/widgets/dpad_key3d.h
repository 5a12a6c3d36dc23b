#pragma once

#include "shared/widgets/cartoon_pressable.h"

#include <QString>

namespace tolvaren {

// One key of CartoonDPad3D: a yellow 48 × 44 key with an icon that sinks 3 px
// while pressed (90 ms, ease-out) and emits tapped() on release.
class DPadKey3D : public CartoonPressable {
    Q_OBJECT

public:
    DPadKey3D(const QString& iconName, QWidget* parent = nullptr, FrameTicker* ticker = nullptr);

    const QString& iconName() const { return m_iconName; }

    QSize sizeHint() const override { return QSize(48, 48); }

    static constexpr double kWidth = 48;
    static constexpr double kHeight = 44;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_iconName;
};

}  // namespace tolvaren
