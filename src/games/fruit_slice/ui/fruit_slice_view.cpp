/*
 * Hosts the fruit slice engine in the shared seeded arcade view. The frame clock calls advance,
 * which steps the engine and shortens the slice trail. Pointer input reaches pointAt, which
 * records the trail and cuts. paintBoard draws the backdrop, the uncut items and the trail, scaled
 * from world units to pixels. The trail is shared by these three methods and is cleared by
 * initFresh after the base reset.
 */
#include "games/fruit_slice/ui/fruit_slice_view.h"

#include "core/session/game_session_controller.h"
#include "games/common/kit/board_box.h"
#include "games/common/session/session_link.h"
#include "shared/rendering/cartoon3d.h"
#include "shared/rendering/color_shading.h"

#include <QPainter>

#include <array>

namespace tolvaren {
namespace {

constexpr quint32 kFrameColor = 0xFF7C3AED;
constexpr quint32 kSurfaceColor = 0xFF1E1B4B;
constexpr quint32 kBomb = 0xFF334155;
constexpr quint32 kFuse = 0xFFEF4444;
constexpr std::array<quint32, 5> kFruits{0xFFEF4444, 0xFFF97316, 0xFFEAB308, 0xFF22C55E, 0xFFA855F7};
constexpr double kFieldRadius = 16;

ArcadeBoardLook fieldLook() {
    ArcadeBoardLook look = ArcadeBoardLook::framed(QSizeF(FruitSliceEngine::kWidth, FruitSliceEngine::kHeight),
                                                   kFieldRadius, ColorShading::argb(kFrameColor),
                                                   ColorShading::argb(kSurfaceColor));
    look.keyboard = false;
    return look;
}

}  // namespace

FruitSliceView::FruitSliceView(GameSessionController* controller, QWidget* parent, FrameTicker* ticker)
    : SeededArcadeView(controller, fieldLook(), parent, ticker) {
    start();
}

FruitSliceView::~FruitSliceView() = default;

void FruitSliceView::initFresh() {
    SeededArcadeView::initFresh();
    // The trail of an earlier game is dropped so it is not drawn over the new one.
    trail_.clear();
}

bool FruitSliceView::advance(double dt) {
    engine_->step(dt);
    if (!trail_.empty()) {
        // One point leaves per frame, so once pointer updates stop the trail empties within
        // kTrailLength frames.
        trail_.pop_front();
    }
    return false;
}

int FruitSliceView::reportedScore() const {
    return engine_->score;
}

std::optional<ArcadeResult> FruitSliceView::result() const {
    return lostOnceOver(engine_->gameOver, engine_->score);
}

std::optional<int> FruitSliceView::lives() const {
    return engine_->lives;
}

void FruitSliceView::pointAt(QPointF world) {
    // Outside a playing session a tap neither extends the trail nor cuts.
    if (!link().isPlaying()) {
        return;
    }
    trail_.push_back(world);
    if (trail_.size() > kTrailLength) {
        trail_.pop_front();
    }
    const int cut = engine_->sliceAt(world.x(), world.y());
    // A negative count means a bomb was cut; the engine has already set gameOver, and the session
    // is told of the loss with the score so far.
    if (cut < 0) {
        link().report(engine_->score, GameSessionStatus::lost);
    } else if (cut > 0) {
        // Only a cut of at least one fruit plays the chime and reports the new score; a miss
        // reports nothing.
        link().playMerge();
        link().reportScore(engine_->score);
    }
}

void FruitSliceView::paintBoard(QPainter& painter, const BoardBox& box) {
    const QSizeF size = box.boxRect().size();
    backdrop().paint(painter, size.toSize(), QStringLiteral("fruit_slice"), [size](QPainter& p) {
        Cartoon3D::drawPerspectiveArena(p, size, ColorShading::argb(0xFFFBBF24), ColorShading::argb(0xFFB45309),
                                        ColorShading::argb(0xFF4338CA), ColorShading::argb(0xFF1E1B4B), 0.72);
    });

    const FruitSliceEngine& e = *engine_;
    const double sx = box.sx();
    const double sy = box.sy();
    // The radius uses the horizontal factor only, so items stay round when sx and sy differ.
    const double r = FruitSliceEngine::kItemRadius * sx;
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const TossItem& item : e.items) {
        // Sliced items are not drawn.
        if (item.sliced) {
            continue;
        }
        const QPointF at(item.x * sx, item.y * sy);
        if (item.isBomb) {
            Cartoon3D::drawSphere(painter, at, ColorShading::argb(kBomb), r);
            painter.setPen(Qt::NoPen);
            painter.setBrush(ColorShading::argb(kFuse));
            painter.drawEllipse(at, 0.36 * r, 0.36 * r);
        } else {
            // The modulo keeps the palette index within the five colours whatever kind holds.
            Cartoon3D::drawSphere(painter, at, ColorShading::argb(kFruits[static_cast<std::size_t>(item.kind) % 5]), r);
        }
    }
    // A line needs at least two points.
    if (trail_.size() >= 2) {
        QPen glow(QColor(0x7D, 0xD3, 0xFC, static_cast<int>(0.45 * 255)), 9);
        glow.setCapStyle(Qt::RoundCap);
        QPen core(QColor(255, 255, 255, 245), 4);
        core.setCapStyle(Qt::RoundCap);
        // The wide translucent glow is drawn first and the narrow core over it, along the same
        // segments.
        for (const QPen& pen : {glow, core}) {
            painter.setPen(pen);
            for (std::size_t i = 1; i < trail_.size(); ++i) {
                painter.drawLine(QPointF(trail_[i - 1].x() * sx, trail_[i - 1].y() * sy),
                                 QPointF(trail_[i].x() * sx, trail_[i].y() * sy));
            }
        }
    }
}

}  // namespace tolvaren
