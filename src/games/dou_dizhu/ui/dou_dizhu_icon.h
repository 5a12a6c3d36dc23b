#pragma once

#include <QWidget>

namespace tolvaren {

// The catalog icon of dou dizhu: a rounded square with a diagonal red
// gradient holding a fan of cards in light amber. Always 44 × 44.
class DouDizhuIcon : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSize = 44;

    explicit DouDizhuIcon(QWidget* parent = nullptr);
    QSize sizeHint() const override { return QSize(kSize, kSize); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tolvaren
