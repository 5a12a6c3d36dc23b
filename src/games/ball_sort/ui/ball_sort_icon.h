#pragma once

#include <QWidget>

namespace tolvaren {

// The catalog icon of ball sort: a rounded square with a diagonal violet-
// to-cyan gradient holding two columns of two white-ringed balls. Drawn
// for a side of `size` (the catalog passes 44); everything scales.
class BallSortIcon : public QWidget {
    Q_OBJECT

public:
    explicit BallSortIcon(int size, QWidget* parent = nullptr);

    QSize sizeHint() const override { return QSize(size_, size_); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int size_;
};

}  // namespace tolvaren
