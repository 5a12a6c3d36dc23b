/*
 * Hosts a parking-jam game: the board, with a hint pill button below it. Mouse presses and
 * releases land on this view, because the board ignores the mouse. They are mapped through the
 * board's carAt, and a press and a release on the same car count as a tap. Taps and hints change
 * the engine and the blocked or hint marks. showState then copies the cars and the marks onto the
 * board. A restart or a new daily seed rebuilds the engine and clears every mark.
 */
#include "games/parking_jam/ui/parking_jam_view.h"

#include "core/session/game_session_controller.h"
#include "games/common/session/session_link.h"
#include "games/parking_jam/ui/parking_jam_board.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/color_shading.h"
#include "shared/widgets/cartoon_board3d.h"
#include "shared/widgets/cartoon_pill_button.h"

#include <QMouseEvent>

#include <algorithm>

namespace tolvaren {

ParkingJamView::ParkingJamView(GameSessionController* controller, QWidget* parent)
    : QWidget(parent), link_(new SessionLink(controller, this)) {
    board_ = new ParkingJamBoard(this);
    // The label starts empty; retranslate fills it now and again on every language change.
    hintButton_ = new CartoonPillButton(QString(), this);
    hintButton_->setFocusPolicy(Qt::NoFocus);
    hintButton_->setIconName(QStringLiteral("lightbulb_outline_rounded"));
    hintButton_->setBackground(ColorShading::argb(0xFFFACC15));
    hintButton_->setForeground(ColorShading::argb(0xFF0F172A));
    hintButton_->setCompact(false);
    connect(hintButton_, &CartoonPillButton::tapped, this, [this] { onHint(); });
    retranslate();
    link_->retranslate([this] { retranslate(); });

    initFresh();
    link_->freshEngineOnRestart([this] { initFresh(); });
}

ParkingJamView::~ParkingJamView() = default;

void ParkingJamView::initFresh() {
    const GameDifficulty difficulty = link_->difficulty();
    std::optional<std::int64_t> seed;
    // The daily seed, when there is one, makes every player get the same lot.
    if (const auto daily = link_->dailySeed()) {
        seed = *daily;
    }
    engine_.emplace(difficulty, seed);
    // Old marks and a pending press refer to car ids of the previous lot, so they are cleared.
    blockedCar_.reset();
    hintCar_.reset();
    pressedCar_.reset();
    showState();
}

void ParkingJamView::onTapCar(int id) {
    if (!link_->isPlaying()) {
        return;
    }
    const ParkingTapResult result = engine_->tapCar(id);
    if (result.exited) {
        link_->playMerge();
        const qint64 score = engine_->score();
        // Stops before redrawing when the score report returns false or the link no longer tests
        // true.
        if (!link_->reportScore(score) || !*link_) {
            return;
        }
        // A car that drove out ends both the blocked mark and the hint mark.
        blockedCar_.reset();
        hintCar_.reset();
        showState();
        // The won report comes after showState, so the empty lot is drawn first.
        if (result.won) {
            link_->report(score, GameSessionStatus::won);
        }
        return;
    }
    // This also covers an id that is not in the lot; the answer for a tap on an empty lot sets
    // neither flag and changes nothing.
    if (result.blocked) {
        link_->playError();
        blockedCar_ = id;
        showState();
    }
}

// The hint has no playing check; when no car can leave, it stays silent and changes nothing.
void ParkingJamView::onHint() {
    const std::optional<int> hint = engine_->findHintCarId();
    if (!hint) {
        return;
    }
    link_->playTap();
    hintCar_ = hint;
    // The hinted car is free to leave, so any blocked mark is dropped.
    blockedCar_.reset();
    showState();
}

void ParkingJamView::showState() {
    // Both setters return early when nothing changed, so calling them after every event costs no
    // repaint.
    board_->setLot(engine_->cars(), engine_->size());
    board_->setMarks(blockedCar_, hintCar_);
}

void ParkingJamView::retranslate() {
    hintButton_->setLabel(currentTexts().gameHint());
    layoutColumn();
}

void ParkingJamView::layoutColumn() {
    const QSize button = hintButton_->sizeHint();
    const int shadow = static_cast<int>(CartoonBoard3D::kShadow);
    const int buttonTop = height() - button.height();
    const int room = std::max(0, buttonTop - kButtonGap);
    // The board's square side is capped by kMaxBoardSide, the width, and the room above the button
    // minus the shadow strip.
    const int side = std::max(0, std::min({kMaxBoardSide, width(), room - shadow}));
    const int boardTop = std::max(0, (room - side - shadow) / 2);
    // The board widget is the square plus the shadow strip, which matches the board's own area()
    // calculation.
    board_->setGeometry((width() - side) / 2, boardTop, side, side + shadow);
    hintButton_->setGeometry((width() - button.width()) / 2, buttonTop, button.width(), button.height());
}

QRect ParkingJamView::carRect(int id) const {
    // Board coordinates are shifted by the board's position to get view coordinates.
    return board_->carRect(id).translated(board_->pos()).toAlignedRect();
}

std::optional<int> ParkingJamView::carAt(QPoint point) const {
    return board_->carAt(QPointF(point - board_->pos()));
}

void ParkingJamView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    // A press on an empty spot stores nullopt, so its release taps nothing.
    pressedCar_ = carAt(event->position().toPoint());
}

void ParkingJamView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    const std::optional<int> pressed = pressedCar_;
    // Cleared before the comparison, so each press can yield at most one tap.
    pressedCar_.reset();
    // A tap is a press and a release on the same car.
    if (pressed && carAt(event->position().toPoint()) == pressed) {
        onTapCar(*pressed);
    }
}

void ParkingJamView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutColumn();
}

}  // namespace tolvaren
