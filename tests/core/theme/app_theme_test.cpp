/*
 * Tests AppTheme in two ways: by reading the light and dark ThemeSpec colours directly, and by
 * rendering standard widgets under a theme and sampling chosen pixels. For the rendered checks,
 * Styled puts one widget into a host that carries the theme's palette and style sheet, shows the
 * host, and paints only that widget into a transparent image. Tests then compare pixels with
 * near(), which allows a per-channel tolerance, to check the fill, the top outline row, the
 * transparent corner of a stadium shape and the focused outline. TonalButton tests also check that
 * the icon colour tracks the style sheet when the theme changes.
 */
#include "core/theme/app_theme.h"

#include "shared/widgets/tonal_button.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace tolvaren {
namespace {

// Compares only red, green and blue, ignoring alpha, and passes when each channel differs by at
// most the tolerance. For example, red 250, green 110, blue 3 against 0xFFFF6B00 gives differences
// of 5, 3 and 3, so it passes at the default 6.
bool near(QRgb actual, QRgb expected, int tolerance = 6) {
    return std::abs(qRed(actual) - qRed(expected)) <= tolerance &&
           std::abs(qGreen(actual) - qGreen(expected)) <= tolerance &&
           std::abs(qBlue(actual) - qBlue(expected)) <= tolerance;
}

// One standard widget styled by a theme's palette and style sheet, rendered.
class Styled {
public:
    // Zero margins make the widget fill the host, so row 0 of the rendered image is the widget's
    // own top edge. Showing the host gives the widget its final geometry before render() is
    // called.
    Styled(const AppTheme& theme, QWidget* widget) : host(std::make_unique<QWidget>()) {
        host->setPalette(theme.palette());
        host->setStyleSheet(theme.styleSheet());
        auto* layout = new QVBoxLayout(host.get());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(widget);
        this->widget = widget;
        // expandedTo keeps the host at least 160 by 10 pixels, so a short label still leaves the
        // middle column well away from the rounded ends.
        host->resize(host->sizeHint().expandedTo(QSize(160, 10)));
        host->show();
    }
    // The image starts transparent, so pixels the widget does not paint read as zero in every
    // channel, and near() treats them as black.
    QImage render() const {
        QImage image(widget->size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // DrawChildren without DrawWindowBackground paints only what the widget and its style
        // sheet draw.
        widget->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }
    // The layout reparents the widget into host, so destroying host also deletes the widget
    // created by the test.
    std::unique_ptr<QWidget> host;
    QWidget* widget = nullptr;
};

TEST(AppThemeTest, SchemeOverridesAndPageColours) {
    const ThemeSpec light = AppTheme::light().spec();
    EXPECT_FALSE(light.isDark);
    EXPECT_EQ(light.primary.rgba(), 0xFFFF6B00u);
    EXPECT_EQ(light.primaryContainer.rgba(), 0xFFFACC15u);
    EXPECT_EQ(light.surface.rgba(), 0xFFEEF6FFu);
    EXPECT_EQ(light.surfaceContainerHighest.rgba(), 0xFFD6E8FFu);
    EXPECT_EQ(light.outline.rgba(), 0xFF1E293Bu);
    EXPECT_EQ(light.error.rgba(), 0xFFBA1A1Au);  // left to the seed scheme
    const ThemeSpec dark = AppTheme::dark().spec();
    EXPECT_TRUE(dark.isDark);
    EXPECT_EQ(dark.surface.rgba(), 0xFF0B1120u);
    EXPECT_EQ(dark.pageBackground.rgba(), 0xFF0B1120u);
    EXPECT_EQ(dark.appBarBackground.rgba(), 0xFF1E1B4Bu);
    // isDarkPalette classifies a palette on its own, without a ThemeSpec, so both themes' palettes
    // are checked both ways.
    EXPECT_TRUE(ThemeSpec::isDarkPalette(AppTheme::dark().palette()));
    EXPECT_FALSE(ThemeSpec::isDarkPalette(AppTheme::light().palette()));
}

TEST(AppThemeTest, FilledButtonIsOrangeWithThemeOutline) {
    const struct {
        AppTheme theme;
        QRgb outline;
    } cases[] = {{AppTheme::light(), 0xFF1E293B}, {AppTheme::dark(), 0xFF475569}};
    for (const auto& c : cases) {
        Styled styled(c.theme, new QPushButton(QStringLiteral("Play")));
        const QImage image = styled.render();
        const int midY = image.height() / 2;
        // Row 3 lies inside the fill below the outline, and row 0 is the outline itself, which
        // gets a wider tolerance for antialiasing.
        EXPECT_TRUE(near(image.pixel(image.width() / 2, 3), 0xFFFF6B00)) << c.theme.isDark();
        EXPECT_TRUE(near(image.pixel(image.width() / 2, 0), c.outline, 20)) << c.theme.isDark();
        // A stadium: the corner pixel lies outside the shape, the end's middle on its outline.
        EXPECT_FALSE(near(image.pixel(1, 1), 0xFFFF6B00, 40)) << c.theme.isDark();
        EXPECT_FALSE(near(image.pixel(1, 1), c.outline, 20)) << c.theme.isDark();
        EXPECT_TRUE(near(image.pixel(0, midY), c.outline, 20)) << c.theme.isDark();
    }
}

TEST(AppThemeTest, ElevatedButtonLooksTheSameInBothThemes) {
    QImage images[2];
    int i = 0;
    for (const AppTheme& theme : {AppTheme::light(), AppTheme::dark()}) {
        auto* button = new QPushButton(QStringLiteral("Go"));
        button->setProperty("tvButton", QStringLiteral("elevated"));
        Styled styled(theme, button);
        images[i++] = styled.render();
    }
    EXPECT_EQ(images[0].size(), images[1].size());
    EXPECT_TRUE(near(images[0].pixel(images[0].width() / 2, 4), 0xFFFACC15));
    // Exact equality, not near(), means the elevated style must produce the identical pixel under
    // both themes.
    EXPECT_EQ(images[0].pixel(images[0].width() / 2, 4), images[1].pixel(images[1].width() / 2, 4));
    EXPECT_TRUE(near(images[0].pixel(images[0].width() / 2, 0), 0xFF1E293B, 20));
}

TEST(AppThemeTest, TonalButtonTakesTheSecondaryContainerWithItsOnColourInBothThemes) {
    const struct {
        AppTheme theme;
        QRgb fill;
        QRgb label;
        QRgb outline;
    } cases[] = {{AppTheme::light(), 0xFFFEF9C3, 0xFF1E293B, 0xFF1E293B},
                 {AppTheme::dark(), 0xFF414659, 0xFFDDE1F9, 0xFF475569}};
    for (const auto& c : cases) {
        // Checking the spec colours first separates a change in the scheme from a rendering
        // difference in the pixel checks below.
        EXPECT_EQ(c.theme.spec().secondaryContainer.rgba(), c.fill) << c.theme.isDark();
        EXPECT_EQ(c.theme.spec().onSecondaryContainer.rgba(), c.label) << c.theme.isDark();
        auto* button = new TonalButton(QStringLiteral("undo_rounded"));
        button->setText(QStringLiteral("Undo"));
        Styled styled(c.theme, button);
        const QImage image = styled.render();
        EXPECT_TRUE(near(image.pixel(image.width() / 2, 3), c.fill)) << c.theme.isDark();
        EXPECT_TRUE(near(image.pixel(image.width() / 2, 0), c.outline, 20)) << c.theme.isDark();
        EXPECT_FALSE(near(image.pixel(1, 1), c.fill, 40)) << c.theme.isDark();
        // The label and the icon are drawn in the on-colour.
        EXPECT_EQ(button->palette().color(QPalette::ButtonText).rgba(), c.label) << c.theme.isDark();
        EXPECT_EQ(button->iconColor(), c.label) << c.theme.isDark();
    }
}

TEST(AppThemeTest, TonalButtonIconFollowsAChangeOfTheme) {
    auto* button = new TonalButton(QStringLiteral("lightbulb_outline_rounded"));
    Styled styled(AppTheme::light(), button);
    EXPECT_EQ(button->iconColor(), 0xFF1E293Bu);
    // Only the host's style sheet changes, and iconColor is read straight after with no event
    // processing, so the button must update during the style sheet change itself.
    styled.host->setStyleSheet(AppTheme::dark().styleSheet());
    EXPECT_EQ(button->iconColor(), 0xFFDDE1F9u);
}

TEST(AppThemeTest, SelectedChipIsYellowAndItsDarkLabelTurnsNavy) {
    for (const AppTheme& theme : {AppTheme::light(), AppTheme::dark()}) {
        auto* chip = new QPushButton(QStringLiteral("Puzzle"));
        chip->setProperty("tvChip", true);
        chip->setCheckable(true);
        chip->setChecked(true);
        Styled styled(theme, chip);
        const QImage image = styled.render();
        EXPECT_TRUE(near(image.pixel(image.width() / 2, 3), 0xFFFACC15)) << theme.isDark();
    }
    // Besides the rendered fill, the dark sheet must contain this exact rule text, which pins the
    // checked chip's label colour and weight.
    EXPECT_TRUE(AppTheme::dark().styleSheet().contains(
        QStringLiteral("QPushButton[tvChip=\"true\"]:checked { background-color: rgba(250, 204, 21, 255); "
                       "color: rgba(30, 41, 59, 255); font-weight: 900; }")));
}

TEST(AppThemeTest, TextFieldOutlineTurnsBlueWhenFocused) {
    const struct {
        AppTheme theme;
        QRgb idle;
    } cases[] = {{AppTheme::light(), 0xFF1E293B}, {AppTheme::dark(), 0xFF475569}};
    for (const auto& c : cases) {
        auto* field = new QLineEdit();
        Styled styled(c.theme, field);
        const int x = field->width() / 2;
        EXPECT_TRUE(near(styled.render().pixel(x, 0), c.idle, 20)) << c.theme.isDark();
        // The window is made active first because the focus check needs it, and ASSERT_TRUE stops
        // the case if focus was not granted.
        QApplication::setActiveWindow(styled.host.get());
        field->setFocus();
        ASSERT_TRUE(field->hasFocus());
        const QImage focused = styled.render();
        // On failure, std::hex prints the sampled pixel so the actual colour can be read in the
        // log.
        EXPECT_TRUE(near(focused.pixel(x, 0), 0xFF2563EB, 20)) << std::hex << focused.pixel(x, 0);
        // Row 2 must also carry the focus colour, which requires the focused outline to reach at
        // least three rows down.
        EXPECT_TRUE(near(focused.pixel(x, 2), 0xFF2563EB, 30)) << std::hex << focused.pixel(x, 2);
    }
}

}  // namespace
}  // namespace tolvaren
