#pragma once

#include <QWidget>

namespace tolvaren {

// The catalog icon of fruit merge. Drawn for a side of `size` (the catalog
// passes 44); everything scales.
class FruitMergeIcon : public QWidget {
    Q_OBJECT

public:
    explicit FruitMergeIcon(int size, QWidget* parent = nullptr);

    QSize sizeHint() const override { return QSize(size_, size_); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int size_;
};

}  // namespace tolvaren
