/*
 * Builds the mode switch, a framed BoardBox painted by the subclass, and a gesture overlay kept on
 * the board. Taps are turned from the overlay's points into board cells and passed to tapCell. The
 * mode comes from the session at construction. Choosing a mode writes it back to the session and
 * builds a new engine with initFresh. start() is kept separate from the constructor because
 * initFresh is pure virtual, and a call from the base constructor would not reach the subclass.
 */
#include "games/common/kit/duel_board_view.h"

#include "games/common/kit/board_box.h"
#include "games/common/kit/flow_row.h"
#include "games/common/kit/gesture_area.h"
#include "games/common/kit/mode_selector.h"
#include "games/common/session/session_link.h"
#include "shared/rendering/color_shading.h"

#include <QEvent>
#include <QVBoxLayout>

#include <cmath>

namespace tolvaren {

DuelBoardView::DuelBoardView(GameSessionController* controller, const Look& look, QWidget* parent)
    : QWidget(parent), link_(new SessionLink(controller, this)), world_(look.world) {
    // The frame builds a new view for every restart: the mode chosen before it is the session's.
    vsAi_ = link_->vsAi();
    modes_ = new ModeSelector(this, vsAi_ ? GameMode::vsAi : GameMode::localMultiplayer);
    // The mode is stored on the session before initFresh, so the fresh engine and later views see
    // the same mode.
    connect(modes_, &ModeSelector::modeChosen, this, [this](GameMode mode) {
        vsAi_ = mode == GameMode::vsAi;
        link_->setVsAi(vsAi_);
        initFresh();
    });

    board_ = new BoardBox(look.world, this);
    board_->setFramed(true);
    board_->setFrameColor(ColorShading::argb(look.frameColor));
    board_->setSurfaceColor(ColorShading::argb(look.surfaceColor));
    board_->setClipRadius(look.clipRadius);
    board_->setMaximumBoxSize(look.maximumBoxSize);
    // The board draws only through this callback, which forwards to the subclass's paintBoard.
    board_->setPainter([this](QPainter& painter, const BoardBox& box) { paintBoard(painter, box); });
    board_->installEventFilter(this);

    // Over the board, so that its points are the board's.
    gestures_ = new GestureArea(this);
    connect(gestures_, &GestureArea::tapDown, this, [this](QPointF at) { onTapDown(at); });
}

DuelBoardView::~DuelBoardView() = default;

void DuelBoardView::layOutColumn(QWidget* besideModes) {
    // Centred; the chip goes below the switch when the two do not fit side by side.
    auto* top = new CenteredFlowLayout(nullptr, 8, 6);
    top->addWidget(modes_);
    if (besideModes) {
        top->addWidget(besideModes);
    }
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 4, 12, 12);
    column->setSpacing(8);
    column->addLayout(top);
    // A stretch of 1 gives the board all the height the mode row does not take.
    column->addWidget(board_, 1);
}

void DuelBoardView::start() {
    initFresh();
    // Every restart builds a fresh engine through initFresh, as the first start does.
    link_->freshEngineOnRestart([this] { initFresh(); });
}

GameSessionController* DuelBoardView::controller() const {
    return link_->controller();
}

bool DuelBoardView::sessionPlays() const {
    return link_->isPlaying();
}

void DuelBoardView::playTap() const {
    link_->playTap();
}

bool DuelBoardView::finishDuel(const GameOutcome& outcome) {
    // This returns false without a session, using the link's boolean test. Otherwise it returns
    // whatever reportEnd gives for the outcome.
    return *link_ && link_->reportEnd(outcome);
}

bool DuelBoardView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == board_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        gestures_->setGeometry(board_->geometry());
        gestures_->raise();
    }
    return QWidget::eventFilter(watched, event);
}

void DuelBoardView::onTapDown(QPointF at) {
    const auto world = board_->toWorld(at);
    // Points outside the board box, or outside the world's bounds, are ignored. A point exactly on
    // the right or bottom edge counts as outside.
    if (!world || world->x() < 0 || world->y() < 0 || world->x() >= world_.width() || world->y() >= world_.height()) {
        return;
    }
    // Example: on an 8×8 world, the point (3.7, 5.2) goes to row 5, column 3, because y picks the
    // row and x the column.
    tapCell(static_cast<int>(std::floor(world->y())), static_cast<int>(std::floor(world->x())));
}

}  // namespace tolvaren
