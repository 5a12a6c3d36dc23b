#pragma once

#include <QColor>
#include <QHash>
#include <QIcon>
#include <QPixmap>
#include <QRectF>
#include <QString>

class QPainter;

namespace tolvaren {

// Icons by name, drawn from the Material Icons font. Names follow the icon
// set's snake_case names with an optional style suffix: "_rounded" and
// "_sharp" select the ordinary glyph, "_outlined" the outlined form. An
// outlined form uses the font's own outline glyph where it has one
// ("favorite_border", "star_border", "radio_button_unchecked",
// "check_circle_outline", ...) and is otherwise drawn as the stroked outline
// of the filled glyph, so a filled icon and its outlined partner always differ.
class IconFont {
public:
    struct Glyph {
        char32_t codepoint = 0;   // 0: no such icon
        bool strokeOutline = false;  // draw the glyph's outline instead of filling it
    };

    // The font's name-to-codepoint map, read once from the codepoints list
    // that the font package ships.
    static const QHash<QString, char32_t>& codepoints();

    static Glyph resolve(const QString& name);
    static bool has(const QString& name) { return resolve(name).codepoint != 0; }

    // Paints the icon centred in the rect at the rect's smaller side; returns
    // false (and paints a small placeholder ring) for an unknown name.
    static bool paint(QPainter& painter, const QRectF& rect, const QString& name, const QColor& color);

    // Arrows that point back and on along the line of reading ("arrow_back",
    // "arrow_forward", "undo", "redo"): right to left they point the other
    // way. Arrows that point at a side of the screen (chevrons, keyboard
    // arrows) do not.
    static bool followsReading(const QString& name);
    // As paint(), with an arrow that follows reading mirrored for a
    // right-to-left line.
    static bool paintAlongReading(QPainter& painter, const QRectF& rect, const QString& name, const QColor& color,
                                  Qt::LayoutDirection direction);

    // The icon painted for a line of `direction` (see paintAlongReading()).
    static QPixmap pixmap(const QString& name, int size, const QColor& color, qreal devicePixelRatio = 1.0,
                          Qt::LayoutDirection direction = Qt::LeftToRight);
    static QIcon icon(const QString& name, const QColor& color, int size = 24,
                      Qt::LayoutDirection direction = Qt::LeftToRight);
};

}  // namespace tolvaren
