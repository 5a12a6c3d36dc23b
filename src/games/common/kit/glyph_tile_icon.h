#pragma once

#include <QColor>
#include <QPointF>
#include <QString>
#include <QWidget>

namespace tolvaren {

// A catalog icon made of a rounded square (corners 0.24 of the side) filled
// with a two-colour linear gradient and one glyph of the icon font (or, for
// a text glyph, one character of the interface font) centred on it. The gradient runs between two corners or edges given as fractions
// of the side ({0, 0} to {1, 0} runs left to right).
class GlyphTileIcon : public QWidget {
    Q_OBJECT

public:
    struct Style {
        QColor from;
        QColor to;
        QPointF start{0, 0};
        QPointF end{1, 1};
        QString glyph;
        QColor glyphColor{Qt::white};
        double glyphScale = 0.58;  // of the side
        // The glyph is a character drawn in the interface font at this CSS
        // weight (100 to 900), its pixel size glyphScale of the side; 0 draws
        // an icon of the icon font.
        int textWeight = 0;
    };

    static constexpr double kCornerScale = 0.24;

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
