#pragma once

#include <QWidget>

namespace tolvaren {

// The catalog icon of xiangqi: a rounded square with a brown diagonal
// gradient holding the red general's character. Always 44 × 44.
class XiangqiIcon : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSize = 44;

    explicit XiangqiIcon(QWidget* parent = nullptr);
    QSize sizeHint() const override { return QSize(kSize, kSize); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tolvaren
