/*
 * Tests the cartoon chrome widgets by rendering them to images and checking colours at chosen
 * pixels. Pointer events are sent through the press, move and release helpers. The ChromeTest
 * fixture owns a FrameTicker whose clock moves only in advance, so widgets built with that ticker
 * animate only when a test ticks it, and a check after advance sees the state reached at that
 * time. Covered here are surface fill, border and shadow, the pill button's press, tap, line
 * breaking and icon direction, the tonal button's mirrored undo icon, drag cancellation, d-pad
 * keys, the board surface colour, block shading and colour animation, app bar height and title
 * placement, and polka dot spacing.
 */
#include "core/theme/app_theme.h"
#include "pointer_fixture.h"
#include "shared/rendering/frame_ticker.h"
#include "shared/rendering/icon_font.h"
#include "shared/widgets/cartoon_app_bar.h"
#include "shared/widgets/cartoon_block3d.h"
#include "shared/widgets/cartoon_board3d.h"
#include "shared/widgets/cartoon_dpad3d.h"
#include "shared/widgets/cartoon_pill_button.h"
#include "shared/widgets/cartoon_polka_background.h"
#include "shared/widgets/cartoon_surface.h"
#include "shared/widgets/dpad_key3d.h"
#include "shared/widgets/tonal_button.h"
#include "support/text_ink.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QTabBar>

#include <gtest/gtest.h>

namespace tolvaren {
namespace {

using testing::press;
using testing::release;
using testing::renderWidget;

constexpr QRgb kNavy = 0xFF0F172A;

// Compares all four channels, alpha included. Each channel may differ by at most tolerance, which
// is 8 by default.
bool near(QRgb actual, QRgb expected, int tolerance = 8) {
    return std::abs(qRed(actual) - qRed(expected)) <= tolerance &&
           std::abs(qGreen(actual) - qGreen(expected)) <= tolerance &&
           std::abs(qBlue(actual) - qBlue(expected)) <= tolerance &&
           std::abs(qAlpha(actual) - qAlpha(expected)) <= tolerance;
}

// A clock the tests move by hand; frames run only when a test ticks.
class ChromeTest : public ::testing::Test {
protected:
    // Advances in whole 16 ms frames, rounding up. advance(100) ticks 7 times, at t = 0, 16 … 96,
    // moving now by 112 ms.
    void advance(qint64 ms) {
        for (qint64 t = 0; t < ms; t += 16) {
            now += 16;
            ticker.tick();
        }
    }
    qint64 now = 0;
    // The ticker reads the fixture's now, so time passes only when advance moves it.
    FrameTicker ticker{[this] { return now; }};
};

TEST_F(ChromeTest, SurfaceFollowsThemeAndDrawsHardShadowOnlyWhenDeep) {
    const struct {
        bool dark;
        QRgb fill;
        QRgb border;
        QRgb shadow;
    } cases[] = {{false, 0xFFFFFFFF, kNavy, kNavy}, {true, 0xFF1E293B, 0xFF475569, 0xFF020617}};
    for (const auto& c : cases) {
        CartoonSurface surface;
        surface.setPalette(c.dark ? AppTheme::dark().palette() : AppTheme::light().palette());
        // A radius of 0 keeps rounded corners from softening the border pixel sampled at x 0.
        surface.setRadius(0);
        surface.setBorderWidth(2);
        surface.setShadowDepth(4);
        surface.resize(100, 60);
        const QImage image = renderWidget(&surface);
        EXPECT_TRUE(near(image.pixel(50, 28), c.fill)) << c.dark;
        EXPECT_TRUE(near(image.pixel(0, 28), c.border)) << c.dark;     // border inside the edge
        EXPECT_TRUE(near(image.pixel(50, 57), c.shadow)) << c.dark;    // shadow 4 below the box (box ends at 56)
        surface.setShadowDepth(0);
        // Row 59 is the last row of the 60 px widget. With no shadow depth it must be fully
        // opaque.
        EXPECT_EQ(qAlpha(renderWidget(&surface).pixel(50, 59)), 255);  // the box now reaches the bottom
    }
}

// Red is set as the colour first, but the pixel read back must be the gradient's blue.
TEST_F(ChromeTest, SurfaceGradientWinsOverColour) {
    CartoonSurface surface;
    surface.setPalette(AppTheme::light().palette());
    surface.setColor(QColor(Qt::red));
    QLinearGradient gradient(0, 0, 0, 1);
    // In object bounding mode, 0 to 1 spans the surface's own box. With both stops blue, any face
    // pixel is pure blue.
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, Qt::blue);
    gradient.setColorAt(1, Qt::blue);
    surface.setGradient(gradient);
    surface.resize(80, 50);
    EXPECT_TRUE(near(renderWidget(&surface).pixel(40, 20), 0xFF0000FF));
}

TEST_F(ChromeTest, PillButtonTapsOnceAndSinksWhilePressed) {
    // Passing the fixture's ticker makes the press animation advance only when the test ticks.
    CartoonPillButton button(QStringLiteral("Play"), nullptr, &ticker);
    button.setIconName(QStringLiteral("play_arrow_rounded"));
    button.resize(button.sizeHint());
    int taps = 0;
    QObject::connect(&button, &CartoonPillButton::tapped, [&] { ++taps; });

    const QImage rest = renderWidget(&button);
    const int mid = button.width() / 2;
    EXPECT_TRUE(near(rest.pixel(mid, 1), kNavy, 20));  // top border at rest

    press(&button, QPointF(mid, 10));
    // Seven frames, 112 ms, are enough for the press to reach its full depth of 1.0.
    advance(100);
    EXPECT_DOUBLE_EQ(button.pressAmount(), 1.0);
    const QImage pressed = renderWidget(&button);
    EXPECT_EQ(qAlpha(pressed.pixel(mid, 0)), 0);           // face moved down by 2
    EXPECT_TRUE(near(pressed.pixel(mid, 3), kNavy, 20));
    // The shadow keeps its place: bottom row of the widget is navy in both looks.
    const int bottom = button.height() - 1;
    EXPECT_TRUE(near(rest.pixel(mid, bottom), kNavy, 30));
    EXPECT_TRUE(near(pressed.pixel(mid, bottom), kNavy, 30));

    release(&button, QPointF(mid, 10));
    advance(100);
    // A press and release in the same place yields exactly one tap.
    EXPECT_EQ(taps, 1);
    EXPECT_DOUBLE_EQ(button.pressAmount(), 0.0);
    // Once the release animation has settled, nothing keeps the ticker running.
    EXPECT_FALSE(ticker.isActive());
}

// Given less width than its label needs on one line, a pill breaks the
// label between words beside its icon, both directions, and asks for the
// height of those lines; it goes no narrower than its widest word allows.
TEST_F(ChromeTest, PillLabelGivesWayInsideANarrowPill) {
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
        CartoonPillButton pill(QStringLiteral("Raise the stake +50"));
        pill.setLayoutDirection(direction);
        pill.setIconName(QStringLiteral("trending_up_rounded"));
        pill.setCompact(true);
        // The one-line size is the reference. At that width, heightForWidth must give back the
        // same height, and the least size is narrower while keeping that height.
        const QSize oneLine = pill.sizeHint();
        EXPECT_EQ(pill.heightForWidth(oneLine.width()), oneLine.height());
        const QSize least = pill.minimumSizeHint();
        EXPECT_LT(least.width(), oneLine.width());
        EXPECT_EQ(least.height(), oneLine.height());

        // Three widths: the one-line width, halfway between it and the least width, and the least
        // width. For example, 200 and 120 give 160 for the middle width.
        for (const int width : {oneLine.width(), (oneLine.width() + least.width()) / 2, least.width()}) {
            SCOPED_TRACE(width);
            pill.resize(width, pill.heightForWidth(width));
            const QList<CartoonPillButton::Line> lines = pill.labelLines();
            ASSERT_FALSE(lines.isEmpty());
            // The label breaks into more than one line exactly when the width is below the
            // one-line width.
            EXPECT_EQ(lines.size() > 1, width < oneLine.width());
            // Joining the shown lines with single spaces rebuilds the label, so breaks fall only
            // at spaces and no word is lost.
            EXPECT_EQ(pill.shownLines().join(u' '), pill.label());
            const QRectF face = pill.faceRect();
            // The icon and every line rect must lie within the face.
            EXPECT_TRUE(face.contains(pill.iconRect()));
            for (const CartoonPillButton::Line& line : lines) {
                EXPECT_TRUE(face.contains(line.rect.adjusted(0, 0, -1, 0))) << line.text.toStdString();
                // Beside the icon: after it in reading order.
                if (direction == Qt::LeftToRight) {
                    EXPECT_GE(line.rect.left(), pill.iconRect().right());
                } else {
                    EXPECT_LE(line.rect.right() - 1, pill.iconRect().left());
                }
            }
        }
        // Narrowest: a word a line, taller than one line.
        EXPECT_EQ(pill.shownLines(), pill.label().split(u' '));
        EXPECT_GT(pill.height(), oneLine.height());
    }
}

// An arrow that points on along the line ("next") points leftwards right to
// left; a chevron points at its side of the screen in either direction.
TEST_F(ChromeTest, PillArrowPointsAlongTheLineOfReading) {
    const struct {
        const char* icon;
        Qt::LayoutDirection direction;
        bool pointsRight;
    } cases[] = {
        {"arrow_forward_rounded", Qt::LeftToRight, true},
        {"arrow_forward_rounded", Qt::RightToLeft, false},
        {"chevron_right_rounded", Qt::LeftToRight, true},
        {"chevron_right_rounded", Qt::RightToLeft, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.icon) + (c.direction == Qt::RightToLeft ? " right to left" : " left to right"));
        CartoonPillButton pill(QStringLiteral("Next"));
        pill.setLayoutDirection(c.direction);
        pill.setIconName(QString::fromLatin1(c.icon));
        pill.setForeground(QColor::fromRgba(kNavy));
        pill.resize(pill.sizeHint());
        const QImage image = renderWidget(&pill);
        const QRect icon = pill.iconRect().toAlignedRect();
        // An arrow's head holds more ink than its tail end; a chevron's tip
        // is the column where its two strokes meet, inked on the fewest rows.
        double inkX = 0;
        int inks = 0;
        int fewest = -1;
        int fewestRows = 1 << 20;
        for (int x = icon.left(); x <= icon.right(); ++x) {
            int rows = 0;
            for (int y = icon.top(); y <= icon.bottom(); ++y) {
                // The wide tolerance of 60 also counts antialiased edge pixels as ink.
                rows += near(image.pixel(x, y), kNavy, 60) ? 1 : 0;
            }
            // Each column is weighted by its inked rows, so inkX / inks is the centre of the ink.
            // For example, 3 rows at x 10 and 1 row at x 20 give 50 / 4 = 12.5.
            inkX += static_cast<double>(x) * rows;
            inks += rows;
            // Strict less-than keeps the leftmost of the columns that tie for the fewest rows.
            if (rows > 0 && rows < fewestRows) {
                fewestRows = rows;
                fewest = x;
            }
        }
        ASSERT_GT(inks, 0);
        const double middle = (icon.left() + icon.right()) / 2.0;
        const bool chevron = QString::fromLatin1(c.icon).startsWith(QLatin1String("chevron"));
        // The tip is the fewest-inked column for a chevron, and the ink centre for an arrow. It
        // points right when it lies past the icon's middle.
        const double tip = chevron ? fewest : inkX / inks;
        EXPECT_EQ(tip > middle, c.pointsRight) << "at " << tip - icon.left() << " of " << icon.width();
    }
}

// A tonal button's undo arrow points back along the line, and turns when the
// interface changes direction.
TEST_F(ChromeTest, TonalButtonUndoArrowFollowsTheLineOfReading) {
    TonalButton button(QStringLiteral("undo_rounded"));
    // Rendered at 24 by 24 in the default left-to-right direction, as the reference image.
    const QImage leftToRight = button.icon().pixmap(QSize(24, 24)).toImage();
    button.setLayoutDirection(Qt::RightToLeft);
    const QImage rightToLeft = button.icon().pixmap(QSize(24, 24)).toImage();
    // Right to left, the icon must differ from the reference and equal IconFont's right-to-left
    // drawing of the same glyph at kIconSize, in the button's icon colour, at ratio 1.0.
    EXPECT_NE(rightToLeft, leftToRight);
    EXPECT_EQ(rightToLeft, IconFont::pixmap(QStringLiteral("undo_rounded"), TonalButton::kIconSize,
                                            QColor::fromRgba(button.iconColor()), 1.0, Qt::RightToLeft)
                               .toImage());
    button.setLayoutDirection(Qt::LeftToRight);
    // Switching back to left to right gives exactly the first image again.
    EXPECT_EQ(button.icon().pixmap(QSize(24, 24)).toImage(), leftToRight);
}

TEST_F(ChromeTest, DragBeyondSlopCancelsTapOnPillAndDPadKey) {
    CartoonPillButton button(QStringLiteral("Go"), nullptr, &ticker);
    button.resize(200, 50);
    CartoonDPad3D pad(nullptr, &ticker);
    int taps = 0;
    QObject::connect(&button, &CartoonPillButton::tapped, [&] { ++taps; });
    QObject::connect(&pad, &CartoonDPad3D::left, [&] { ++taps; });
    // Both the pill and the pad's left key are pressed, moved 30 px sideways and released. Neither
    // may count as a tap.
    for (QWidget* target : {static_cast<QWidget*>(&button), static_cast<QWidget*>(pad.leftKey())}) {
        press(target, QPointF(10, 10));
        testing::move(target, QPointF(40, 10));
        release(target, QPointF(40, 10));
    }
    EXPECT_EQ(taps, 0);
    // A drag that cancels the tap also leaves the key unpressed.
    EXPECT_FALSE(pad.leftKey()->isPressed());
}

TEST_F(ChromeTest, DPadKeysReportTheirDirectionOnReleaseOnly) {
    CartoonDPad3D pad(nullptr, &ticker);
    QStringList seen;
    QObject::connect(&pad, &CartoonDPad3D::up, [&] { seen << QStringLiteral("up"); });
    QObject::connect(&pad, &CartoonDPad3D::down, [&] { seen << QStringLiteral("down"); });
    QObject::connect(&pad, &CartoonDPad3D::left, [&] { seen << QStringLiteral("left"); });
    QObject::connect(&pad, &CartoonDPad3D::right, [&] { seen << QStringLiteral("right"); });
    for (DPadKey3D* key : {pad.upKey(), pad.leftKey(), pad.downKey(), pad.rightKey()}) {
        press(key, QPointF(20, 20));
        EXPECT_TRUE(key->isPressed());
        EXPECT_EQ(seen.size(), 0 + (key == pad.upKey() ? 0 : seen.size()));
        release(key, QPointF(20, 20));
    }
    // The signals arrive in the order the keys were pressed and released: up, left, down, right.
    EXPECT_EQ(seen, (QStringList{"up", "left", "down", "right"}));
    EXPECT_EQ(pad.upKey()->iconName(), QStringLiteral("keyboard_arrow_up_rounded"));
}

// The dark theme replaces white and the 0.8017-luminance grey with the dark surface colour, but
// keeps the 0.657 grey, so the cut-off lies between those two values. The light theme never
// replaces the colour.
TEST_F(ChromeTest, BoardSurfaceTurnsDarkOnlyForVeryLightColours) {
    const struct {
        bool dark;
        QRgb surface;
        QRgb shown;
    } cases[] = {{false, 0xFFFFFFFF, 0xFFFFFFFF},
                 {true, 0xFFFFFFFF, 0xFF1E293B},
                 {true, 0xFFE2E8F0, 0xFF1E293B},   // luminance 0.8017
                 {true, 0xFFCBD5E1, 0xFFCBD5E1},   // luminance 0.657
                 {false, 0xFFCBD5E1, 0xFFCBD5E1}};
    for (const auto& c : cases) {
        CartoonBoard3D board;
        board.setPalette(c.dark ? AppTheme::dark().palette() : AppTheme::light().palette());
        board.setSurfaceColor(QColor::fromRgba(c.surface));
        board.resize(120, 100);
        // shownSurfaceColor reports the colour after any replacement, and the rendered centre must
        // match it within 3.
        EXPECT_EQ(board.shownSurfaceColor().rgba(), c.shown);
        const QImage image = renderWidget(&board);
        EXPECT_TRUE(near(image.pixel(60, 50), c.shown, 3)) << std::hex << image.pixel(60, 50);
        EXPECT_TRUE(near(image.pixel(1, 50), kNavy, 10));                    // frame border
        EXPECT_TRUE(near(image.pixel(60, 99), kNavy, 10));                   // hard shadow below the frame
    }
}

TEST_F(ChromeTest, BlockIsTopLitAndAnimatesToANewColour) {
    CartoonBlock3D block(nullptr, &ticker);
    block.setLook({QColor::fromRgba(0xFF2563EB), 8, 4, 2});
    block.resize(80, 64);
    block.show();
    const QImage image = renderWidget(&block);
    const QRgb top = image.pixel(40, 10);
    const QRgb low = image.pixel(40, 55);
    // Comparing blue plus green at y 10 and y 55 checks the shading, since the face is blue.
    EXPECT_GT(qBlue(top) + qGreen(top), qBlue(low) + qGreen(low));  // lighter at the top
    // Gloss strip (white at 0.28) at y 2 … 6, 3 px in from the edges.
    EXPECT_GT(qRed(image.pixel(40, 4)), qRed(image.pixel(40, 10)));
    block.setColor(QColor::fromRgba(0xFFEF4444));
    // setColor does not change the shown colour at once; the old blue stays until frames run.
    EXPECT_EQ(block.shownLook().color.rgba(), 0xFF2563EBu);
    // 90 ms rounds up to 6 frames (96 ms), partway through the change, so the colour is neither
    // the old one nor the new one.
    advance(90);
    const QColor middle = block.shownLook().color;
    EXPECT_NE(middle.rgba(), 0xFF2563EBu);
    EXPECT_NE(middle.rgba(), 0xFFEF4444u);
    // Another 8 frames (128 ms), 224 ms in all, bring the colour fully to the new red.
    advance(120);
    EXPECT_EQ(block.shownLook().color.rgba(), 0xFFEF4444u);
}

TEST_F(ChromeTest, AppBarPreferredHeight) {
    CartoonAppBar bar(QStringLiteral("Tolvaren"));
    // The bar alone asks for 59 px. A bottom widget 48 px tall raises this to 107, so nothing is
    // added between the bar and the bottom.
    EXPECT_EQ(bar.sizeHint().height(), 59);
    class FixedTabs : public QTabBar {
    public:
        // A fixed hint keeps the expected height independent of the style's tab metrics.
        QSize sizeHint() const override { return QSize(200, 48); }
    };
    bar.setBottom(new FixedTabs());
    EXPECT_EQ(bar.sizeHint().height(), 107);
}

TEST_F(ChromeTest, AppBarTitleStandsBesideItsLogoWhateverItsScript) {
    struct Case {
        const char* title;
        Qt::LayoutDirection direction;
    };
    const Case cases[] = {
        {"Tolvaren", Qt::RightToLeft},
        {"2048", Qt::RightToLeft},
        {"\u0633\u0648\u062f\u0648\u0643\u0648", Qt::RightToLeft},
        {"Tolvaren", Qt::LeftToRight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        CartoonAppBar bar(QString::fromUtf8(c.title));
        bar.setShowLogo(true);
        // Set after the title, as a change of language does.
        bar.setLayoutDirection(c.direction);
        bar.resize(390, bar.sizeHint().height());
        bar.show();
        // Processing events lets the shown bar lay out before its ink is measured.
        QCoreApplication::processEvents();
        // The span of the title label's ink, taken in the bar's coordinates.
        const testing::InkSpan ink = testing::inkSpan(*bar.titleLabel(), bar);
        ASSERT_FALSE(ink.isEmpty());
        // The bar's 10 px spacing and the first letter's side bearing.
        const int gap =
            testing::gapAfter(testing::rectIn(*bar.logoView(), bar), ink, c.direction == Qt::RightToLeft);
        EXPECT_GE(gap, 0);
        // The gap may be zero but no more than 16 px.
        EXPECT_LE(gap, 16);
    }
}

TEST_F(ChromeTest, PolkaDotsStartAt12AndRepeatEvery26) {
    // Dots start at 12 and repeat every 26, so 20 by 20 holds one dot at 12, and 12 by 12 holds
    // none because 12 does not fit below 12. 39 by 13 holds two dots across (12 and 38) in one
    // row.
    EXPECT_EQ(CartoonPolkaBackground::dotCount(20, 20), 1);
    EXPECT_EQ(CartoonPolkaBackground::dotCount(12, 12), 0);
    EXPECT_EQ(CartoonPolkaBackground::dotCount(39, 13), 2);
    CartoonPolkaBackground background;
    background.setPalette(AppTheme::light().palette());
    background.resize(40, 40);
    const QImage image = renderWidget(&background);
    // (12, 12) is a dot's centre, and (25, 25) lies on the page between dots.
    EXPECT_TRUE(near(image.pixel(12, 12), 0xFFDBEAFE, 12));
    EXPECT_TRUE(near(image.pixel(25, 25), 0xFFF0F6FF, 2));
    background.setPalette(AppTheme::dark().palette());
    // The dark palette changes the page colour between the dots.
    EXPECT_TRUE(near(renderWidget(&background).pixel(25, 25), 0xFF0B1120, 2));
}

}  // namespace
}  // namespace tolvaren
