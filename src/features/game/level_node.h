#pragma once

#include <QWidget>

namespace tolvaren {

// One level of the level selector: the number with its stars when unlocked,
// a lock otherwise; yellow for the current level, a crown for every fifth
// (boss) level and a trophy for the last. Only unlocked nodes react to taps.
class LevelNode : public QWidget {
    Q_OBJECT

public:
    static constexpr int kHeight = 64;
    static constexpr int kLastLevel = 30;

    LevelNode(int level, int stars, bool unlocked, bool current, QWidget* parent = nullptr);

    int level() const { return m_level; }
    int stars() const { return m_stars; }
    bool isUnlocked() const { return m_unlocked; }
    bool isCurrent() const { return m_current; }
    bool isBoss() const { return m_level % 5 == 0 && m_level != kLastLevel; }
    bool isFinal() const { return m_level == kLastLevel; }

    // The look as numbers, for tests and the gallery.
    QColor fillColor() const;
    QColor borderColor() const;
    double borderWidth() const;
    double radius() const;
    bool hasShadow() const { return m_unlocked; }
    QString badge() const;

    QSize sizeHint() const override { return QSize(48, kHeight + 4); }
    QSize minimumSizeHint() const override { return QSize(36, kHeight + 4); }

signals:
    void chosen(int level);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int m_level;
    int m_stars;
    bool m_unlocked;
    bool m_current;
    bool m_pressed = false;
};

}  // namespace tolvaren
