#pragma once

#include "core/theme/theme_spec.h"

#include <QFont>
#include <QPalette>
#include <QSize>
#include <QString>

class QApplication;
class QPushButton;

namespace tolvaren {

// The application's two visual themes for Qt Widgets: a palette, one style
// sheet for the standard widgets and the colour roles that views read.
//
// Standard widgets take the cartoon look by class, variants by a dynamic
// property set before the widget is shown:
//   QPushButton                      filled button (orange, white text)
//   QPushButton[tvButton="outlined"] outlined button
//   QPushButton[tvButton="elevated"] elevated button (yellow, navy text)
//   QPushButton[tvButton="tonal"]    tonal filled button (secondary container,
//                                    its on-colour for the text; TonalButton)
//   QPushButton[tvButton="segment"]  one segment of a segmented button (checkable)
//   QPushButton[tvChip="true"]       chip (checkable; checked = selected)
//   QFrame[tvCard="true"]            card
//   QFrame[tvDialog="true"], QDialog dialog surface
//   QFrame[tvSheet="true"]           bottom sheet (rounded top corners)
//   QFrame[tvAppBar="true"]          app bar, with QLabel[tvAppBarTitle="true"] as its title
//   QLineEdit, QPlainTextEdit        text field
//   QMenu, QToolTip                  pop-up menu and tooltip
// Border widths are whole pixels in a style sheet; the fractional widths of
// the design are rounded there (the cartoon views paint them exactly).
class AppTheme {
public:
    static AppTheme light();
    static AppTheme dark();

    bool isDark() const { return m_spec.isDark; }
    const ThemeSpec& spec() const { return m_spec; }
    const QPalette& palette() const { return m_palette; }
    const QString& styleSheet() const { return m_styleSheet; }
    // The interface font (Noto Sans with CJK and emoji fallbacks).
    QFont font() const;

    // Installs style, palette, font and style sheet on the application and
    // makes this the current theme.
    void applyTo(QApplication& app) const;

    // The room a filled button (a plain QPushButton, styled by the theme
    // applied now) takes in whichever theme makes it larger: the dark
    // theme's has more padding and heavier type. A row that keeps this much
    // room for it lays out alike in both themes.
    static QSize filledButtonRoom(const QPushButton& button);

    // The spec of the theme applied last (light before any).
    static const ThemeSpec& current();

    // Whether a palette is one of the two themes' (told by its window
    // colour); an application palette that is not was put there by the
    // platform or the desktop.
    static bool isThemePalette(const QPalette& palette);

private:
    AppTheme(ThemeSpec spec, QString styleSheet);

    ThemeSpec m_spec;
    QPalette m_palette;
    QString m_styleSheet;
};

}  // namespace tolvaren
