// The widgets that keep a picture of what they paint (a board's frame, a
// plain label, a resting block) put the same picture on the screen as the
// painting they stand for, at one and two device pixels per point, in both
// themes, and draw again when what they show changes. A kept picture is
// blended onto the page in one step where the painting blends stroke by
// stroke, so the soft edges may round differently: by at most kRounding of
// 255 in a channel.
#include "core/theme/app_theme.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/emoji_font.h"
#include "shared/widgets/cached_cartoon_board3d.h"
#include "shared/widgets/cached_label.h"
#include "shared/widgets/cartoon_block3d.h"
#include "shared/widgets/cartoon_board3d.h"

#include <QImage>
#include <QLabel>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace tolvaren {
namespace {

constexpr QRgb kPage = 0xFFEEF6FF;
constexpr int kRounding = 2;

// An opaque page of the widget's size at `ratio` with the widget rendered on it, as a window shows it.
QImage onPage(const QSize& size, qreal ratio, const std::function<void(QPainter&)>& draw) {
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(QColor::fromRgba(kPage));
    QPainter painter(&image);
    draw(painter);
    return image;
}

QImage rendered(QWidget& widget, qreal ratio) {
    return onPage(widget.size(), ratio, [&](QPainter& painter) {
        widget.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    });
}

// The largest difference of a colour channel between two images of one size.
int largestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return largest;
}

class CachedPaintingTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override { palette = GetParam() ? AppTheme::dark().palette() : AppTheme::light().palette(); }

    QPalette palette;
};

TEST_P(CachedPaintingTest, BoardFramesMatchTheBoardTheyCopy) {
    for (const QSize size : {QSize(540, 700), QSize(390, 431), QSize(301, 220)}) {
        for (const QRgb frame : {0xFF0284C7u, 0xFF4F46E5u}) {
            for (const qreal ratio : {1.0, 2.0}) {
                SCOPED_TRACE(::testing::Message() << size.width() << " " << std::hex << frame << " x" << ratio);
                CartoonBoard3D board;
                CachedCartoonBoard3D cached;
                for (CartoonBoard3D* b : {&board, static_cast<CartoonBoard3D*>(&cached)}) {
                    b->setPalette(palette);
                    b->setFrameColor(QColor::fromRgba(frame));
                    b->setSurfaceColor(QColor::fromRgba(0xFFE0F2FE));
                    b->setRadius(24);
                    b->resize(size);
                }
                EXPECT_LE(largestDifference(rendered(cached, ratio), rendered(board, ratio)), kRounding);
            }
        }
    }
}

// The copy follows a new colour set through the plain board's setters, a new
// palette and a new size.
TEST_P(CachedPaintingTest, BoardFramesFollowColourPaletteAndSize) {
    CartoonBoard3D board;
    CachedCartoonBoard3D cached;
    const std::function<void(CartoonBoard3D&)> changes[] = {
        [](CartoonBoard3D& b) { b.setFrameColor(QColor::fromRgba(0xFFEF4444)); },
        [](CartoonBoard3D& b) { b.setSurfaceColor(QColor::fromRgba(0xFFFFFFFF)); },
        [](CartoonBoard3D& b) { b.setRadius(12); },
        [](CartoonBoard3D& b) {
            b.setPalette(GetParam() ? AppTheme::light().palette() : AppTheme::dark().palette());
        },
        [](CartoonBoard3D& b) { b.resize(333, 210); },
    };
    for (CartoonBoard3D* b : {&board, static_cast<CartoonBoard3D*>(&cached)}) {
        b->setPalette(palette);
        b->setSurfaceColor(QColor::fromRgba(0xFFEEF2FF));
        b->resize(300, 200);
    }
    rendered(cached, 1.0);
    for (const auto& change : changes) {
        change(board);
        change(cached);
        EXPECT_LE(largestDifference(rendered(cached, 1.0), rendered(board, 1.0)), kRounding);
    }
}

TEST_P(CachedPaintingTest, PlainLabelsMatchQLabel) {
    const char* texts[] = {"\xF0\x9F\xA7\xAA Moves: 12", "\xF0\x9F\x8E\xAF Round 3/8",
                           "A longer answer that has to wrap onto a second line", "\xD9\x81\xD8\xB1\xD8\xB2 123"};
    const Qt::Alignment alignments[] = {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignCenter,
                                        Qt::AlignRight | Qt::AlignBottom};
    for (const char* text : texts) {
        for (const Qt::Alignment alignment : alignments) {
            for (const bool wrap : {false, true}) {
                for (const qreal ratio : {1.0, 2.0}) {
                    SCOPED_TRACE(::testing::Message() << text << " " << alignment << " " << wrap << " x" << ratio);
                    QLabel label;
                    CachedLabel cached;
                    for (QLabel* l : {&label, static_cast<QLabel*>(&cached)}) {
                        l->setPalette(palette);
                        l->setTextFormat(Qt::PlainText);
                        l->setText(QString::fromUtf8(text));
                        l->setAlignment(alignment);
                        l->setWordWrap(wrap);
                        l->setFont(withEmojiFallback(AppFonts::font(13, 900)));
                        l->setContentsMargins(3, 2, 5, 1);
                        l->resize(wrap ? 160 : 260, wrap ? 70 : 30);
                    }
                    EXPECT_LE(largestDifference(rendered(cached, ratio), rendered(label, ratio)), kRounding);
                    // A new text is drawn, not the kept one.
                    label.setText(QStringLiteral("7"));
                    cached.setText(QStringLiteral("7"));
                    EXPECT_LE(largestDifference(rendered(cached, ratio), rendered(label, ratio)), kRounding);
                }
            }
        }
    }
}

TEST_P(CachedPaintingTest, RestingBlocksMatchTheirTile) {
    for (const QSize size : {QSize(70, 73), QSize(400, 56), QSize(31, 26)}) {
        for (const double depth : {3.0, 4.5}) {
            for (const QRgb color : {0xFFEF4444u, 0xFFFFFFFFu, 0xFFFACC15u}) {
                for (const qreal ratio : {1.0, 2.0}) {
                    SCOPED_TRACE(::testing::Message() << size.width() << " " << depth << " " << std::hex << color << " x"
                                                    << ratio);
                    CartoonBlock3D block;
                    block.setPalette(palette);
                    block.setLook({QColor::fromRgba(color), 12, depth, 2.6});
                    block.resize(size);
                    const QImage direct = onPage(size, ratio, [&](QPainter& painter) {
                        CartoonBlock3D::paintTile(painter, QRectF(0, 0, size.width(), size.height() - std::ceil(depth)),
                                                  block.look());
                    });
                    EXPECT_LE(largestDifference(rendered(block, ratio), direct), kRounding);
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, CachedPaintingTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "dark" : "light"; });

}  // namespace
}  // namespace tolvaren
