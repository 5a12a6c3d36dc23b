/*
 * Adapts MiniRacingEngine to the shared seeded arcade view. advance steps the engine on each
 * frame, pointAt and directionKey turn taps and keys into lane changes, and reportedScore and
 * result expose the engine's score and crash. paintBoard puts the road backdrop under the rivals
 * and then the player car. It maps engine units to box pixels: lanes take thirds of the box width,
 * and y values are scaled by the box's sy.
 */
#include "games/mini_racing/ui/mini_racing_view.h"

#include "core/session/game_session_controller.h"
#include "games/common/kit/board_box.h"
#include "games/common/session/session_link.h"
#include "shared/rendering/cartoon3d.h"
#include "shared/rendering/color_shading.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace tolvaren {
namespace {

constexpr quint32 kFrameColor = 0xFF475569;
constexpr quint32 kSurfaceColor = 0xFF1E293B;
constexpr quint32 kPlayer = 0xFF38BDF8;
constexpr quint32 kStripe = 0xFFFACC15;
constexpr quint32 kWheel = 0xFF0F172A;
constexpr quint32 kWindshield = 0xFF1E293B;
constexpr std::array<quint32, 5> kRivals{0xFFEF4444, 0xFFF59E0B, 0xFF10B981, 0xFF8B5CF6, 0xFFEC4899};
constexpr double kFieldRadius = 14;

// The road box keeps the engine's length as its height and 0.56 of it as its width, so engine y
// values and kPlayerY map straight onto it.
ArcadeBoardLook roadLook() {
    ArcadeBoardLook look = ArcadeBoardLook::framed(QSizeF(MiniRacingView::kRoadWidth, MiniRacingEngine::kLength),
                                                   kFieldRadius, ColorShading::argb(kFrameColor),
                                                   ColorShading::argb(kSurfaceColor));
    look.pointOnDrag = false;
    look.chip = false;
    look.keyRepeat = false;
    look.frameScoreStep = 100;
    return look;
}

// Draws in box pixels: a vertical gradient, alternating kerb blocks starting with red at the top
// on both edges, and dashed lines at one third and two thirds of the width.
void paintRoad(QPainter& p, QSizeF size) {
    const double w = size.width();
    const double h = size.height();
    QLinearGradient road(0, 0, 0, h);
    road.setColorAt(0.0, ColorShading::argb(0xFF334155));
    road.setColorAt(1.0, ColorShading::argb(0xFF1E293B));
    p.fillRect(QRectF(QPointF(0, 0), size), road);
    // Kerbs: red and white blocks of 22 px in 8 px strips along both sides.
    int block = 0;
    // The loop can start one last block near the bottom that runs past the edge. For h 500 the
    // 23rd block starts at 484 and would end at 506.
    for (double y = 0; y < h; y += 22, ++block) {
        const QColor colour = block % 2 == 0 ? ColorShading::argb(0xFFEF4444) : QColor(Qt::white);
        p.fillRect(QRectF(0, y, 8, 22), colour);
        p.fillRect(QRectF(w - 8, y, 8, 22), colour);
    }
    // Lane marks: 18 px dashes every 36 px.
    p.setRenderHint(QPainter::Antialiasing, true);
    QPen mark(QColor(255, 255, 255, static_cast<int>(0.55 * 255)), 3.2);
    mark.setCapStyle(Qt::RoundCap);
    p.setPen(mark);
    for (const double x : {w / 3, 2 * w / 3}) {
        for (double y = 10; y < h; y += 36) {
            p.drawLine(QPointF(x, y), QPointF(x, y + 18));
        }
    }
}

// Draws a car centred on centre, w wide and l long. It draws the wheels first so the body covers
// their inner halves, then the extruded body, a centre stripe for the player, a windshield with a
// highlight and two lights. The lights sit at the body's top edge for the player and at its bottom
// edge for rivals.
void drawCar(QPainter& p, const QColor& colour, bool player, QPointF centre, double w, double l) {
    p.setPen(Qt::NoPen);
    p.setBrush(ColorShading::argb(kWheel));
    const double wheelW = 0.14 * w;
    const double wheelL = 0.22 * l;
    for (const double side : {-1.0, 1.0}) {
        // A wheel's centre sits one pixel outside the body's side, so about half of each wheel
        // shows.
        const double x = centre.x() + side * (w / 2 + 1);
        for (const double along : {-0.26, 0.26}) {
            const double y = centre.y() + along * l;
            p.drawRoundedRect(QRectF(x - wheelW / 2, y - wheelL / 2, wheelW, wheelL), 3, 3);
        }
    }
    const QRectF body(centre.x() - w / 2, centre.y() - l / 2, w, l);
    Cartoon3D::drawExtrudedBox(p, body, colour, 4.5, 10);
    p.setPen(Qt::NoPen);
    if (player) {
        p.setBrush(ColorShading::argb(kStripe));
        p.drawRect(QRectF(centre.x() - 0.09 * w, centre.y() - 0.425 * l, 0.18 * w, 0.85 * l));
    }
    // The top is 0.25 l above the centre and the height is 0.3 l, so the windshield spans from
    // 0.25 l above the centre to 0.05 l below it.
    const QRectF shield(centre.x() - 0.34 * w, centre.y() - 0.1 * l - 0.15 * l, 0.68 * w, 0.3 * l);
    p.setBrush(ColorShading::argb(kWindshield));
    p.drawRoundedRect(shield, 5, 5);
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawRoundedRect(QRectF(shield.left() + 3, shield.top() + 2, shield.width() * 0.45, shield.height() * 0.35), 3,
                      3);
    p.setBrush(player ? QColor(0xFE, 0xF9, 0xC3) : QColor(0xFC, 0xA5, 0xA5));
    const double lightY = player ? body.top() + 4 : body.bottom() - 4;
    for (const double x : {body.left() + 0.22 * w, body.right() - 0.22 * w}) {
        p.drawEllipse(QPointF(x, lightY), 3, 3);
    }
}

}  // namespace

MiniRacingView::MiniRacingView(GameSessionController* controller, QWidget* parent, FrameTicker* ticker)
    : SeededArcadeView(controller, roadLook(), parent, ticker) {
    start();
}

MiniRacingView::~MiniRacingView() = default;

bool MiniRacingView::advance(double dt) {
    engine_->step(dt);
    // Always answers false. The crash reaches the base through result(), which reads the engine's
    // gameOver.
    return false;
}

int MiniRacingView::reportedScore() const {
    return engine_->score();
}

std::optional<ArcadeResult> MiniRacingView::result() const {
    return lostOnceOver(engine_->gameOver, engine_->score());
}

void MiniRacingView::pointAt(QPointF world) {
    // World x is in road units, where kRoadWidth is 280, so a lane is about 93.3 wide and x 100
    // gives lane 1.
    const double lane = std::floor(world.x() / (kRoadWidth / 3));
    // Clamping to -1 .. 3 keeps far-off taps inside int range for the cast; setLane then clamps
    // again to 0 .. 2.
    engine_->setLane(static_cast<int>(std::clamp(lane, -1.0, 3.0)));
    // The tap sound plays even after the crash, when setLane ignores the lane.
    link().playTap();
}

bool MiniRacingView::directionKey(GameDirection direction) {
    // Up, down and any other direction are declined with false.
    if (direction != GameDirection::left && direction != GameDirection::right) {
        return false;
    }
    // Answers true even after the crash, when moveLane changes nothing.
    engine_->moveLane(direction == GameDirection::left ? -1 : 1);
    return true;
}

void MiniRacingView::paintBoard(QPainter& painter, const BoardBox& box) {
    const QSizeF size = box.boxRect().size();
    // The lambda copies size, so paintRoad draws at the box size this call was made with.
    backdrop().paint(painter, size.toSize(), QStringLiteral("mini_racing"), [size](QPainter& p) { paintRoad(p, size); });

    const MiniRacingEngine& e = *engine_;
    const double laneWidth = size.width() / 3;
    const double sy = box.sy();
    // Cars are 0.56 of a lane wide and kCarLength times sy long. Each car is placed at its lane
    // centre, (lane + 0.5) * laneWidth.
    const double w = 0.56 * laneWidth;
    const double l = MiniRacingEngine::kCarLength * sy;
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const RivalCar& rival : e.rivals) {
        // Casting to size_t and taking the modulo keeps any colour value, even a negative one,
        // inside the five colours.
        const QColor colour = ColorShading::argb(kRivals[static_cast<std::size_t>(rival.colour) % kRivals.size()]);
        drawCar(painter, colour, false, QPointF((rival.lane + 0.5) * laneWidth, rival.y * sy), w, l);
    }
    // Drawn after the rivals so the player car stays on top of any rival it overlaps.
    drawCar(painter, ColorShading::argb(kPlayer), true,
            QPointF((e.lane + 0.5) * laneWidth, MiniRacingEngine::kPlayerY * sy), w, l);
}

}  // namespace tolvaren
