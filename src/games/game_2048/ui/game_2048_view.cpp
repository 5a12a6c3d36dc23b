/*
 * Hosts the 2048 game. It owns an optional Game2048Engine, mirrors it into a Game2048Board and
 * drives it from keys, swipes and the Undo button, while save, restore, restart and translation go
 * through SessionLink. Every change to the engine is followed by showEngine, which keeps the board
 * and the Undo button's enabled state in step with it. layoutColumn stacks the board (with the
 * frame's shadow strip) above the button, centred, and reruns on resize, on layout requests and
 * after retranslation.
 */
#include "games/game_2048/ui/game_2048_view.h"

#include "core/input/game_input_adapter.h"
#include "games/common/kit/swipe_recognizer.h"
#include "games/common/session/session_link.h"
#include "games/game_2048/ui/game_2048_board.h"
#include "l10n/current_localizations.h"
#include "shared/widgets/cartoon_board3d.h"
#include "shared/widgets/tonal_button.h"

#include <QKeyEvent>
#include <QPushButton>

#include <algorithm>

namespace tolvaren {
namespace {

// Maps an input direction to an engine move; the trailing return covers values outside the enum,
// which the switch does not handle, and falls back to up.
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
    : QWidget(parent), link_(new SessionLink(controller, this)) {
    setFocusPolicy(Qt::StrongFocus);

    board_ = new Game2048Board(this);

    undoButton_ = new TonalButton(QStringLiteral("undo_rounded"), this);
    // With no focus, a click on Undo never takes keyboard focus from the view, which must keep
    // receiving the arrow and WASD keys.
    undoButton_->setFocusPolicy(Qt::NoFocus);
    connect(undoButton_, &QPushButton::clicked, this, [this] { handleUndo(); });
    // Runs after board_ and undoButton_ exist, because retranslate lays both out.
    retranslate();
    link_->retranslate([this] { retranslate(); });

    // From here on engine_ always holds a value, and the swipe recogniser and the save and restore
    // callbacks are set up only afterwards, so none of them can reach an empty optional.
    initFreshEngine();
    link_->freshEngineOnRestart([this] { initFreshEngine(); });
    swipe_ = new SwipeRecognizer(this, [this](GameDirection direction) { handleMove(direction); });
    link_->saveWith([this] { return engine_->toJson(); });
    link_->restore([this](const SavedGamePayload& payload) {
        // A payload that does not restore for the current difficulty's config leaves the running
        // engine untouched.
        if (auto restored = Game2048Engine::restoreFor(payload, currentRow())) {
            engine_ = std::move(restored);
            showEngine();
            link_->reportScore(engine_->score());
        }
    });
}

Game2048View::~Game2048View() = default;

Game2048Config Game2048View::currentRow() const {
    // The session's difficulty, as an index, selects the config row.
    return Game2048Config::forDifficultyIndex(static_cast<int>(link_->difficulty()));
}

void Game2048View::initFreshEngine() {
    Game2048Setup setup;
    // A daily session forces its seed; otherwise the setup keeps its default seed.
    if (const auto seed = link_->dailySeed()) {
        setup.seed = *seed;
    }
    engine_.emplace(currentRow(), setup);
    showEngine();
}

void Game2048View::handleMove(GameDirection direction) {
    // Moves are ignored unless the session is playing.
    if (!link_->isPlaying()) {
        return;
    }
    const Game2048MoveResult result = engine_->move(toMove(direction));
    // A move that shifts nothing changes nothing in the view: no redraw, no sound, no report.
    if (!result.moved) {
        return;
    }
    showEngine();
    // A positive gain means the move merged tiles, which selects the merge chime over the tap.
    if (result.gain >= 1) {
        link_->playMerge();
    } else {
        link_->playTap();
    }
    link_->report(engine_->score(), SessionLink::wonOrLost(result.won, result.lost));
}

void Game2048View::handleUndo() {
    // Undo works only while playing; when the engine has nothing to undo, the view stays as it is.
    // The report carries the score but no outcome.
    if (link_->isPlaying() && engine_->undo()) {
        showEngine();
        link_->report(engine_->score());
    }
}

void Game2048View::showEngine() {
    // Passing the grid size lets the board check the cell count; a mismatch shows empty wells.
    board_->setBoard(engine_->board(), engine_->config().gridSize);
    undoButton_->setEnabled(engine_->canUndo());
}

void Game2048View::retranslate() {
    undoButton_->setText(currentTexts().gameUndo());
    layoutColumn();
}

void Game2048View::layoutColumn() {
    // Worked example with shadow strip s, height 600, width 500 and a 40 px button: room = 548 −
    // s, side = min(420, 500, room) = 420 when room ≥ 420, column = 472 + s, and top = (128 − s) /
    // 2.
    const QSize button = undoButton_->sizeHint();
    const int shadow = static_cast<int>(CartoonBoard3D::kShadow);
    const int room = height() - kButtonGap - button.height() - shadow;
    // Clamped at 0 so a tiny view gives an empty board rather than a negative size.
    const int side = std::max(0, std::min({kMaxBoardSide, width(), room}));
    const int column = side + shadow + kButtonGap + button.height();
    // The clamp keeps the column from starting above the view when it does not fit.
    const int top = std::max(0, (height() - column) / 2);
    // The board widget is taller than it is wide by the shadow strip, which CartoonBoard3D draws
    // below the square.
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
    // Keys that map to a direction are accepted so they do not propagate to parent widgets.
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
    // All other keys take the normal path to the parent.
    QWidget::keyPressEvent(event);
}

void Game2048View::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Focus is taken only on the first show, so a later show does not pull focus away from where
    // the user put it.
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
