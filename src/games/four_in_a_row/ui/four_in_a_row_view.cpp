#include "games/four_in_a_row/ui/four_in_a_row_view.h"

#include "core/audio/game_audio.h"
#include "core/session/game_session_controller.h"
#include "games/common/board_box.h"
#include "games/common/fresh_engine_on_restart.h"
#include "games/common/gesture_area.h"
#include "games/common/mode_selector.h"
#include "shared/rendering/color_shading.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

namespace tolvaren {

FourInARowView::FourInARowView(GameSessionController* controller, QWidget* parent)
    : QWidget(parent), controller_(controller) {
    modes_ = new ModeSelector(this, GameMode::vsAi);
    connect(modes_, &ModeSelector::modeChosen, this, [this](GameMode mode) {
        vsAi_ = mode == GameMode::vsAi;
        initFresh();
    });

    board_ = new BoardBox(QSizeF(FourInARowEngine::kCols, FourInARowEngine::kRows), this);
    board_->setFramed(true);
    board_->setFrameColor(ColorShading::argb(0xFF2563EB));
    board_->setSurfaceColor(ColorShading::argb(0xFF1D4ED8));
    board_->setClipRadius(12);
    board_->setMaximumBoxSize(QSizeF(kMaxBoardWidth, kMaxBoardHeight));
    board_->setPainter([this](QPainter& painter, const BoardBox& box) { painter_.paint(painter, box, engine_->board()); });
    board_->installEventFilter(this);

    // Over the board, so that its points are the board's.
    gestures_ = new GestureArea(this);
    connect(gestures_, &GestureArea::tapDown, this, [this](QPointF at) { onTapDown(at); });

    auto* top = new QHBoxLayout();
    top->addStretch(1);
    top->addWidget(modes_, 0, Qt::AlignVCenter);
    top->addStretch(1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 4, 12, 12);
    column->setSpacing(8);
    column->addLayout(top);
    column->addWidget(board_, 1);

    initFresh();
    new FreshEngineOnRestart(controller, this, [this] { initFresh(); });
}

FourInARowView::~FourInARowView() = default;

void FourInARowView::initFresh() {
    engine_.emplace(controller_ ? controller_->difficulty() : GameDifficulty::normal,
                    controller_ ? controller_->dailySeed() : std::nullopt);
    board_->update();
}

bool FourInARowView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == board_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        gestures_->setGeometry(board_->geometry());
        gestures_->raise();
    }
    return QWidget::eventFilter(watched, event);
}

void FourInARowView::onTapDown(QPointF at) {
    const auto world = board_->toWorld(at);
    if (!world || world->x() < 0 || world->y() < 0 || world->x() >= FourInARowEngine::kCols ||
        world->y() >= FourInARowEngine::kRows) {
        return;
    }
    dropCol(static_cast<int>(std::floor(world->x())));
}

void FourInARowView::dropCol(int col) {
    if (!controller_ || controller_->status() != GameSessionStatus::playing) {
        return;
    }
    if (engine_->drop(col) < 0) {
        return;
    }
    if (GameAudio* audio = controller_->audio()) {
        audio->playTap();
    }
    board_->update();
    const QPointer<FourInARowView> alive(this);
    if (checkEnd() || !alive || !vsAi_ || engine_->currentPlayer() != FourInARowEngine::kYellow) {
        return;
    }
    const int reply = engine_->pickAiColumn();
    if (reply >= 0) {
        engine_->drop(reply);
        board_->update();
        checkEnd();
    }
}

bool FourInARowView::checkEnd() {
    const int winner = engine_->winner();
    if (winner == 0 || !controller_) {
        return false;
    }
    if (winner == FourInARowEngine::kDraw) {
        controller_->finish(kDrawScore, GameSessionStatus::draw);
    } else if (!vsAi_ || winner == FourInARowEngine::kRed) {
        controller_->finish(kWonScore, GameSessionStatus::won);
    } else {
        controller_->finish(kLostScore, GameSessionStatus::lost);
    }
    return true;
}

}  // namespace tolvaren
