#pragma once

#include <QWidget>

namespace tolvaren {

// The catalog icon of number connect: a rounded square with a diagonal cyan
// to blue gradient and a white timeline symbol (a zigzag through dots) in
// its centre. Drawn for a side of `size` (the catalog passes 44); everything
// scales.
class NumberConnectIcon : public QWidget {
    Q_OBJECT

public:
    explicit NumberConnectIcon(int size, QWidget* parent = nullptr);

    QSize sizeHint() const override { return QSize(size_, size_); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int size_;
};

}  // namespace tolvaren
