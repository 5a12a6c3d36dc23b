#pragma once

#include <QWidget>

namespace tolvaren {

// The catalog icon of the screw puzzle: a rounded square with a diagonal
// amber-to-red gradient and a white wrench in a circle in its centre.
// Drawn for a side of `size` (the catalog passes 44); everything scales.
class ScrewPuzzleIcon : public QWidget {
    Q_OBJECT

public:
    explicit ScrewPuzzleIcon(int size, QWidget* parent = nullptr);

    QSize sizeHint() const override { return QSize(size_, size_); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int size_;
};

}  // namespace tolvaren
