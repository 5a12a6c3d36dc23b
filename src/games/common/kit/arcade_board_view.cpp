/*
 * Base view of the arcade games, set up from an ArcadeBoardLook. It stacks a lives chip above a
 * BoardBox, keeps a gesture overlay on the board and optionally takes the keyboard. start builds
 * the first game, rebuilds it on each restart and drives step from a FrameClock. step advances the
 * subclass's game, reports the score, refreshes the chip when the lives change, and ends the
 * session when result returns an outcome. All session calls go through SessionLink, and each
 * report's return is checked before the view is touched again.
 */
#include "games/common/kit/arcade_board_view.h"

#include "games/common/kit/board_box.h"
#include "games/common/kit/focus_on_first_show.h"
#include "games/common/kit/gesture_area.h"
#include "games/common/kit/stat_pill.h"
#include "games/common/session/frame_clock.h"
#include "games/common/session/session_link.h"
#include "l10n/current_localizations.h"

#include <QEvent>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace tolvaren {

ArcadeBoardView::ArcadeBoardView(GameSessionController* controller, const ArcadeBoardLook& look, QWidget* parent,
                                 FrameTicker* ticker)
    : QWidget(parent),
      link_(new SessionLink(controller, this)),
      ticker_(ticker),
      keyboard_(look.keyboard),
      keyRepeat_(look.keyRepeat),
      actionKeys_(look.actionKeys),
      frameScoreStep_(look.frameScoreStep) {
    // Only a look with keyboard set takes focus; the others keep the widget's default focus
    // policy.
    if (keyboard_) {
        setFocusPolicy(Qt::StrongFocus);
        takeFocusOnFirstShow(this);
    }
    chip_ = new StatPill(look.chipColor, look.chipTextSize, this);

    board_ = new BoardBox(look.world, this);
    // The frame is drawn only when the look gives a frame colour; without a surface colour the
    // board keeps its own default.
    if (look.frameColor) {
        board_->setFramed(true);
        board_->setFrameColor(*look.frameColor);
    }
    if (look.surfaceColor) {
        board_->setSurfaceColor(*look.surfaceColor);
    }
    board_->setClipRadius(look.clipRadius);
    // An empty maximum size leaves the board's box unlimited.
    if (!look.maximumBoxSize.isEmpty()) {
        board_->setMaximumBoxSize(look.maximumBoxSize);
    }
    board_->setPainter([this](QPainter& painter, const BoardBox& box) { paintBoard(painter, box); });
    board_->installEventFilter(this);

    gestures_ = new GestureArea(this);
    // With pointOnTap, pointing happens as the finger goes down, not on release.
    if (look.pointOnTap) {
        connect(gestures_, &GestureArea::tapDown, this, [this](QPointF at) { pointAtScreen(at); });
    }
    if (look.pointOnDrag) {
        connect(gestures_, &GestureArea::dragStarted, this, [this](QPointF, QPointF at) { pointAtScreen(at); });
        connect(gestures_, &GestureArea::dragUpdated, this, [this](QPointF at, QPointF) { pointAtScreen(at); });
    }

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(look.margins);
    column->setSpacing(look.spacing);
    column->addWidget(chip_, 0, Qt::AlignHCenter);
    // The chip always stays in the layout and is only hidden when look.chip is false.
    chip_->setVisible(look.chip);
    column->addWidget(board_, 1);
}

// Builds a look with a frame and a surface colour set; every other field keeps its default.
ArcadeBoardLook ArcadeBoardLook::framed(QSizeF world, double clipRadius, QColor frame, QColor surface) {
    ArcadeBoardLook look;
    look.world = world;
    look.clipRadius = clipRadius;
    look.frameColor = frame;
    look.surfaceColor = surface;
    return look;
}

ArcadeBoardView::~ArcadeBoardView() = default;

GameSessionController* ArcadeBoardView::controller() const {
    return link_->controller();
}

GameDifficulty ArcadeBoardView::difficulty() const {
    return link_->difficulty();
}

std::optional<qint64> ArcadeBoardView::dailySeed() const {
    return link_->dailySeed();
}

// A helper for result(): nullopt while the game runs, otherwise a loss carrying the score.
std::optional<ArcadeResult> ArcadeBoardView::lostOnceOver(bool over, int score) {
    if (!over) {
        return std::nullopt;
    }
    return ArcadeResult{score, GameSessionStatus::lost};
}

void ArcadeBoardView::start() {
    // The first game is built before the frame clock exists, so the first tick never steps an
    // empty game. The chip's text callback is registered last.
    freshGame();
    link_->freshEngineOnRestart([this] { freshGame(); });
    new FrameClock(link_->controller(), this, [this](double dt) { step(dt); }, ticker_);
    link_->retranslate([this] { refreshChip(); });
}

void ArcadeBoardView::freshGame() {
    initFresh();
    refreshChip();
    board_->update();
}

void ArcadeBoardView::refreshChip() {
    // The lives count on show is remembered so chipOutdated can tell when it changes.
    shownLives_ = lives();
    chip_->setText(chipText());
}

bool ArcadeBoardView::chipOutdated(bool scored) const {
    const std::optional<int> left = lives();
    // With lives, the chip is stale only when the count differs from the one shown. Games without
    // lives refresh it on each scoring step instead.
    return left ? left != shownLives_ : scored;
}

QString ArcadeBoardView::chipText() {
    // The text is the lives label, a colon and one heart per life. Missing or negative lives give
    // no hearts; for example, 3 lives give three hearts.
    return currentTexts().gameLives() + QStringLiteral(": ") +
           QStringLiteral("\u2764\uFE0F").repeated(std::max(0, lives().value_or(0)));
}

void ArcadeBoardView::step(double dt) {
    // advance returns true on a frame that scored.
    const bool scored = advance(dt);
    bool alive = true;
    if (scored) {
        link_->playMerge();
        alive = link_->reportScore(reportedScore());
    } else if (frameScoreStep_ > 0) {
        const int score = reportedScore();
        alive = link_->reportScore(score - score % frameScoreStep_);
    }
    // A report that returned false ends the step without touching the view.
    if (!alive) {
        return;
    }
    if (chipOutdated(scored)) {
        refreshChip();
    }
    // result() is consulted for an end only while the link tests true.
    if (*link_) {
        if (const std::optional<ArcadeResult> over = result()) {
            alive = link_->report(over->score, over->status);
        }
    }
    // The redraw is skipped if the end report returned false.
    if (alive) {
        board_->update();
    }
}

void ArcadeBoardView::pointAtScreen(QPointF at) {
    if (const auto world = board_->toWorld(at)) {
        pointAt(*world);
        board_->update();
    }
}

void ArcadeBoardView::keyPressEvent(QKeyEvent* event) {
    // When action keys are on, Space and Up act. Auto-repeats are accepted but ignored, so holding
    // either key acts once.
    if (actionKeys_ && (event->key() == Qt::Key_Space || event->key() == Qt::Key_Up)) {
        if (!event->isAutoRepeat()) {
            actionKey();
            board_->update();
        }
        event->accept();
        return;
    }
    // With keyRepeat_ only the key code is mapped; otherwise the whole event is passed to the
    // adapter.
    const auto direction = keyRepeat_ ? GameInputAdapter::directionFromKey(event->key())
                                      : GameInputAdapter::directionFromKeyEvent(*event);
    // A direction the game does not take falls through to the base widget, as do keys that map to
    // no direction.
    if (direction && directionKey(*direction)) {
        event->accept();
        board_->update();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ArcadeBoardView::dropCaches() {
    // Drops the backdrop cache and the subclass's caches together, so no cache survives a size or
    // look change.
    backdrop_.invalidate();
    invalidateCaches();
}

bool ArcadeBoardView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == board_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        gestures_->setGeometry(board_->geometry());
        gestures_->raise();
        // A board resize or move also drops the caches, since they were painted at the old
        // geometry.
        dropCaches();
    }
    return QWidget::eventFilter(watched, event);
}

void ArcadeBoardView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A palette or style change can change the colours, so the caches are dropped and the board
    // repainted.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        dropCaches();
        board_->update();
    }
}

}  // namespace tolvaren
