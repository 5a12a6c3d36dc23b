/*
 * Builds the sokoban screen from a board, a direction pad and an undo pill, and routes every kind
 * of input to one move handler. Keys, swipes and pad signals all call handleMove, which asks the
 * engine to move, plays a sound, reports the score through the session link and redraws; undo only
 * redraws. layoutColumn puts the controls at the bottom and fits the board into the space above
 * them, and it runs again on resize, on a layout direction change, after retranslation and for
 * each fresh level. The engine sits in an optional so that a restart can rebuild it in place.
 */
#include "games/sokoban/ui/sokoban_view.h"

#include "core/audio/game_audio.h"
#include "core/input/game_input_adapter.h"
#include "core/session/game_session_controller.h"
#include "games/common/kit/focus_on_first_show.h"
#include "games/common/kit/swipe_recognizer.h"
#include "games/common/kit/undo_pill.h"
#include "games/common/session/session_link.h"
#include "games/sokoban/ui/sokoban_board.h"
#include "l10n/current_localizations.h"
#include "shared/widgets/board_controls.h"
#include "shared/widgets/cartoon_dpad3d.h"

#include <QKeyEvent>

#include <algorithm>

namespace tolvaren {

SokobanView::SokobanView(GameSessionController* controller, QWidget* parent)
    : QWidget(parent), link_(new SessionLink(controller, this)) {
    // Strong focus lets the view receive the key presses that keyPressEvent turns into moves.
    setFocusPolicy(Qt::StrongFocus);
    takeFocusOnFirstShow(this);

    board_ = new SokobanBoard(this);

    pad_ = new CartoonDPad3D(this);
    // The pad and each of its child keys refuse focus, so tapping them leaves keyboard focus on
    // the view.
    pad_->setFocusPolicy(Qt::NoFocus);
    for (QWidget* key : pad_->findChildren<QWidget*>()) {
        key->setFocusPolicy(Qt::NoFocus);
    }
    connect(pad_, &CartoonDPad3D::up, this, [this] { handleMove(GameDirection::up); });
    connect(pad_, &CartoonDPad3D::down, this, [this] { handleMove(GameDirection::down); });
    connect(pad_, &CartoonDPad3D::left, this, [this] { handleMove(GameDirection::left); });
    connect(pad_, &CartoonDPad3D::right, this, [this] { handleMove(GameDirection::right); });

    undoButton_ = new UndoPill(QColor(0x38, 0xBD, 0xF8), /*compact=*/false, this);
    // The controls row holds the pad: it keeps the board's order (the pad at
    // the left) in every language.
    BoardControls::keepBoardOrder(this);
    connect(undoButton_, &UndoPill::tapped, this, [this] { handleUndo(); });
    // After the pill has taken its new label (it subscribed first).
    link_->retranslate([this] { layoutColumn(); });

    // initFresh must run after the board, pad and pill exist, because showEngine and layoutColumn
    // use all three.
    initFresh();
    link_->freshEngineOnRestart([this] { initFresh(); });
    swipe_ = new SwipeRecognizer(this, [this](GameDirection direction) { handleMove(direction); });
}

SokobanView::~SokobanView() = default;

void SokobanView::initFresh() {
    // emplace destroys any previous engine and builds a new one for the link's current difficulty.
    engine_.emplace(link_->difficulty());
    showEngine();
    layoutColumn();
}

void SokobanView::handleMove(GameDirection direction) {
    // Input outside a playing session is dropped silently, without the error sound.
    if (!link_->isPlaying()) {
        return;
    }
    GameAudio* audio = link_->audio();
    // A refused move leaves the engine and the board as they were; only the error sound plays,
    // when there is audio.
    if (!engine_->move(direction)) {
        if (audio) {
            audio->playError();
        }
        return;
    }
    if (audio) {
        audio->playTap();
    }
    const int score = engine_->score();
    // Stops before redrawing when the score report is refused or the link tests false afterwards.
    if (!link_->reportScore(score) || !*link_) {
        return;
    }
    showEngine();
    // The winning position is drawn first and then reported as won with the same score.
    if (engine_->isWon()) {
        link_->report(score, GameSessionStatus::won);
    }
}

void SokobanView::handleUndo() {
    // Undo skips the playing check; a failed undo changes nothing.
    if (engine_->undo()) {
        showEngine();
    }
}

void SokobanView::showEngine() {
    board_->setEngine(*engine_);
    undoButton_->setAvailable(engine_->canUndo());
}

void SokobanView::layoutColumn() {
    const QSize padSize = pad_->sizeHint();
    const QSize undoSize = undoButton_->sizeHint();
    // The controls row wraps the button under the pad when both do not fit.
    const bool oneRun = padSize.width() + kControlsSpacing + undoSize.width() <= width();
    const int controlsHeight =
        oneRun ? std::max(padSize.height(), undoSize.height()) : padSize.height() + kControlsRunSpacing + undoSize.height();
    // Clamped at 0, so in a view shorter than the controls the row starts at the top instead of
    // above it.
    const int controlsTop = std::max(0, height() - controlsHeight);
    // A mirrored row would put the pad first from the right.
    const auto place = [this](QWidget* widget, QRect rect) {
        // The rect is flipped across the view: at x 20 and 150 wide in a 400 px view it moves to x
        // 230.
        if (BoardControls::mirrors(this)) {
            rect.moveLeft(width() - rect.left() - rect.width());
        }
        widget->setGeometry(rect);
    };
    if (oneRun) {
        // Centres the pad, the spacing and the pill together as one block.
        const int left = (width() - padSize.width() - kControlsSpacing - undoSize.width()) / 2;
        place(pad_, QRect(QPoint(left, controlsTop + (controlsHeight - padSize.height()) / 2), padSize));
        place(undoButton_, QRect(QPoint(left + padSize.width() + kControlsSpacing,
                                        controlsTop + (controlsHeight - undoSize.height()) / 2),
                                 undoSize));
    } else {
        place(pad_, QRect(QPoint((width() - padSize.width()) / 2, controlsTop), padSize));
        place(undoButton_,
              QRect(QPoint((width() - undoSize.width()) / 2, controlsTop + padSize.height() + kControlsRunSpacing),
                    undoSize));
    }

    // The board's space ends kControlsGap above the controls, and never goes below 0.
    const int freeHeight = std::max(0, controlsTop - kControlsGap);
    const QSize room(std::min(kMaxBoardWidth, width()), std::min(kMaxBoardHeight, freeHeight));
    const QSize boardSize = SokobanBoard::sizeFor(room, engine_->rows(), engine_->cols());
    // The board is centred horizontally in the full width and vertically in the free height above
    // the controls.
    board_->setGeometry((width() - boardSize.width()) / 2, (freeHeight - boardSize.height()) / 2, boardSize.width(),
                        boardSize.height());
}

void SokobanView::keyPressEvent(QKeyEvent* event) {
    // Any key event that maps to a direction is consumed here and moves the worker once.
    if (const auto direction = GameInputAdapter::directionFromKeyEvent(*event)) {
        event->accept();
        handleMove(*direction);
        return;
    }
    // Held direction keys repeat nothing, and go no further either.
    if (event->isAutoRepeat() && GameInputAdapter::directionFromKey(event->key())) {
        event->accept();
        return;
    }
    // Other keys take QWidget's default handling, which ignores them so they can reach the parent.
    QWidget::keyPressEvent(event);
}

void SokobanView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Mirroring in place() depends on the layout direction, so the geometry is rebuilt when it
    // changes.
    if (event->type() == QEvent::LayoutDirectionChange) {
        layoutColumn();
    }
}

void SokobanView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutColumn();
}

}  // namespace tolvaren
