/*
 * Runs the tower stack game on the shared arcade board. The engine is created fresh from the
 * difficulty, stepped by the frame clock, and read for the score and the result. Taps and keys
 * both go through drop, which tells the session link about each placement or miss. Painting draws
 * the cached backdrop, then the newest stacked slabs from the bottom up, then the moving slab one
 * row above them.
 */
#include "games/tower_stack/ui/tower_stack_view.h"

#include "core/session/game_session_controller.h"
#include "games/common/kit/board_box.h"
#include "games/common/session/session_link.h"
#include "shared/rendering/cartoon3d.h"
#include "shared/rendering/color_shading.h"

#include <QKeyEvent>
#include <QPainter>

namespace tolvaren {
namespace {

constexpr quint32 kFrameColor = 0xFF312E81;
constexpr quint32 kSurfaceColor = 0xFF1E1B4B;
constexpr double kFieldRadius = 14;
// Dividing the engine width by 0.75 makes the field three wide to four high.
constexpr double kFieldHeight = TowerStackEngine::kWidth / 0.75;
constexpr double kRowPitch = 26;
constexpr double kSlabHeight = 20;
constexpr double kBottomGap = 14;

ArcadeBoardLook fieldLook() {
    ArcadeBoardLook look;
    look.world = QSizeF(TowerStackEngine::kWidth, kFieldHeight);
    look.clipRadius = kFieldRadius;
    look.frameColor = ColorShading::argb(kFrameColor);
    look.surfaceColor = ColorShading::argb(kSurfaceColor);
    look.pointOnDrag = false;
    look.chip = false;
    look.margins = QMargins(14, 14, 14, 14);
    return look;
}

// The hue steps 24 degrees per slab, so the colours repeat every 15 slabs. For example, index 16
// gives (24 * 16) % 360 = 24, the same hue as index 1.
QColor slabColour(int index, double saturation, double lightness) {
    return QColor::fromHslF(static_cast<float>((24 * index) % 360) / 360.0F, static_cast<float>(saturation),
                            static_cast<float>(lightness));
}

}  // namespace

TowerStackView::TowerStackView(GameSessionController* controller, QWidget* parent, FrameTicker* ticker)
    : ArcadeBoardView(controller, fieldLook(), parent, ticker) {
    start();
}

TowerStackView::~TowerStackView() = default;

void TowerStackView::initFresh() {
    // Replaces any previous engine, so a fresh start drops all stacked slabs and the score.
    engine_.emplace(difficulty());
}

bool TowerStackView::advance(double dt) {
    engine_->step(dt);
    return false;
}

int TowerStackView::reportedScore() const {
    return engine_->score;
}

// A finished engine is always reported as lost, carrying the score it reached.
std::optional<ArcadeResult> TowerStackView::result() const {
    if (!engine_->over) {
        return std::nullopt;
    }
    return ArcadeResult{engine_->score, GameSessionStatus::lost};
}

// Where the tap lands is ignored; a tap anywhere drops.
void TowerStackView::pointAt(QPointF) {
    drop();
}

// The engine's drop returns true when the slab lands on the tower. A false return ends the session
// as lost with the current score.
void TowerStackView::drop() {
    if (!link().isPlaying()) {
        return;
    }
    if (engine_->drop()) {
        link().playMerge();
        link().reportScore(engine_->score);
    } else {
        link().report(engine_->score, GameSessionStatus::lost);
    }
}

void TowerStackView::keyPressEvent(QKeyEvent* event) {
    // Auto-repeat events are still accepted, so the base class never sees them and a held key
    // drops only once.
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Down) {
        if (!event->isAutoRepeat()) {
            drop();
            board()->update();
        }
        event->accept();
        return;
    }
    ArcadeBoardView::keyPressEvent(event);
}

void TowerStackView::paintBoard(QPainter& painter, const BoardBox& box) {
    const QSizeF size = box.boxRect().size();
    backdrop().paint(painter, size.toSize(), QStringLiteral("tower_stack"), [size](QPainter& p) {
        Cartoon3D::drawPerspectiveArena(p, size, ColorShading::argb(0xFFF59E0B), ColorShading::argb(0xFFFEF08A),
                                        ColorShading::argb(0xFF38BDF8), ColorShading::argb(0xFF312E81), 0.78);
    });

    const TowerStackEngine& e = *engine_;
    const double sx = box.sx();
    const double height = size.height();
    const int n = static_cast<int>(e.slabs.size());
    // Only the newest kShownSlabs slabs are drawn. With 12 slabs first is 0; with 13 slabs first
    // is 1, so the oldest one scrolls off.
    const int first = n >= kShownSlabs + 1 ? n - kShownSlabs : 0;
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (int i = first; i < n; ++i) {
        const StackedSlab& slab = e.slabs[static_cast<std::size_t>(i)];
        // Slab first sits on the bottom row. Each later slab is kRowPitch higher, counted up from
        // kBottomGap above the field's lower edge.
        const double top = height - (i - first + 1) * kRowPitch - kBottomGap;
        Cartoon3D::drawExtrudedBox(painter, QRectF(slab.x * sx, top, slab.width * sx, kSlabHeight),
                                   slabColour(i, 0.78, 0.56), 5, 7);
    }
    if (!e.over) {
        // The moving slab sits one row above the highest drawn slab and takes the colour the next
        // slab will have.
        const double top = height - (n - first + 1) * kRowPitch - kBottomGap;
        Cartoon3D::drawExtrudedBox(painter, QRectF(e.movingX * sx, top, e.movingWidth * sx, kSlabHeight),
                                   slabColour(n, 0.84, 0.6), 5, 7);
    }
}

}  // namespace tolvaren
