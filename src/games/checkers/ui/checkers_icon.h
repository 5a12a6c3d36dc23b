#pragma once

#include <QWidget>

namespace tolvaren {

// The catalog icon of checkers: a rounded square with a diagonal red
// gradient holding a pale red piece with a white rim. Always 44 × 44.
class CheckersIcon : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSize = 44;

    explicit CheckersIcon(QWidget* parent = nullptr);
    QSize sizeHint() const override { return QSize(kSize, kSize); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tolvaren
