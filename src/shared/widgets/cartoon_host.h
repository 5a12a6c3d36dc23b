#pragma once

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace tolvaren {

// Base of the chrome views that hold one child laid out inside margins of
// their own (border, padding, shadow strip). Repaints when the palette
// changes, since the views that follow the theme read its brightness.
class CartoonHost : public QWidget {
    Q_OBJECT

public:
    explicit CartoonHost(QWidget* parent = nullptr);

    // The content; the host takes ownership (a previous child is deleted).
    void setChild(QWidget* child);
    QWidget* child() const { return m_child; }

protected:
    // Called after the child changed (it may be none).
    virtual void childChanged() {}
    // Margins in logical pixels, each rounded up to a whole pixel.
    void setChildMargins(double left, double top, double right, double bottom);
    void changeEvent(QEvent* event) override;

private:
    QVBoxLayout* m_layout;
    QPointer<QWidget> m_child;
};

}  // namespace tolvaren
