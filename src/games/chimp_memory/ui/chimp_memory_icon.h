#pragma once

#include <QWidget>

namespace tolvaren {

// The catalog icon of the chimp memory test: a rounded square with a horizontal indigo gradient and a white eye
// in its middle. Drawn for a side of `size` (the catalog passes 44); everything scales.
class ChimpMemoryIcon : public QWidget {
    Q_OBJECT

public:
    explicit ChimpMemoryIcon(int size, QWidget* parent = nullptr);

    QSize sizeHint() const override { return QSize(size_, size_); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int size_;
};

}  // namespace tolvaren
