#pragma once

#include <QWidget>

namespace tolvaren {

// The catalog icon of parking jam: a rounded square with a diagonal slate
// gradient and an amber car in its centre.
// Drawn for a side of `size` (the catalog passes 44); everything scales.
class ParkingJamIcon : public QWidget {
    Q_OBJECT

public:
    explicit ParkingJamIcon(int size, QWidget* parent = nullptr);

    QSize sizeHint() const override { return QSize(size_, size_); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int size_;
};

}  // namespace tolvaren
