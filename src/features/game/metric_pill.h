#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

namespace tolvaren {

class FrameAnimation;

// One value of the game frame's heads-up row (score, best, time): an icon and
// a small label over a large value in a bordered box. With `animate`, every
// new value pops (scales from 1.22 down to 1 over 200 ms).
class MetricPill : public QWidget {
    Q_OBJECT

public:
    MetricPill(QString iconName, QColor color, bool animate, QWidget* parent = nullptr);

    void setLabel(const QString& label);
    void setValue(const QString& value);
    const QString& label() const { return m_label; }
    const QString& value() const { return m_value; }
    double valueScale() const { return m_scale; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString m_iconName;
    QColor m_color;
    bool m_animate;
    QString m_label;
    QString m_value;
    double m_scale = 1.0;
    FrameAnimation* m_pop = nullptr;
};

}  // namespace tolvaren
