#pragma once

#include <QAbstractButton>

namespace tolvaren {

// An on/off switch: a rounded track (green when on) with a round white thumb
// and a navy outline. Checkable; `clicked(bool)` reports the user's change.
class SettingsSwitch : public QAbstractButton {
    Q_OBJECT

public:
    explicit SettingsSwitch(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tolvaren
