#include "games/gomoku/ui/gomoku_view.h"

#include "core/audio/game_audio.h"
#include "core/session/game_session_controller.h"
#include "games/common/board_box.h"
#include "games/common/fresh_engine_on_restart.h"
#include "games/common/gesture_area.h"
#include "games/common/mode_selector.h"
#include "shared/rendering/color_shading.h"

#include <QEvent>
#include <QVBoxLayout>

#include <cmath>

namespace tolvaren {

GomokuView::GomokuView(GameSessionController* controller, QWidget* parent)
    : QWidget(parent), controller_(controller) {
    modes_ = new ModeSelector(this, GameMode::vsAi);
    connect(modes_, &ModeSelector::modeChosen, this, [this](GameMode mode) {
        vsAi_ = mode == GameMode::vsAi;
        initFresh();
    });

    board_ = new BoardBox(QSizeF(GomokuEngine::kSize, GomokuEngine::kSize), this);
    board_->setFramed(true);
    board_->setFrameColor(ColorShading::argb(0xFFB45309));
    board_->setSurfaceColor(ColorShading::argb(0xFFE7C68E));
    board_->setClipRadius(14);
    board_->setMaximumBoxSize(QSizeF(kMaxBoardSide, kMaxBoardSide));
    board_->setPainter([this](QPainter& painter, const BoardBox& box) { painter_.paint(painter, box, *engine_); });
    board_->installEventFilter(this);

    // Over the board, so that its points are the board's.
    gestures_ = new GestureArea(this);
    connect(gestures_, &GestureArea::tapDown, this, [this](QPointF at) { onTapDown(at); });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 4, 12, 12);
    column->setSpacing(8);
    column->addWidget(modes_, 0, Qt::AlignHCenter);
    column->addWidget(board_, 1);

    initFresh();
    new FreshEngineOnRestart(controller, this, [this] { initFresh(); });
}

GomokuView::~GomokuView() = default;

void GomokuView::initFresh() {
    engine_.emplace(controller_ ? controller_->difficulty() : GameDifficulty::normal,
                    controller_ ? controller_->dailySeed() : std::nullopt);
    board_->update();
}

bool GomokuView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == board_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        gestures_->setGeometry(board_->geometry());
        gestures_->raise();
    }
    return QWidget::eventFilter(watched, event);
}

void GomokuView::onTapDown(QPointF at) {
    const auto world = board_->toWorld(at);
    if (!world || world->x() < 0 || world->y() < 0) {
        return;
    }
    onTapCell(static_cast<int>(std::floor(world->y())), static_cast<int>(std::floor(world->x())));
}

void GomokuView::onTapCell(int row, int col) {
    if (!controller_ || controller_->status() != GameSessionStatus::playing) {
        return;
    }
    if (!engine_->play(row, col)) {
        return;
    }
    if (GameAudio* audio = controller_->audio()) {
        audio->playTap();
    }
    board_->update();
    const QPointer<GomokuView> alive(this);
    if (checkEnd() || !alive) {
        return;
    }
    if (vsAi_ && engine_->current() == GomokuEngine::kWhite) {
        if (const auto point = engine_->pickAiMove()) {
            engine_->play(point->row, point->col);
            board_->update();
            checkEnd();
        }
    }
}

bool GomokuView::checkEnd() {
    const int result = engine_->result();
    if (result == 0 || !controller_) {
        return false;
    }
    if (result == GomokuEngine::kDraw) {
        controller_->finish(kDrawScore, GameSessionStatus::draw);
    } else if (!vsAi_ || result == GomokuEngine::kBlack) {
        controller_->finish(kWonScore, GameSessionStatus::won);
    } else {
        controller_->finish(kLostScore, GameSessionStatus::lost);
    }
    return true;
}

}  // namespace tolvaren
