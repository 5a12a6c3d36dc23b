// A cluster pop family module end to end in the game frame: played by taps
// to the result card and the recorded match, fresh views on a restart and
// the next level, independent views from one module, and its catalog icon
// with and without a badge (also one wider than the tile, in a game card).
#include "games/families/casual/cluster_pop_fixture.h"

#include "core/providers/providers.h"
#include "core/session/game_session_controller.h"
#include "core/storage/game_storage.h"
#include "features/game/game_scaffold.h"
#include "features/game/game_press_surface.h"
#include "features/game/game_top_bar.h"
#include "features/game/overlay_card.h"
#include "shared/widgets/game_card.h"
#include "support/frame_services.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QPushButton>
#include <QTest>

namespace tolvaren {
namespace {

using tolvaren::testing::clusterModule;
using tolvaren::testing::clusterRecord;
using tolvaren::testing::firstGroup;
using tolvaren::testing::waitUntil;

// Opens a module in a full game frame backed by the frame services, and reads back what its
// storage recorded.
class FamilyGameModuleTest : public ::testing::Test {
protected:
    // Returns only after the session's startup reads have finished, so the tests do not race the
    // loading of the best score and the level stars.
    std::unique_ptr<GameScaffold> open(std::shared_ptr<FamilyGameModule> module) {
        auto frame = std::make_unique<GameScaffold>(module, std::nullopt, std::nullopt, *services.container);
        frame->resize(1280, 800);
        frame->show();
        awaitStartupLoading();
        return frame;
    }

    // The session loads its best score and then its level stars; two
    // requests of our own in the same way finish after them.
    void awaitStartupLoading() {
        bool done = false;
        QObject context;
        // The second request is issued only once the first has answered, so `done` becomes true
        // only after two ordered round trips; `context` ties both callbacks to this function's
        // lifetime.
        storage().getStats("none").then(&context, [this, &done, &context](const auto&) {
            storage().getStats("none").then(&context, [&done](const auto&) { done = true; });
        });
        ASSERT_TRUE(waitUntil([&] { return done; }));
    }

    GameStorage& storage() { return *services.container->read(gameStorageProvider); }

    // Null when the frame's game view is not a cluster pop view.
    static ClusterPopView* viewOf(const GameScaffold& frame) { return qobject_cast<ClusterPopView*>(frame.gameView()); }

    // A real mouse click at the cell's centre, so the tap goes through the widget's event handling
    // rather than a direct call.
    static void tapCell(ClusterPopView* view, int row, int col) {
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, view->cellCenter(row, col).toPoint());
    }

    FrameServices services;
};

TEST_F(FamilyGameModuleTest, TapsPlayAClusterPopGameToTheResultCardAndItsRecordedMatch) {
    // The goal of 100000 sets no fixed outcome; the expected status is read from the engine once
    // the loop ends, won or lost.
    auto module = clusterModule(QStringLiteral("cluster_e2e"), clusterRecord(6, 5, 3, 100000));
    auto frame = open(module);
    ClusterPopView* view = viewOf(*frame);
    ASSERT_NE(view, nullptr);
    int taps = 0;
    // The loop is capped at 200 taps; every tap must add exactly one move and the session score
    // must follow the engine's score.
    while (frame->session()->status() == GameSessionStatus::playing && taps < 200) {
        const auto cell = firstGroup(view->engine());
        ASSERT_TRUE(cell.has_value());
        tapCell(view, cell->first, cell->second);
        ++taps;
        ASSERT_EQ(view->engine().moves(), taps);
        EXPECT_EQ(frame->session()->score(), view->engine().score());
    }
    const GameSessionStatus expected = view->engine().won() ? GameSessionStatus::won : GameSessionStatus::lost;
    EXPECT_EQ(frame->session()->status(), expected);
    EXPECT_NE(frame->overlayCard(), nullptr);
    const int score = view->engine().score();
    // The recorded stats show one play, the final score as best, and a win count matching the
    // outcome.
    ASSERT_TRUE(waitUntil([&] {
        const std::optional<GameStat> stats = storage().getStats("cluster_e2e").wait();
        return stats && stats->playCount == 1 && stats->bestScore == score &&
               stats->winCount == (expected == GameSessionStatus::won ? 1 : 0);
    }));
}

TEST_F(FamilyGameModuleTest, RestartAndNextLevelBuildFreshViews) {
    // The goal of 40 is met by the first group.
    auto module = clusterModule(QStringLiteral("cluster_fresh"), clusterRecord(6, 5, 3, 40));
    auto frame = open(module);
    // A QPointer, because the frame may delete the replaced view.
    QPointer<ClusterPopView> first = viewOf(*frame);
    const auto cell = firstGroup(first->engine());
    ASSERT_TRUE(cell.has_value());
    tapCell(first, cell->first, cell->second);
    ASSERT_EQ(frame->session()->status(), GameSessionStatus::won);
    ASSERT_NE(frame->overlayCard(), nullptr);
    // Both the unlocked level and the recorded match are awaited before next level is pressed.
    ASSERT_TRUE(waitUntil([&] { return frame->session()->highestUnlockedLevel() == 2; }));
    // The match is the finish's last record.
    ASSERT_TRUE(waitUntil([&] {
        const std::optional<GameStat> stats = storage().getStats("cluster_fresh").wait();
        return stats && stats->playCount == 1;
    }));

    frame->overlayCard()->primaryButton()->click();  // next level
    ClusterPopView* second = viewOf(*frame);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first.data());
    // The replaced view is either already deleted or detached.
    EXPECT_TRUE(first.isNull() || first->isDetached());
    EXPECT_EQ(frame->session()->level(), 2);
    // The goal of 40, scaled for level 2, is 43.
    EXPECT_EQ(second->engine().config().targetScore, 43);
    EXPECT_EQ(second->engine().moves(), 0);

    QTest::mouseClick(frame->topBar()->restartButton(), Qt::LeftButton);
    ClusterPopView* third = viewOf(*frame);
    ASSERT_NE(third, nullptr);
    EXPECT_NE(third, second);
    EXPECT_TRUE(second->isDetached());
    // The restart deals the same grid as the view it replaces.
    EXPECT_EQ(third->engine().grid(), second->engine().grid());  // one seed, one deal
}

// Each `buildGame` makes a separate view with its own engine; they start from the same deal, and a
// move in one leaves the other untouched.
TEST_F(FamilyGameModuleTest, BuildGameTwiceGivesIndependentViews) {
    auto module = clusterModule(QStringLiteral("cluster_twice"), clusterRecord(6, 5, 3, 100000));
    auto frame = open(module);
    // Built with no parent, so the unique_ptrs own the views and delete them at the end of the
    // test.
    std::unique_ptr<QWidget> a(module->buildGame(nullptr, frame->session()));
    std::unique_ptr<QWidget> b(module->buildGame(nullptr, frame->session()));
    auto* viewA = qobject_cast<ClusterPopView*>(a.get());
    auto* viewB = qobject_cast<ClusterPopView*>(b.get());
    ASSERT_TRUE(viewA && viewB);
    EXPECT_NE(&viewA->engine(), &viewB->engine());
    EXPECT_EQ(viewA->engine().grid(), viewB->engine().grid());
    const auto cell = firstGroup(viewA->engine());
    viewA->handleTap(cell->first, cell->second);
    EXPECT_EQ(viewA->engine().moves(), 1);
    EXPECT_EQ(viewB->engine().moves(), 0);
    EXPECT_NE(viewA->engine().grid(), viewB->engine().grid());
    EXPECT_EQ(module->metadata().id, QStringLiteral("cluster_twice"));
    EXPECT_EQ(module->ruleKeys().size(), 3);
}

// The icon drawn on white, as a card shows it (the card takes the icon).
QImage renderIcon(QWidget& card, QWidget* icon) {
    card.resize(icon->width() + 40, 84);
    icon->setParent(&card);
    icon->move(20, 16);
    card.show();
    QImage image(card.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    card.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.end();
    return image;
}

// The pill's black at 0.45 darkens white to grey and the tile further.
bool isDarkened(QColor c) {
    // A white pixel under the pill, or the tile under it, falls below this lightness.
    return c.lightness() < 170;
}

// The icon is 44 high and widens only for a badge too long for the tile; the tile always stays
// flush with the right edge.
TEST(FamilyIconTest, TheTileTheGlyphAndTheBadgeAreDrawnAndNeverClipped) {
    struct Case {
        const char* name;
        std::optional<QString> badge;
        bool wider;
    };
    for (const Case& c : std::vector<Case>{{"no badge", std::nullopt, false},
                                           {"badge", QStringLiteral("NEW"), false},
                                           {"wide badge", QStringLiteral("LIMITED EDITION"), true}}) {
        SCOPED_TRACE(c.name);
        auto module = clusterModule(QStringLiteral("icon_probe"), clusterRecord(8, 7, 4, 1200), c.badge);
        auto* icon = qobject_cast<FamilyIcon*>(module->buildIcon(44, nullptr));
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->height(), 44);
        EXPECT_EQ(icon->width() > 44, c.wider);
        const QRectF tile = icon->tileRect();
        EXPECT_EQ(tile.right(), icon->width());
        QWidget card;
        const QImage image = renderIcon(card, icon);
        const QPointF at(20, 16);
        // The gradient near the top edge of the tile; white outside its corner.
        const QColor top = image.pixelColor((at + QPointF(tile.center().x(), 3)).toPoint());
        EXPECT_GT(top.blue(), top.red() + 40) << top.name().toStdString();
        EXPECT_GT(image.pixelColor((at + tile.topLeft() + QPointF(1, 1)).toPoint()).lightness(), 230);
        const QRectF badge = icon->badgeRect();
        if (!c.badge) {
            EXPECT_TRUE(badge.isEmpty());
            continue;
        }
        EXPECT_GE(badge.left(), 0.0);
        EXPECT_LE(badge.right(), icon->width());
        // The badge sits 0.08 × 44 = 3.52 in from the tile's right edge and 0.06 × 44 = 2.64 up
        // from the bottom.
        EXPECT_NEAR(tile.right() - badge.right(), 0.08 * 44, 0.01);
        EXPECT_NEAR(44 - badge.bottom(), 0.06 * 44, 0.01);
        // The pill's dark ground at its left end (beyond the tile when wide).
        const QColor pillLeft = image.pixelColor((at + QPointF(badge.left() + 2, badge.center().y())).toPoint());
        EXPECT_TRUE(isDarkened(pillLeft)) << pillLeft.name().toStdString();
        if (c.wider) {
            // Only the wide badge reaches past the tile's left edge, which is what widens the
            // icon.
            EXPECT_LT(badge.left(), tile.left());
        }
    }
}

// In a game card, the wide icon grows leftwards: its right edge and its top match the plain
// icon's.
TEST(FamilyIconTest, AGameCardKeepsTheTileInPlaceAndLeavesRoomForAWideBadge) {
    auto plain = clusterModule(QStringLiteral("icon_plain"), clusterRecord(8, 7, 4, 1200));
    auto wide = clusterModule(QStringLiteral("icon_wide"), clusterRecord(8, 7, 4, 1200),
                              QStringLiteral("LIMITED EDITION"));
    GameCard plainCard({}, plain, std::nullopt);
    GameCard wideCard({}, wide, std::nullopt);
    for (GameCard* card : {&plainCard, &wideCard}) {
        card->resize(220, 240);
        card->show();
    }
    auto* plainIcon = plainCard.findChild<FamilyIcon*>();
    auto* wideIcon = wideCard.findChild<FamilyIcon*>();
    ASSERT_TRUE(plainIcon && wideIcon);
    EXPECT_EQ(plainIcon->width(), 44);
    EXPECT_GT(wideIcon->width(), 44);
    EXPECT_EQ(wideIcon->geometry().right(), plainIcon->geometry().right());
    EXPECT_EQ(wideIcon->y(), plainIcon->y());
}

}  // namespace
}  // namespace tolvaren
