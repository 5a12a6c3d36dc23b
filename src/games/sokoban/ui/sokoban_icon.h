#pragma once

#include <QWidget>

namespace tolvaren {

// The catalog icon of sokoban: a rounded square with a diagonal amber-to-brown
// gradient and a white crate glyph in the middle. Drawn for a side of `size`
// (the catalog passes 44); everything scales.
class SokobanIcon : public QWidget {
    Q_OBJECT

public:
    explicit SokobanIcon(int size, QWidget* parent = nullptr);

    QSize sizeHint() const override { return QSize(size_, size_); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int size_;
};

}  // namespace tolvaren
