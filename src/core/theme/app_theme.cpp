/*
 * Builds the two application themes, each a colour spec, a palette derived from it and one Qt
 * style sheet assembled from text rules, and installs one of them on the application. light()
 * layers its own roles over a fixed seed scheme, while dark() starts from the dark seed and
 * overrides fewer roles. Both then append rules from shared builders for buttons, chips and text
 * fields, whose radii come from measured font line heights. applyTo records the installed spec in
 * a process-wide static, which current() and filledButtonRoom read; until the first call that
 * static holds the light colours.
 */
#include "core/theme/app_theme.h"

#include "core/theme/app_style.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/color_shading.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QPair>
#include <QPushButton>

#include <cmath>

namespace tolvaren {

namespace {

// Reads the literal as alpha, red, green, blue from the high byte down; the literals in this file
// all begin with FF and so are fully opaque.
QColor c(quint32 argb) {
    return QColor::fromRgba(argb);
}

// isThemePalette also tests these two values, so changing either one changes which palettes that
// check accepts.
constexpr quint32 kLightPage = 0xFFEEF6FF;
constexpr quint32 kDarkPage = 0xFF0B1120;

// Alpha is written as an integer from 0 to 255, not as a fraction, so any partial transparency
// produced by ColorShading reaches the sheet as a whole-number step.
QString css(const QColor& color) {
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alpha());
}

// A tonal filled button: the filled button's shape and type on the
// secondary container colour with its on-colour.
const QString kTonalSelector = QStringLiteral("QPushButton[tvButton=\"tonal\"]");

// Rounds half away from zero to whole pixels: 2.2 gives 2px, 13.5 gives 14px and 11 stays 11px.
QString px(double value) {
    return QString::number(static_cast<int>(std::lround(value))) + QStringLiteral("px");
}

// The scheme generated once from the seed 0xFF2563EB (tonal spot, standard
// contrast), with the application's own role overrides applied afterwards.
ThemeSpec seedScheme(bool dark) {
    ThemeSpec s;
    s.isDark = dark;
    // pageBackground, cardFill, the card border and the app bar roles are not set here; lightSpec
    // and dark() assign them afterwards.
    if (!dark) {
        s.primary = c(0xFF4B5C92); s.onPrimary = c(0xFFFFFFFF);
        s.primaryContainer = c(0xFFDBE1FF); s.onPrimaryContainer = c(0xFF324478);
        s.secondary = c(0xFF595E72); s.onSecondary = c(0xFFFFFFFF);
        s.secondaryContainer = c(0xFFDDE1F9); s.onSecondaryContainer = c(0xFF414659);
        s.tertiary = c(0xFF745470); s.onTertiary = c(0xFFFFFFFF);
        s.tertiaryContainer = c(0xFFFFD6F8); s.onTertiaryContainer = c(0xFF5A3D58);
        s.error = c(0xFFBA1A1A); s.onError = c(0xFFFFFFFF);
        s.errorContainer = c(0xFFFFDAD6); s.onErrorContainer = c(0xFF93000A);
        s.surface = c(0xFFFAF8FF); s.onSurface = c(0xFF1A1B21); s.onSurfaceVariant = c(0xFF45464F);
        s.surfaceContainerLowest = c(0xFFFFFFFF); s.surfaceContainerLow = c(0xFFF4F3FA);
        s.surfaceContainer = c(0xFFEEEDF4); s.surfaceContainerHigh = c(0xFFE8E7EF);
        s.surfaceContainerHighest = c(0xFFE3E2E9);
        s.outline = c(0xFF757680); s.outlineVariant = c(0xFFC5C6D0);
        s.shadow = c(0xFF000000); s.scrim = c(0xFF000000);
        s.inverseSurface = c(0xFF2F3036); s.onInverseSurface = c(0xFFF1F0F7); s.inversePrimary = c(0xFFB4C5FF);
    } else {
        s.primary = c(0xFFB4C5FF); s.onPrimary = c(0xFF1A2D60);
        s.primaryContainer = c(0xFF324478); s.onPrimaryContainer = c(0xFFDBE1FF);
        s.secondary = c(0xFFC1C5DD); s.onSecondary = c(0xFF2B3042);
        s.secondaryContainer = c(0xFF414659); s.onSecondaryContainer = c(0xFFDDE1F9);
        s.tertiary = c(0xFFE2BBDB); s.onTertiary = c(0xFF422741);
        s.tertiaryContainer = c(0xFF5A3D58); s.onTertiaryContainer = c(0xFFFFD6F8);
        s.error = c(0xFFFFB4AB); s.onError = c(0xFF690005);
        s.errorContainer = c(0xFF93000A); s.onErrorContainer = c(0xFFFFDAD6);
        s.surface = c(0xFF121318); s.onSurface = c(0xFFE3E2E9); s.onSurfaceVariant = c(0xFFC5C6D0);
        s.surfaceContainerLowest = c(0xFF0D0E13); s.surfaceContainerLow = c(0xFF1A1B21);
        s.surfaceContainer = c(0xFF1E1F25); s.surfaceContainerHigh = c(0xFF292A2F);
        s.surfaceContainerHighest = c(0xFF34343A);
        s.outline = c(0xFF8F909A); s.outlineVariant = c(0xFF45464F);
        s.shadow = c(0xFF000000); s.scrim = c(0xFF000000);
        s.inverseSurface = c(0xFFE3E2E9); s.onInverseSurface = c(0xFF2F3036); s.inversePrimary = c(0xFF4B5C92);
    }
    return s;
}

// Hover, focus and press looks: the foreground laid over the fill at the
// usual state-layer strengths.
struct StateLayers {
    QColor hover;
    QColor pressed;
};

// Hover, which buttonRule also uses for focus, takes the foreground at 0.08 and press takes it at
// 0.10, so a pressed button sits slightly further from its fill than a hovered one.
StateLayers layers(const QColor& background, const QColor& foreground) {
    return {ColorShading::lerp(background, foreground, 0.08), ColorShading::lerp(background, foreground, 0.10)};
}

// Every brace initialiser in this file lists the fields in declaration order: background,
// foreground, border, borderWidth, fontSize, weight, padH, padV. The font and padding defaults
// equal the light filled look.
struct ButtonLook {
    QColor background;
    QColor foreground;
    QColor border;  // invalid: no border
    // This value stays fractional here; px() rounds it when the rule is written, and stadiumRadius
    // rounds it the same way.
    double borderWidth = 0;
    double fontSize = 15;
    int weight = 800;
    double padH = 18;
    double padV = 11;
};

// The height of the label line; the rule sets it as the minimum content
// height so that the button is never lower than its stadium radius needs
// (a style sheet drops radii that do not fit and draws square corners).
int lineHeight(const ButtonLook& look) {
    // Measured once per size and weight: both themes and every switch
    // between them ask for the same few.
    static QHash<QPair<double, int>, int> heights;
    // The key is the exact size and weight, so 13.5 and 14, or weights 800 and 900, are measured
    // and stored separately.
    const QPair<double, int> key(look.fontSize, look.weight);
    if (const auto it = heights.constFind(key); it != heights.constEnd()) {
        return it.value();
    }
    const QFontMetricsF metrics(AppFonts::font(look.fontSize, look.weight));
    // The height is rounded up so that the minimum height never cuts off part of a line; a
    // measured 20.3 becomes 21.
    const int height = static_cast<int>(std::ceil(metrics.height()));
    heights.insert(key, height);
    return height;
}

// Half the button's smallest height, so the style sheet radius gives a stadium.
double stadiumRadius(const ButtonLook& look) {
    // Each pixel term is rounded as px() writes it, so the radius matches the rendered height. For
    // the light filled look with a line height of 21: (21 + 2·11 + 2·2) / 2 = 23.5, floored to 23.
    return std::floor((lineHeight(look) + 2 * std::lround(look.padV) + 2 * std::lround(look.borderWidth)) / 2.0);
}

// The filled buttons of the two themes; the dark theme's has more padding
// and heavier type.
ButtonLook lightFilledLook() {
    // The fields are a fill, a label colour, a border colour with width 2.2 (written as 2px), size
    // 15, weight 800 and padding 18 by 11.
    return {c(0xFFFF6B00), c(0xFFFFFFFF), c(0xFF1E293B), 2.2, 15, 800, 18, 11};
}

ButtonLook darkFilledLook() {
    // Differs from the light filled look in border colour and width, weight 900 and padding 20 by
    // 12; filledButtonRoom measures the gap between the two.
    return {c(0xFFFF6B00), c(0xFFFFFFFF), c(0xFF475569), 2.0, 15, 900, 20, 12};
}

QString buttonRule(const QString& selector, const ButtonLook& look, const QColor& disabledBg,
                   const QColor& disabledFg) {
    const StateLayers state = layers(look.background, look.foreground);
    const QString border = look.border.isValid()
                               ? px(look.borderWidth) + QStringLiteral(" solid ") + css(look.border)
                               : QStringLiteral("none");
    QString rule;
    // min-height holds only the label line, and the padding and border add to it, so the smallest
    // height is exactly twice what stadiumRadius returned and the radius fits.
    rule += selector + QStringLiteral(" { background-color: ") + css(look.background) +
            QStringLiteral("; color: ") + css(look.foreground) + QStringLiteral("; border: ") + border +
            QStringLiteral("; border-radius: ") + px(stadiumRadius(look)) + QStringLiteral("; min-height: ") +
            px(lineHeight(look)) + QStringLiteral("; padding: ") +
            px(look.padV) + QLatin1Char(' ') + px(look.padH) + QStringLiteral("; font-size: ") +
            px(look.fontSize) + QStringLiteral("; font-weight: ") + QString::number(look.weight) +
            QStringLiteral("; }\n");
    // Focus shares the hover fill because AppStyle draws no focus rectangle; without this rule a
    // keyboard-focused button would look unfocused.
    rule += selector + QStringLiteral(":hover, ") + selector + QStringLiteral(":focus { background-color: ") +
            css(state.hover) + QStringLiteral("; }\n");
    rule += selector + QStringLiteral(":pressed { background-color: ") + css(state.pressed) +
            QStringLiteral("; }\n");
    // Only the fill and the text change when disabled; the border keeps its enabled colour.
    rule += selector + QStringLiteral(":disabled { background-color: ") + css(disabledBg) +
            QStringLiteral("; color: ") + css(disabledFg) + QStringLiteral("; }\n");
    return rule;
}

// Keeps a push button's icon and label together, mirrored as one: Qt's own
// label drawing puts them at the two ends of a wide button when the
// interface runs right to left, while a style sheet with a text alignment
// groups them itself.
QString pushButtonLabelRule() {
    return QStringLiteral("QPushButton { text-align: center; }\n");
}

struct ChipLook {
    QColor background;
    QColor selected;
    QColor border;
    double borderWidth;
    QColor label;
    QColor selectedLabel;
    int selectedWeight;
};

QString chipRule(const ChipLook& look) {
    const QString sel = QStringLiteral("QPushButton[tvChip=\"true\"]");
    // This look exists only to feed stadiumRadius and lineHeight (size 13.5, weight 800, vertical
    // padding 6); the padding and font in the rule itself are written as literals.
    const ButtonLook geometry{look.background, look.label, look.border, look.borderWidth, 13.5, 800, 22, 6};
    QString rule;
    rule += sel + QStringLiteral(" { background-color: ") + css(look.background) + QStringLiteral("; color: ") +
            css(look.label) + QStringLiteral("; border: ") + px(look.borderWidth) + QStringLiteral(" solid ") +
            css(look.border) + QStringLiteral("; border-radius: ") + px(stadiumRadius(geometry)) +
            QStringLiteral("; min-height: ") + px(lineHeight(geometry)) + QStringLiteral("; padding: 6px 22px; font-size: 14px; font-weight: 800; }\n");
    // Checking changes the fill, the label colour and the weight; the border, radius and padding
    // stay as in the unchecked rule.
    rule += sel + QStringLiteral(":checked { background-color: ") + css(look.selected) +
            QStringLiteral("; color: ") + css(look.selectedLabel) + QStringLiteral("; font-weight: ") +
            QString::number(look.selectedWeight) + QStringLiteral("; }\n");
    return rule;
}

QString textFieldRule(const QColor& fill, const QColor& text, const QColor& border, double borderWidth) {
    const QString sel = QStringLiteral("QLineEdit");
    // Unfocused padding is widened by the gap between the focus border and the normal one, so
    // border plus padding stays constant and the text does not move on focus. With width 2.2:
    // normal is 2, padding 11px 17px; on focus a 3px border with 10px 16px gives the same 13 and
    // 19.
    const int normal = static_cast<int>(std::lround(borderWidth));
    const int focused = 3;  // the 2.5 px focus outline
    QString rule;
    rule += sel + QStringLiteral(" { background-color: ") + css(fill) + QStringLiteral("; color: ") + css(text) +
            QStringLiteral("; border: ") + QString::number(normal) + QStringLiteral("px solid ") + css(border) +
            QStringLiteral("; border-radius: 20px; padding: ") + QString::number(10 + focused - normal) +
            QStringLiteral("px ") + QString::number(16 + focused - normal) +
            QStringLiteral("px; font-size: 15px; selection-background-color: rgba(37, 99, 235, 255); }\n");
    rule += sel + QStringLiteral(":focus { border: 3px solid rgba(37, 99, 235, 255); padding: 10px 16px; }\n");
    // Multi-line editors share the fill, text and border but use fixed padding, and their focus
    // rule changes only the border.
    rule += QStringLiteral("QPlainTextEdit, QTextEdit { background-color: ") + css(fill) +
            QStringLiteral("; color: ") + css(text) + QStringLiteral("; border: ") + QString::number(normal) +
            QStringLiteral("px solid ") + css(border) +
            QStringLiteral("; border-radius: 20px; padding: 8px 12px; }\n");
    rule += QStringLiteral("QPlainTextEdit:focus, QTextEdit:focus { border: 3px solid rgba(37, 99, 235, 255); }\n");
    return rule;
}

}  // namespace

// The palette is derived from the spec for widgets and roles that the style sheet does not cover;
// Window takes pageBackground, the colour isThemePalette later tests.
AppTheme::AppTheme(ThemeSpec spec, QString styleSheet) : m_spec(std::move(spec)), m_styleSheet(std::move(styleSheet)) {
    const ThemeSpec& s = m_spec;
    QPalette p;
    p.setColor(QPalette::Window, s.pageBackground);
    p.setColor(QPalette::WindowText, s.onSurface);
    // Base and Text in the dark theme use literal values rather than spec roles.
    p.setColor(QPalette::Base, s.isDark ? c(0xFF1E293B) : c(0xFFFFFFFF));
    p.setColor(QPalette::AlternateBase, s.surfaceContainerHigh);
    p.setColor(QPalette::Text, s.isDark ? c(0xFFFFFFFF) : s.onSurface);
    p.setColor(QPalette::Button, s.cardFill);
    p.setColor(QPalette::ButtonText, s.onSurface);
    p.setColor(QPalette::BrightText, c(0xFFFFFFFF));
    p.setColor(QPalette::Highlight, c(0xFF2563EB));
    p.setColor(QPalette::HighlightedText, c(0xFFFFFFFF));
    // The tooltip roles follow the same theme's QToolTip rule: navy with white text in light,
    // near-opaque white with black text in dark.
    p.setColor(QPalette::ToolTipBase, s.isDark ? ColorShading::withAlpha(Qt::white, 0.9) : c(0xFF1E293B));
    p.setColor(QPalette::ToolTipText, s.isDark ? c(0xFF000000) : c(0xFFFFFFFF));
    p.setColor(QPalette::PlaceholderText, s.onSurfaceVariant);
    p.setColor(QPalette::Link, s.secondary);
    p.setColor(QPalette::Light, s.surfaceContainerLowest);
    p.setColor(QPalette::Midlight, s.surfaceContainerLow);
    p.setColor(QPalette::Mid, s.outlineVariant);
    p.setColor(QPalette::Dark, s.outline);
    p.setColor(QPalette::Shadow, s.shadow);
    // Only the Disabled group of the three text roles is replaced; every other role uses the same
    // colour in all groups.
    const QColor disabledText = ColorShading::withAlpha(s.onSurface, 0.38);
    p.setColor(QPalette::Disabled, QPalette::WindowText, disabledText);
    p.setColor(QPalette::Disabled, QPalette::Text, disabledText);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, disabledText);
    m_palette = p;
}

namespace {

// The light theme's colour roles, without its style sheet.
ThemeSpec lightSpec() {
    // Roles not reassigned here, such as error, tertiaryContainer and the inverse roles, keep the
    // light seed values.
    ThemeSpec s = seedScheme(false);
    s.primary = c(0xFFFF6B00); s.onPrimary = c(0xFFFFFFFF);
    s.primaryContainer = c(0xFFFACC15); s.onPrimaryContainer = c(0xFF1E293B);
    s.secondary = c(0xFF2563EB); s.onSecondary = c(0xFFFFFFFF);
    s.secondaryContainer = c(0xFFFEF9C3); s.onSecondaryContainer = c(0xFF1E293B);
    s.tertiary = c(0xFF7C3AED); s.onTertiary = c(0xFFFFFFFF);
    s.surface = c(0xFFEEF6FF); s.onSurface = c(0xFF1E293B); s.onSurfaceVariant = c(0xFF475569);
    s.surfaceContainerLowest = c(0xFFFFFFFF); s.surfaceContainerLow = c(0xFFFFFFFF);
    s.surfaceContainer = c(0xFFFFFFFF); s.surfaceContainerHigh = c(0xFFE0EEFF);
    s.surfaceContainerHighest = c(0xFFD6E8FF);
    s.outline = c(0xFF1E293B); s.outlineVariant = c(0xFF94A3B8);
    s.pageBackground = c(kLightPage);
    s.cardFill = c(0xFFFFFFFF); s.cardBorder = c(0xFF1E293B); s.cardBorderWidth = 2.2;
    s.appBarBackground = c(0xFF2563EB); s.appBarForeground = c(0xFFFFFFFF);
    return s;
}

}  // namespace

AppTheme AppTheme::light() {
    const ThemeSpec s = lightSpec();
    const QColor navy = c(0xFF1E293B);
    const QColor white = c(0xFFFFFFFF);
    // Disabled buttons use the on-surface colour at 0.12 for the fill and 0.38 for the text, the
    // same strengths the dark theme uses.
    const QColor disabledBg = ColorShading::withAlpha(s.onSurface, 0.12);
    const QColor disabledFg = ColorShading::withAlpha(s.onSurface, 0.38);
    QString q;
    q += QStringLiteral("QMainWindow, QStackedWidget { background-color: ") + css(s.pageBackground) + QStringLiteral("; }\n");
    q += QStringLiteral("QFrame[tvCard=\"true\"] { background-color: #ffffff; border: 2px solid ") + css(navy) +
         QStringLiteral("; border-radius: 20px; }\n");
    q += QStringLiteral("QDialog, QFrame[tvDialog=\"true\"] { background-color: #ffffff; border: 3px solid ") +
         css(navy) + QStringLiteral("; border-radius: 24px; }\n");
    q += QStringLiteral("QFrame[tvSheet=\"true\"] { background-color: #ffffff; border: 3px solid ") + css(navy) +
         QStringLiteral("; border-top-left-radius: 26px; border-top-right-radius: 26px; "
                        "border-bottom-left-radius: 0px; border-bottom-right-radius: 0px; }\n");
    q += QStringLiteral("QMenu { background-color: #ffffff; border: 3px solid ") + css(navy) +
         QStringLiteral("; border-radius: 18px; padding: 8px 0px; color: ") + css(navy) +
         QStringLiteral("; font-size: 14px; font-weight: 800; }\n");
    q += QStringLiteral("QMenu::item { padding: 10px 18px; background-color: transparent; }\n");
    q += QStringLiteral("QMenu::item:selected { background-color: ") + css(ColorShading::lerp(white, navy, 0.08)) +
         QStringLiteral("; }\n");
    q += QStringLiteral("QMenu::separator { height: 2px; background-color: ") + css(s.outlineVariant) +
         QStringLiteral("; margin: 4px 12px; }\n");
    q += QStringLiteral("QToolTip { background-color: ") + css(navy) +
         QStringLiteral("; color: #ffffff; border: 2px solid ") + css(c(0xFFFACC15)) +
         QStringLiteral("; border-radius: 14px; padding: 6px 12px; font-size: 12px; font-weight: 800; }\n");
    q += QStringLiteral("QFrame[tvAppBar=\"true\"], QToolBar[tvAppBar=\"true\"] { background-color: ") +
         css(s.appBarBackground) + QStringLiteral("; color: #ffffff; border: none; }\n");
    q += QStringLiteral("QLabel[tvAppBarTitle=\"true\"] { color: #ffffff; font-size: 20px; font-weight: 900; }\n");
    // Variant rules carry an attribute selector and so are more specific than the plain
    // QPushButton rule; they override its properties whatever their order, while properties they
    // omit, such as text-align, still come from the plain rules.
    q += pushButtonLabelRule();
    q += buttonRule(QStringLiteral("QPushButton"), lightFilledLook(), disabledBg, disabledFg);
    q += buttonRule(QStringLiteral("QPushButton[tvButton=\"outlined\"]"), {white, navy, navy, 2.2, 15, 800, 18, 11},
                    disabledBg, disabledFg);
    // Segments keep the toolkit's own look (outlined, the selected one filled
    // with the secondary container), not the orange of the plain buttons.
    q += buttonRule(QStringLiteral("QPushButton[tvButton=\"segment\"]"),
                    {s.surface, s.onSurface, s.outline, 1.0, 14, 500, 12, 8}, disabledBg, disabledFg);
    // This rule has the same specificity as the segment's hover, focus and pressed rules but comes
    // after them, so a checked segment keeps this fill while hovered or pressed.
    q += QStringLiteral("QPushButton[tvButton=\"segment\"]:checked { background-color: ") + css(s.secondaryContainer) +
         QStringLiteral("; color: ") + css(s.onSecondaryContainer) + QStringLiteral("; }\n");
    q += buttonRule(QStringLiteral("QPushButton[tvButton=\"elevated\"]"),
                    {c(0xFFFACC15), navy, navy, 2.2, 15, 900, 18, 11}, disabledBg, disabledFg);
    q += buttonRule(kTonalSelector, {s.secondaryContainer, s.onSecondaryContainer, navy, 2.2, 15, 800, 18, 11},
                    disabledBg, disabledFg);
    // ChipLook order: unselected fill, selected fill, border colour, border width, label, selected
    // label, selected weight.
    q += chipRule({white, c(0xFFFACC15), navy, 2.2, navy, navy, 800});
    q += textFieldRule(white, navy, navy, 2.2);
    return AppTheme(s, q);
}

AppTheme AppTheme::dark() {
    // Starts from the dark seed, not from lightSpec, so primary, secondary and the other roles not
    // reassigned below keep the seed's dark values.
    ThemeSpec s = seedScheme(true);
    s.surface = c(kDarkPage);
    s.pageBackground = c(kDarkPage);
    s.cardFill = c(0xFF1E293B); s.cardBorder = c(0xFF475569); s.cardBorderWidth = 2.0;
    s.appBarBackground = c(0xFF1E1B4B); s.appBarForeground = c(0xFFFFFFFF);

    const QColor navy = c(0xFF1E293B);
    const QColor slate = c(0xFF475569);
    const QColor white = c(0xFFFFFFFF);
    const QColor disabledBg = ColorShading::withAlpha(s.onSurface, 0.12);
    const QColor disabledFg = ColorShading::withAlpha(s.onSurface, 0.38);
    QString q;
    q += QStringLiteral("QMainWindow, QStackedWidget { background-color: ") + css(s.pageBackground) + QStringLiteral("; }\n");
    q += QStringLiteral("QFrame[tvCard=\"true\"] { background-color: ") + css(navy) + QStringLiteral("; border: 2px solid ") +
         css(slate) + QStringLiteral("; border-radius: 20px; }\n");
    // Dialogs, sheets, menus and tooltips keep the scheme's own defaults.
    q += QStringLiteral("QDialog, QFrame[tvDialog=\"true\"] { background-color: ") + css(s.surfaceContainerHigh) +
         QStringLiteral("; border: none; border-radius: 28px; }\n");
    q += QStringLiteral("QFrame[tvSheet=\"true\"] { background-color: ") + css(s.surfaceContainerLow) +
         QStringLiteral("; border: none; border-top-left-radius: 28px; border-top-right-radius: 28px; }\n");
    q += QStringLiteral("QMenu { background-color: ") + css(s.surfaceContainer) + QStringLiteral("; color: ") +
         css(s.onSurface) + QStringLiteral("; border: none; border-radius: 4px; padding: 8px 0px; font-size: 14px; }\n");
    q += QStringLiteral("QMenu::item { padding: 10px 18px; background-color: transparent; }\n");
    q += QStringLiteral("QMenu::item:selected { background-color: ") +
         css(ColorShading::lerp(s.surfaceContainer, s.onSurface, 0.08)) + QStringLiteral("; }\n");
    // Literal values are used here, not spec roles, so this rule and the palette's dark tooltip
    // roles are set separately.
    q += QStringLiteral("QToolTip { background-color: rgba(255, 255, 255, 230); color: #000000; border: none; "
                        "border-radius: 4px; padding: 4px 8px; font-size: 12px; }\n");
    q += QStringLiteral("QFrame[tvAppBar=\"true\"], QToolBar[tvAppBar=\"true\"] { background-color: ") +
         css(s.appBarBackground) + QStringLiteral("; color: #ffffff; border: none; }\n");
    q += QStringLiteral("QLabel[tvAppBarTitle=\"true\"] { color: #ffffff; font-size: 22px; font-weight: 400; }\n");
    q += pushButtonLabelRule();
    q += buttonRule(QStringLiteral("QPushButton"), darkFilledLook(), disabledBg, disabledFg);
    q += buttonRule(QStringLiteral("QPushButton[tvButton=\"outlined\"]"), {navy, white, slate, 2.0, 14, 800, 18, 11},
                    disabledBg, disabledFg);
    q += buttonRule(QStringLiteral("QPushButton[tvButton=\"elevated\"]"),
                    {c(0xFFFACC15), navy, navy, 2.2, 15, 900, 18, 11}, disabledBg, disabledFg);
    q += buttonRule(kTonalSelector, {s.secondaryContainer, s.onSecondaryContainer, slate, 2.0, 15, 900, 20, 12},
                    disabledBg, disabledFg);
    const ButtonLook segment{navy, c(0xFFE2E8F0), slate, 1.8, 14, 500, 12, 8};
    q += buttonRule(QStringLiteral("QPushButton[tvButton=\"segment\"]"), segment, disabledBg, disabledFg);
    // Placed after the segment's buttonRule for the same cascade reason as in the light theme.
    q += QStringLiteral("QPushButton[tvButton=\"segment\"]:checked { background-color: ") + css(c(0xFF2563EB)) +
         QStringLiteral("; color: #ffffff; }\n");
    // Unlike the light chip, the label changes colour when selected and the selected weight is
    // 900.
    q += chipRule({navy, c(0xFFFACC15), slate, 2.0, white, navy, 900});
    q += textFieldRule(navy, white, slate, 2.0);
    return AppTheme(s, q);
}

// Adds to the current size hint the change in padding and border on both sides, plus the change in
// label width and line height at the other theme's weight, then keeps the larger of the two sizes
// in each dimension. With light shown: width 2·(20−18+2−2) = 4 and height 2·(12−11) = 2 pixels,
// plus the extra advance at weight 900. With dark shown the differences are negative, so the hint
// stands.
QSize AppTheme::filledButtonRoom(const QPushButton& button) {
    const bool dark = current().isDark;
    const ButtonLook shown = dark ? darkFilledLook() : lightFilledLook();
    const ButtonLook other = dark ? lightFilledLook() : darkFilledLook();
    // What the other theme's padding, border and type weight add to the
    // button's label and frame (or take away).
    const auto rounded = [](double value) { return static_cast<int>(std::lround(value)); };
    QFont otherFont = button.font();
    // Only the weight changes; both filled looks use size 15, and the button's own font is taken
    // as the shown theme's.
    otherFont.setWeight(QFont::Weight(other.weight));
    const QFontMetrics shownMetrics(button.font());
    const QFontMetrics otherMetrics(otherFont);
    const QString label = button.text();
    // Each term is rounded as px() rounds it in the style sheet, so the difference matches the
    // pixels actually drawn.
    const int frameWidth = 2 * (rounded(other.padH) - rounded(shown.padH) + rounded(other.borderWidth) -
                                rounded(shown.borderWidth));
    const int frameHeight = 2 * (rounded(other.padV) - rounded(shown.padV) + rounded(other.borderWidth) -
                                 rounded(shown.borderWidth));
    const QSize hint = button.sizeHint();
    const QSize inOther(hint.width() + frameWidth + otherMetrics.horizontalAdvance(label) -
                            shownMetrics.horizontalAdvance(label),
                        hint.height() + frameHeight + otherMetrics.height() - shownMetrics.height());
    return hint.expandedTo(inOther);
}

QFont AppTheme::font() const {
    // The same size and weight for both themes; buttons and fields set their own sizes through the
    // style sheet.
    return AppFonts::font(14, 400);
}

namespace {
// Initialised on first use, so current() called before any applyTo returns the light colours;
// applyTo overwrites this object in place.
ThemeSpec& currentSpec() {
    // Only the colours: building the light style sheet here would measure
    // its fonts a second time.
    static ThemeSpec spec = lightSpec();
    return spec;
}
}  // namespace

void AppTheme::applyTo(QApplication& app) const {
    AppFonts::ensureRegistered();
    // The proxy style is installed only once; later theme switches find an AppStyle already set
    // and keep it. QApplication takes ownership of the new style.
    if (qobject_cast<AppStyle*>(QApplication::style()) == nullptr) {
        QApplication::setStyle(new AppStyle());
    }
    QApplication::setPalette(m_palette);
    QApplication::setFont(font());
    // The style sheet is set last; its rules take precedence over the palette and font for the
    // widgets they match.
    app.setStyleSheet(m_styleSheet);
    // From here current() and filledButtonRoom see this theme.
    currentSpec() = m_spec;
}

const ThemeSpec& AppTheme::current() {
    return currentSpec();
}

bool AppTheme::isThemePalette(const QPalette& palette) {
    // The whole ARGB value is compared, alpha included, with both page constants; a platform
    // palette whose window colour equals one of them exactly would also count as a theme palette.
    const QRgb window = palette.color(QPalette::Active, QPalette::Window).rgba();
    return window == kLightPage || window == kDarkPage;
}

}  // namespace tolvaren
