/*
 * Answers the shell's layout by width, the destination icons and labels, and the colours per
 * theme. All of these are static lookups, and the only shared state is the destinations table,
 * built on first use.
 */
#include "core/router/nav_shell_style.h"

#include "l10n/app_localizations.h"

namespace tolvaren {

// The boundaries are inclusive: 1000 gives the wide rail, 999 and 720 give the compact rail, and
// 719 gives the bottom bar.
NavShellStyle::Layout NavShellStyle::layoutForWidth(int width) {
    if (width >= kWideRailMinWidth) return Layout::wideRail;
    if (width >= kCompactRailMinWidth) return Layout::compactRail;
    return Layout::bottomBar;
}

// This table and label() are indexed by the same destination index, so their orders go together.
const std::array<NavShellStyle::Destination, 5>& NavShellStyle::destinations() {
    static const std::array<Destination, 5> items{{
        {QStringLiteral("home_rounded"), QStringLiteral("home_outlined")},
        {QStringLiteral("grid_view_rounded"), QStringLiteral("grid_view_outlined")},
        {QStringLiteral("favorite_rounded"), QStringLiteral("favorite_border_rounded")},
        {QStringLiteral("emoji_events_rounded"), QStringLiteral("emoji_events_outlined")},
        {QStringLiteral("settings_rounded"), QStringLiteral("settings_outlined")},
    }};
    return items;
}

QString NavShellStyle::label(const AppLocalizations& texts, int index) {
    switch (index) {
        case 0: return texts.navHome();
        case 1: return texts.navAllGames();
        case 2: return texts.navFavorites();
        case 3: return texts.achievementsTab();
        case 4: return texts.navSettings();
        // Any index outside 0–4 gets an empty label.
        default: return QString();
    }
}

NavShellStyle NavShellStyle::forTheme(bool dark) {
    const QColor navy(0xFF0F172A);
    NavShellStyle style;
    style.dark = dark;
    style.panel = dark ? navy : QColor(Qt::white);
    style.panelBorder = dark ? QColor(0xFF334155) : navy;
    style.pageBackground = dark ? QColor(0xFF0B1120) : QColor(0xFFF0F6FF);
    style.content = dark ? QColor(Qt::white) : navy;
    // Selected content is navy in both themes because it sits on the selection fill, which is the
    // same in both themes.
    style.selectedContent = navy;
    style.selectionFill = QColor(0xFFFACC15);
    style.outline = navy;
    style.barUnselectedIcon = dark ? QColor(0xFF94A3B8) : QColor(0xFF475569);
    return style;
}

}  // namespace tolvaren
