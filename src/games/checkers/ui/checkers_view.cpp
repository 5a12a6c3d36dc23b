#include "games/checkers/ui/checkers_view.h"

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
namespace {

int sideOf(int value) {
    return (value > 0) - (value < 0);
}

}  // namespace

CheckersView::CheckersView(GameSessionController* controller, QWidget* parent)
    : QWidget(parent), controller_(controller) {
    modes_ = new ModeSelector(this, GameMode::vsAi);
    connect(modes_, &ModeSelector::modeChosen, this, [this](GameMode mode) {
        vsAi_ = mode == GameMode::vsAi;
        initFresh();
    });

    board_ = new BoardBox(QSizeF(CheckersEngine::kSize, CheckersEngine::kSize), this);
    board_->setFramed(true);
    board_->setFrameColor(ColorShading::argb(0xFF78350F));
    board_->setSurfaceColor(ColorShading::argb(0xFF451A03));
    board_->setClipRadius(12);
    board_->setMaximumBoxSize(QSizeF(kMaxBoardSide, kMaxBoardSide));
    board_->setPainter([this](QPainter& painter, const BoardBox& box) {
        painter_.paint(painter, box, engine_->board(), selected_, targets());
    });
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

CheckersView::~CheckersView() = default;

void CheckersView::initFresh() {
    engine_.emplace(controller_ ? controller_->difficulty() : GameDifficulty::normal,
                    controller_ ? controller_->dailySeed() : std::nullopt);
    selected_.reset();
    board_->update();
}

std::vector<CheckersView::Square> CheckersView::targets() const {
    std::vector<Square> squares;
    if (!selected_) {
        return squares;
    }
    for (const CheckerMove& move : engine_->legalMoves(engine_->turn())) {
        if (move.fromRow == selected_->first && move.fromCol == selected_->second) {
            squares.emplace_back(move.toRow, move.toCol);
        }
    }
    return squares;
}

bool CheckersView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == board_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        gestures_->setGeometry(board_->geometry());
        gestures_->raise();
    }
    return QWidget::eventFilter(watched, event);
}

void CheckersView::onTapDown(QPointF at) {
    const auto world = board_->toWorld(at);
    if (!world || world->x() < 0 || world->y() < 0 || world->x() >= CheckersEngine::kSize ||
        world->y() >= CheckersEngine::kSize) {
        return;
    }
    onTap(static_cast<int>(std::floor(world->y())), static_cast<int>(std::floor(world->x())));
}

void CheckersView::onTap(int row, int col) {
    if (!controller_ || controller_->status() != GameSessionStatus::playing) {
        return;
    }
    if (selected_) {
        for (const CheckerMove& move : engine_->legalMoves(engine_->turn())) {
            if (move.fromRow != selected_->first || move.fromCol != selected_->second || move.toRow != row ||
                move.toCol != col) {
                continue;
            }
            engine_->applyMove(move);
            if (GameAudio* audio = controller_->audio()) {
                audio->playTap();
            }
            selected_.reset();
            board_->update();
            const QPointer<CheckersView> alive(this);
            if (checkEnd() || !alive || !vsAi_ || engine_->turn() != CheckersEngine::kTop) {
                return;
            }
            if (const auto reply = engine_->pickAiMove()) {
                engine_->applyMove(*reply);
                board_->update();
                checkEnd();
            }
            return;
        }
    }
    if (engine_->cell(row, col) != 0 && sideOf(engine_->cell(row, col)) == engine_->turn()) {
        selected_ = Square{row, col};
    } else {
        selected_.reset();
    }
    board_->update();
}

bool CheckersView::checkEnd() {
    const int winner = engine_->winner();
    if (winner == 0 || !controller_) {
        return false;
    }
    if (!vsAi_ || winner == CheckersEngine::kBottom) {
        controller_->finish(kWonScore, GameSessionStatus::won);
    } else {
        controller_->finish(kLostScore, GameSessionStatus::lost);
    }
    return true;
}

}  // namespace tolvaren
