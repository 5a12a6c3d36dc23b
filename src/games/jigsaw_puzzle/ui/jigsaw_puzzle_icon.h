#pragma once

#include <QWidget>

namespace tolvaren {

// The catalog icon of the jigsaw: a rounded square (corner radius 0.24 of the
// side) with a diagonal orange-to-pink gradient and a white puzzle piece of
// 0.58 of the side in the centre. Drawn for a side of `size` (the catalog
// passes 44).
class JigsawPuzzleIcon : public QWidget {
    Q_OBJECT

public:
    explicit JigsawPuzzleIcon(int size, QWidget* parent = nullptr);

    QSize sizeHint() const override { return QSize(size_, size_); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int size_;
};

}  // namespace tolvaren
