#pragma once

#include <Qt>

class QLabel;
class QLineEdit;

namespace tolvaren {

// A text keeps to the start of its layout whatever its script. QLabel and
// QLineEdit read a leading or trailing alignment in the direction of the
// text's own first strong letter, so in a right-to-left interface a title in
// Latin letters or digits, or a typed Latin query, would stand at the left;
// QPainter reads it in the painter's direction, which is left to right in a
// cached picture. An alignment made absolute for the layout's direction
// holds for every script and every painter.
class StartAlignedText {
public:
    StartAlignedText() = delete;

    // The alignment with its leading and trailing sides turned into the left
    // and right of the direction (AlignAbsolute); an absolute one as given.
    static Qt::Alignment forDirection(Qt::Alignment alignment, Qt::LayoutDirection direction);

    // Gives the label or line edit the alignment made absolute for its own
    // direction, and again each time its direction changes.
    static void apply(QLabel* label, Qt::Alignment alignment = Qt::AlignLeading | Qt::AlignVCenter);
    static void apply(QLineEdit* edit, Qt::Alignment alignment = Qt::AlignLeading | Qt::AlignVCenter);
};

}  // namespace tolvaren
