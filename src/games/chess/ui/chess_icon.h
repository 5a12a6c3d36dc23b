#pragma once

#include <QWidget>

namespace tolvaren {

// The catalog icon of chess: a rounded square with a slate diagonal gradient
// holding a yellow knight. Always 44 × 44.
class ChessIcon : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSize = 44;

    explicit ChessIcon(QWidget* parent = nullptr);
    QSize sizeHint() const override { return QSize(kSize, kSize); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tolvaren
