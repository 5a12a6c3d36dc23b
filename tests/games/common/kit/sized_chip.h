#pragma once

#include <QSize>
#include <QWidget>

namespace tolvaren::testing {

// A widget of a fixed size hint, for checks of how rows lay widgets out.
class SizedChip : public QWidget {
public:
    explicit SizedChip(QSize hint, QWidget* parent) : QWidget(parent), hint_(hint) {}
    QSize sizeHint() const override { return hint_; }

private:
    QSize hint_;
};

}  // namespace tolvaren::testing
