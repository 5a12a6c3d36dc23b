#pragma once

#include "shared/widgets/cartoon_pill_button.h"

class QGraphicsOpacityEffect;

namespace tolvaren {

// The Undo button of the puzzle views that offer one: a cartoon pill with
// an undo arrow and the active language's "Undo". While nothing can be
// undone it is drawn at 45 % opacity and ignores taps; it never takes the
// keyboard focus, so direction keys stay with the game view.
class UndoPill : public CartoonPillButton {
    Q_OBJECT

public:
    static constexpr double kUnavailableOpacity = 0.45;

    UndoPill(const QColor& background, bool compact, QWidget* parent = nullptr);

    void setAvailable(bool available);
    bool isAvailable() const { return isEnabled(); }
    // 1 while available, else kUnavailableOpacity.
    double shownOpacity() const;

private:
    void retranslate();

    QGraphicsOpacityEffect* dim_;
};

}  // namespace tolvaren
