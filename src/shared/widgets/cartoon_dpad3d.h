#pragma once

#include <QWidget>

namespace tolvaren {

class DPadKey3D;
class FrameTicker;

// An on-screen direction pad: the up key above a row of left, down and right
// keys. Each key emits its signal once per completed tap.
class CartoonDPad3D : public QWidget {
    Q_OBJECT

public:
    explicit CartoonDPad3D(QWidget* parent = nullptr, FrameTicker* ticker = nullptr);

    DPadKey3D* upKey() const { return m_up; }
    DPadKey3D* downKey() const { return m_down; }
    DPadKey3D* leftKey() const { return m_left; }
    DPadKey3D* rightKey() const { return m_right; }

signals:
    void up();
    void down();
    void left();
    void right();

private:
    DPadKey3D* m_up;
    DPadKey3D* m_down;
    DPadKey3D* m_left;
    DPadKey3D* m_right;
};

}  // namespace tolvaren
