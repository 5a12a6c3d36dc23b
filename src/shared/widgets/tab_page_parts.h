#pragma once

#include "core/share/share_locale.h"
#include "core/share/share_payload.h"

#include <functional>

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
    // Opens the share sheet over `host` with the payload made now; a failure
    // shows nothing.
    static void openShareSheet(QWidget* host, const std::function<SharePayload()>& payload);
    // The share locale of the active interface language.
    static ShareLocale currentShareLocale();
};

}  // namespace tolvaren
