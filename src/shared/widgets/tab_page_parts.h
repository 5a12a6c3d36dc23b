#pragma once

#include <QMargins>
#include <QString>

class QScrollArea;
class QToolButton;
class QWidget;

namespace tolvaren {

// Pieces shared by the settings and achievements tabs (and the slim scroll
// bar of other scroll lists).
class TabPageParts {
public:
    TabPageParts() = delete;

    // The white share icon button of an app bar.
    static QToolButton* shareButton();
    // A transparent vertical scroll page (over the polka-dot background) that
    // centres `content` at most `maxWidth` wide within `margins`. Its scroll
    // bar shows only when the page, laid out at the viewport's whole width,
    // is taller than the viewport; then the page scrolls to its last line.
    static QScrollArea* centredScrollPage(QWidget* content, int maxWidth, const QMargins& margins);
    // Style sheet rules of a slim flat vertical scroll bar (a rounded slate
    // handle on a transparent track, no arrows), for any scroll area: cheaper
    // to draw than the style's and lighter on a page or a card.
    static QString slimScrollBarStyle();
};

}  // namespace tolvaren
