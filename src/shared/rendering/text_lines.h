#pragma once

#include <QFont>
#include <QList>
#include <QString>

namespace tolvaren {

// Plain text broken into lines as the text engine breaks a paragraph of one
// width, for the widgets that place and paint each line themselves (a
// button's label that gives way inside the button).
class TextLines {
public:
    struct Line {
        QString text;         // as in the text, with the space it ends on
        double advance = 0;   // its width as painted: on its own, without that space
        double height = 0;    // the text engine's height of the line
    };

    // The lines of `text` no wider than `width` where the text can break:
    // between words (and wherever the script allows, as between Chinese or
    // Japanese characters) and, with `anywhere`, inside a word longer than a
    // line too. `direction` is the paragraph's. A width of 0 puts every word
    // on a line of its own.
    static QList<Line> broken(const QString& text, const QFont& font, double width, Qt::LayoutDirection direction,
                              bool anywhere = false);
};

}  // namespace tolvaren
