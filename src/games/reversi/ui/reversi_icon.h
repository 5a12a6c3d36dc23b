#pragma once

#include <QWidget>

namespace tolvaren {

// The catalog icon of reversi: a rounded square with a diagonal gradient holding
// a black and a white stone. Always 44 × 44.
class ReversiIcon : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSize = 44;

    explicit ReversiIcon(QWidget* parent = nullptr);
    QSize sizeHint() const override { return QSize(kSize, kSize); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tolvaren
