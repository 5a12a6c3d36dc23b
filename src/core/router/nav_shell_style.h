#pragma once

#include <QColor>
#include <QString>

#include <array>

namespace tolvaren {

class AppLocalizations;

// Colours and destinations of the navigation shell (rail and bottom bar).
struct NavShellStyle {
    // The shell's layouts by window width.
    enum class Layout { bottomBar, compactRail, wideRail };
    static constexpr int kCompactRailMinWidth = 720;
    static constexpr int kWideRailMinWidth = 1000;
    static Layout layoutForWidth(int width);

    // One destination: icons by IconFont name.
    struct Destination {
        QString selectedIcon;
        QString unselectedIcon;
    };
    static const std::array<Destination, 5>& destinations();
    // The label of destination `index` in the given language.
    static QString label(const AppLocalizations& texts, int index);

    static NavShellStyle forTheme(bool dark);

    bool dark = false;
    QColor panel;
    QColor panelBorder;
    QColor pageBackground;
    QColor content;          // icon and label of an unselected rail item
    QColor selectedContent;  // icon and label of the selected item
    QColor selectionFill;
    QColor outline;          // navy outlines and hard shadows
    QColor barUnselectedIcon;
};

}  // namespace tolvaren
