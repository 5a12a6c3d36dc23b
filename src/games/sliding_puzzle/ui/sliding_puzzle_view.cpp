/*
 * Runs one sliding puzzle session in a widget. It owns the engine, a moves pill and the board, and
 * ties them to the session controller through a SessionLink. Construction deals a fresh engine and
 * registers callbacks for retranslation, restart and saving, then asks the link to restore a saved
 * game over the fresh one. Arrow keys and left-button taps go to the engine. Each accepted move
 * plays a tap, refreshes the display through showEngine and reports the score, with the won status
 * once the tiles are in order. layoutColumn stacks the pill over the square board, and recentres
 * them on resize and whenever the moves text changes.
 */
#include "games/sliding_puzzle/ui/sliding_puzzle_view.h"

#include "core/input/game_input_adapter.h"
#include "core/session/game_session_controller.h"
#include "games/common/kit/focus_on_first_show.h"
#include "games/common/session/session_link.h"
#include "games/sliding_puzzle/ui/sliding_puzzle_board.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/emoji_font.h"
#include "shared/widgets/cartoon_board3d.h"
#include "shared/widgets/cartoon_surface.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>
#include <limits>

namespace tolvaren {
namespace {

constexpr quint32 kPaleYellow = 0xFFFEF9C3;
constexpr quint32 kNavy = 0xFF0F172A;

}  // namespace

SlidingPuzzleView::SlidingPuzzleView(GameSessionController* controller, QWidget* parent)
    : QWidget(parent), link_(new SessionLink(controller, this)) {
    setFocusPolicy(Qt::StrongFocus);
    takeFocusOnFirstShow(this);

    movesPill_ = new CartoonSurface(this);
    movesPill_->setColor(ColorShading::argb(kPaleYellow));
    movesPill_->setRadius(999);
    movesPill_->setBorderWidth(2);
    movesPill_->setShadowDepth(3);
    movesPill_->setPadding(QMarginsF(14, 6, 14, 6));
    // The pill ignores the mouse, so presses over it reach this view's handlers.
    movesPill_->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    movesLabel_ = new QLabel;
    movesLabel_->setTextFormat(Qt::PlainText);
    movesLabel_->setAlignment(Qt::AlignCenter);
    movesLabel_->setFont(withEmojiFallback(AppFonts::font(13.5, 900)));
    QPalette labelPalette = movesLabel_->palette();
    labelPalette.setColor(QPalette::WindowText, ColorShading::argb(kNavy));
    movesLabel_->setPalette(labelPalette);
    movesPill_->setChild(movesLabel_);

    board_ = new SlidingPuzzleBoard(this);

    // On a language change, the pill text is rebuilt from the unchanged engine state.
    link_->retranslate([this] { showEngine(); });

    // An engine has to exist before the save callback or restoreSave can run, since both
    // dereference engine_.
    initFresh();
    link_->freshEngineOnRestart([this] { initFresh(); });
    link_->saveWith([this] { return engine_->toJson(); });
    // This runs last so that a valid save replaces the fresh deal; a payload that fromJson rejects
    // leaves the fresh game in play.
    restoreSave();
}

SlidingPuzzleView::~SlidingPuzzleView() = default;

qint64 SlidingPuzzleView::scoreFor(int size, qint64 moves) {
    // Worked example: a 4 x 4 board gives a base of 1280. Thirty moves then score 1160, and 295
    // moves or more score the floor of 100.
    const qint64 base = qint64{size} * size * 80;
    // Saturating, so that any move count of a saved game gives a score.
    if (moves >= (base - 100) / 4) return 100;
    // A negative count so low that base - 4 x moves would pass the qint64 maximum returns that
    // maximum instead of overflowing.
    if (moves < (base - std::numeric_limits<qint64>::max()) / 4) return std::numeric_limits<qint64>::max();
    return std::max<qint64>(100, base - 4 * moves);
}

void SlidingPuzzleView::initFresh() {
    SlidingPuzzleSetup setup;
    const GameDifficulty difficulty = link_->difficulty();
    // A daily seed makes the deal repeat for that seed; without one, the engine deals from an
    // unseeded generator.
    if (const auto daily = link_->dailySeed()) {
        setup.seed = *daily;
    }
    engine_.emplace(difficulty, setup);
    // A press begun on the old board must not complete as a tap on the new one.
    pressedCell_.reset();
    showEngine();
}

void SlidingPuzzleView::restoreSave() {
    link_->restore([this](const SavedGamePayload& payload) {
        // fromJson gives nothing for a payload of another difficulty, so such a save is ignored.
        auto restored = SlidingPuzzleEngine::fromJson(payload, link_->difficulty());
        if (!restored) {
            return;
        }
        // The session keeps its score until the next move.
        engine_ = std::move(restored);
        showEngine();
    });
}

void SlidingPuzzleView::handleTap(int row, int column) {
    if (!link_->isPlaying()) {
        return;
    }
    afterMove(engine_->tapTile(row, column));
}

void SlidingPuzzleView::handleDirection(GameDirection direction) {
    if (!link_->isPlaying()) {
        return;
    }
    afterMove(engine_->slideDirection(direction));
}

void SlidingPuzzleView::afterMove(bool moved) {
    // A refused move neither taps nor reports, and nothing happens when the link tests false.
    if (!moved || !*link_) {
        return;
    }
    link_->playTap();
    showEngine();
    const qint64 score = scoreFor(engine_->size(), engine_->moves());
    // When reportScore returns false, or the link tests false after it, the follow-up report is
    // skipped.
    if (!link_->reportScore(score) || !*link_) {
        return;
    }
    // Only a solved board reports the won status; any other move reports the score with no ending.
    const auto ending = engine_->isWon() ? std::optional(GameSessionStatus::won) : std::nullopt;
    link_->report(score, ending);
}

QString SlidingPuzzleView::movesText() const {
    return QStringLiteral("🧩 ") + currentTexts().gameMoves() + QStringLiteral(": ") +
           QString::number(engine_->moves());
}

void SlidingPuzzleView::showEngine() {
    board_->setBoard(engine_->board(), engine_->size());
    const QString text = movesText();
    // Relayout happens only when the text changes, since the pill's size hint follows its label.
    if (movesLabel_->text() != text) {
        movesLabel_->setText(text);
        layoutColumn();
    }
}

void SlidingPuzzleView::layoutColumn() {
    // The pill above the board, the two centred together in the view.
    const QSize pill = movesPill_->sizeHint();
    const int shadow = static_cast<int>(CartoonBoard3D::kShadow);
    // This is the vertical room left for the board after the two margins, the pill, the gap and
    // the frame's shadow strip.
    const int room = height() - 2 * kMargin - pill.height() - kPillGap - shadow;
    // Worked example: a 400 x 600 view with a 30 px pill and a 6 px shadow gives min(420, 368,
    // 522) = 368 as the side.
    const int side = std::max(0, std::min({kMaxBoardSide, width() - 2 * kMargin, room}));
    const int column = pill.height() + kPillGap + side + shadow;
    // The whole column is centred vertically, but never starts closer than kMargin to the top.
    const int top = std::max(kMargin, (height() - column) / 2);
    movesPill_->setGeometry((width() - pill.width()) / 2, top, pill.width(), pill.height());
    // The board widget is taller than wide by the shadow, so the frame's shadow strip fits under
    // the square.
    board_->setGeometry((width() - side) / 2, top + pill.height() + kPillGap, side, side + shadow);
}

void SlidingPuzzleView::keyPressEvent(QKeyEvent* event) {
    if (const auto direction = GameInputAdapter::directionFromKeyEvent(*event)) {
        event->accept();
        handleDirection(*direction);
        return;
    }
    // Repeats of a direction key are taken too, so that they move nothing.
    if (event->isAutoRepeat() && GameInputAdapter::directionFromKey(event->key())) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SlidingPuzzleView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // The press is stored as a cell in board coordinates; a miss stores none.
    pressedCell_ = board_->cellAt(board_->mapFrom(this, event->position().toPoint()));
    event->accept();
}

void SlidingPuzzleView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // The stored press is cleared on every release, so it can never pair with a later release.
    const auto pressed = std::exchange(pressedCell_, std::nullopt);
    const auto released = board_->cellAt(board_->mapFrom(this, event->position().toPoint()));
    event->accept();
    // A tap: pressed and released on the same cell.
    if (pressed && pressed == released) {
        handleTap(pressed->first, pressed->second);
    }
}

void SlidingPuzzleView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutColumn();
}

}  // namespace tolvaren
