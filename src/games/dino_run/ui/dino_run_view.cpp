/*
 * Draws dino run and turns input into jumps on top of SeededArcadeView, which holds the engine and
 * the session link used here. The engine supplies the score and a lost result once gameOver is
 * set. paintBoard scales engine units to pixels with the box's sx and sy.
 */
#include "games/dino_run/ui/dino_run_view.h"

#include "core/session/game_session_controller.h"
#include "games/common/kit/board_box.h"
#include "games/common/session/session_link.h"
#include "shared/rendering/cartoon3d.h"
#include "shared/rendering/color_shading.h"

#include <QPainter>

namespace tolvaren {
namespace {

constexpr quint32 kFrameColor = 0xFF16A34A;
constexpr quint32 kSurfaceColor = 0xFFBAE6FD;
constexpr quint32 kCactus = 0xFF22C55E;
constexpr quint32 kRunner = 0xFF4F46E5;
constexpr quint32 kPupil = 0xFF1E293B;
constexpr double kFieldRadius = 14;
constexpr double kMaxWidth = 540;

ArcadeBoardLook fieldLook() {
    ArcadeBoardLook look = ArcadeBoardLook::framed(QSizeF(DinoRunEngine::kWidth, DinoRunEngine::kHeight), kFieldRadius,
                                                   ColorShading::argb(kFrameColor), ColorShading::argb(kSurfaceColor));
    // The height follows the field's ratio: 540 × 240 / 460 ≈ 281.7 pixels.
    look.maximumBoxSize = QSizeF(kMaxWidth, kMaxWidth * DinoRunEngine::kHeight / DinoRunEngine::kWidth);
    look.pointOnDrag = false;
    look.chip = false;
    look.actionKeys = true;
    look.frameScoreStep = 100;
    return look;
}

}  // namespace

DinoRunView::DinoRunView(GameSessionController* controller, QWidget* parent, FrameTicker* ticker)
    : SeededArcadeView(controller, fieldLook(), parent, ticker) {
    start();
}

DinoRunView::~DinoRunView() = default;

bool DinoRunView::advance(double dt) {
    engine_->step(dt);
    // The return value is always false here; a hit reaches the view through gameOver in result().
    return false;
}

int DinoRunView::reportedScore() const {
    return engine_->score();
}

std::optional<ArcadeResult> DinoRunView::result() const {
    return lostOnceOver(engine_->gameOver, engine_->score());
}

void DinoRunView::pointAt(QPointF) {
    // The world point is ignored: a tap anywhere jumps, just like the action key.
    actionKey();
}

void DinoRunView::actionKey() {
    // Checking onGround here, as well as in jump(), keeps the tap sound from playing for a jump
    // that would be ignored.
    if (!link().isPlaying() || !engine_->onGround()) {
        return;
    }
    engine_->jump();
    link().playTap();
}

void DinoRunView::paintBoard(QPainter& painter, const BoardBox& box) {
    const QSizeF size = box.boxRect().size();
    // The backdrop is keyed by "dino_run", and its perspective arena puts the ground line at 196 /
    // 240 ≈ 0.82 of the height.
    backdrop().paint(painter, size.toSize(), QStringLiteral("dino_run"), [size](QPainter& p) {
        Cartoon3D::drawPerspectiveArena(p, size, ColorShading::argb(0xFFFDE68A), ColorShading::argb(0xFFD6A75C),
                                        ColorShading::argb(0xFFBAE6FD), ColorShading::argb(0xFF38BDF8),
                                        DinoRunEngine::kGround / DinoRunEngine::kHeight);
    });

    const DinoRunEngine& e = *engine_;
    const double sx = box.sx();
    const double sy = box.sy();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QColor cactusColor = ColorShading::argb(kCactus);
    for (const CactusObstacle& cactus : e.obstacles) {
        Cartoon3D::drawExtrudedBox(painter,
                                   QRectF(cactus.x * sx, (DinoRunEngine::kGround - cactus.height) * sy,
                                          cactus.width * sx, cactus.height * sy),
                                   cactusColor, 3.5, 6);
    }
    const QRectF runner(DinoRunEngine::kRunnerX * sx, e.runnerY * sy, DinoRunEngine::kRunnerWidth * sx,
                        DinoRunEngine::kRunnerHeight * sy);
    Cartoon3D::drawExtrudedBox(painter, runner, ColorShading::argb(kRunner), 4, 8);
    const QPointF eye(runner.right() - 9 * sx, runner.top() + 10 * sy);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    // Both eye radii use sx, so the eye stays round even when sx and sy differ.
    painter.drawEllipse(eye, 4.2 * sx, 4.2 * sx);
    painter.setBrush(ColorShading::argb(kPupil));
    painter.drawEllipse(eye + QPointF(1.2 * sx, 0), 2.1 * sx, 2.1 * sx);
}

}  // namespace tolvaren
