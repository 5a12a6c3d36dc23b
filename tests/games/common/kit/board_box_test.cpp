/*
 * Tests how BoardBox fits a world of fixed aspect into its widget. For several parent sizes, a
 * maximum box size and a frame, it checks the box rect, the two scale factors and mapping both
 * ways. When there is no room or the world size is degenerate, there is no box, no point maps and
 * the painter is never called. When a box exists, painting starts at the box corner and is clipped
 * to the box's rounded outline.
 */
#include "games/common/kit/board_box.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>
#include <limits>

namespace tolvaren {
namespace {

struct BoxCase {
    const char* name;
    QSize parent;
    QSizeF maximum;  // empty: none
    bool framed;
    QRectF box;      // expected, in widget coordinates
};

TEST(BoardBox, FitsTheWorldAtItsAspectCentredAndMapsBothWays) {
    const QSizeF world(400, 300);
    const double chrome = 16;  // frame inset, borders and padding, rounded up
    // Wide parent: the height of 400 gives a width of 533.3, kept as 533 and centred from (1000 −
    // 533) / 2 = 233.5, kept as 233. Tall parent: a width of 300 gives a height of 225 from y 337.
    // The 200 × 200 maximum gives 200 × 150, centred at (400, 125).
    const std::vector<BoxCase> cases{
        {"wide parent", {1000, 400}, {}, false, {233, 0, 533, 400}},
        {"tall parent", {300, 900}, {}, false, {0, 337, 300, 225}},
        {"maximum size", {1000, 400}, {200, 200}, false, {400, 125, 200, 150}},
        {"framed, wide", {1000, 437}, {}, true, {233, chrome, 533, 400}},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        BoardBox box(world);
        box.setFramed(c.framed);
        box.setMaximumBoxSize(c.maximum);
        box.resize(c.parent);
        ASSERT_TRUE(box.hasBox());
        EXPECT_EQ(box.boxRect(), c.box);
        EXPECT_DOUBLE_EQ(box.sx(), c.box.width() / world.width());
        EXPECT_DOUBLE_EQ(box.sy(), c.box.height() / world.height());
        EXPECT_EQ(box.toScreen({0, 0}), c.box.topLeft());
        EXPECT_EQ(box.toScreen({400, 300}), c.box.bottomRight());
        // The round trip also holds for points outside the world, such as (-20, 310).
        for (const QPointF world : {QPointF(0, 0), QPointF(123.5, 77), QPointF(400, 300), QPointF(-20, 310)}) {
            const auto back = box.toWorld(box.toScreen(world));
            ASSERT_TRUE(back.has_value());
            EXPECT_NEAR(back->x(), world.x(), 1e-9);
            EXPECT_NEAR(back->y(), world.y(), 1e-9);
        }
        // A screen point divides by the scale factors.
        const QPointF screen = c.box.center();
        const auto inWorld = box.toWorld(screen);
        ASSERT_TRUE(inWorld.has_value());
        EXPECT_NEAR(inWorld->x(), (screen.x() - c.box.left()) / box.sx(), 1e-9);
        EXPECT_NEAR(inWorld->y(), (screen.y() - c.box.top()) / box.sy(), 1e-9);
        EXPECT_TRUE(box.boxContains(screen));
        // One pixel above and to the left of the box corner falls outside the box.
        EXPECT_FALSE(box.boxContains(c.box.topLeft() - QPointF(1, 1)));
    }
}

TEST(BoardBox, WithoutRoomOrWorldItPaintsNothingAndMapsNoPoint) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Bad {
        const char* name;
        QSizeF world;
        QSize parent;
        bool framed;
    };
    // The cases cover too little room, a frame that leaves no room inside it, and a world size
    // that is zero, NaN or negative.
    for (const Bad& c : {Bad{"no room", {400, 300}, {0, 0}, false}, Bad{"room for the frame only", {400, 300}, {30, 30}, true},
                         Bad{"zero world width", {0, 300}, {500, 500}, false},
                         Bad{"zero world", {0, 0}, {500, 500}, true}, Bad{"NaN world", {nan, 300}, {500, 500}, false},
                         Bad{"negative world", {-400, 300}, {500, 500}, false}}) {
        SCOPED_TRACE(c.name);
        BoardBox box(c.world);
        box.setFramed(c.framed);
        box.resize(c.parent);
        int painted = 0;
        // The painter counts its calls, so the render below can show it is never called.
        box.setPainter([&painted](QPainter&, const BoardBox&) { ++painted; });
        EXPECT_FALSE(box.hasBox());
        EXPECT_EQ(box.sx(), 0.0);
        EXPECT_EQ(box.sy(), 0.0);
        EXPECT_FALSE(box.toWorld({10, 10}).has_value());
        EXPECT_FALSE(box.boxContains({10, 10}));
        QImage image(QSize(50, 50), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        box.render(&painter, QPoint(), QRegion(), QWidget::RenderFlags());
        painter.end();
        EXPECT_EQ(painted, 0);
        EXPECT_EQ(image.pixel(25, 25), QColor(Qt::transparent).rgba());
    }
    // A box that exists maps no NaN either.
    BoardBox box(QSizeF(400, 300));
    box.resize(400, 300);
    // Even when a box exists, a NaN screen coordinate maps to no world point.
    EXPECT_FALSE(box.toWorld({nan, 10}).has_value());
}

TEST(BoardBox, PaintsTheWorldFromTheBoxCornerClippedToTheBox) {
    BoardBox box(QSizeF(100, 100));
    box.setClipRadius(10);
    // The 100 × 100 world fits a 200 × 200 box, centred from x 50 in the 300 × 200 widget.
    box.resize(300, 200);
    QRectF clip;
    QPointF origin;
    box.setPainter([&](QPainter& painter, const BoardBox& shown) {
        origin = painter.transform().map(QPointF(0, 0));
        clip = painter.clipBoundingRect();
        painter.fillRect(QRectF(0, 0, 100 * shown.sx(), 100 * shown.sy()), Qt::red);
    });
    QImage image(box.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    box.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.end();
    EXPECT_EQ(origin, QPointF(50, 0));
    // The clip is read in the painter's translated coordinates, so it spans the box from the world
    // origin.
    EXPECT_EQ(clip, QRectF(0, 0, 200, 200));
    EXPECT_EQ(image.pixelColor(150, 100), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(51, 1).alpha(), 0);  // the rounded corner is clipped
    EXPECT_EQ(image.pixelColor(20, 100).alpha(), 0);  // outside the box
}

}  // namespace
}  // namespace tolvaren
