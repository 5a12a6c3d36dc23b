#pragma once

#include <QString>
#include <QWidget>

#include <array>

namespace tolvaren {

// The bottom navigation bar of narrow windows: five destinations with the
// label under each icon, a yellow stadium behind the selected icon, on the
// panel colour with a top border. Tapping a destination emits `itemTapped`.
class NavBottomBar : public QWidget {
    Q_OBJECT

public:
    static constexpr int kBarHeight = 80;

    explicit NavBottomBar(QWidget* parent = nullptr);

    void setCurrentIndex(int index);
    int currentIndex() const { return current_; }
    QString label(int index) const { return labels_.at(static_cast<std::size_t>(index)); }
    // The area of destination `index` (for taps).
    QRect destinationRect(int index) const;
    // The label of destination `index` as drawn: elided to the room under its icon.
    QString shownLabel(int index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void itemTapped(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    int indexAt(const QPoint& point) const;

    int current_ = 0;
    int pressed_ = -1;
    std::array<QString, 5> labels_;
};

}  // namespace tolvaren
