#pragma once

#include <QToolButton>

namespace tolvaren {

// The white share icon button at the end of a screen's app bar; its owner
// sets the tooltip (the share sheet's title in the active language).
class AppBarShareButton : public QToolButton {
    Q_OBJECT

public:
    explicit AppBarShareButton(QWidget* parent = nullptr);

    static constexpr int kIconSize = 24;
};

}  // namespace tolvaren
