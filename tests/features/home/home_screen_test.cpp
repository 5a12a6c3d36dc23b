/*
 * Drives a shown HomeScreen over a fake catalog container whose clock is pinned to a chosen day.
 * It checks how the model and widgets fit together: the daily card and banner slides open routes
 * on the AppRouter, the featured grid and recent row follow the stored statistics, and the random
 * buttons pick games. Later tests switch language and layout direction. They then measure
 * DailyChallengeCard layouts, banner buttons and grid positions at a phone width of 390 pixels, so
 * the text fits, wraps and mirrors. Router state is read back through appRouterProvider after each
 * tap.
 */
#include "features/home/home_screen.h"

#include "core/daily/daily_challenge_service.h"
#include "core/router/app_router.h"
#include "features/common/card_actions.h"
#include "features/home/daily_challenge_card.h"
#include "features/home/hero_banner_carousel.h"
#include "features/home/hero_banner_slide_view.h"
#include "features/share/share_poster_sheet.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/frame_ticker.h"
#include "shared/widgets/round_icon_button.h"
#include "shared/widgets/cartoon_pill_button.h"
#include "shared/widgets/game_card.h"
#include "shared/widgets/game_card_grid.h"
#include "support/fake_catalog.h"
#include "support/test_support.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QScrollArea>
#include <QTest>
#include <QTextLayout>

#include <algorithm>

#include <gtest/gtest.h>


namespace tolvaren {
namespace {

using testing::FakeCatalogContainer;
using testing::iconModule;
using testing::waitUntil;

// The fixed day every screen shows unless a test passes another.
const QDate kNewYear(2026, 1, 1);

// 20 games; every fifth one may be the daily challenge.
std::vector<GameModulePtr> catalog() {
    // Categories cycle through the first ten values, and i % 5 == 0 flags game_00, game_05,
    // game_10 and game_15 as eligible.
    std::vector<GameModulePtr> modules;
    for (int i = 0; i < 20; ++i) {
        modules.push_back(iconModule(QStringLiteral("game_%1").arg(i, 2, 10, QLatin1Char('0')),
                                     static_cast<GameCategory>(i % 10), i % 5 == 0));
    }
    return modules;
}

QStringList cardIds(const std::vector<GameCard*>& cards) {
    QStringList ids;
    for (const GameCard* card : cards) {
        ids.append(card->module()->metadata().id);
    }
    return ids;
}

// The lambda is the screen's clock, so every model the screen builds uses the same day. The 1280
// by 800 size gives the wide layout.
std::unique_ptr<HomeScreen> showHome(ProviderContainer& container, QDate day = kNewYear) {
    auto home = std::make_unique<HomeScreen>(container, nullptr, [day] { return day; });
    home->resize(1280, 800);
    home->show();
    return home;
}

TEST(HomeScreenTest, TheDailyCardOpensTheDaysGameWithItsDateAndSeed) {
    FakeCatalogContainer container(catalog());
    auto home = showHome(*container);
    const QStringList eligible{"game_00", "game_05", "game_10", "game_15"};
    // With four eligible games the first of January picks the second one.
    const int seed = DailyChallengeService::computeSeed(u"2026-01-01", u"game_05");
    ASSERT_TRUE(home->model().daily.has_value());
    EXPECT_EQ(home->model().eligibleIds, eligible);
    EXPECT_EQ(home->model().daily->gameId, QStringLiteral("game_05"));
    EXPECT_EQ(home->model().daily->seed, seed);
    EXPECT_TRUE(home->dailyCard()->isVisible());
    EXPECT_EQ(home->dailyCard()->headline(), QStringLiteral("\u26A1 Daily Challenge \u2022 2026-01-01"));

    // The same date gives the same challenge on every run.
    auto again = showHome(*container);
    EXPECT_EQ(again->model().daily, home->model().daily);

    std::shared_ptr<AppRouter> router = container->read(appRouterProvider);
    // The play button pushes the game with the challenge's date and seed as query parameters.
    // Popping returns to the home route for the next step.
    QTest::mouseClick(home->dailyCard()->playButton(), Qt::LeftButton);
    EXPECT_EQ(router->location(), QStringLiteral("/g/game_05?dailyDate=2026-01-01&dailySeed=%1").arg(seed));
    ASSERT_TRUE(router->pop());

    // The banner's daily slide opens the same game as an ordinary session.
    home->carousel()->slideView(1)->slide().onPrimary();
    EXPECT_EQ(router->location(), QStringLiteral("/g/game_05"));
}

TEST(HomeScreenTest, FeaturedGamesFollowTheDaysOrderAndPlayedGamesComeFirst) {
    const std::vector<GameModulePtr> modules = catalog();
    FakeCatalogContainer container(modules);
    auto home = showHome(*container);
    // Waits for the statistics stream, so the grid is compared after it has had a chance to
    // rebuild from the stored rows.
    ASSERT_TRUE(waitUntil([&] { return container->read(allStatsProvider).hasData(); }));
    QStringList dayOrder;
    // With no statistics, the featured order is the day's shuffle alone.
    for (const GameModulePtr& module : HomeModel::featuredGames(modules, {}, kNewYear)) {
        dayOrder.append(module->metadata().id);
    }
    EXPECT_EQ(cardIds(home->featuredGrid()->cards()), dayOrder);
    EXPECT_EQ(dayOrder.size(), 16);
    EXPECT_FALSE(home->recentRow()->isVisible());

    // Two plays of game_19, one of game_18: they lead the grid and fill the recent row.
    GameStorage& storage = container.storage();
    // game_19 gets two plays with scores 30 and 10, and game_18 gets one, so plays order them and
    // game_19's best is 30. Each wait lets the write finish before the next one.
    storage.recordMatchResult({.gameId = "game_19", .score = 30, .durationMs = 1000, .result = "won"}).wait();
    storage.recordMatchResult({.gameId = "game_19", .score = 10, .durationMs = 1000, .result = "lost"}).wait();
    storage.recordMatchResult({.gameId = "game_18", .score = 0, .durationMs = 1000, .result = "lost"}).wait();
    // The screen updates from the statistics stream asynchronously, so the test polls until both
    // games appear in the recent row.
    ASSERT_TRUE(waitUntil([&] { return home->recentCards().size() == 2; }));
    const QStringList featured = cardIds(home->featuredGrid()->cards());
    EXPECT_EQ(featured.mid(0, 2), (QStringList{"game_19", "game_18"}));
    EXPECT_EQ(home->featuredGrid()->cards()[0]->bestScore(), std::optional<std::int64_t>(30));
    EXPECT_TRUE(home->recentRow()->isVisible());
    EXPECT_EQ(home->recentCards()[0]->width(), 175);

    // A card tap pushes its game.
    GameCard* card = home->featuredGrid()->cards()[2];
    // Clicks inside the card near its lower edge; the route must be the third card's game.
    QTest::mouseClick(card, Qt::LeftButton, Qt::NoModifier, QPoint(card->width() / 3, card->height() - 30));
    EXPECT_EQ(container->read(appRouterProvider)->location(), QStringLiteral("/g/") + featured[2]);
}

TEST(HomeScreenTest, AnEmptyCatalogShowsNoDailyCardAndTheRandomButtonsDoNothing) {
    FakeCatalogContainer container({});
    auto home = showHome(*container);
    EXPECT_FALSE(home->dailyCard()->isVisible());
    EXPECT_TRUE(home->featuredGrid()->cards().empty());
    // The banner keeps all five slides even with no games.
    EXPECT_EQ(home->carousel()->slideCount(), 5);
    // The daily slide falls back to the interface texts.
    EXPECT_EQ(home->carousel()->slideView(1)->slide().title, QStringLiteral("Daily Challenge"));
    // Each random action has no game to pick, so the route stays at home.
    home->launchRandom();
    home->launchRandomByCategories({GameCategory::puzzle});
    QTest::mouseClick(home->randomButton(), Qt::LeftButton);
    EXPECT_EQ(container->read(appRouterProvider)->location(), QStringLiteral("/home"));
}

TEST(HomeScreenTest, RandomGamesComeFromTheCategoriesOrFromAllGames) {
    FakeCatalogContainer container({iconModule("solo_board", GameCategory::board), iconModule("other")});
    auto home = showHome(*container);
    std::shared_ptr<AppRouter> router = container->read(appRouterProvider);
    // solo_board is the only board game, so five tries must all land on it.
    for (int i = 0; i < 5; ++i) {
        home->launchRandomByCategories({GameCategory::board});
        EXPECT_EQ(router->location(), QStringLiteral("/g/solo_board"));
        router->pop();
    }
    // No game is in the party category, so the pick falls back to all games and any game route is
    // accepted.
    home->launchRandomByCategories({GameCategory::party});
    EXPECT_TRUE(router->location().startsWith(QStringLiteral("/g/")));
    router->pop();
    // Banner tab buttons switch tabs.
    home->carousel()->slideView(4)->slide().onSecondary();
    EXPECT_EQ(router->location(), QStringLiteral("/favorites"));
}

}  // namespace
}  // namespace tolvaren

namespace tolvaren {
namespace {

TEST(HomeScreenTest, TextsFollowTheActiveLanguage) {
    FakeCatalogContainer container(catalog());
    auto home = showHome(*container);
    const QString english = home->dailyCard()->headline();
    const QString englishTitle = home->carousel()->slideView(0)->slide().title;
    // The screen is not rebuilt; the card and the slide must pick up the new locale's texts in
    // place.
    CurrentLocalizations::instance().setLocale(AppLocale::fromName(u"de"));
    const QString german = home->dailyCard()->headline();
    const QString germanTitle = home->carousel()->slideView(0)->slide().title;
    EXPECT_EQ(germanTitle, currentTexts().homeHeroTitle());
    CurrentLocalizations::instance().setLocale(AppLocale::fromName(u"en"));
    EXPECT_NE(german, english);
    EXPECT_NE(germanTitle, englishTitle);
    // Switching back to English restores the first headline exactly.
    EXPECT_EQ(home->dailyCard()->headline(), english);
}

TEST(HomeScreenTest, TheShareButtonsOpenTheShareSheet) {
    FakeCatalogContainer container(catalog());
    QWidget window;
    window.resize(800, 600);
    // A standalone card in a plain window, outside the home screen, so only the card's own share
    // action is tested.
    auto* card = new GameCard(gameCardActions(*container), iconModule("alpha"), 40, &window);
    card->setGeometry(10, 10, 175, 205);
    window.show();
    QTest::mouseClick(card->shareButton(), Qt::LeftButton);
    // The sheet is created as a child of the card's window, so findChild finds it there.
    EXPECT_NE(window.findChild<SharePosterSheet*>(), nullptr);
}

TEST(HomeScreenTest, AtPhoneWidthTheDailyCardShowsTheWholeDateInEveryLanguage) {
    // Measurements use the app's registered fonts; without them the metrics would come from
    // fallback fonts.
    ASSERT_TRUE(AppFonts::ensureRegistered());
    FakeCatalogContainer container(catalog());
    auto home = showHome(*container, QDate(2026, 12, 17));
    home->resize(390, 844);
    // Runs once per language. rightToLeft decides which side of the label the date must sit on.
    testing::forEachLanguage([&](const QString& locale, bool rightToLeft) {
        SCOPED_TRACE(locale.toStdString());
        DailyChallengeCard* card = home->dailyCard();
        const DailyChallengeCard::Layout layout = card->layoutFor(card->width());
        const QRectF box(0, 0, card->width(), card->height());
        EXPECT_EQ(layout.dateText, QStringLiteral("2026-12-17"));
        // The date's rectangle is at least as wide as the text in the headline font, size 12.5 and
        // weight 900, so the date is never elided.
        EXPECT_GE(layout.date.width(), QFontMetricsF(AppFonts::font(12.5, 900)).horizontalAdvance(layout.dateText));
        EXPECT_TRUE(box.contains(layout.date));
        EXPECT_TRUE(box.contains(layout.label));
        EXPECT_FALSE(layout.date.intersects(layout.label));
        EXPECT_FALSE(layout.labelText.isEmpty());
        // Date and label share one line, so their vertical centres are equal.
        EXPECT_DOUBLE_EQ(layout.date.center().y(), layout.label.center().y());
        if (rightToLeft) {
            EXPECT_LE(layout.date.right(), layout.label.left());
        } else {
            EXPECT_GE(layout.date.left(), layout.label.right());
        }
    });
}

TEST(HomeScreenTest, RightToLeftTheDailyCardIsMirrored) {
    FakeCatalogContainer container(catalog());
    auto home = showHome(*container, QDate(2026, 12, 17));
    for (const int width : {1280, 390}) {
        home->resize(width, 844);
        // The third pass back to left to right checks that switching back also undoes the
        // mirroring.
        for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft, Qt::LeftToRight}) {
            SCOPED_TRACE(QStringLiteral("%1 px, %2").arg(width).arg(direction == Qt::RightToLeft ? "rtl" : "ltr").toStdString());
            home->setLayoutDirection(direction);
            // Lets the direction change reach the card before it is laid out.
            QCoreApplication::processEvents();
            DailyChallengeCard* card = home->dailyCard();
            const DailyChallengeCard::Layout layout = card->layoutFor(card->width());
            const double middle = card->width() / 2.0;
            const QRect button = card->playButton()->geometry();
            const bool rtl = direction == Qt::RightToLeft;
            // In right to left the icon sits right of the middle and the play button left of it;
            // in left to right both are the other way round.
            EXPECT_EQ(layout.iconFrame.center().x() > middle, rtl);
            EXPECT_EQ(button.center().x() < middle, rtl);
            EXPECT_EQ(layout.texts.center().x() < layout.iconFrame.center().x(), rtl);
            // The title ends before the icon begins only when mirrored.
            EXPECT_EQ(layout.title.right() <= layout.iconFrame.left(), rtl);
        }
    }
}

TEST(HomeScreenTest, RightToLeftTheGridAndTheRecentRowStartAtTheRight) {
    FakeCatalogContainer container(catalog());
    // Three games are played before the screen is built, so they are the first three featured
    // cards and the three recent cards.
    for (const char* id : {"game_03", "game_07", "game_11"}) {
        container.storage().recordMatchResult({.gameId = id, .score = 10, .durationMs = 9000, .result = "won"}).wait();
    }
    auto home = showHome(*container);
    home->resize(390, 844);
    home->setLayoutDirection(Qt::RightToLeft);
    ASSERT_TRUE(waitUntil([&] { return home->recentCards().size() == 3; }));
    QCoreApplication::processEvents();
    const std::vector<GameCard*>& featured = home->featuredGrid()->cards();
    ASSERT_GE(featured.size(), 3u);
    const QWidget* grid = home->featuredGrid();
    // At 390 pixels the grid shows two columns. Cards 0 and 2 start rows at the grid's right edge,
    // and card 1 lies to the left of card 0.
    EXPECT_EQ(featured[0]->geometry().left() + featured[0]->width(), grid->width());
    EXPECT_LT(featured[1]->geometry().right(), featured[0]->geometry().left());
    EXPECT_EQ(featured[2]->geometry().left() + featured[2]->width(), grid->width());

    // The first recent game at the right edge of the row, the next to its left.
    const QWidget* row = home->recentRow();
    // Maps a card into the row's coordinates, since the cards sit inside the scroll area's
    // viewport.
    const auto inRow = [&](const GameCard* card) {
        return QRect(card->mapTo(row, QPoint(0, 0)), card->size());
    };
    const QRect first = inRow(home->recentCards()[0]);
    const QRect second = inRow(home->recentCards()[1]);
    // The row is a QScrollArea; its first card ends at the viewport's right edge.
    EXPECT_EQ(first.left() + first.width(), static_cast<const QScrollArea*>(row)->viewport()->width());
    EXPECT_LT(second.right(), first.left());
}

}  // namespace
}  // namespace tolvaren

namespace tolvaren {
namespace {

// Sets a language and its direction as the root window does; English left to
// right again when it goes.
class LanguageScope {
public:
    // Events are processed after the change, so widgets relayout before the test reads their
    // geometry.
    LanguageScope(const char* name, bool rightToLeft) {
        CurrentLocalizations::instance().setLocale(AppLocale::fromName(QString::fromLatin1(name)));
        QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        QCoreApplication::processEvents();
    }
    // Restores English and left to right even when an assertion ends the test early.
    ~LanguageScope() {
        CurrentLocalizations::instance().setLocale(AppLocale::fromName(u"en"));
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }
};

TEST(HomeScreenTest, AtPhoneWidthALongDailyHeadlineWrapsWithoutCuttingAWordAndKeepsTheDateWhole) {
    ASSERT_TRUE(AppFonts::ensureRegistered());
    FakeCatalogContainer container(catalog());
    auto home = showHome(*container, QDate(2026, 12, 17));
    home->resize(390, 844);
    const QFont headline = AppFonts::font(12.5, 900);
    // German and Vietnamese give labels long enough to wrap at phone width.
    for (const char* language : {"de", "vi"}) {
        SCOPED_TRACE(language);
        LanguageScope scope(language, false);
        DailyChallengeCard* card = home->dailyCard();
        const DailyChallengeCard::Layout layout = card->layoutFor(card->width());
        // The card's height must match the height its layout asks for, or wrapped lines would be
        // clipped.
        ASSERT_EQ(card->height(), layout.height);
        const QRectF box = card->boxRect();

        // Every word of the label, whole and in order, over two lines or more.
        QStringList lines;
        for (const DailyChallengeCard::Layout::Line& line : layout.labelLines) {
            lines.append(line.text);
            EXPECT_TRUE(box.contains(line.rect)) << line.text.toStdString();
            EXPECT_LE(line.rect.width(), layout.texts.width());
            // The minus one allows for rounding, so a line is never narrower than its text.
            EXPECT_GE(line.rect.width(), QFontMetricsF(headline).horizontalAdvance(line.text) - 1);
        }
        EXPECT_GE(lines.size(), 2);
        // Joining the lines with spaces must give back the whole label, so no word is cut, dropped
        // or reordered.
        EXPECT_EQ(lines.join(QLatin1Char(' ')),
                  QStringLiteral("\u26A1 ") + currentTexts().homeDailyChallenge() + QStringLiteral(" \u2022"));
        for (qsizetype i = 1; i < layout.labelLines.size(); ++i) {
            // Each line starts at or below the bottom of the previous one.
            EXPECT_GE(layout.labelLines[i].rect.top(), layout.labelLines[i - 1].rect.bottom());
        }

        // The date whole, beside the last line, and the title below them all.
        EXPECT_EQ(layout.dateText, QStringLiteral("2026-12-17"));
        EXPECT_GE(layout.date.width(), QFontMetricsF(headline).horizontalAdvance(layout.dateText));
        EXPECT_TRUE(box.contains(layout.date));
        EXPECT_LE(layout.date.right(), layout.texts.right());
        // The date shares the top of the last label line instead of taking a line of its own.
        EXPECT_DOUBLE_EQ(layout.date.top(), layout.labelLines.constLast().rect.top());
        EXPECT_GE(layout.title.top(), layout.date.bottom());
        EXPECT_TRUE(box.contains(layout.title));
        EXPECT_FALSE(layout.title.intersects(QRectF(card->playButton()->geometry())));
    }
}

TEST(HomeScreenTest, AtPhoneWidthEveryBannerButtonLiesWholeInsideItsSlideInEveryLanguage) {
    ASSERT_TRUE(AppFonts::ensureRegistered());
    FakeCatalogContainer container(catalog());
    // The ticker reads its time from now, so the test drives the carousel's animation frame by
    // frame.
    qint64 now = 0;
    FrameTicker ticker([&now] { return now; });
    HomeScreen home(*container, nullptr, [] { return QDate(2026, 12, 17); }, &ticker);
    home.resize(390, 844);
    home.show();
    testing::forEachLanguage([&](const QString& locale, bool) {
        HeroBannerCarousel* carousel = home.carousel();
        // At 390 pixels the carousel is in its narrow layout.
        ASSERT_FALSE(carousel->isWide());
        for (int i = 0; i < carousel->slideCount(); ++i) {
            SCOPED_TRACE(QStringLiteral("%1, slide %2").arg(locale).arg(i + 1).toStdString());
            // Each slide as it shows after a tap on its dot.
            carousel->selectDot(i);
            // Advances 16 ms per tick until the slide animation stops, capped at 100 frames so a
            // ticker that never stops cannot hang the test.
            for (int frame = 0; frame < 100 && ticker.isActive(); ++frame) {
                now += 16;
                ticker.tick();
            }
            ASSERT_EQ(carousel->currentIndex(), i);
            HeroBannerSlideView* slide = carousel->slideView(i);
            ASSERT_TRUE(slide->isVisible());
            // Each slide fills the pager minus the fixed space kept below it.
            EXPECT_EQ(slide->height(), carousel->pagerHeight() - HeroBannerCarousel::kSlideSpaceBelow);
            // The box shrunk by the border on every side is the area the buttons must fit inside.
            const QRectF inside = slide->boxRect().adjusted(slide->borderWidth(), slide->borderWidth(),
                                                            -slide->borderWidth(), -slide->borderWidth());
            const QRect primary = slide->primaryButton()->geometry();
            const QRect secondary = slide->secondaryButton()->geometry();
            for (const CartoonPillButton* button : {slide->primaryButton(), slide->secondaryButton()}) {
                // Each button keeps its size hint, so a long label is not squeezed to fit.
                EXPECT_EQ(button->size(), button->sizeHint()) << button->label().toStdString();
                EXPECT_TRUE(inside.contains(QRectF(button->geometry()))) << button->label().toStdString();
            }
            EXPECT_FALSE(primary.intersects(secondary));
        }
    });
}

TEST(HomeScreenTest, InArabicTheBannerPillReadsTheDateAsTheDailyCardDoes) {
    ASSERT_TRUE(AppFonts::ensureRegistered());
    FakeCatalogContainer container(catalog());
    auto home = showHome(*container, QDate(2026, 12, 17));
    LanguageScope scope("ar", true);

    // Left to right, "2026" then "12" then "17": where the middle character of
    // each part lands in a text laid out as its view paints it.
    const auto reading = [](const QString& text, const QFont& font, Qt::LayoutDirection direction) {
        QTextLayout layout(text, font);
        QTextOption option;
        option.setTextDirection(direction);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(10000);
        layout.endLayout();
        const qsizetype at = text.indexOf(QStringLiteral("2026-12-17"));
        EXPECT_GE(at, 0) << text.toStdString();
        QList<std::pair<double, QString>> parts{{line.cursorToX(static_cast<int>(at + 2)), QStringLiteral("2026")},
                                                {line.cursorToX(static_cast<int>(at + 6)), QStringLiteral("12")},
                                                {line.cursorToX(static_cast<int>(at + 9)), QStringLiteral("17")}};
        std::sort(parts.begin(), parts.end());
        QStringList order;
        for (const auto& part : parts) {
            order.append(part.second);
        }
        return order.join(QLatin1Char('-'));
    };
    DailyChallengeCard* card = home->dailyCard();
    // The scope's right-to-left direction must have reached the card.
    ASSERT_EQ(card->layoutDirection(), Qt::RightToLeft);
    const DailyChallengeCard::Layout layout = card->layoutFor(card->width());
    // The card lays its date out on its own, left to right.
    EXPECT_EQ(reading(layout.dateText, AppFonts::font(12.5, 900), Qt::LeftToRight).toStdString(), "2026-12-17");
    HeroBannerSlideView* daily = home->carousel()->slideView(1);
    ASSERT_EQ(daily->layoutDirection(), Qt::RightToLeft);
    // The banner badge is laid out right to left as a whole, and its date must still appear in the
    // same order as on the card.
    EXPECT_EQ(reading(daily->slide().badge, AppFonts::font(11.5, 900), Qt::RightToLeft).toStdString(), "2026-12-17");
}

}  // namespace
}  // namespace tolvaren
