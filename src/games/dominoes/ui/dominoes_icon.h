#pragma once

#include <QWidget>

namespace tolvaren {

// The catalog icon of dominoes: a navy rounded square holding an upright
// white 6|3 domino. Always 44 × 44.
class DominoesIcon : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSize = 44;

    explicit DominoesIcon(QWidget* parent = nullptr);
    QSize sizeHint() const override { return QSize(kSize, kSize); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tolvaren
