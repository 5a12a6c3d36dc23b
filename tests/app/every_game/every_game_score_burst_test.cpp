// Every registered game, and a game of the remote catalog, in the game frame
// of the real application window: score labels spawned over the game's board
// at a phone's window size stay over the board when the window is widened to
// 1280 × 800, whatever kind of board the view draws.

#include "application_window.h"

#include "features/game/game_scaffold.h"
#include "games/common/kit/board_box.h"
#include "shared/rendering/stage_effects.h"
#include "shared/widgets/game3d_stage.h"

#include <QPointer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolvaren {
namespace {

using testing::ApplicationWindow;
using testing::registeredIds;
using testing::testName;

// Where the view draws its board, in stage coordinates: the largest visible
// widget the view lays out that does not merely cover the whole view (a
// framed board is a widget of its own sized to the board; a BoardBox draws
// its box centred in its widget); the whole view when it draws everything
// itself.
QRectF boardRect(const QWidget* view, const Game3DStage* stage) {
    QRectF best = QRectF(QPointF(view->mapTo(stage, QPoint())), QSizeF(view->size()));
    double bestArea = -1;
    for (const QWidget* widget : view->findChildren<QWidget*>()) {
        if (widget->isWindow() || !widget->isVisibleTo(view)) {
            continue;
        }
        const QPointF origin(widget->mapTo(view, QPoint()));
        QRectF drawn(origin, QSizeF(widget->size()));
        if (const auto* box = qobject_cast<const BoardBox*>(widget)) {
            drawn = box->boxRect().translated(origin);
        }
        if (drawn.isEmpty() || drawn.toAlignedRect().contains(view->rect())) {
            continue;
        }
        const double area = drawn.width() * drawn.height();
        if (area > bestArea) {
            bestArea = area;
            best = drawn.translated(QPointF(view->mapTo(stage, QPoint())));
        }
    }
    return best;
}

// One case per game; the cases of a CTest entry share one window. Each case
// takes about as long as one of every_game_window_sizes_test.cpp, and there
// are half as many, so they weigh half as many macros:
// CTest cases: 32
class EveryGameScoreBurstTest : public testing::SharedWindowTest {};

// Bursts at the board's centre and near its four corners (like a merge in a
// corner cell), then the window widened from a phone's size: every label
// still lies on the board.
TEST_P(EveryGameScoreBurstTest, LabelsStayOnTheBoardWhenTheWindowWidens) {
    ApplicationWindow& window = sharedWindow();
    window.resize(QSize(390, 844));
    GameScaffold* frame = window.openGame(GetParam());
    ASSERT_NE(frame, nullptr);
    const QPointer<GameScaffold> alive(frame);
    Game3DStage* stage = frame->stage();
    QWidget* view = frame->gameView();
    ASSERT_NE(view, nullptr);
    // Nothing else scores meanwhile.
    frame->session()->pause();
    ApplicationWindow::settle();

    const QRectF before = boardRect(view, stage);
    ASSERT_FALSE(before.isEmpty());
    const auto at = [&before](double fx, double fy) {
        return QPointF(before.left() + fx * before.width(), before.top() + fy * before.height());
    };
    const std::vector<QPointF> points = {at(0.5, 0.5), at(0.2, 0.2), at(0.8, 0.2), at(0.2, 0.8), at(0.8, 0.8)};
    for (const QPointF& point : points) {
        stage->setScorePoint(point);
        stage->setScore(stage->lastScore() + 100);
    }
    const std::vector<StageEffects::ScorePop>& pops = stage->effects().pops();
    ASSERT_GE(pops.size(), points.size());
    const std::size_t first = pops.size() - points.size();
    // A label is limited into the stage: only those that start on the board count.
    std::vector<bool> onBoard;
    for (std::size_t n = 0; n < points.size(); ++n) {
        onBoard.push_back(before.contains(pops[first + n].position));
    }

    window.resize(QSize(1280, 800));
    ASSERT_FALSE(alive.isNull());
    const QRectF after = boardRect(view, stage);
    ASSERT_EQ(stage->effects().pops().size(), first + points.size());
    for (std::size_t n = 0; n < points.size(); ++n) {
        if (!onBoard[n]) {
            continue;
        }
        const QPointF label = stage->effects().pops()[first + n].position;
        EXPECT_TRUE(after.adjusted(-1, -1, 1, 1).contains(label))
            << "burst at " << points[n].x() << "," << points[n].y() << " on board " << before.x() << ","
            << before.y() << " " << before.width() << "x" << before.height() << ": label at " << label.x() << ","
            << label.y() << ", board now " << after.x() << "," << after.y() << " " << after.width() << "x"
            << after.height();
    }
    window.closeGame();
}

INSTANTIATE_TEST_SUITE_P(Registry, EveryGameScoreBurstTest, ::testing::ValuesIn(registeredIds()), testName);

}  // namespace
}  // namespace tolvaren
