#pragma once

#include "shared/widgets/cartoon_surface.h"

class QLabel;

namespace tolvaren {

// A small cartoon pill that shows one line of game status (moves, the
// fewest moves, lines traced) in heavy navy type on a pale colour, with
// colour emoji where the text has them. The text is shown as plain text.
class StatPill : public CartoonSurface {
    Q_OBJECT

public:
    StatPill(const QColor& color, double textSize, QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const;

private:
    QLabel* label_;
};

}  // namespace tolvaren
