#include "shared/widgets/cartoon_dpad3d.h"

#include "shared/widgets/board_controls.h"
#include "shared/widgets/dpad_key3d.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace tolvaren {

CartoonDPad3D::CartoonDPad3D(QWidget* parent, FrameTicker* ticker)
    : QWidget(parent),
      m_up(new DPadKey3D(QStringLiteral("keyboard_arrow_up_rounded"), this, ticker)),
      m_down(new DPadKey3D(QStringLiteral("keyboard_arrow_down_rounded"), this, ticker)),
      m_left(new DPadKey3D(QStringLiteral("keyboard_arrow_left_rounded"), this, ticker)),
      m_right(new DPadKey3D(QStringLiteral("keyboard_arrow_right_rounded"), this, ticker)) {
    // Arrows point at the screen's sides: the row is never mirrored in
    // right-to-left languages (the keys hold no text, so the whole pad is
    // left to right).
    setLayoutDirection(Qt::LeftToRight);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // Faces 50 px apart: 44 high plus the 6 px gap (the shadow strip is in the key widget).
    column->setSpacing(2);
    column->addWidget(m_up, 0, Qt::AlignHCenter);
    auto* row = new QHBoxLayout();
    row->setSpacing(10);
    row->addWidget(m_left);
    row->addWidget(m_down);
    row->addWidget(m_right);
    column->addLayout(row);
    column->setSizeConstraint(QLayout::SetFixedSize);
    BoardControls::markDirection(m_up, GameDirection::up);
    BoardControls::markDirection(m_down, GameDirection::down);
    BoardControls::markDirection(m_left, GameDirection::left);
    BoardControls::markDirection(m_right, GameDirection::right);
    connect(m_up, &DPadKey3D::tapped, this, &CartoonDPad3D::up);
    connect(m_down, &DPadKey3D::tapped, this, &CartoonDPad3D::down);
    connect(m_left, &DPadKey3D::tapped, this, &CartoonDPad3D::left);
    connect(m_right, &DPadKey3D::tapped, this, &CartoonDPad3D::right);
}

}  // namespace tolvaren
