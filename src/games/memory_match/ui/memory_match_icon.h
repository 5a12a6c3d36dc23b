#pragma once

#include <QWidget>

namespace tolvaren {

// The catalog icon of memory match: a rounded square (corner radius 0.24 of the
// side) with a diagonal pink-to-violet gradient and a white stack of cards
// of 0.56 of the side in the centre. Drawn for a side of `size` (the catalog
// passes 44).
class MemoryMatchIcon : public QWidget {
    Q_OBJECT

public:
    explicit MemoryMatchIcon(int size, QWidget* parent = nullptr);

    QSize sizeHint() const override { return QSize(size_, size_); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int size_;
};

}  // namespace tolvaren
