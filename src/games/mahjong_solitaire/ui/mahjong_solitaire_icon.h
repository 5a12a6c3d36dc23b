#pragma once

#include <QWidget>

namespace tolvaren {

// The catalog icon of mahjong solitaire: a rounded square (corner radius
// 0.24 of the side) with a diagonal green gradient holding a cream tile with
// a soft shadow and a green "發". Drawn for a side of `size` (the catalog
// passes 44).
class MahjongSolitaireIcon : public QWidget {
    Q_OBJECT

public:
    explicit MahjongSolitaireIcon(int size = 44, QWidget* parent = nullptr);

    QSize sizeHint() const override { return QSize(size_, size_); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int size_;
};

}  // namespace tolvaren
