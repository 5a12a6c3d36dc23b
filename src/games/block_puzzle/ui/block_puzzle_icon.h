#pragma once

#include <QWidget>

namespace tolvaren {

// The catalog icon of the block puzzle: a rounded square with a diagonal
// indigo-to-cyan gradient holding a 3 x 3 grid of small rounded squares in
// white, yellow and faint white. Drawn for a side of `size` (the catalog
// passes 44); everything scales.
class BlockPuzzleIcon : public QWidget {
    Q_OBJECT

public:
    explicit BlockPuzzleIcon(int size, QWidget* parent = nullptr);

    QSize sizeHint() const override { return QSize(size_, size_); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int size_;
};

}  // namespace tolvaren
