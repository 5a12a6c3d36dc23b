#pragma once

#include <QColor>
#include <QPointF>
#include <QString>
#include <QWidget>

namespace tolvaren {

class FrameTicker;
class InkTap;

// A small round button: a white circle with a navy outline holding an icon
// (an IconFont name). A press shows a circular ripple; a completed tap emits
// tapped() once.
class RoundIconButton : public QWidget {
    Q_OBJECT

public:
    RoundIconButton(int diameter, QWidget* parent = nullptr, FrameTicker* ticker = nullptr);

    void setIcon(const QString& iconName, const QColor& color, int iconSize);
    const QString& iconName() const { return m_iconName; }
    const QColor& iconColor() const { return m_iconColor; }

    QSize sizeHint() const override { return QSize(m_diameter, m_diameter); }

    static constexpr double kOutline = 1.6;

signals:
    void tapped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int m_diameter;
    QString m_iconName;
    QColor m_iconColor;
    int m_iconSize = 16;
    InkTap* m_tap;
};

}  // namespace tolvaren
