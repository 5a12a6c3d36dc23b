#pragma once

#include <QWidget>

namespace tolvaren {

// The catalog icon of the tower of Hanoi: a rounded square with a diagonal
// indigo-to-violet gradient holding three bars stacked from the bottom,
// narrow yellow over green over a wide rose bar. Drawn for a side of `size`
// (the catalog passes 44); everything scales.
class TowerOfHanoiIcon : public QWidget {
    Q_OBJECT

public:
    explicit TowerOfHanoiIcon(int size, QWidget* parent = nullptr);

    QSize sizeHint() const override { return QSize(size_, size_); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int size_;
};

}  // namespace tolvaren
