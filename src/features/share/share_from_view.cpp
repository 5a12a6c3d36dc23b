/*
 * Opens the share poster sheet over a widget, using the current localisation for its locale and
 * the widget's palette to choose the dark or light theme. Both overloads catch every exception, so
 * a share that fails to build or open never reaches the caller.
 */
#include "features/share/share_from_view.h"

#include "core/theme/theme_spec.h"
#include "features/share/share_poster_sheet.h"
#include "l10n/current_localizations.h"

#include <QWidget>

namespace tolvaren {

ShareLocale activeShareLocale() {
    return ShareLocale::fromName(CurrentLocalizations::instance().locale().toString());
}

void shareFromView(QWidget* view, const SharePayload& payload) {
    // A null view opens nothing and is not reported.
    if (view == nullptr) {
        return;
    }
    try {
        ShareSheetOptions options;
        options.locale = activeShareLocale();
        options.darkTheme = ThemeSpec::isDarkPalette(view->palette());
        showSharePosterSheet(view, payload, options);
    } catch (...) {
    }
}

void shareFromView(QWidget* view, const std::function<SharePayload()>& payload) {
    try {
        // The payload factory runs inside the try, so an exception it throws is dropped in the
        // same way as a failure to open the sheet.
        shareFromView(view, payload());
    } catch (...) {
    }
}

}  // namespace tolvaren
