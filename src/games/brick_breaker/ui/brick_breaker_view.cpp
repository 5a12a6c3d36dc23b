#include "games/brick_breaker/ui/brick_breaker_view.h"

#include "core/audio/game_audio.h"
#include "core/input/game_input_adapter.h"
#include "core/session/game_session_controller.h"
#include "core/theme/app_theme.h"
#include "games/common/board_box.h"
#include "games/common/frame_clock.h"
#include "games/common/fresh_engine_on_restart.h"
#include "games/common/gesture_area.h"
#include "games/common/stat_pill.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/cartoon3d.h"
#include "shared/rendering/color_shading.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

#include <array>

namespace tolvaren {
namespace {

constexpr quint32 kChipColor = 0xFFFEF9C3;
constexpr double kChipTextSize = 13.5;
constexpr double kFieldRadius = 18;
constexpr quint32 kBall = 0xFFFACC15;
constexpr std::array<quint32, 6> kBrickColors{0xFFEF4444, 0xFFF97316, 0xFFF59E0B,
                                              0xFF10B981, 0xFF3B82F6, 0xFF8B5CF6};

// Room around a brick's face for its side and outline.
constexpr double kBrickMargin = 6;

}  // namespace

BrickBreakerView::BrickBreakerView(GameSessionController* controller, QWidget* parent, FrameTicker* ticker)
    : QWidget(parent), controller_(controller) {
    setFocusPolicy(Qt::StrongFocus);
    chip_ = new StatPill(ColorShading::argb(kChipColor), kChipTextSize, this);

    board_ = new BoardBox(QSizeF(BrickBreakerEngine::kWidth, BrickBreakerEngine::kHeight), this);
    board_->setClipRadius(kFieldRadius);
    board_->setPainter([this](QPainter& painter, const BoardBox& box) { paintField(painter, box); });
    board_->installEventFilter(this);

    gestures_ = new GestureArea(this);
    connect(gestures_, &GestureArea::tapDown, this, [this](QPointF at) { pointAt(at); });
    connect(gestures_, &GestureArea::dragStarted, this, [this](QPointF, QPointF at) { pointAt(at); });
    connect(gestures_, &GestureArea::dragUpdated, this, [this](QPointF at, QPointF) { pointAt(at); });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 4, 16, 12);
    column->setSpacing(8);
    column->addWidget(chip_, 0, Qt::AlignHCenter);
    column->addWidget(board_, 1);

    initFresh();
    new FreshEngineOnRestart(controller, this, [this] { initFresh(); });
    new FrameClock(controller, this, [this](double dt) { step(dt); }, ticker);
    connect(&CurrentLocalizations::instance(), &CurrentLocalizations::changed, this, &BrickBreakerView::refreshChip);
}

BrickBreakerView::~BrickBreakerView() = default;

void BrickBreakerView::initFresh() {
    engine_.emplace(controller_ ? controller_->difficulty() : GameDifficulty::normal);
    refreshChip();
    board_->update();
}

void BrickBreakerView::step(double dt) {
    const BrickStepResult result = engine_->step(dt);
    const QPointer<BrickBreakerView> alive(this);
    if (result.hit && controller_) {
        if (GameAudio* audio = controller_->audio()) {
            audio->playMerge();
        }
        controller_->updateScore(engine_->score);
    }
    if (!alive) {
        return;
    }
    if (engine_->lives != shownLives_) {
        refreshChip();
    }
    if (controller_ && (result.won || result.lost)) {
        controller_->finish(engine_->score, result.won ? GameSessionStatus::won : GameSessionStatus::lost);
    }
    if (alive) {
        board_->update();
    }
}

void BrickBreakerView::pointAt(QPointF at) {
    if (const auto world = board_->toWorld(at)) {
        engine_->setPaddleX(world->x());
        board_->update();
    }
}

void BrickBreakerView::refreshChip() {
    shownLives_ = engine_->lives;
    chip_->setText(currentTexts().gameLives() + QStringLiteral(": ") +
                   QStringLiteral("\u2764\uFE0F").repeated(std::max(0, engine_->lives)));
}

void BrickBreakerView::keyPressEvent(QKeyEvent* event) {
    const auto direction = GameInputAdapter::directionFromKey(event->key());
    if (direction == GameDirection::left || direction == GameDirection::right) {
        event->accept();
        engine_->movePaddle(direction == GameDirection::left ? -kKeyStep : kKeyStep);
        board_->update();
        return;
    }
    QWidget::keyPressEvent(event);
}

void BrickBreakerView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!focusTaken_) {
        focusTaken_ = true;
        setFocus(Qt::OtherFocusReason);
    }
}

bool BrickBreakerView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == board_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        gestures_->setGeometry(board_->geometry());
        gestures_->raise();
        background_.invalidate();
        sprites_.fill(QPixmap());
    }
    return QWidget::eventFilter(watched, event);
}

void BrickBreakerView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        background_.invalidate();
        sprites_.fill(QPixmap());
        board_->update();
    }
}

const QPixmap& BrickBreakerView::brickSprite(int colorIndex, QSizeF face, qreal pixelRatio) {
    if (face != spriteFace_ || pixelRatio != spriteRatio_) {
        sprites_.fill(QPixmap());
        spriteFace_ = face;
        spriteRatio_ = pixelRatio;
    }
    const std::size_t index = static_cast<std::size_t>(colorIndex) % kBrickColors.size();
    QPixmap& sprite = sprites_[index];
    if (sprite.isNull()) {
        const QSizeF size(face.width() + 2 * kBrickMargin, face.height() + 2 * kBrickMargin);
        sprite = QPixmap((size * pixelRatio).toSize());
        sprite.setDevicePixelRatio(pixelRatio);
        sprite.fill(Qt::transparent);
        QPainter p(&sprite);
        p.setRenderHint(QPainter::Antialiasing, true);
        Cartoon3D::drawExtrudedBox(p, QRectF(QPointF(kBrickMargin, kBrickMargin), face),
                                   ColorShading::argb(kBrickColors[index]), 3.5, 6);
    }
    return sprite;
}

void BrickBreakerView::paintField(QPainter& painter, const BoardBox& box) {
    const QSizeF size = box.boxRect().size();
    background_.paint(painter, size.toSize(), QStringLiteral("brick_breaker"), [size](QPainter& p) {
        QLinearGradient fill(0, 0, 0, size.height());
        fill.setColorAt(0.0, ColorShading::argb(0xFF1E1B4B));
        fill.setColorAt(0.5, ColorShading::argb(0xFF312E81));
        fill.setColorAt(1.0, ColorShading::argb(0xFF0F172A));
        p.fillRect(QRectF(QPointF(0, 0), size), fill);
    });

    const BrickBreakerEngine& e = *engine_;
    const double sx = box.sx();
    const double sy = box.sy();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
    for (const BrickItem& brick : e.bricks) {
        const QSizeF face(brick.w * sx, brick.h * sy - 2);
        painter.drawPixmap(QPointF(brick.x * sx - kBrickMargin, brick.y * sy - kBrickMargin),
                           brickSprite(brick.colorIndex, face, ratio));
    }
    const QRectF paddle((e.paddleX - e.paddleWidth() / 2) * sx, BrickBreakerEngine::kPaddleTop * sy,
                        e.paddleWidth() * sx, BrickBreakerEngine::kPaddleHeight * sy);
    Cartoon3D::drawExtrudedBox(painter, paddle, AppTheme::current().primary, 4, 9);
    Cartoon3D::drawSphere(painter, QPointF(e.ballX * sx, e.ballY * sy), ColorShading::argb(kBall),
                          BrickBreakerEngine::kBallRadius * 1.15 * sx);
}

}  // namespace tolvaren
