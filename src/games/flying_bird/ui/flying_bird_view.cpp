/*
 * Adapts FlyingBirdEngine to the seeded arcade view. The base class holds the engine as engine_,
 * calls advance once per frame, and reads reportedScore and result. Taps and keys all end in
 * actionKey, which flaps only while the session plays. paintBoard draws the backdrop, then the
 * pipes and the bird, scaling field units by the box's sx and sy.
 */
#include "games/flying_bird/ui/flying_bird_view.h"

#include "core/session/game_session_controller.h"
#include "games/common/kit/board_box.h"
#include "games/common/session/session_link.h"
#include "shared/rendering/cartoon3d.h"
#include "shared/rendering/color_shading.h"

#include <QPainter>

namespace tolvaren {
namespace {

constexpr quint32 kFrameColor = 0xFF0EA5E9;
constexpr quint32 kSurfaceColor = 0xFF7DD3FC;
constexpr quint32 kPipe = 0xFF22C55E;
constexpr quint32 kBird = 0xFFFACC15;
constexpr quint32 kBeak = 0xFFF97316;
constexpr quint32 kPupil = 0xFF1E293B;
constexpr double kFieldRadius = 16;

// A framed 360 × 520 field with rounded corners: dragging does not point, there is no chip, and
// the action keys are routed to actionKey.
ArcadeBoardLook fieldLook() {
    ArcadeBoardLook look = ArcadeBoardLook::framed(QSizeF(FlyingBirdEngine::kWidth, FlyingBirdEngine::kHeight),
                                                   kFieldRadius, ColorShading::argb(kFrameColor),
                                                   ColorShading::argb(kSurfaceColor));
    look.pointOnDrag = false;
    look.chip = false;
    look.actionKeys = true;
    return look;
}

}  // namespace

FlyingBirdView::FlyingBirdView(GameSessionController* controller, QWidget* parent, FrameTicker* ticker)
    : SeededArcadeView(controller, fieldLook(), parent, ticker) {
    start();
}

FlyingBirdView::~FlyingBirdView() = default;

bool FlyingBirdView::advance(double dt) {
    // The engine clamps dt itself, so the raw frame time is passed on.
    return engine_->step(dt);
}

int FlyingBirdView::reportedScore() const {
    return engine_->score;
}

std::optional<ArcadeResult> FlyingBirdView::result() const {
    return lostOnceOver(engine_->gameOver, engine_->score);
}

void FlyingBirdView::pointAt(QPointF) {
    // Any point on the field flaps; the position is ignored.
    actionKey();
}

void FlyingBirdView::actionKey() {
    // Input when the session is not playing does nothing, not even the tap sound.
    if (!link().isPlaying()) {
        return;
    }
    engine_->flap();
    link().playTap();
}

void FlyingBirdView::paintBoard(QPainter& painter, const BoardBox& box) {
    const QSizeF size = box.boxRect().size();
    // The arena is handed to backdrop() as a drawing function keyed by the game name and the size,
    // so it need not be redrawn on every frame.
    backdrop().paint(painter, size.toSize(), QStringLiteral("flying_bird"), [size](QPainter& p) {
        Cartoon3D::drawPerspectiveArena(p, size, ColorShading::argb(0xFF4ADE80), ColorShading::argb(0xFF15803D),
                                        ColorShading::argb(0xFFBAE6FD), ColorShading::argb(0xFF38BDF8), 0.88,
                                        /*isGrass=*/true);
    });

    const FlyingBirdEngine& e = *engine_;
    const double sx = box.sx();
    const double sy = box.sy();
    const double height = size.height();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QColor pipeColor = ColorShading::argb(kPipe);
    for (const PipeObstacle& pipe : e.pipes) {
        // Each pipe is drawn in pixels. The upper pipe runs from the top edge down to the gap; the
        // lower one runs from the gap down to 4 pixels above the bottom.
        const double left = pipe.x * sx;
        const double width = FlyingBirdEngine::kPipeWidth * sx;
        const double upper = (pipe.gapCentre - pipe.gapSize / 2) * sy;
        // A gap touching the ceiling or the floor would give that pipe no height, so that pipe is
        // skipped.
        if (upper > 0) {
            Cartoon3D::drawExtrudedBox(painter, QRectF(left, 0, width, upper), pipeColor, 4, 6);
        }
        const double lower = (pipe.gapCentre + pipe.gapSize / 2) * sy;
        if (lower < height) {
            Cartoon3D::drawExtrudedBox(painter, QRectF(left, lower, width, height - 4 - lower), pipeColor, 4, 6);
        }
    }

    // The radius scales by sx alone, and the beak and eye offsets are fractions of it. With r 15,
    // the beak tip is 20.25 right of the centre.
    const double r = FlyingBirdEngine::kBirdHalf * sx;
    const double x = FlyingBirdEngine::kBirdX * sx;
    const double y = e.birdY * sy;
    Cartoon3D::drawSphere(painter, QPointF(x, y), ColorShading::argb(kBird), r);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ColorShading::argb(kBeak));
    painter.drawPolygon(QPolygonF({QPointF(x + 0.75 * r, y - 0.12 * r), QPointF(x + 1.35 * r, y + 0.08 * r),
                                   QPointF(x + 0.75 * r, y + 0.28 * r)}));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(x + 0.32 * r, y - 0.22 * r), 0.26 * r, 0.26 * r);
    painter.setBrush(ColorShading::argb(kPupil));
    painter.drawEllipse(QPointF(x + 0.40 * r, y - 0.22 * r), 0.13 * r, 0.13 * r);
}

}  // namespace tolvaren
