#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

namespace tolvaren {

// A catalog icon made of a rounded tile with a gradient (diagonal, top left
// to bottom right, or horizontal, left to right) and one icon-font glyph
// centred on it. Sizes are given
// for the catalog side of 44 and scale with `size`.
class GlyphTileIcon : public QWidget {
    Q_OBJECT

public:
    struct Style {
        QColor from;
        QColor to;
        QString glyph;
        QColor glyphColor;
        double glyphSize = 25.52;
        double radius = 10.56;
        bool horizontal = false;
    };

    GlyphTileIcon(int size, Style style, QWidget* parent = nullptr);

    QSize sizeHint() const override { return QSize(size_, size_); }
    const Style& style() const { return style_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int size_;
    Style style_;
};

}  // namespace tolvaren
