#pragma once

#include <QColor>
#include <QPalette>

namespace tolvaren {

// The colour roles of one theme that views read directly (everything the
// style sheet does not already apply to standard widgets).
struct ThemeSpec {
    bool isDark = false;

    // Colour scheme roles.
    QColor primary;
    QColor onPrimary;
    QColor primaryContainer;
    QColor onPrimaryContainer;
    QColor secondary;
    QColor onSecondary;
    QColor secondaryContainer;
    QColor onSecondaryContainer;
    QColor tertiary;
    QColor onTertiary;
    QColor tertiaryContainer;
    QColor onTertiaryContainer;
    QColor error;
    QColor onError;
    QColor errorContainer;
    QColor onErrorContainer;
    QColor surface;
    QColor onSurface;
    QColor onSurfaceVariant;
    QColor surfaceContainerLowest;
    QColor surfaceContainerLow;
    QColor surfaceContainer;
    QColor surfaceContainerHigh;
    QColor surfaceContainerHighest;
    QColor outline;
    QColor outlineVariant;
    QColor shadow;
    QColor scrim;
    QColor inverseSurface;
    QColor onInverseSurface;
    QColor inversePrimary;

    // Component colours.
    QColor pageBackground;
    QColor cardFill;
    QColor cardBorder;
    double cardBorderWidth = 0.0;
    QColor appBarBackground;
    QColor appBarForeground;

    // Whether a widget palette belongs to a dark theme (its window colour is dark).
    static bool isDarkPalette(const QPalette& palette);
};

}  // namespace tolvaren
