/*
 * Builds a row of two exclusive checkable segments for choosing between vs-computer and two
 * players. Clicks go through choose, which stores the mode, reapplies the checked states with
 * showMode and emits modeChosen only on a change; setMode does the same without emitting. Labels
 * come from the current texts and are set again on each retranslate hooked up through SessionLink,
 * which also asks for a new size hint.
 */
#include "games/common/kit/mode_selector.h"

#include "games/common/session/session_link.h"
#include "l10n/current_localizations.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>

#include <algorithm>

namespace tolvaren {
namespace {

// Expanding horizontally and added with stretch 1 each, so the two segments share the row's width
// equally.
QPushButton* segment(QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setProperty("tvButton", QStringLiteral("segment"));
    button->setCheckable(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    button->setMinimumHeight(42);
    button->setMinimumWidth(ModeSelector::kMinimumSegmentWidth);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return button;
}

}  // namespace

ModeSelector::ModeSelector(QWidget* parent, GameMode mode)
    : QWidget(parent),
      mode_(mode == GameMode::vsAi ? GameMode::vsAi : GameMode::localMultiplayer),
      group_(new QButtonGroup(this)),
      vsAi_(segment(this)),
      localMultiplayer_(segment(this)) {
    setAttribute(Qt::WA_TranslucentBackground);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(vsAi_, 1);
    row->addWidget(localMultiplayer_, 1);
    group_->setExclusive(true);
    group_->addButton(vsAi_);
    group_->addButton(localMultiplayer_);
    connect(vsAi_, &QPushButton::clicked, this, [this] { choose(GameMode::vsAi); });
    connect(localMultiplayer_, &QPushButton::clicked, this, [this] { choose(GameMode::localMultiplayer); });
    // Checked states first, then labels, so the first size hint sees final texts.
    showMode();
    retranslate();
    SessionLink::retranslate(this, [this] { retranslate(); });
}

void ModeSelector::setMode(GameMode mode) {
    mode_ = mode == GameMode::vsAi ? GameMode::vsAi : GameMode::localMultiplayer;
    showMode();
}

void ModeSelector::choose(GameMode mode) {
    if (mode == mode_) {
        showMode();  // an exclusive group keeps it checked; stays as it is
        return;
    }
    mode_ = mode;
    showMode();
    emit modeChosen(mode_);
}

void ModeSelector::showMode() {
    vsAi_->setChecked(mode_ == GameMode::vsAi);
    localMultiplayer_->setChecked(mode_ == GameMode::localMultiplayer);
}

void ModeSelector::retranslate() {
    vsAi_->setText(currentTexts().modeVsAi());
    localMultiplayer_->setText(currentTexts().modeLocalMultiplayer());
    // Longer labels change sizeHint; updateGeometry makes the parent layout ask again.
    updateGeometry();
}

QSize ModeSelector::sizeHint() const {
    // Asked of the segments each time: the row's own layout keeps the hints
    // it first saw, before the segments took the theme's type.
    int width = kMinimumSegmentWidth;
    int height = 0;
    for (const QPushButton* segment : {vsAi_, localMultiplayer_}) {
        const QSize hint = segment->sizeHint();
        width = std::max(width, hint.width());
        height = std::max(height, hint.height());
    }
    // Both segments take the wider width: hints of 150 and 90 give a row 300 wide.
    return {2 * width, height};
}

}  // namespace tolvaren
