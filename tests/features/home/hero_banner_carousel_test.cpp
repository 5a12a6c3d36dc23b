/*
 * Tests a home banner carousel whose animations run on a fixture-owned frame ticker with a
 * hand-driven clock, so nothing moves unless a test advances now_ and ticks. Each test builds a
 * carousel of generated slides with make(), drives it through auto-advance, dot taps, mouse drags,
 * width or direction changes, then calls settle() to finish any motion before checking the index,
 * page position, timer, sizes or drawn layout. The last test checks that destroying a carousel
 * mid-move leaves the ticker with no subscribers.
 */
#include "features/home/hero_banner_carousel.h"

#include "features/home/hero_banner_dots.h"
#include "features/home/hero_banner_slide_view.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/frame_ticker.h"
#include "shared/widgets/cartoon_pill_button.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace tolvaren {
namespace {

// Only slide 0 asks for the logo. When a counter is given, each slide's primary action increments
// it, so a test can count button taps; with nullptr the action does nothing.
std::vector<HeroBannerSlide> slides(int count, int* primaryTaps = nullptr) {
    std::vector<HeroBannerSlide> list;
    for (int i = 0; i < count; ++i) {
        HeroBannerSlide slide;
        slide.badge = QStringLiteral("badge %1").arg(i);
        slide.badgeColor = QColor(0xFA, 0xCC, 0x15);
        slide.title = QStringLiteral("Slide %1").arg(i);
        slide.subtitle = QStringLiteral("subtitle");
        slide.primaryLabel = QStringLiteral("Go");
        slide.primaryIcon = QStringLiteral("play_arrow_rounded");
        slide.onPrimary = [primaryTaps] {
            if (primaryTaps) {
                ++*primaryTaps;
            }
        };
        slide.secondaryLabel = QStringLiteral("\U0001F3B2");
        slide.gradient = {Qt::red, Qt::green, Qt::blue};
        slide.decorIcon = QStringLiteral("extension_rounded");
        slide.showLogo = i == 0;
        list.push_back(slide);
    }
    return list;
}

// The ticker's clock lambda reads now_ at call time, so fake time advances only when a test adds
// to now_.
class HeroBannerCarouselTest : public ::testing::Test {
protected:
    // The ticker is passed in, so this carousel's animations advance only through explicit tick()
    // or settle() calls. The returned pointer owns the carousel; resetting it destroys the
    // carousel.
    std::unique_ptr<HeroBannerCarousel> make(int count, int* taps = nullptr) {
        auto carousel = std::make_unique<HeroBannerCarousel>(slides(count, taps), false, nullptr, &ticker_);
        carousel->resize(800, carousel->height());
        carousel->show();
        return carousel;
    }
    // Runs frames until no animation is left.
    void settle() {
        // Each frame adds 16 ms. The cap of 100 frames (1.6 s of fake time) ends the loop even if
        // an animation never stops, leaving the test's own checks to fail.
        for (int i = 0; i < 100 && ticker_.isActive(); ++i) {
            now_ += 16;
            ticker_.tick();
        }
    }

    qint64 now_ = 0;
    FrameTicker ticker_{[this] { return now_; }};
};

// Starting at index 0 with five slides, six advances give 1, 2, 3, 4, then wrap to 0, then 1.
// pagePosition equalling the index exactly shows each move finished inside settle().
TEST_F(HeroBannerCarouselTest, AutomaticAdvanceGoesRoundAndEveryChangeRestartsTheWait) {
    auto carousel = make(5);
    EXPECT_TRUE(carousel->autoPlayTimer().isActive());
    EXPECT_EQ(carousel->autoPlayTimer().interval(), 5200);
    QSignalSpy changes(carousel.get(), &HeroBannerCarousel::currentIndexChanged);

    QList<int> shown;
    for (int i = 0; i < 6; ++i) {
        carousel->autoAdvance();
        settle();
        shown.append(carousel->currentIndex());
        EXPECT_DOUBLE_EQ(carousel->pagePosition(), carousel->currentIndex());
        EXPECT_TRUE(carousel->autoPlayTimer().isActive());
    }
    EXPECT_EQ(shown, (QList<int>{1, 2, 3, 4, 0, 1}));
    EXPECT_EQ(carousel->dots()->current(), 1);

    // A tap on the dot of the slide shown changes nothing.
    const int before = static_cast<int>(changes.count());
    // Slide 1 is current after the six advances, so its dot is the one already shown.
    carousel->selectDot(1);
    EXPECT_FALSE(carousel->isMoving());
    EXPECT_EQ(changes.count(), before);

    // A dot tap jumps straight to its slide over 360 ms.
    carousel->selectDot(3);
    // 200 ms is partway through the 360 ms jump, so the carousel must still report moving.
    now_ += 200;
    ticker_.tick();
    EXPECT_TRUE(carousel->isMoving());
    settle();
    EXPECT_EQ(carousel->currentIndex(), 3);
}

TEST_F(HeroBannerCarouselTest, ASwipeMovesOneSlideAndTheButtonsRunTheirActions) {
    int taps = 0;
    auto carousel = make(3, &taps);
    // The drag goes from x 600 to x 250, 350 px leftwards on an 800 px wide carousel in two steps
    // 10 ms apart; the result must still be exactly one slide forward, to index 1.
    const int y = 40;
    QTest::mousePress(carousel.get(), Qt::LeftButton, Qt::NoModifier, QPoint(600, y));
    QTest::mouseMove(carousel.get(), QPoint(450, y), 10);
    QTest::mouseMove(carousel.get(), QPoint(250, y), 10);
    QTest::mouseRelease(carousel.get(), Qt::LeftButton, Qt::NoModifier, QPoint(250, y), 10);
    settle();
    EXPECT_EQ(carousel->currentIndex(), 1);

    // The button is taken from slide 1, the slide the swipe landed on, and one click must run its
    // action once.
    CartoonPillButton* primary = carousel->slideView(1)->primaryButton();
    QTest::mouseClick(primary, Qt::LeftButton);
    EXPECT_EQ(taps, 1);
}

TEST_F(HeroBannerCarouselTest, OneSlideNeverMovesAndNarrowScreensAreShorterWithoutLogo) {
    auto single = make(1);
    EXPECT_FALSE(single->autoPlayTimer().isActive());

    auto carousel = make(5);
    // Total height is the slide area (212 here, 206 once narrow) plus 8 plus the dots' own height.
    EXPECT_EQ(carousel->height(), 212 + 8 + carousel->dots()->height());
    EXPECT_TRUE(carousel->slideView(0)->showsLogo());
    carousel->setWide(false);
    EXPECT_EQ(carousel->height(), 206 + 8 + carousel->dots()->height());
    EXPECT_FALSE(carousel->slideView(0)->showsLogo());

    // New slides keep the index; a hidden banner does not advance.
    carousel->autoAdvance();
    settle();
    // One advance has left index 1; replacing the slides with a new list of the same length must
    // keep it.
    carousel->setSlides(slides(5), true);
    EXPECT_EQ(carousel->currentIndex(), 1);
    // A hidden carousel ignores autoAdvance, so no move starts and the index stays 1.
    carousel->hide();
    carousel->autoAdvance();
    EXPECT_FALSE(carousel->isMoving());
    EXPECT_EQ(carousel->currentIndex(), 1);
}

TEST_F(HeroBannerCarouselTest, RightToLeftASlideHasTheLogoAtTheLeftAndItsTextsAndButtonsFromTheRight) {
    // Registered fonts give the title real glyphs for the pixel scan below.
    ASSERT_TRUE(AppFonts::ensureRegistered());
    auto carousel = make(1);
    HeroBannerSlideView* slide = carousel->slideView(0);
    ASSERT_TRUE(slide->showsLogo());
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        const bool rtl = direction == Qt::RightToLeft;
        SCOPED_TRACE(rtl ? "right to left" : "left to right");
        carousel->setLayoutDirection(direction);
        const HeroBannerSlideView::ContentLayout layout = slide->contentLayout();
        const QRectF box = slide->boxRect();
        const QRectF column = layout.column;
        const double inset = HeroBannerSlideView::kContentInset;

        // The logo frame at the end of the row, the column at its start.
        EXPECT_DOUBLE_EQ(rtl ? layout.logoFrame.left() - box.left() : box.right() - layout.logoFrame.right(), inset);
        EXPECT_EQ(layout.logoFrame.right() < column.left(), rtl);
        EXPECT_EQ(layout.logoFrame.left() > column.right(), !rtl);
        EXPECT_DOUBLE_EQ(rtl ? box.right() - column.right() : column.left() - box.left(), inset);
        EXPECT_DOUBLE_EQ(rtl ? layout.badge.right() : layout.badge.left(), rtl ? column.right() : column.left());

        // The main button first from the start, the second one after it.
        const QRect primary = slide->primaryButton()->geometry();
        const QRect secondary = slide->secondaryButton()->geometry();
        // A tolerance of 1 covers the integer widget geometry being compared with the fractional
        // column edges.
        EXPECT_NEAR(rtl ? primary.left() + primary.width() : primary.left(), rtl ? column.right() : column.left(), 1);
        EXPECT_EQ(secondary.left() + secondary.width() <= primary.left(), rtl);
        EXPECT_EQ(secondary.left() >= primary.left() + primary.width(), !rtl);

        // The title, white on the gradient, starts at the column's start.
        const QImage image = slide->grab().toImage().scaled(slide->size());
        int left = -1;
        int right = -1;
        // Rows inside the title box, trimmed by 3 px at top and bottom, are scanned across the
        // column. Pixels with every channel above 200 count as white title ink; left and right
        // record its extreme x values.
        for (int y = qRound(layout.title.top()) + 3; y < qRound(layout.title.bottom()) - 3; ++y) {
            for (int x = qRound(column.left()); x < qRound(column.right()); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (std::min({c.red(), c.green(), c.blue()}) > 200) {
                    left = left < 0 ? x : std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        ASSERT_GE(left, 0);
        // "Slide 0" is much narrower than the column, so its ink hugs the start edge within 4 px
        // and stays more than 40 px away from the far edge.
        if (rtl) {
            EXPECT_GE(right, column.right() - 4);
            EXPECT_GT(left, column.left() + 40);
        } else {
            EXPECT_LE(left, column.left() + 4);
            EXPECT_LT(right, column.right() - 40);
        }
    }
}

TEST_F(HeroBannerCarouselTest, ACarouselRemovedDuringAMoveLeavesNothingRunning) {
    auto carousel = make(5);
    carousel->autoAdvance();
    now_ += 100;
    ticker_.tick();
    EXPECT_TRUE(carousel->isMoving());
    // Destroying the carousel while it is moving, then ticking again, must leave the ticker with
    // no subscribers.
    carousel.reset();
    settle();
    EXPECT_EQ(ticker_.subscriberCount(), 0);
}

}  // namespace
}  // namespace tolvaren
