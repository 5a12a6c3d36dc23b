#pragma once

#include <QWidget>

namespace tolvaren {

// The catalog icon of spider solitaire: a rounded square (corner radius 0.24
// of the side) with a diagonal indigo gradient and a white "K♠".
class SpiderSolitaireIcon : public QWidget {
    Q_OBJECT

public:
    explicit SpiderSolitaireIcon(int size = 44, QWidget* parent = nullptr);

    QSize sizeHint() const override { return QSize(size_, size_); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int size_;
};

}  // namespace tolvaren
