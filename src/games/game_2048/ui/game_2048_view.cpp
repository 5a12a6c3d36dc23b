#include "games/game_2048/ui/game_2048_view.h"

#include "core/audio/game_audio.h"
#include "core/input/game_input_adapter.h"
#include "core/session/game_session_controller.h"
#include "games/common/fresh_engine_on_restart.h"
#include "games/common/saved_game_session.h"
#include "games/common/swipe_recognizer.h"
#include "games/game_2048/ui/game_2048_board.h"
#include "l10n/current_localizations.h"
#include "shared/widgets/cartoon_board3d.h"
#include "shared/widgets/tonal_button.h"

#include <QKeyEvent>
#include <QPushButton>

#include <algorithm>

namespace tolvaren {
namespace {

Game2048Move toMove(GameDirection direction) {
    switch (direction) {
        case GameDirection::up:
            return Game2048Move::up;
        case GameDirection::down:
            return Game2048Move::down;
        case GameDirection::left:
            return Game2048Move::left;
        case GameDirection::right:
            return Game2048Move::right;
    }
    return Game2048Move::up;
}

}  // namespace

Game2048View::Game2048View(GameSessionController* controller, QWidget* parent)
    : QWidget(parent), controller_(controller) {
    setFocusPolicy(Qt::StrongFocus);

    board_ = new Game2048Board(this);

    undoButton_ = new TonalButton(QStringLiteral("undo_rounded"), this);
    undoButton_->setFocusPolicy(Qt::NoFocus);
    connect(undoButton_, &QPushButton::clicked, this, [this] { handleUndo(); });
    retranslate();
    connect(&CurrentLocalizations::instance(), &CurrentLocalizations::changed, this, [this] { retranslate(); });

    initFreshEngine();
    restart_ = new FreshEngineOnRestart(controller, this, [this] { initFreshEngine(); });
    swipe_ = new SwipeRecognizer(this, [this](GameDirection direction) { handleMove(direction); });
    tryRestoreSavedState();
}

Game2048View::~Game2048View() = default;

Game2048Config Game2048View::currentRow() const {
    const GameDifficulty difficulty = controller_ ? controller_->difficulty() : GameDifficulty::normal;
    return Game2048Config::forDifficultyIndex(static_cast<int>(difficulty));
}

void Game2048View::initFreshEngine() {
    Game2048Setup setup;
    if (controller_ && controller_->dailySeed()) {
        setup.seed = *controller_->dailySeed();
    }
    engine_.emplace(currentRow(), setup);
    showEngine();
}

void Game2048View::tryRestoreSavedState() {
    if (!controller_) {
        return;
    }
    SavedGameSession::restore(*controller_, this, [this](const SavedGamePayload& payload) {
        auto restored = Game2048Engine::restoreFor(payload, currentRow());
        if (!restored) {
            return;
        }
        engine_ = std::move(restored);
        showEngine();
        controller_->updateScore(engine_->score());
    });
}

void Game2048View::handleMove(GameDirection direction) {
    if (!controller_ || controller_->status() != GameSessionStatus::playing) {
        return;
    }
    const Game2048MoveResult result = engine_->move(toMove(direction));
    if (!result.moved) {
        return;
    }
    showEngine();
    const QPointer<Game2048View> alive(this);
    const qint64 score = engine_->score();
    controller_->updateScore(score);
    if (!alive || !controller_) {
        return;
    }
    if (GameAudio* audio = controller_->audio()) {
        if (result.gain >= 1) {
            audio->playMerge();
        } else {
            audio->playTap();
        }
    }
    std::optional<GameSessionStatus> ending;
    if (result.won) {
        ending = GameSessionStatus::won;
    } else if (result.lost) {
        ending = GameSessionStatus::lost;
    }
    SavedGameSession::afterMove(*controller_, score, ending, [this] { return engine_->toJson(); });
}

void Game2048View::handleUndo() {
    if (!controller_ || controller_->status() != GameSessionStatus::playing || !engine_->undo()) {
        return;
    }
    showEngine();
    const QPointer<Game2048View> alive(this);
    controller_->updateScore(engine_->score());
    if (alive && controller_) {
        SavedGameSession::afterUndo(*controller_, engine_->toJson());
    }
}

void Game2048View::showEngine() {
    board_->setBoard(engine_->board(), engine_->config().gridSize);
    undoButton_->setEnabled(engine_->canUndo());
}

void Game2048View::retranslate() {
    undoButton_->setText(currentTexts().gameUndo());
    layoutColumn();
}

void Game2048View::layoutColumn() {
    const QSize button = undoButton_->sizeHint();
    const int shadow = static_cast<int>(CartoonBoard3D::kShadow);
    const int room = height() - kButtonGap - button.height() - shadow;
    const int side = std::max(0, std::min({kMaxBoardSide, width(), room}));
    const int column = side + shadow + kButtonGap + button.height();
    const int top = std::max(0, (height() - column) / 2);
    board_->setGeometry((width() - side) / 2, top, side, side + shadow);
    undoButton_->setGeometry((width() - button.width()) / 2, top + side + shadow + kButtonGap, button.width(),
                             button.height());
}

bool Game2048View::event(QEvent* event) {
    // The button changed its size (text, theme or font).
    if (event->type() == QEvent::LayoutRequest) {
        layoutColumn();
    }
    return QWidget::event(event);
}

void Game2048View::keyPressEvent(QKeyEvent* event) {
    if (const auto direction = GameInputAdapter::directionFromKeyEvent(*event)) {
        event->accept();
        handleMove(*direction);
        return;
    }
    // Repeats of a direction key are taken too, so that they move nothing.
    if (event->isAutoRepeat() && GameInputAdapter::directionFromKey(event->key())) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Game2048View::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!focusTaken_) {
        focusTaken_ = true;
        setFocus(Qt::OtherFocusReason);
    }
}

void Game2048View::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutColumn();
}

}  // namespace tolvaren
