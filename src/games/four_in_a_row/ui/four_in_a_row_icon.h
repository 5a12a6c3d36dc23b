#pragma once

#include <QWidget>

namespace tolvaren {

// The catalog icon of four in a row: a rounded square with a diagonal blue
// gradient holding a 2 × 2 grid of discs (red, yellow, yellow, red).
// Always 44 × 44.
class FourInARowIcon : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSize = 44;

    explicit FourInARowIcon(QWidget* parent = nullptr);
    QSize sizeHint() const override { return QSize(kSize, kSize); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tolvaren
