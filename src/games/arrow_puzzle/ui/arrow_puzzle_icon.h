#pragma once

#include <QWidget>

namespace tolvaren {

// The catalog icon of the arrow puzzle: a rounded square with a diagonal
// emerald-to-sky gradient and a white four-way move arrow in its centre.
// Drawn for a side of `size` (the catalog passes 44); everything scales.
class ArrowPuzzleIcon : public QWidget {
    Q_OBJECT

public:
    explicit ArrowPuzzleIcon(int size, QWidget* parent = nullptr);

    QSize sizeHint() const override { return QSize(size_, size_); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int size_;
};

}  // namespace tolvaren
