#pragma once

#include <QMargins>

class QScrollArea;
class QToolButton;
class QWidget;

namespace tolvaren {

// Pieces shared by the settings and achievements tabs.
class TabPageParts {
public:
    TabPageParts() = delete;

    // The white share icon button of an app bar.
    static QToolButton* shareButton();
    // A transparent vertical scroll page (over the polka-dot background) that
    // centres `content` at most `maxWidth` wide within `margins`.
    static QScrollArea* centredScrollPage(QWidget* content, int maxWidth, const QMargins& margins);
};

}  // namespace tolvaren
