#pragma once

#include <QWidget>

namespace tolvaren {

// The catalog icon of Simon: a rounded square with a horizontal pink to violet gradient and a white head with a
// gear in its middle. Drawn for a side of `size` (the catalog passes 44); everything scales.
class SimonSequenceIcon : public QWidget {
    Q_OBJECT

public:
    explicit SimonSequenceIcon(int size, QWidget* parent = nullptr);

    QSize sizeHint() const override { return QSize(size_, size_); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int size_;
};

}  // namespace tolvaren
