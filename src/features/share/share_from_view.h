#pragma once

#include "core/share/share_locale.h"
#include "core/share/share_payload.h"

#include <functional>

class QWidget;

namespace tolvaren {

// The share locale of the active language.
ShareLocale activeShareLocale();

// Opens the share sheet for a payload over the view's window, in the active
// language and the view's theme. A failure to open it is dropped: sharing is
// never worth an error on the screen that asked.
void shareFromView(QWidget* view, const SharePayload& payload);
// The same with the payload made now; a failure to make it shows nothing.
void shareFromView(QWidget* view, const std::function<SharePayload()>& payload);

}  // namespace tolvaren
