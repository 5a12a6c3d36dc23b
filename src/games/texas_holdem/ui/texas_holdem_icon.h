#pragma once

#include <QWidget>

namespace tolvaren {

// The catalog icon of Texas hold'em: a dark green rounded square with a gold
// dice. Always 44 × 44.
class TexasHoldemIcon : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSize = 44;

    explicit TexasHoldemIcon(QWidget* parent = nullptr);
    QSize sizeHint() const override { return QSize(kSize, kSize); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tolvaren
