#pragma once

#include <QWidget>

namespace tolvaren {

// The catalog icon of 2048: a rounded square with a diagonal amber-to-orange
// gradient under a soft orange shadow, showing "2048" in white heavy type.
// Drawn for a side of `size` (the catalog passes 44); everything scales.
class Game2048Icon : public QWidget {
    Q_OBJECT

public:
    explicit Game2048Icon(int size, QWidget* parent = nullptr);

    QSize sizeHint() const override { return QSize(size_, size_); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int size_;
};

}  // namespace tolvaren
