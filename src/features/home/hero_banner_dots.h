#pragma once

#include <QWidget>

#include <vector>

namespace tolvaren {

class AnimatedValue;
class FrameTicker;

// The row of page dots under the hero banner: stadiums 9 px high, 4 px of
// space on each side; the current one 24 px wide and yellow, the others 9 px
// wide and grey. Width, fill and border move over 220 ms.
class HeroBannerDots : public QWidget {
    Q_OBJECT

public:
    explicit HeroBannerDots(QWidget* parent = nullptr, FrameTicker* ticker = nullptr);

    void setCount(int count);
    int count() const { return static_cast<int>(m_selected.size()); }
    void setCurrent(int index);
    int current() const { return m_current; }
    void setDark(bool dark);
    // The dot's rectangle as drawn now.
    QRectF dotRect(int index) const;

    QSize sizeHint() const override;

    static constexpr double kHeight = 9;
    static constexpr double kGap = 4;
    static constexpr double kCurrentWidth = 24;
    static constexpr int kAnimationMs = 220;

signals:
    void dotTapped(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    double widthOf(int index) const;

    FrameTicker* m_ticker;
    std::vector<AnimatedValue*> m_selected;  // 0: other dot, 1: current dot
    int m_current = 0;
    bool m_dark = false;
};

}  // namespace tolvaren
