#pragma once

#include <QWidget>

namespace tolvaren {

// The catalog icon of falling blocks: a rounded violet-to-blue tile showing
// a yellow T of four small squares. Drawn for a side of `size` (the catalog
// passes 44); everything scales.
class FallingBlocksIcon : public QWidget {
    Q_OBJECT

public:
    explicit FallingBlocksIcon(int size, QWidget* parent = nullptr);

    QSize sizeHint() const override { return QSize(size_, size_); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int size_;
};

}  // namespace tolvaren
