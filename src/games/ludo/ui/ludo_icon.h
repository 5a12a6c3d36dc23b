#pragma once

#include <QWidget>

namespace tolvaren {

// The catalog icon of ludo: a white rounded square holding a 2 × 2 grid of
// red, blue, green and amber squares. Always 44 × 44.
class LudoIcon : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSize = 44;

    explicit LudoIcon(QWidget* parent = nullptr);
    QSize sizeHint() const override { return QSize(kSize, kSize); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tolvaren
