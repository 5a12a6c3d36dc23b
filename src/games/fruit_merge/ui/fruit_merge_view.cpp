#include "games/fruit_merge/ui/fruit_merge_view.h"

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
#include "shared/widgets/cartoon_surface.h"

#include <QEvent>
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

FruitMergeView::FruitMergeView(GameSessionController* controller, QWidget* parent, FrameTicker* ticker)
    : QWidget(parent), controller_(controller) {
    setFocusPolicy(Qt::StrongFocus);
    takeFocusOnFirstShow(this);

    nextChip_ = new CartoonSurface(this);
    nextChip_->setColor(ColorShading::argb(0xFFFEF9C3));
    nextChip_->setRadius(100);  // a stadium
    nextChip_->setBorderWidth(2);
    nextChip_->setShadowDepth(3);
    nextChip_->setPadding(QMarginsF(12, 5, 12, 5));
    auto* chipContent = new QWidget();
    chipContent->setAttribute(Qt::WA_TranslucentBackground, true);
    auto* chipRow = new QHBoxLayout(chipContent);
    chipRow->setContentsMargins(0, 0, 0, 0);
    chipRow->setSpacing(2);
    nextLabel_ = new QLabel(chipContent);
    nextLabel_->setTextFormat(Qt::PlainText);
    nextLabel_->setFont(AppFonts::font(14, 800));
    QPalette labelPalette = nextLabel_->palette();
    labelPalette.setColor(QPalette::WindowText, ColorShading::argb(kNavy));
    nextLabel_->setPalette(labelPalette);
    nextBadge_ = new NextFruitBadge(chipContent);
    chipRow->addWidget(nextLabel_);
    chipRow->addWidget(nextBadge_);
    nextChip_->setChild(chipContent);

    board_ = new BoardBox(QSizeF(FruitMergeEngine::boxWidth(GameDifficulty::normal), FruitMergeEngine::kHeight), this);
    board_->setFramed(true);
    board_->setFrameColor(ColorShading::argb(0xFFF59E0B));
    board_->setSurfaceColor(ColorShading::argb(0xFFFFFBEB));
    board_->setClipRadius(16);
    board_->setPainter([this](QPainter& painter, const BoardBox& box) { painter_.paint(painter, box, *engine_); });
    board_->installEventFilter(this);

    // Over the box, so that its points are the box's.
    gestures_ = new GestureArea(this);
    connect(gestures_, &GestureArea::tapUp, this, [this](QPointF at) {
        aimAt(at);
        drop();
    });
    connect(gestures_, &GestureArea::dragUpdated, this, [this](QPointF at, QPointF) { aimAt(at); });
    connect(gestures_, &GestureArea::dragEnded, this, [this](QPointF, QPointF) { drop(); });

    auto* row = new QHBoxLayout();
    row->addStretch(1);
    row->addWidget(nextChip_, 0, Qt::AlignVCenter);
    row->addStretch(1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kSideInset, 4, kSideInset, 12);
    column->setSpacing(8);
    column->addStretch(1);
    column->addLayout(row);
    column->addWidget(board_, 100);
    column->addStretch(1);

    retranslate();
    connect(&CurrentLocalizations::instance(), &CurrentLocalizations::changed, this, [this] { retranslate(); });

    initFresh();
    new FreshEngineOnRestart(controller, this, [this] { initFresh(); });
    new FrameClock(controller, this, [this](double dt) { onFrame(dt); }, ticker);
}

FruitMergeView::~FruitMergeView() = default;

void FruitMergeView::initFresh() {
    engine_.emplace(controller_ ? controller_->difficulty() : GameDifficulty::normal,
                    controller_ ? controller_->dailySeed() : std::nullopt);
    board_->setWorldSize(QSizeF(engine_->width(), FruitMergeEngine::kHeight));
    board_->limitHeightToWidth(width() - kSideInset * 2);
    painter_.dropCache();
    refresh();
}

void FruitMergeView::retranslate() {
    nextLabel_->setText(currentTexts().gameNext() + QStringLiteral(": "));
}

void FruitMergeView::refresh() {
    nextBadge_->setTier(engine_->nextTier());
    board_->update();
}

void FruitMergeView::onFrame(double dt) {
    const FruitStepResult result = engine_->step(dt);
    const QPointer<FruitMergeView> alive(this);
    if (result.merges > 0 && controller_) {
        if (GameAudio* audio = controller_->audio()) {
            audio->playMerge();
        }
        controller_->updateScore(engine_->score());
    }
    if (!alive) {
        return;
    }
    if (result.gameOver && controller_) {
        controller_->finish(engine_->score(), GameSessionStatus::lost);
    }
    if (alive) {
        refresh();
    }
}

void FruitMergeView::aimAt(QPointF screen) {
    if (const auto world = board_->toWorld(screen)) {
        engine_->setAimX(world->x());
        board_->update();
    }
}

void FruitMergeView::drop() {
    if (!controller_ || controller_->status() != GameSessionStatus::playing) {
        return;
    }
    if (engine_->drop()) {
        if (GameAudio* audio = controller_->audio()) {
            audio->playTap();
        }
        refresh();
    }
}

bool FruitMergeView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == board_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        gestures_->setGeometry(board_->geometry());
        gestures_->raise();
    }
    return QWidget::eventFilter(watched, event);
}

void FruitMergeView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_A:
            engine_->setAimX(engine_->aimX() - kAimStep);
            board_->update();
            break;
        case Qt::Key_Right:
        case Qt::Key_D:
            engine_->setAimX(engine_->aimX() + kAimStep);
            board_->update();
            break;
        case Qt::Key_Space:
        case Qt::Key_Down:
            drop();
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
}

void FruitMergeView::resizeEvent(QResizeEvent* event) {
    board_->limitHeightToWidth(width() - kSideInset * 2);
    QWidget::resizeEvent(event);
    painter_.dropCache();
}

void FruitMergeView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        painter_.dropCache();
        board_->update();
    }
}

}  // namespace tolvaren
