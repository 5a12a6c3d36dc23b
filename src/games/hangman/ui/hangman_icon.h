#pragma once

#include <QWidget>

namespace tolvaren {

// The catalog icon of hangman: a rounded square with a horizontal indigo to violet gradient and a white spell-check
// glyph in its middle. Drawn for a side of `size` (the catalog passes 44); everything scales.
class HangmanIcon : public QWidget {
    Q_OBJECT

public:
    explicit HangmanIcon(int size, QWidget* parent = nullptr);

    QSize sizeHint() const override { return QSize(size_, size_); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int size_;
};

}  // namespace tolvaren
