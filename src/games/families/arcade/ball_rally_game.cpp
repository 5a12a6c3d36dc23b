/*
 * Shows the ball rally match. The view owns the engine, a score label and a BoardBox court that
 * only paints. A GestureArea sibling kept over the court turns taps and horizontal drags into
 * paddle positions. A frame loop steps the engine and reports on every frame. paintCourt() draws a
 * cached gradient backdrop, then both paddles and the ball, scaled from court units to the box.
 */
#include "games/families/arcade/ball_rally_game.h"

#include "games/common/kit/board_box.h"
#include "games/common/kit/gesture_area.h"
#include "games/families/family_scaling.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/cartoon3d.h"
#include "shared/rendering/color_shading.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>

namespace tolvaren {

namespace {

constexpr int kMaxWidth = 360;
constexpr int kMaxHeight = 500;
constexpr int kGap = 8;
constexpr double kClipRadius = 16.0;
constexpr unsigned kAiPaddle = 0xFFEF4444;
constexpr unsigned kBall = 0xFFFACC15;
constexpr double kPaddleDepth = 4.0;
constexpr double kPaddleRadius = 8.0;

}  // namespace

BallRallyConfig BallRallyView::scaledConfig(const BallRallyConfig& config, int level) {
    BallRallyConfig scaled = config;
    // Only the ball speed depends on the level, so higher levels serve faster.
    scaled.ballSpeed = family::scaleReal(config.ballSpeed, level, kSpeedFactor);
    return scaled;
}

// engine_ reads config_ rather than the moved-from config. This relies on config_ being
// initialised first.
BallRallyView::BallRallyView(GameSessionController* controller, BallRallyConfig config, QWidget* parent,
                             FrameTicker* ticker)
    : FamilyViewBase(controller, parent),
      config_(std::move(config)),
      engine_(scaledConfig(config_, sessionLevel()), sessionSeed()),
      hud_(new QLabel),
      court_(new BoardBox(QSizeF(BallRallyEngine::kWidth, BallRallyEngine::kHeight))) {
    // The match counts as started once either side has scored, so a rally with no return yet does
    // not count. The reset serves again from the same generator.
    installRestartRule([this] { return engine_.score() > 0 || engine_.aiPoints() > 0; },
                       [this] { engine_.reset(); });

    hud_->setTextFormat(Qt::PlainText);
    hud_->setAlignment(Qt::AlignCenter);
    hud_->setFont(AppFonts::font(16, 800));
    court_->setClipRadius(kClipRadius);
    court_->setPainter([this](QPainter& painter, const BoardBox& box) { paintCourt(painter, box); });
    // The filter lets the view follow court resizes and moves and keep the gesture layer over the
    // court.
    court_->installEventFilter(this);

    // The court only draws (input passes through it): the gestures lie over
    // it as a sibling of the same geometry.
    gestures_ = new GestureArea(this, GestureArea::Axis::horizontal);
    connect(gestures_, &GestureArea::tapDown, this, [this](QPointF at) { pointAt(at); });
    connect(gestures_, &GestureArea::dragStarted, this, [this](QPointF, QPointF at) { pointAt(at); });
    connect(gestures_, &GestureArea::dragUpdated, this, [this](QPointF at, QPointF) { pointAt(at); });

    QWidget* column =
        layOutCentredColumn({{hud_}, {court_, 1}}, QSize(kMaxWidth, kMaxHeight), kGap, QMargins(12, 8, 12, 12));
    // The gesture layer is placed in the column as a sibling of the court. Its geometry is set in
    // eventFilter(), not by the layout.
    gestures_->setParent(column);
    gestures_->show();

    startFrameLoop([this] { onFrame(); }, ticker);
    refreshTexts();
}

BallRallyView::~BallRallyView() = default;

void BallRallyView::onFrame() {
    engine_.step();
    reportEveryInput(engine_.score(), resultOf(engine_.won(), engine_.lost()));
}

void BallRallyView::pointAt(QPointF position) {
    try {
        // Without a box there is no mapping, so the input is dropped.
        if (!court_->hasBox()) {
            return;
        }
        const QRectF box = court_->boxRect();
        // The widget x is mapped to court units: with the box at left 12 and width 640, x 332
        // gives (332 - 12) × 320 / 640 = 160. movePlayer() clamps the result.
        engine_.movePlayer((position.x() - box.left()) * BallRallyEngine::kWidth / box.width());
        court_->update();
    } catch (...) {
    }
}

void BallRallyView::refreshTexts() {
    const auto& texts = currentTexts();
    // The text is rebuilt from the engine, so the points shown are those at the last refresh.
    hud_->setText(texts.hudYou() + QLatin1Char(' ') + QString::number(engine_.playerPoints()) +
                  QStringLiteral(" - ") + QString::number(engine_.aiPoints()) + QLatin1Char(' ') + texts.hudAi() +
                  QStringLiteral(" (") + texts.hudGoal() + QStringLiteral(": ") +
                  QString::number(engine_.config().targetPoints) + QLatin1Char(')'));
}

void BallRallyView::rebuild() {
    refreshTexts();
    court_->update();
}

bool BallRallyView::eventFilter(QObject* watched, QEvent* event) {
    // On a court resize or move, the gestures take the new geometry and are raised above the
    // court. The backdrop is invalidated so it is repainted at the new size.
    if (watched == court_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        gestures_->setGeometry(court_->geometry());
        gestures_->raise();
        backdrop_.invalidate();
    }
    return FamilyViewBase::eventFilter(watched, event);
}

void BallRallyView::paintCourt(QPainter& painter, const BoardBox& box) {
    const double w = box.boxRect().width();
    const double h = box.boxRect().height();
    const double sx = box.sx();
    const double sy = box.sy();
    const QColor court = ColorShading::argb(config_.courtColor);
    // The backdrop is given the rounded box size and the court colour as hex text along with its
    // paint function. The gradient is lighter at the centre and darker towards the edges.
    backdrop_.paint(painter, QSize(qRound(w), qRound(h)), QString::number(config_.courtColor, 16),
                    [w, h, court](QPainter& p) {
                        p.setRenderHint(QPainter::Antialiasing);
                        QRadialGradient fill(QPointF(w / 2, h / 2), 0.88 * std::min(w, h));
                        fill.setColorAt(0.0, ColorShading::shade(court, 0.12, 0.1, 0.9));
                        fill.setColorAt(1.0, ColorShading::shade(court, -0.12, 0.05, 0.85));
                        p.fillRect(QRectF(0, 0, w, h), fill);
                        p.setPen(QPen(ColorShading::withAlpha(Qt::white, 0.45), 3));
                        p.drawLine(QPointF(0, h / 2), QPointF(w, h / 2));
                        p.setPen(QPen(ColorShading::withAlpha(Qt::white, 0.28), 2.5));
                        p.setBrush(Qt::NoBrush);
                        p.drawEllipse(QPointF(w / 2, h / 2), 0.16 * w, 0.16 * w);
                    });
    painter.setRenderHint(QPainter::Antialiasing);
    // Paddle size and positions are scaled by sx and sy separately. Each paddle is centred on its
    // engine x and its fixed y.
    const double paddleW = BallRallyEngine::kPaddleWidth * sx;
    const double paddleH = BallRallyEngine::kPaddleHeight * sy;
    Cartoon3D::drawExtrudedBox(painter,
                               QRectF(engine_.aiX() * sx - paddleW / 2, BallRallyEngine::kAiY * sy - paddleH / 2,
                                      paddleW, paddleH),
                               ColorShading::argb(kAiPaddle), kPaddleDepth, kPaddleRadius);
    Cartoon3D::drawExtrudedBox(painter,
                               QRectF(engine_.playerX() * sx - paddleW / 2,
                                      BallRallyEngine::kPlayerY * sy - paddleH / 2, paddleW, paddleH),
                               ColorShading::argb(config_.accentColor), kPaddleDepth, kPaddleRadius);
    // The ball radius uses sx only, so the ball stays round when sx and sy differ.
    Cartoon3D::drawSphere(painter, QPointF(engine_.ballX() * sx, engine_.ballY() * sy), ColorShading::argb(kBall),
                          BallRallyEngine::kBallRadius * sx);
}

}  // namespace tolvaren
