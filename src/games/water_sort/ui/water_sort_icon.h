#pragma once

#include <QWidget>

namespace tolvaren {

// The catalog icon of water sort: a rounded square with a diagonal sky-to-
// indigo gradient holding two small glass tubes, each with two bands of
// colour. Drawn for a side of `size` (the catalog passes 44); everything scales.
class WaterSortIcon : public QWidget {
    Q_OBJECT

public:
    explicit WaterSortIcon(int size, QWidget* parent = nullptr);

    QSize sizeHint() const override { return QSize(size_, size_); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int size_;
};

}  // namespace tolvaren
