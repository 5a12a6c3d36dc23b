// Renders every chrome view, the themed standard widgets, the icon pairs, the
// drawing kit and a few stage frames in both themes into PNG files under
// <build>/gallery/, for a person to look at.
#include "core/theme/app_theme.h"
#include "shared/rendering/cartoon3d.h"
#include "shared/rendering/frame_ticker.h"
#include "shared/rendering/icon_font.h"
#include "shared/widgets/cartoon_app_bar.h"
#include "shared/widgets/cartoon_block3d.h"
#include "shared/widgets/cartoon_board3d.h"
#include "shared/widgets/cartoon_dpad3d.h"
#include "shared/widgets/cartoon_pill_button.h"
#include "shared/widgets/cartoon_polka_background.h"
#include "shared/widgets/cartoon_surface.h"
#include "shared/widgets/game3d_stage.h"
#include "shared/widgets/tonal_button.h"
#include "support/gallery_support.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tolvaren {
namespace {

// Renders at twice the widget's size with a device pixel ratio of 2, so the widget paints in its
// usual logical coordinates while the PNG keeps double detail. For example, a 900×600 page gives
// an 1800×1200 image. The transparent fill leaves any area the widget does not paint clear.
// DrawChildren is needed, or only the top widget would appear in the file.
QImage renderWidget(QWidget* widget) {
    QImage image(widget->size() * 2, QImage::Format_ARGB32);
    image.setDevicePixelRatio(2.0);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    widget->render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return image;
}

// A widget that paints with a function (the drawing kit samples).
class Canvas : public QWidget {
public:
    // The fixed size makes layouts give the canvas exactly that area, which the paint function's
    // hard-coded coordinates rely on.
    Canvas(QSize size, std::function<void(QPainter&)> paint) : m_paint(std::move(paint)) { setFixedSize(size); }

protected:
    // Every sample function receives a painter that already has antialiasing on, so none of them
    // sets it.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, true);
        m_paint(painter);
    }

private:
    // Called on every paint, after the constructor has returned, so it must hold its own copies of
    // anything it draws with.
    std::function<void(QPainter&)> m_paint;
};

// PlainText keeps strings such as "★ 1,250" or ones with a newline from being read as rich text.
// The colour goes through a style sheet together with a transparent background, so the label shows
// only its text over whatever surface holds it. The weight is passed straight through as a
// QFont::Weight value, so callers use that scale (800, 900).
QLabel* text(const QString& s, int px, int weight, QColor color) {
    auto* label = new QLabel(s);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setPixelSize(px);
    font.setWeight(static_cast<QFont::Weight>(weight));
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(color.name()));
    return label;
}

QLabel* heading(const QString& s, bool dark) {
    // Section titles change ink with the theme so they stay readable on both backgrounds.
    return text(s, 15, 900, dark ? QColor(0xE2, 0xE8, 0xF0) : QColor(0x1E, 0x29, 0x3B));
}

// Each widget is centred vertically. The trailing stretch packs them to the left instead of
// spreading them across the 900-pixel page. The host's layout reparents the widgets, so the
// returned host owns them.
QWidget* row(std::initializer_list<QWidget*> widgets, int spacing = 14) {
    auto* host = new QWidget();
    auto* layout = new QHBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget* w : widgets) {
        layout->addWidget(w, 0, Qt::AlignVCenter);
    }
    layout->addStretch(1);
    return host;
}

CartoonPillButton* pill(const QString& label, const QString& icon, QColor bg, QColor fg, bool compact,
                        FrameTicker* ticker) {
    // Built without a parent; the layout or bar it is added to takes it. An empty label with an
    // icon gives the icon-only buttons used in the app bar.
    auto* button = new CartoonPillButton(label, nullptr, ticker);
    button->setIconName(icon);
    button->setBackground(bg);
    button->setForeground(fg);
    button->setCompact(compact);
    return button;
}

CartoonBlock3D* tile(QColor color, const QString& label, FrameTicker* ticker) {
    auto* block = new CartoonBlock3D(nullptr, ticker);
    // The label's fixed 52×52 size is what gives each tile its size in the board's grid.
    block->setLook({color, 12, 4, 2});
    auto* l = text(label, 22, 900, QColor(0x0F, 0x17, 0x2A));
    l->setFixedSize(52, 52);
    block->setChild(l);
    return block;
}

// Coordinates are laid out for the 560×420 canvas that uses this function.
void drawKit(QPainter& p) {
    Cartoon3D::drawPerspectiveArena(p, QSizeF(300, 200), QColor(0x86, 0xEF, 0xAC), QColor(0x16, 0xA3, 0x4A),
                                    QColor(0xBA, 0xE6, 0xFD), QColor(0x38, 0xBD, 0xF8), 0.42, true, false);
    Cartoon3D::drawBasketballHoop(p, QPointF(150, 90), 70, 0.6);
    // save/restore around the translation puts the sphere and box samples below back at the canvas
    // origin.
    p.save();
    p.translate(310, 0);
    Cartoon3D::drawPerspectiveArena(p, QSizeF(240, 200), QColor(0x64, 0x74, 0x8B), QColor(0x33, 0x41, 0x55),
                                    QColor(0xFD, 0xE6, 0x8A), QColor(0xF9, 0x73, 0x16), 0.35, false, true);
    p.restore();
    Cartoon3D::drawSphere(p, QPointF(50, 270), QColor(0xEF, 0x44, 0x44), 30);
    Cartoon3D::drawSphere(p, QPointF(130, 270), QColor(0xF9, 0x73, 0x16), 30, SpherePattern::basketball);
    Cartoon3D::drawSphere(p, QPointF(210, 270), Qt::white, 30, SpherePattern::soccer);
    Cartoon3D::drawSphere(p, QPointF(290, 262), QColor(0x38, 0xBD, 0xF8), 22, SpherePattern::glossy,
                          QPointF(290, 300), 0.45);
    Cartoon3D::drawSphere(p, QPointF(350, 270), Qt::black, 22);
    // Order matters here: the dark square is filled first, then the starburst, then the sphere on
    // top, each covering the one before.
    p.fillRect(QRectF(390, 225, 90, 90), QColor(0x1E, 0x29, 0x3B));
    Cartoon3D::drawStarburst(p, QPointF(435, 270), 40, 10);
    Cartoon3D::drawSphere(p, QPointF(435, 270), QColor(0xFA, 0xCC, 0x15), 16);
    Cartoon3D::drawExtrudedBox(p, QRectF(20, 330, 90, 44), QColor(0x22, 0xC5, 0x5E), 5, 10);
    Cartoon3D::drawExtrudedBox(p, QRectF(130, 330, 60, 60), QColor(0xA8, 0x55, 0xF7), 4, 18);
    Cartoon3D::drawExtrudedBox(p, QRectF(210, 340, 100, 24), Qt::white, 3, 6);
    Cartoon3D::drawBullseyeTarget(p, QPointF(400, 365), QColor(0xEF, 0x44, 0x44), 44);
}

// Everything hangs off the returned background through setChild and layouts, so deleting it frees
// the whole page. Buttons the caller must press after the page is shown are appended to toPress,
// because a press only makes sense once the widgets have a global position.
QWidget* buildPage(const AppTheme& theme, FrameTicker* ticker, std::vector<CartoonPillButton*>& toPress) {
    const bool dark = theme.isDark();
    auto* background = new CartoonPolkaBackground();
    auto* content = new QWidget();
    // Translucent so the polka pattern of the background shows between sections.
    content->setAttribute(Qt::WA_TranslucentBackground);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 16);
    column->setSpacing(12);

    auto* bar = new CartoonAppBar(QStringLiteral("Tolvaren"));
    bar->setShowLogo(true);
    bar->addAction(pill(QString(), QStringLiteral("search_rounded"), Qt::white, QColor(0x0F, 0x17, 0x2A), true, ticker));
    bar->addAction(pill(QString(), QStringLiteral("settings_rounded"), QColor(0xFA, 0xCC, 0x15),
                        QColor(0x0F, 0x17, 0x2A), true, ticker));
    column->addWidget(bar);
    // The deliberately long title exercises the bar's cutting of text that does not fit.
    auto* tabbed = new CartoonAppBar(QStringLiteral("Achievements, and a very long title that the bar has to cut short with an ellipsis at its end"));
    auto* tabs = new QTabBar();
    tabs->addTab(QStringLiteral("All"));
    tabs->addTab(QStringLiteral("Unlocked"));
    tabs->setStyleSheet(QStringLiteral("QTabBar::tab { color: white; background: transparent; padding: 12px 18px; "
                                       "font-weight: 800; } QTabBar::tab:selected { border-bottom: 3px solid #FACC15; }"));
    tabbed->setBottom(tabs);
    column->addWidget(tabbed);

    auto* body = new QWidget();
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(16, 4, 16, 0);
    bodyLayout->setSpacing(12);
    column->addWidget(body);

    // Surfaces.
    bodyLayout->addWidget(heading(QStringLiteral("CartoonSurface"), dark));
    auto* badge = new CartoonSurface();
    badge->setRadius(999);
    badge->setBorderWidth(2);
    badge->setShadowDepth(3);
    badge->setColor(QColor(0xFE, 0xF9, 0xC3));
    badge->setPadding(QMarginsF(12, 5, 12, 5));
    badge->setChild(text(QStringLiteral("★ 1,250"), 14, 900, QColor(0x0F, 0x17, 0x2A)));
    auto* panel = new CartoonSurface();
    panel->setRadius(20);
    panel->setBorderWidth(2.4);
    panel->setShadowDepth(4);
    panel->setPadding(QMarginsF(14, 14, 14, 14));
    panel->setChild(text(QStringLiteral("Panel (theme fill)"), 14, 800, dark ? Qt::white : QColor(0x1E, 0x29, 0x3B)));
    auto* hero = new CartoonSurface();
    QLinearGradient gradient(0, 0, 1, 1);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, QColor(0x4F, 0x46, 0xE5));
    gradient.setColorAt(1, QColor(0xEC, 0x48, 0x99));
    hero->setGradient(gradient);
    hero->setRadius(20);
    hero->setBorderWidth(2.4);
    hero->setShadowDepth(4);
    hero->setPadding(QMarginsF(18, 14, 18, 14));
    hero->setChild(text(QStringLiteral("Gradient hero"), 16, 900, Qt::white));
    auto* flat = new CartoonSurface();
    flat->setRadius(999);
    flat->setBorderWidth(1.5);
    flat->setShadowDepth(0);
    flat->setColor(QColor(0xFA, 0xCC, 0x15));
    flat->setPadding(QMarginsF(10, 3, 10, 3));
    flat->setChild(text(QStringLiteral("no shadow"), 12, 800, QColor(0x0F, 0x17, 0x2A)));
    // Surfaces with and without shadow, with a flat colour, a theme fill and an object-bounding
    // gradient, so one row covers each fill path.
    bodyLayout->addWidget(row({badge, panel, hero, flat}));

    // Pill buttons.
    bodyLayout->addWidget(heading(QStringLiteral("CartoonPillButton (last one pressed)"), dark));
    auto* pressed = pill(QStringLiteral("Pressed"), QStringLiteral("touch_app_rounded"), QColor(0xFA, 0xCC, 0x15),
                         QColor(0x0F, 0x17, 0x2A), false, ticker);
    // Kept for the test, which sends it a mouse press after show. It is also the last widget of
    // the row below.
    toPress.push_back(pressed);
    bodyLayout->addWidget(row({pill(QStringLiteral("Play"), QStringLiteral("play_arrow_rounded"), QColor(0xFA, 0xCC, 0x15),
                                    QColor(0x0F, 0x17, 0x2A), false, ticker),
                               pill(QStringLiteral("Random game"), QStringLiteral("casino_rounded"), Qt::white,
                                    QColor(0x0F, 0x17, 0x2A), false, ticker),
                               pill(QStringLiteral("Undo"), QStringLiteral("undo_rounded"), QColor(0x25, 0x63, 0xEB),
                                    Qt::white, true, ticker),
                               pill(QStringLiteral("Compact"), QString(), QColor(0xFB, 0x71, 0x85), Qt::white, true, ticker),
                               pressed}));

    // Blocks, board and D-pad.
    bodyLayout->addWidget(heading(QStringLiteral("CartoonBlock3D · CartoonBoard3D · CartoonDPad3D"), dark));
    auto* board = new CartoonBoard3D();
    board->setFrameColor(QColor(0x25, 0x63, 0xEB));
    board->setSurfaceColor(Qt::white);
    board->setPadding(QMarginsF(10, 10, 10, 10));
    board->setRadius(22);
    auto* grid = new QWidget();
    grid->setAttribute(Qt::WA_TranslucentBackground);
    auto* gridLayout = new QGridLayout(grid);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->setSpacing(6);
    const QColor colours[] = {QColor(0xFA, 0xCC, 0x15), QColor(0xF9, 0x73, 0x16), QColor(0xFB, 0x71, 0x85),
                              QColor(0x34, 0xD3, 0x99), QColor(0x38, 0xBD, 0xF8), QColor(0xA8, 0x55, 0xF7),
                              Qt::white, QColor(0x0F, 0x17, 0x2A), QColor(0xEF, 0x44, 0x44)};
    for (int i = 0; i < 9; ++i) {
        // Labels are 1 << (i + 1), and each position is i / 3, i % 3. For example, i = 0 gives "2"
        // at (0,0), i = 5 gives "64" at (1,2) and i = 8 gives "512" at (2,2).
        gridLayout->addWidget(tile(colours[i], QString::number(1 << (i + 1)), ticker), i / 3, i % 3);
    }
    board->setChild(grid);
    auto* board2 = new CartoonBoard3D();
    board2->setFrameColor(QColor(0x92, 0x40, 0x0E));
    board2->setSurfaceColor(QColor(0xCB, 0xD5, 0xE1));
    board2->setPadding(QMarginsF(14, 14, 14, 14));
    board2->setRadius(26);
    board2->setChild(text(QStringLiteral("grey surface\n(kept in dark)"), 13, 800, QColor(0x0F, 0x17, 0x2A)));
    auto* emptyBlock = new CartoonBlock3D(nullptr, ticker);
    emptyBlock->setLook({QColor(0x34, 0xD3, 0x99), 16, 6, 2.5});
    // Without a child the block has no content to size it, so a fixed size is given.
    emptyBlock->setFixedSize(70, 76);
    bodyLayout->addWidget(row({board, board2, emptyBlock, new CartoonDPad3D(nullptr, ticker)}, 20));

    // Themed standard widgets.
    bodyLayout->addWidget(heading(QStringLiteral("Theme: buttons, chips, text fields, card"), dark));
    auto* outlined = new QPushButton(QStringLiteral("Outlined"));
    // The variant is named through a dynamic property set before the first show. The polish that
    // happens on show then already sees it, and no re-polish is needed.
    outlined->setProperty("tvButton", QStringLiteral("outlined"));
    auto* elevated = new QPushButton(QStringLiteral("Elevated"));
    elevated->setProperty("tvButton", QStringLiteral("elevated"));
    auto* tonal = new TonalButton(QStringLiteral("undo_rounded"));
    tonal->setText(QStringLiteral("Tonal"));
    auto* disabled = new QPushButton(QStringLiteral("Disabled"));
    disabled->setEnabled(false);
    bodyLayout->addWidget(row({new QPushButton(QStringLiteral("Filled")), outlined, elevated, tonal, disabled}));
    auto* chipA = new QPushButton(QStringLiteral("Puzzle"));
    chipA->setProperty("tvChip", true);
    chipA->setCheckable(true);
    chipA->setChecked(true);
    auto* chipB = new QPushButton(QStringLiteral("Arcade"));
    chipB->setProperty("tvChip", true);
    chipB->setCheckable(true);
    auto* segA = new QPushButton(QStringLiteral("Light"));
    segA->setProperty("tvButton", QStringLiteral("segment"));
    segA->setCheckable(true);
    segA->setChecked(true);
    auto* segB = new QPushButton(QStringLiteral("Dark"));
    segB->setProperty("tvButton", QStringLiteral("segment"));
    segB->setCheckable(true);
    bodyLayout->addWidget(row({chipA, chipB, segA, segB}));
    auto* field = new QLineEdit();
    field->setPlaceholderText(QStringLiteral("Search games"));
    field->setFixedWidth(260);
    auto* focused = new QLineEdit(QStringLiteral("Focused field"));
    // The test looks the field up by this name after show to give it focus, so the focused look
    // appears in the image.
    focused->setObjectName(QStringLiteral("focusMe"));
    focused->setFixedWidth(260);
    bodyLayout->addWidget(row({field, focused}));
    auto* card = new QFrame();
    card->setProperty("tvCard", true);
    card->setFixedSize(220, 70);
    auto* cardLayout = new QVBoxLayout(card);
    cardLayout->addWidget(text(QStringLiteral("Card"), 14, 800, dark ? Qt::white : QColor(0x1E, 0x29, 0x3B)));
    auto* sheet = new QFrame();
    sheet->setProperty("tvSheet", true);
    sheet->setFixedSize(220, 70);
    auto* sheetLayout = new QVBoxLayout(sheet);
    sheetLayout->addWidget(text(QStringLiteral("Sheet"), 14, 800, dark ? Qt::white : QColor(0x1E, 0x29, 0x3B)));
    auto* dialog = new QFrame();
    dialog->setProperty("tvDialog", true);
    dialog->setFixedSize(220, 70);
    auto* dialogLayout = new QVBoxLayout(dialog);
    dialogLayout->addWidget(text(QStringLiteral("Dialog"), 14, 800, dark ? Qt::white : QColor(0x1E, 0x29, 0x3B)));
    bodyLayout->addWidget(row({card, sheet, dialog}));

    // Icons: filled and outlined partners.
    bodyLayout->addWidget(heading(QStringLiteral("Icons (filled / outlined pairs)"), dark));
    const QColor ink = dark ? Qt::white : QColor(0x1E, 0x29, 0x3B);
    // ink is captured by value because the lambda runs at paint time, after buildPage has
    // returned. Icons sit in 32-pixel boxes 38 apart. The 22 names end at x = 21·38 + 32 = 830,
    // inside the 860-pixel canvas. The last name shows how a name the font lacks is painted.
    bodyLayout->addWidget(new Canvas(QSize(860, 40), [ink](QPainter& p) {
        const char* names[] = {"star_rounded", "star_outlined", "favorite_rounded", "favorite_outlined",
                               "check_circle_rounded", "circle_outlined", "home_rounded", "home_outlined",
                               "grid_view_rounded", "grid_view_outlined", "emoji_events_rounded",
                               "emoji_events_outlined", "settings_rounded", "settings_outlined", "lock_rounded",
                               "share_rounded", "undo_rounded", "refresh_rounded", "pause_rounded", "volume_up_rounded",
                               "music_note_rounded", "unknown_icon_name"};
        double x = 0;
        for (const char* name : names) {
            IconFont::paint(p, QRectF(x, 4, 32, 32), QString::fromLatin1(name), ink);
            x += 38;
        }
    }));

    // The drawing kit.
    bodyLayout->addWidget(heading(QStringLiteral("Cartoon3D"), dark));
    bodyLayout->addWidget(new Canvas(QSize(560, 420), drawKit));

    // Given to the background last, once content holds every section, so the background wraps the
    // finished column.
    background->setChild(content);
    return background;
}

// A stand-in game view: a board of tiles.
class DemoGameView : public QWidget {
protected:
    // cell is a sixth of the shorter side, so the 5×5 board leaves one cell of margin in total.
    // For example, at 600×360 the cell is 60, the board is 300 square and its origin is (150, 30).
    // The hue steps by 14 for each tile in reading order: tile 24 gets 336.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing, true);
        CartoonPolkaBackground::paintPattern(p, rect(), false);
        const double cell = std::min(width(), height()) / 6.0;
        const QPointF origin((width() - cell * 5) / 2, (height() - cell * 5) / 2);
        for (int r = 0; r < 5; ++r) {
            for (int c = 0; c < 5; ++c) {
                const QColor color = QColor::fromHsv((r * 5 + c) * 14 % 360, 170, 245);
                // Each box is inset 4 pixels on the left and top. It is 8 narrower and 12 shorter
                // than its cell.
                Cartoon3D::drawExtrudedBox(p, QRectF(origin.x() + c * cell + 4, origin.y() + r * cell + 4,
                                                     cell - 8, cell - 12),
                                           color, 4, 10);
            }
        }
    }
};

// Frames run on a clock of the test's own, one 16 ms step at a time.
class GalleryTest : public ::testing::Test {
protected:
    // now moves forward before each tick, so every tick sees a new time. The loop makes ceil(ms /
    // 16) ticks. For example, 200 gives 13 ticks and moves the clock 208 ms; 130 gives 9 ticks and
    // moves it 144 ms.
    void runFrames(qint64 ms) {
        for (qint64 t = 0; t < ms; t += 16) {
            now += 16;
            ticker.tick();
        }
    }
    // A new fixture is made for each test, so every test's clock starts at 0.
    qint64 now = 0;
    // Declared after now, so the clock it reads is already set up when the ticker is built.
    FrameTicker ticker{[this] { return now; }};
};

TEST_F(GalleryTest, RendersEveryViewInBothThemes) {
    // Each theme is applied to the application before its page is built, so every widget is first
    // polished with that theme.
    for (const AppTheme& theme : {AppTheme::light(), AppTheme::dark()}) {
        theme.applyTo(*qApp);
        std::vector<CartoonPillButton*> toPress;
        std::unique_ptr<QWidget> page(buildPage(theme, &ticker, toPress));
        page->resize(900, page->sizeHint().height());
        page->show();
        // Making the page the active window lets the focus set just below show as focus in the
        // rendered image.
        QApplication::setActiveWindow(page.get());
        if (auto* focused = page->findChild<QLineEdit*>(QStringLiteral("focusMe"))) {
            focused->setFocus();
        }
        // Presses are sent only after show, so mapToGlobal gives a real screen point. The local
        // point (10, 10) falls inside every pill.
        for (CartoonPillButton* button : toPress) {
            QMouseEvent down(QEvent::MouseButtonPress, QPointF(10, 10), button->mapToGlobal(QPointF(10, 10)),
                             Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(button, &down);
        }
        // Gives the press and entrance animations 13 ticks of the test clock before the page is
        // captured.
        runFrames(200);
        const QString name = theme.isDark() ? QStringLiteral("chrome_dark.png") : QStringLiteral("chrome_light.png");
        const QImage image = renderWidget(page.get());
        ASSERT_TRUE(image.save(testing::galleryPath(name)));
        EXPECT_GT(image.width(), 0);

        // A pop-up menu as the theme draws it.
        QMenu menu;
        menu.addAction(QStringLiteral("Restart"));
        menu.addAction(QStringLiteral("Choose level"));
        menu.addSeparator();
        menu.addAction(QStringLiteral("How to play"));
        // Polishing and adjustSize before reading size() make the image match the themed menu's
        // real size. Without them, the size may not yet reflect the style sheet.
        menu.ensurePolished();
        menu.adjustSize();
        QImage menuImage(menu.size() + QSize(20, 20), QImage::Format_ARGB32);
        menuImage.fill(theme.spec().pageBackground);
        QPainter menuPainter(&menuImage);
        menu.render(&menuPainter, QPoint(10, 10), QRegion(), QWidget::DrawChildren);
        menuPainter.end();
        ASSERT_TRUE(menuImage.save(
            testing::galleryPath(theme.isDark() ? QStringLiteral("menu_dark.png") : QStringLiteral("menu_light.png"))));
    }
    // Clears the last applied theme so later tests in the same process start from the unstyled
    // application.
    qApp->setStyleSheet(QString());
}

TEST_F(GalleryTest, RendersStageFrames) {
    // No delete follows for the view; it is handed to the stage.
    auto* view = new DemoGameView();
    Game3DStage stage(view, nullptr, &ticker);
    stage.resize(640, 400);
    stage.show();

    runFrames(96);  // early in the entrance: small, tilted back, half transparent
    ASSERT_TRUE(renderWidget(&stage).save(testing::galleryPath(QStringLiteral("stage_entrance.png"))));
    runFrames(500);
    // A held pointer at the lower right tilts the view.
    QMouseEvent down(QEvent::MouseButtonPress, QPointF(600, 380), stage.view()->mapToGlobal(QPointF(600, 380)),
                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // Event timestamps are set apart from the test clock and only have to rise between press and
    // release.
    down.setTimestamp(5000);
    QApplication::sendEvent(stage.view(), &down);
    runFrames(64);
    ASSERT_TRUE(renderWidget(&stage).save(testing::galleryPath(QStringLiteral("stage_tilt.png"))));
    QMouseEvent up(QEvent::MouseButtonRelease, QPointF(600, 380), stage.view()->mapToGlobal(QPointF(600, 380)),
                   Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    up.setTimestamp(5100);
    QApplication::sendEvent(stage.view(), &up);
    // The release and 400 ms of frames let the tilt settle back before the score changes.
    runFrames(400);
    // Score bursts building a combo, then victory.
    stage.setScore(20);
    runFrames(480);
    stage.setScore(60);
    runFrames(480);
    stage.setScore(180);
    stage.setWon(true);
    runFrames(130);
    ASSERT_TRUE(renderWidget(&stage).save(testing::galleryPath(QStringLiteral("stage_fireworks.png"))));
    runFrames(3000);
    // After 3000 more milliseconds of frames, every effect started by the scores and the win is
    // expected to have ended.
    EXPECT_FALSE(stage.isFxRunning());
}

}  // namespace
}  // namespace tolvaren
