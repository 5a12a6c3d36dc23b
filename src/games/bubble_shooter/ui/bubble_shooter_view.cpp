#include "games/bubble_shooter/ui/bubble_shooter_view.h"

#include "core/audio/game_audio.h"
#include "core/session/game_session_controller.h"
#include "games/common/board_box.h"
#include "games/common/focus_on_first_show.h"
#include "games/common/frame_clock.h"
#include "games/common/fresh_engine_on_restart.h"
#include "games/common/gesture_area.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/color_shading.h"
#include "shared/widgets/cartoon_pill_button.h"
#include "shared/widgets/cartoon_surface.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tolvaren {
namespace {

constexpr quint32 kNavy = 0xFF0F172A;
constexpr int kSideInset = 16;

}  // namespace

BubbleShooterView::BubbleShooterView(GameSessionController* controller, QWidget* parent, FrameTicker* ticker)
    : QWidget(parent), controller_(controller) {
    setFocusPolicy(Qt::StrongFocus);
    takeFocusOnFirstShow(this);

    board_ = new BoardBox(QSizeF(BubbleShooterEngine::kWorldWidth, BubbleShooterEngine::kWorldHeight), this);
    board_->setFramed(true);
    board_->setFrameColor(ColorShading::argb(0xFF4338CA));
    board_->setSurfaceColor(ColorShading::argb(0xFFF0F9FF));
    board_->setClipRadius(14);
    board_->setPainter([this](QPainter& painter, const BoardBox& box) { painter_.paint(painter, box, *engine_); });
    board_->installEventFilter(this);

    // Over the board, so that its points are the board's.
    gestures_ = new GestureArea(this);
    connect(gestures_, &GestureArea::tapUp, this, [this](QPointF at) {
        aimAt(at);
        shoot();
    });
    connect(gestures_, &GestureArea::dragUpdated, this, [this](QPointF at, QPointF) { aimAt(at); });
    connect(gestures_, &GestureArea::dragEnded, this, [this](QPointF, QPointF) { shoot(); });

    nextChip_ = new CartoonSurface(this);
    nextChip_->setRadius(100);  // a stadium
    nextChip_->setPadding(QMarginsF(12, 5, 12, 5));
    auto* chipContent = new QWidget();
    chipContent->setAttribute(Qt::WA_TranslucentBackground, true);
    auto* chipRow = new QHBoxLayout(chipContent);
    chipRow->setContentsMargins(0, 0, 0, 0);
    chipRow->setSpacing(2);
    nextLabel_ = new QLabel(chipContent);
    nextLabel_->setTextFormat(Qt::PlainText);
    nextLabel_->setFont(AppFonts::font(14, 800));
    nextPreview_ = new NextBubblePainter(chipContent);
    chipRow->addWidget(nextLabel_);
    chipRow->addWidget(nextPreview_);
    nextChip_->setChild(chipContent);

    swapButton_ = new CartoonPillButton(QString(), this);
    swapButton_->setIconName(QStringLiteral("swap_horiz_rounded"));
    swapButton_->setBackground(ColorShading::argb(0xFFFACC15));
    swapButton_->setForeground(ColorShading::argb(kNavy));
    swapButton_->setCompact(true);
    swapButton_->setFocusPolicy(Qt::NoFocus);
    swapDim_ = new QGraphicsOpacityEffect(swapButton_);
    swapDim_->setOpacity(0.45);
    swapButton_->setGraphicsEffect(swapDim_);
    connect(swapButton_, &CartoonPillButton::tapped, this, [this] { swap(true); });

    auto* row = new QHBoxLayout();
    row->setSpacing(10);
    row->addStretch(1);
    row->addWidget(nextChip_, 0, Qt::AlignVCenter);
    row->addWidget(swapButton_, 0, Qt::AlignVCenter);
    row->addStretch(1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kSideInset, 4, kSideInset, 12);
    column->setSpacing(10);
    column->addStretch(1);
    column->addWidget(board_, 100);
    column->addLayout(row);
    column->addStretch(1);

    retranslate();
    connect(&CurrentLocalizations::instance(), &CurrentLocalizations::changed, this, [this] { retranslate(); });

    initFresh();
    new FreshEngineOnRestart(controller, this, [this] { initFresh(); });
    new FrameClock(controller, this, [this](double dt) { onFrame(dt); }, ticker);
}

BubbleShooterView::~BubbleShooterView() = default;

void BubbleShooterView::initFresh() {
    engine_.emplace(controller_ ? controller_->difficulty() : GameDifficulty::normal,
                    controller_ ? controller_->dailySeed() : std::nullopt);
    refresh();
}

void BubbleShooterView::retranslate() {
    nextLabel_->setText(currentTexts().gameNext() + QStringLiteral(": "));
    swapButton_->setLabel(currentTexts().gameSwap());
}

void BubbleShooterView::refresh() {
    nextPreview_->setColor(engine_->nextColor());
    const bool canShoot = engine_->canShoot();
    swapButton_->setEnabled(canShoot);
    swapDim_->setEnabled(!canShoot);
    board_->update();
}

void BubbleShooterView::onFrame(double dt) {
    if (!engine_->flying()) {
        return;
    }
    const BubbleStepResult result = engine_->step(dt);
    const QPointer<BubbleShooterView> alive(this);
    if (result.popped > 0 && controller_) {
        if (GameAudio* audio = controller_->audio()) {
            audio->playMerge();
        }
        controller_->updateScore(engine_->score());
    }
    if (!alive) {
        return;
    }
    if (controller_ && (result.won || result.lost)) {
        controller_->finish(engine_->score(), result.won ? GameSessionStatus::won : GameSessionStatus::lost);
    }
    if (alive) {
        refresh();
    }
}

void BubbleShooterView::aimAt(QPointF screen) {
    if (const auto world = board_->toWorld(screen)) {
        engine_->setAimFromPoint(world->x(), world->y());
        board_->update();
    }
}

void BubbleShooterView::shoot() {
    if (!controller_ || controller_->status() != GameSessionStatus::playing) {
        return;
    }
    if (engine_->shoot()) {
        if (GameAudio* audio = controller_->audio()) {
            audio->playTap();
        }
        refresh();
    }
}

void BubbleShooterView::swap(bool withSound) {
    if (withSound && controller_) {
        if (GameAudio* audio = controller_->audio()) {
            audio->playTap();
        }
    }
    engine_->swapBubbles();
    refresh();
}

bool BubbleShooterView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == board_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        gestures_->setGeometry(board_->geometry());
        gestures_->raise();
    }
    return QWidget::eventFilter(watched, event);
}

void BubbleShooterView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_A:
            engine_->adjustAim(-kAimStep);
            board_->update();
            break;
        case Qt::Key_Right:
        case Qt::Key_D:
            engine_->adjustAim(kAimStep);
            board_->update();
            break;
        case Qt::Key_Space:
        case Qt::Key_Up:
            shoot();
            break;
        case Qt::Key_S:
            swap(false);
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
}

void BubbleShooterView::resizeEvent(QResizeEvent* event) {
    board_->limitHeightToWidth(width() - kSideInset * 2);
    QWidget::resizeEvent(event);
    painter_.dropCache();
}

void BubbleShooterView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        painter_.dropCache();
        board_->update();
    }
}

}  // namespace tolvaren
