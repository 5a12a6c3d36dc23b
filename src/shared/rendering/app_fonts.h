#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace tolvaren {

// The application's type: Noto Sans (with its ExtraBold and Black faces),
// Noto Sans CJK for Chinese, Japanese and Korean, and Noto Color Emoji, plus
// the Material Icons font. They come from Debian packages; fontconfig usually
// knows them already, otherwise they are added from their package paths.
class AppFonts {
public:
    // Idempotent; returns whether the text and icon families are available.
    static bool ensureRegistered();

    // The family fallback list of interface text.
    static QStringList textFamilies();

    // An interface font of a pixel size (fractions allowed) and a CSS weight (100 to 900).
    static QFont font(double pixelSize, int weight);

    static QString iconFamily();
    // The icon font's file as the Debian package installs it.
    static QString iconFontFile();
};

}  // namespace tolvaren
