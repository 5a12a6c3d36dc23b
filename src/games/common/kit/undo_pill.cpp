/*
 * Sets up the Undo pill. setAvailable switches the enabled state and the dimming effect together,
 * so the dimming is on exactly while the button is disabled. retranslate sets the label now and is
 * registered with SessionLink for later language changes.
 */
#include "games/common/kit/undo_pill.h"

#include "games/common/session/session_link.h"
#include "l10n/current_localizations.h"

#include <QGraphicsOpacityEffect>

namespace tolvaren {

UndoPill::UndoPill(const QColor& background, bool compact, QWidget* parent)
    : CartoonPillButton(QString(), parent), dim_(new QGraphicsOpacityEffect(this)) {
    setFocusPolicy(Qt::NoFocus);
    setIconName(QStringLiteral("undo_rounded"));
    setBackground(background);
    setForeground(QColor(0x0F, 0x17, 0x2A));
    setCompact(compact);
    dim_->setOpacity(kUnavailableOpacity);
    setGraphicsEffect(dim_);
    retranslate();
    SessionLink::retranslate(this, [this] { retranslate(); });
    // The pill starts disabled and dimmed until the view reports something to undo.
    setAvailable(false);
}

void UndoPill::setAvailable(bool available) {
    setEnabled(available);
    dim_->setEnabled(!available);
}

double UndoPill::shownOpacity() const {
    // While the effect is off, the pill is drawn at full opacity, so 1 is reported.
    return dim_->isEnabled() ? dim_->opacity() : 1.0;
}

void UndoPill::retranslate() {
    setLabel(currentTexts().gameUndo());
}

}  // namespace tolvaren
