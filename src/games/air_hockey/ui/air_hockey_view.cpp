/*
 * Shows a game of air hockey on the arcade board base. initFresh builds the engine, advance steps
 * it with the frame time, and pointAt steers it with world coordinates. The score chip, the
 * running score and the final result are read back from it. Every method except initFresh
 * dereferences engine_, so each relies on initFresh having created it first. paintBoard hands the
 * static ice, its markings and the goal bars to the backdrop as a drawing under the "air_hockey"
 * key, then draws both mallets and the puck over it on every paint, scaling engine positions by
 * the box's sx and sy.
 */
#include "games/air_hockey/ui/air_hockey_view.h"

#include "core/session/game_session_controller.h"
#include "games/common/kit/board_box.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/cartoon3d.h"
#include "shared/rendering/color_shading.h"

#include <QLinearGradient>
#include <QPainter>

namespace tolvaren {
namespace {

constexpr quint32 kFrameColor = 0xFF1E3A8A;
constexpr quint32 kSurfaceColor = 0xFFE0F2FE;
constexpr double kTableRadius = 14;
constexpr quint32 kIceEdge = 0xFFBAE6FD;
constexpr quint32 kIceMiddle = 0xFFE0F2FE;
constexpr quint32 kMarking = 0xFFEF4444;
constexpr double kMarkingOpacity = 0.45;
constexpr double kGoalBarHeight = 10;
constexpr quint32 kAiMallet = 0xFFEF4444;
constexpr quint32 kAiKnob = 0xFFB91C1C;
constexpr quint32 kPlayerMallet = 0xFF2563EB;
constexpr quint32 kPlayerKnob = 0xFF1D4ED8;
constexpr quint32 kPuck = 0xFF334155;
constexpr int kPointsPerGoal = 100;
constexpr int kFinalPointsPerGoal = 150;

// A mallet is two spheres: the body at full radius and a glossy knob at 0.46 of it, whose offset
// point lies 0.2 radius below the centre. For a 20 px mallet the knob is 9.2 px with that point 4
// px down.
void drawMallet(QPainter& painter, QPointF centre, double radius, quint32 body, quint32 knob) {
    Cartoon3D::drawSphere(painter, centre, ColorShading::argb(body), radius);
    Cartoon3D::drawSphere(painter, centre, ColorShading::argb(knob), 0.46 * radius, SpherePattern::glossy,
                          centre + QPointF(0, 0.2 * radius), 0.5);
}

// Describes the table to the base: a world of the engine's width by height, clipped with corners
// of radius 14, with tap pointing and keyboard input both off.
ArcadeBoardLook tableLook() {
    ArcadeBoardLook look;
    look.world = QSizeF(AirHockeyEngine::kWidth, AirHockeyEngine::kHeight);
    look.clipRadius = kTableRadius;
    look.frameColor = ColorShading::argb(kFrameColor);
    look.surfaceColor = ColorShading::argb(kSurfaceColor);
    look.pointOnTap = false;
    look.keyboard = false;
    return look;
}

}  // namespace

AirHockeyView::AirHockeyView(GameSessionController* controller, QWidget* parent, FrameTicker* ticker)
    : ArcadeBoardView(controller, tableLook(), parent, ticker) {
    start();
}

AirHockeyView::~AirHockeyView() = default;

// Replaces any previous engine with a new one at the session's current difficulty.
void AirHockeyView::initFresh() {
    engine_.emplace(difficulty());
}

bool AirHockeyView::advance(double dt) {
    return engine_->step(dt);
}

// The running score counts only the player's goals, so 3 goals report 300.
int AirHockeyView::reportedScore() const {
    return engine_->playerScore * kPointsPerGoal;
}

// Gives nothing until the engine flags the game over, then 150 per player goal, won when the
// player reached the winning score. With a winning score of 5, a 5 to 3 finish for the player
// gives 750 and a win, and a 2 to 5 finish gives 300 and a loss.
std::optional<ArcadeResult> AirHockeyView::result() const {
    if (!engine_->gameOver) {
        return std::nullopt;
    }
    const bool won = engine_->playerScore >= AirHockeyEngine::kWinningScore;
    return ArcadeResult{engine_->playerScore * kFinalPointsPerGoal,
                        won ? GameSessionStatus::won : GameSessionStatus::lost};
}

// The AI side comes first: the AI label, its score, a spaced dash, the player's score, then the
// player label.
QString AirHockeyView::chipText() {
    const AppLocalizations& texts = currentTexts();
    return texts.hudAi() + QLatin1Char(' ') + QString::number(engine_->aiScore) + QStringLiteral("  -  ") +
           QString::number(engine_->playerScore) + QLatin1Char(' ') + texts.hudYou();
}

void AirHockeyView::pointAt(QPointF world) {
    engine_->movePlayer(world.x(), world.y());
}

// The lambda captures the size and sx by value, so it reads nothing from the box itself when the
// backdrop runs it.
void AirHockeyView::paintBoard(QPainter& painter, const BoardBox& box) {
    const QSizeF size = box.boxRect().size();
    const double s = box.sx();
    backdrop().paint(painter, size.toSize(), QStringLiteral("air_hockey"), [size, s](QPainter& p) {
        const double w = size.width();
        const double h = size.height();
        QLinearGradient ice(0, 0, 0, h);
        ice.setColorAt(0.0, ColorShading::argb(kIceEdge));
        ice.setColorAt(0.5, ColorShading::argb(kIceMiddle));
        ice.setColorAt(1.0, ColorShading::argb(kIceEdge));
        p.fillRect(QRectF(0, 0, w, h), ice);

        p.setRenderHint(QPainter::Antialiasing, true);
        QColor marking = ColorShading::argb(kMarking);
        marking.setAlphaF(kMarkingOpacity);
        p.setPen(QPen(marking, 3));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(0, h / 2), QPointF(w, h / 2));
        // The centre circle's radius is 0.16 of the width, which is 54.4 px on a 340 px wide
        // table.
        p.drawEllipse(QPointF(w / 2, h / 2), 0.16 * w, 0.16 * w);
        // The goal mouth is the engine's goal width scaled by sx. Both the creases and the goal
        // bars use it.
        const double mouth = 2 * AirHockeyEngine::kGoalHalfWidth * s;
        // Each crease is an ellipse 1.15 mouths wide and 0.7 mouths tall, centred on the table
        // edge. The top one draws its lower half (start 180°, span 180°), so the arc bulges into
        // the ice.
        const QSizeF crease(1.15 * mouth, 0.7 * mouth);
        // Qt angles: 16ths of a degree, counter-clockwise from three o'clock.
        p.drawArc(QRectF(QPointF(w / 2 - crease.width() / 2, -crease.height() / 2), crease), 180 * 16, 180 * 16);
        // The bottom crease draws its upper half (start 0°, span 180°), so it too bulges inward.
        p.drawArc(QRectF(QPointF(w / 2 - crease.width() / 2, h - crease.height() / 2), crease), 0, 180 * 16);

        p.setPen(Qt::NoPen);
        p.setBrush(ColorShading::argb(Cartoon3D::kNavy));
        // Goal bars are one mouth wide and 10 px tall, flush with the top and bottom edges.
        p.drawRoundedRect(QRectF(w / 2 - mouth / 2, 0, mouth, kGoalBarHeight), 6, 6);
        p.drawRoundedRect(QRectF(w / 2 - mouth / 2, h - kGoalBarHeight, mouth, kGoalBarHeight), 6, 6);
    });

    const AirHockeyEngine& e = *engine_;
    // x is scaled by sx and y by sy, but every radius by sx alone, so pieces stay round when the
    // two scales differ.
    const double sy = box.sy();
    painter.setRenderHint(QPainter::Antialiasing, true);
    drawMallet(painter, QPointF(e.aiX * s, e.aiY * sy), AirHockeyEngine::kMalletRadius * s, kAiMallet, kAiKnob);
    drawMallet(painter, QPointF(e.playerX * s, e.playerY * sy), AirHockeyEngine::kMalletRadius * s, kPlayerMallet,
               kPlayerKnob);
    Cartoon3D::drawSphere(painter, QPointF(e.puckX * s, e.puckY * sy), ColorShading::argb(kPuck),
                          AirHockeyEngine::kPuckRadius * s);
}

}  // namespace tolvaren
