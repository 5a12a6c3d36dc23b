/*
 * Connects a BubbleShooterEngine to the AimAndReleaseView base: the base calls these hooks, each
 * forwards to the engine, and the painter draws from it. The engine is created in initFresh, and
 * the other hooks dereference engine_, so they need initFresh to have run. refresh keeps the
 * preview and swap button in line with the engine after a swap or new game. onFrame turns each
 * step's result into a pop flag, score and optional end status for reportStep.
 */
#include "games/bubble_shooter/ui/bubble_shooter_view.h"

#include "core/session/game_session_controller.h"
#include "games/common/kit/board_box.h"
#include "games/common/session/session_link.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/color_shading.h"
#include "shared/widgets/cartoon_pill_button.h"
#include "shared/widgets/cartoon_surface.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tolvaren {
namespace {

constexpr quint32 kNavy = 0xFF0F172A;

}  // namespace

BubbleShooterView::BubbleShooterView(GameSessionController* controller, QWidget* parent, FrameTicker* ticker)
    : AimAndReleaseView(controller, Qt::Key_Up, parent) {
    buildBoard(QSizeF(BubbleShooterEngine::kWorldWidth, BubbleShooterEngine::kWorldHeight), 0xFF4338CA, 0xFFF0F9FF,
               14);
    // The chip's content widget becomes the preview's parent, and the preview is returned for the
    // chip to place.
    CartoonSurface* nextChip = buildNextChip([this](QWidget* chipContent) {
        nextPreview_ = new NextBubblePainter(chipContent);
        return nextPreview_;
    });

    swapButton_ = new CartoonPillButton(QString(), this);
    swapButton_->setIconName(QStringLiteral("swap_horiz_rounded"));
    swapButton_->setBackground(ColorShading::argb(0xFFFACC15));
    swapButton_->setForeground(ColorShading::argb(kNavy));
    swapButton_->setCompact(true);
    swapButton_->setFocusPolicy(Qt::NoFocus);
    // Enabled only while no shot is possible, so it dims the disabled button.
    swapDim_ = new QGraphicsOpacityEffect(swapButton_);
    swapDim_->setOpacity(0.45);
    swapButton_->setGraphicsEffect(swapDim_);
    connect(swapButton_, &CartoonPillButton::tapped, this, [this] { swap(true); });

    auto* row = new QHBoxLayout();
    row->setSpacing(10);
    row->addStretch(1);
    row->addWidget(nextChip, 0, Qt::AlignVCenter);
    row->addWidget(swapButton_, 0, Qt::AlignVCenter);
    row->addStretch(1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kSideInset, 4, kSideInset, 12);
    column->setSpacing(10);
    column->addStretch(1);
    column->addWidget(board(), 100);
    column->addLayout(row);
    column->addStretch(1);

    start(ticker);
}

BubbleShooterView::~BubbleShooterView() = default;

void BubbleShooterView::initFresh() {
    // Uses the daily seed when the link gives one; otherwise the engine's generator is unseeded.
    engine_.emplace(link().difficulty(), link().dailySeed());
    refresh();
}

void BubbleShooterView::retranslate() {
    nextLabel()->setText(currentTexts().gameNext() + QStringLiteral(": "));
    swapButton_->setLabel(currentTexts().gameSwap());
}

void BubbleShooterView::refresh() {
    nextPreview_->setColor(engine_->nextColor());
    // Swapping is allowed exactly when the engine would accept a shot.
    const bool canShoot = engine_->canShoot();
    swapButton_->setEnabled(canShoot);
    swapDim_->setEnabled(!canShoot);
    board()->update();
}

void BubbleShooterView::onFrame(double dt) {
    if (!engine_->flying()) {
        return;
    }
    const BubbleStepResult result = engine_->step(dt);
    std::optional<GameSessionStatus> end;
    // snapAndResolve sets at most one flag, so this only picks the status; end stays empty while
    // play goes on.
    if (result.won || result.lost) {
        end = result.won ? GameSessionStatus::won : GameSessionStatus::lost;
    }
    reportStep(result.popped > 0, engine_->score(), end);
}

void BubbleShooterView::paintBoard(QPainter& painter, const BoardBox& box) {
    painter_.paint(painter, box, *engine_);
}

void BubbleShooterView::aimAtWorld(QPointF world) {
    engine_->setAimFromPoint(world.x(), world.y());
}

void BubbleShooterView::aimBy(int direction) {
    engine_->adjustAim(direction * kAimStep);
}

// False while a bubble is still flying or the game has ended.
bool BubbleShooterView::releaseNow() {
    return engine_->shoot();
}

void BubbleShooterView::swap(bool withSound) {
    // The tap sound plays only when asked for and a controller exists; refresh follows so the
    // preview and button reflect the swap.
    if (withSound && controller()) {
        link().playTap();
    }
    engine_->swapBubbles();
    refresh();
}

bool BubbleShooterView::gameKey(int key) {
    // Only S is handled here, and it swaps without sound; true tells the base the key was
    // consumed.
    if (key != Qt::Key_S) {
        return false;
    }
    swap(false);
    return true;
}

void BubbleShooterView::dropPaintCache() {
    painter_.dropCache();
}

}  // namespace tolvaren
