#include "games/pong/ui/pong_view.h"

#include "core/audio/game_audio.h"
#include "core/input/game_input_adapter.h"
#include "core/session/game_session_controller.h"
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

namespace tolvaren {
namespace {

constexpr quint32 kChipColor = 0xFFFEF9C3;
constexpr double kChipTextSize = 13.5;
constexpr quint32 kFrameColor = 0xFF334155;
constexpr quint32 kSurfaceColor = 0xFF0F172A;
constexpr double kCourtRadius = 16;
constexpr quint32 kCourtTop = 0xFF1E1B4B;
constexpr quint32 kCourtBottom = 0xFF0F172A;
constexpr quint32 kPlayerPaddle = 0xFF38BDF8;
constexpr quint32 kAiPaddle = 0xFFFB7185;
constexpr quint32 kBall = 0xFFFACC15;
constexpr int kPointsPerPoint = 100;
constexpr int kFinalPointsPerPoint = 120;

QColor white(double opacity) {
    QColor color(Qt::white);
    color.setAlphaF(opacity);
    return color;
}

}  // namespace

PongView::PongView(GameSessionController* controller, QWidget* parent, FrameTicker* ticker)
    : QWidget(parent), controller_(controller) {
    setFocusPolicy(Qt::StrongFocus);
    chip_ = new StatPill(ColorShading::argb(kChipColor), kChipTextSize, this);

    board_ = new BoardBox(QSizeF(PongEngine::kWidth, PongEngine::kHeight), this);
    board_->setFramed(true);
    board_->setFrameColor(ColorShading::argb(kFrameColor));
    board_->setSurfaceColor(ColorShading::argb(kSurfaceColor));
    board_->setClipRadius(kCourtRadius);
    board_->setMaximumBoxSize(QSizeF(kMaxCourtWidth, kMaxCourtWidth * PongEngine::kHeight / PongEngine::kWidth));
    board_->setPainter([this](QPainter& painter, const BoardBox& box) { paintCourt(painter, box); });
    board_->installEventFilter(this);

    gestures_ = new GestureArea(this);
    connect(gestures_, &GestureArea::tapDown, this, [this](QPointF at) { pointAt(at); });
    connect(gestures_, &GestureArea::dragStarted, this, [this](QPointF, QPointF at) { pointAt(at); });
    connect(gestures_, &GestureArea::dragUpdated, this, [this](QPointF at, QPointF) { pointAt(at); });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(10);
    column->addWidget(chip_, 0, Qt::AlignHCenter);
    column->addWidget(board_, 1);

    initFresh();
    new FreshEngineOnRestart(controller, this, [this] { initFresh(); });
    new FrameClock(controller, this, [this](double dt) { step(dt); }, ticker);
    connect(&CurrentLocalizations::instance(), &CurrentLocalizations::changed, this, &PongView::refreshChip);
}

PongView::~PongView() = default;

void PongView::initFresh() {
    engine_.emplace(controller_ ? controller_->difficulty() : GameDifficulty::normal);
    refreshChip();
    board_->update();
}

void PongView::step(double dt) {
    const bool point = engine_->step(dt);
    const QPointer<PongView> alive(this);
    if (point && controller_) {
        if (GameAudio* audio = controller_->audio()) {
            audio->playMerge();
        }
        controller_->updateScore(engine_->playerScore * kPointsPerPoint);
    }
    if (!alive) {
        return;
    }
    if (point) {
        refreshChip();
    }
    if (engine_->gameOver && controller_) {
        const bool won = engine_->playerScore >= PongEngine::kWinningScore;
        controller_->finish(engine_->playerScore * kFinalPointsPerPoint,
                            won ? GameSessionStatus::won : GameSessionStatus::lost);
    }
    if (alive) {
        board_->update();
    }
}

void PongView::pointAt(QPointF at) {
    if (const auto world = board_->toWorld(at)) {
        engine_->setLeftY(world->y());
        board_->update();
    }
}

void PongView::refreshChip() {
    const AppLocalizations& texts = currentTexts();
    chip_->setText(texts.hudYou() + QLatin1Char(' ') + QString::number(engine_->playerScore) +
                   QStringLiteral("  -  ") + QString::number(engine_->aiScore) + QLatin1Char(' ') + texts.hudAi());
}

void PongView::keyPressEvent(QKeyEvent* event) {
    const auto direction = GameInputAdapter::directionFromKey(event->key());
    if (direction == GameDirection::up || direction == GameDirection::down) {
        event->accept();
        engine_->moveLeft(direction == GameDirection::up ? -kKeyStep : kKeyStep);
        board_->update();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PongView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!focusTaken_) {
        focusTaken_ = true;
        setFocus(Qt::OtherFocusReason);
    }
}

bool PongView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == board_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        gestures_->setGeometry(board_->geometry());
        gestures_->raise();
        court_.invalidate();
    }
    return QWidget::eventFilter(watched, event);
}

void PongView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        court_.invalidate();
    }
}

void PongView::paintCourt(QPainter& painter, const BoardBox& box) {
    const QSizeF size = box.boxRect().size();
    court_.paint(painter, size.toSize(), QStringLiteral("pong"), [size](QPainter& p) {
        const double w = size.width();
        const double h = size.height();
        QLinearGradient court(0, 0, 0, h);
        court.setColorAt(0.0, ColorShading::argb(kCourtTop));
        court.setColorAt(1.0, ColorShading::argb(kCourtBottom));
        p.fillRect(QRectF(0, 0, w, h), court);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(white(0.14), 2.5));
        p.drawEllipse(QPointF(w / 2, h / 2), 0.18 * h, 0.18 * h);
        p.setPen(QPen(white(0.35), 3, Qt::SolidLine, Qt::RoundCap));
        for (double y = 10; y < h; y += 22) {
            p.drawLine(QPointF(w / 2, y), QPointF(w / 2, std::min(y + 10, h)));
        }
    });

    const PongEngine& e = *engine_;
    const double sx = box.sx();
    const double sy = box.sy();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const auto paddle = [&](double x, double y, quint32 color) {
        const QSizeF paddleSize(PongEngine::kPaddleWidth * sx, PongEngine::kPaddleHeight * sy);
        const QRectF rect(QPointF(x * sx - paddleSize.width() / 2, y * sy - paddleSize.height() / 2), paddleSize);
        Cartoon3D::drawExtrudedBox(painter, rect, ColorShading::argb(color), 4, 7);
    };
    paddle(PongEngine::kLeftPaddleX, e.leftY, kPlayerPaddle);
    paddle(PongEngine::kRightPaddleX, e.rightY, kAiPaddle);
    Cartoon3D::drawSphere(painter, QPointF(e.ballX * sx, e.ballY * sy), ColorShading::argb(kBall),
                          PongEngine::kBallRadius * 1.15 * sx);
}

}  // namespace tolvaren
