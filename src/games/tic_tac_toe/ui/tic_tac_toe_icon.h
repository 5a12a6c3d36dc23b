#pragma once

#include <QWidget>

namespace tolvaren {

// The catalog icon of tic-tac-toe: a rounded square with a diagonal indigo
// to pink gradient and a white "XO" in the middle. Always 44 × 44.
class TicTacToeIcon : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSize = 44;

    explicit TicTacToeIcon(QWidget* parent = nullptr);
    QSize sizeHint() const override { return QSize(kSize, kSize); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tolvaren
