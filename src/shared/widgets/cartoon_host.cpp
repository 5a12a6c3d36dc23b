/*
 * Holds at most one child in a vertical layout with no spacing, whose contents margins subclasses
 * set to leave room for their chrome. setChild swaps the child, deletes the old one and then calls
 * the childChanged hook, so subclasses can follow the new child's size policy.
 */
#include "shared/widgets/cartoon_host.h"

#include <QEvent>
#include <QVBoxLayout>

#include <cmath>

namespace tolvaren {

CartoonHost::CartoonHost(QWidget* parent) : QWidget(parent), m_layout(new QVBoxLayout(this)) {
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
}

void CartoonHost::setChild(QWidget* child) {
    if (m_child != nullptr) {
        m_layout->removeWidget(m_child);
        m_child->deleteLater();
    }
    m_child = child;
    if (child != nullptr) {
        m_layout->addWidget(child);
    }
    childChanged();
}

void CartoonHost::setChildMargins(double left, double top, double right, double bottom) {
    // The 1e-9 keeps values a hair above a whole number from rounding up: 3.0000000001 gives 3,
    // 3.2 gives 4, and negatives give 0.
    auto whole = [](double v) { return static_cast<int>(std::ceil(std::max(0.0, v) - 1e-9)); };
    m_layout->setContentsMargins(whole(left), whole(top), whole(right), whole(bottom));
    update();
}

void CartoonHost::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        update();
    }
    QWidget::changeEvent(event);
}

}  // namespace tolvaren
