/*
 * Builds the penalty kick screen: a StatPill chip above a framed BoardBox, with a GestureArea
 * overlay kept over the board. Taps are mapped to world units and then to one of six zone cells,
 * and shoot passes the zone to the engine. shoot then plays a sound, reports the score and, after
 * the last shot, ends the session. initFresh replaces the engine at construction and on every
 * restart through SessionLink. paintGoal draws a cached perspective arena, then six raised tiles
 * whose colour and glyph show the last shot and dive. The event hooks keep the overlay aligned
 * with the board and drop the cached arena when its size, position, palette or style changes.
 */
#include "games/penalty_kick/ui/penalty_kick_view.h"

#include "core/audio/game_audio.h"
#include "core/session/game_session_controller.h"
#include "games/common/kit/board_box.h"
#include "games/common/kit/gesture_area.h"
#include "games/common/kit/stat_pill.h"
#include "games/common/session/session_link.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/cartoon3d.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/icon_font.h"
#include "shared/widgets/cartoon_block3d.h"

#include <QEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace tolvaren {
namespace {

// Inset, gap, cell aspect and space below are all in world units of the 460 × 320 goal.
constexpr double kInset = 12;
constexpr double kGap = 10;
constexpr double kCellAspect = 1.25;
constexpr double kSpaceBelow = 3;
constexpr int kColumns = 3;
constexpr quint32 kSave = 0xFFEF4444;
constexpr quint32 kGrass = 0xFF22C55E;
constexpr quint32 kKeeper = 0xFFFACC15;

// How one zone tile looks: face colour, glyph name, glyph colour and glyph size in pixels.
struct CellLook {
    quint32 color;
    QString glyph;
    QColor glyphColor;
    double glyphSize;
};

// Before the first shot both optionals are empty, so the comparisons fail and every zone shows the
// faint target. After a shot, a matching shot and dive is a save (red, hand), a shot alone is a
// goal (grass, ball), and the dive alone is yellow.
CellLook lookOf(const PenaltyKickEngine& e, int zone) {
    const bool shot = e.lastShotZone == zone;
    const bool keeper = e.lastKeeperZone == zone;
    const QColor navy = ColorShading::argb(Cartoon3D::kNavy);
    if (shot && keeper) {
        return {kSave, QStringLiteral("back_hand_rounded"), navy, 32};
    }
    if (shot) {
        return {kGrass, QStringLiteral("sports_soccer_rounded"), Qt::white, 30};
    }
    if (keeper) {
        return {kKeeper, QStringLiteral("back_hand_rounded"), navy, 32};
    }
    QColor faint(Qt::white);
    faint.setAlphaF(0.8);
    return {kGrass, QStringLiteral("gps_fixed_rounded"), faint, 28};
}

}  // namespace

PenaltyKickView::PenaltyKickView(GameSessionController* controller, QWidget* parent)
    : QWidget(parent), link_(new SessionLink(controller, this)) {
    chip_ = new StatPill(ColorShading::argb(0xFFFEF9C3), 13.5, this);
    board_ = new BoardBox(QSizeF(kWorldWidth, kWorldHeight), this);
    board_->setFramed(true);
    board_->setFrameColor(ColorShading::argb(0xFFF8FAFC));
    board_->setSurfaceColor(ColorShading::argb(0xFF15803D));
    board_->setClipRadius(16);
    board_->setMaximumBoxSize(QSizeF(kWorldWidth, kWorldHeight));
    board_->setPainter([this](QPainter& painter, const BoardBox& box) { paintGoal(painter, box); });
    // The view filters the board's events so that eventFilter can move the sibling gesture overlay
    // whenever the board resizes or moves.
    board_->installEventFilter(this);

    gestures_ = new GestureArea(this);
    // A tap that maps to no world point is ignored. Because the six cells are separated by gaps, a
    // tap in a gap or below the cells also shoots nowhere.
    connect(gestures_, &GestureArea::tapUp, this, [this](QPointF at) {
        const auto world = board_->toWorld(at);
        if (!world) {
            return;
        }
        for (int zone = 0; zone < PenaltyKickEngine::kZones; ++zone) {
            if (cellRect(zone).contains(*world)) {
                shoot(zone);
                return;
            }
        }
    });

    // The chip keeps its natural size, centred; the board takes all remaining height through
    // stretch 1.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(14);
    column->addWidget(chip_, 0, Qt::AlignHCenter);
    column->addWidget(board_, 1);

    // The first engine must exist before anything paints or reads engine_. The restart hook then
    // swaps in a new engine each time, and a language change only rewrites the chip's text.
    initFresh();
    link_->freshEngineOnRestart([this] { initFresh(); });
    link_->retranslate([this] { refreshChip(); });
}

PenaltyKickView::~PenaltyKickView() = default;

QRectF PenaltyKickView::cellRect(int zone) {
    // With the constants, width = (460 − 24 − 20) / 3 ≈ 138.7 and height ≈ 110.9. Zone 4 (row 1,
    // column 1) therefore starts at x ≈ 160.7, y ≈ 132.9, and the lower row ends at about 243.9,
    // inside the 320-unit height.
    const double width = (kWorldWidth - 2 * kInset - (kColumns - 1) * kGap) / kColumns;
    const double height = width / kCellAspect;
    const int row = zone / kColumns;
    const int col = zone % kColumns;
    return QRectF(kInset + col * (width + kGap), kInset + row * (height + kGap), width, height);
}

void PenaltyKickView::initFresh() {
    // emplace destroys the previous engine, so a restart resets shots, goals, score and the
    // last-shot fields. The daily seed makes the keeper's dives repeat for that challenge.
    engine_.emplace(link_->difficulty(), link_->dailySeed());
    refreshChip();
    board_->update();
}

void PenaltyKickView::refreshChip() {
    // Rebuilt from the engine on every shot and restart, and by the retranslate hook, so the
    // localized "shots left" label follows the current language.
    chip_->setText(QStringLiteral("\u26BD ") + QString::number(engine_->goals) + QStringLiteral("  \u2022  ") +
                   currentTexts().gameShotsLeft() + QStringLiteral(": ") + QString::number(engine_->shotsLeft));
}

// Shots outside play are dropped. The sound follows the engine's return value: the merge chime for
// a goal, the error sound for a save.
void PenaltyKickView::shoot(int zone) {
    if (!link_->isPlaying()) {
        return;
    }
    const bool goal = engine_->shootZone(zone);
    if (goal) {
        link_->playMerge();
    } else {
        link_->playError();
    }
    // When reportScore declines the score, the chip, the repaint and the finish are all skipped
    // for this shot.
    if (!link_->reportScore(engine_->score)) {
        return;
    }
    refreshChip();
    board_->update();
    // The game finishes only once all five shots are spent; with three goals or more it is
    // reported as won, otherwise as lost.
    if (engine_->over()) {
        link_->report(engine_->score, engine_->won() ? GameSessionStatus::won : GameSessionStatus::lost);
    }
}

void PenaltyKickView::paintGoal(QPainter& painter, const BoardBox& box) {
    const QSizeF size = box.boxRect().size();
    // Per the header, the arena is painted once per size and palette. The lambda draws it through
    // arena_, and eventFilter and changeEvent invalidate it.
    arena_.paint(painter, size.toSize(), QStringLiteral("penalty_kick"), [size](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing, true);
        Cartoon3D::drawPerspectiveArena(p, size, ColorShading::argb(0xFF15803D), ColorShading::argb(0xFF22C55E),
                                        ColorShading::argb(0xFF38BDF8), ColorShading::argb(0xFF1D4ED8), 0.35,
                                        /*isGrass=*/true);
    });

    painter.setRenderHint(QPainter::Antialiasing, true);
    const double sx = box.sx();
    const double sy = box.sy();
    for (int zone = 0; zone < PenaltyKickEngine::kZones; ++zone) {
        const QRectF cell = cellRect(zone);
        const CellLook look = lookOf(*engine_, zone);
        CartoonBlock3D::Look tile;
        tile.color = ColorShading::argb(look.color);
        tile.radius = 14;
        tile.depth = 4;
        tile.borderWidth = 2;
        // The face is shortened by the tile depth (4 px) and kSpaceBelow (3 px), so the extruded
        // side and a small gap fit inside the cell's scaled height.
        const QRectF face(cell.x() * sx, cell.y() * sy, cell.width() * sx,
                          cell.height() * sy - tile.depth - kSpaceBelow);
        CartoonBlock3D::paintTile(painter, face, tile);
        // The glyph keeps a fixed pixel size centred on the face; unlike the cells, it does not
        // scale with the board.
        const double glyph = look.glyphSize;
        IconFont::paint(painter,
                        QRectF(face.center().x() - glyph / 2, face.center().y() - glyph / 2, glyph, glyph),
                        look.glyph, look.glyphColor);
    }
}

bool PenaltyKickView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == board_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        // The gesture overlay is a child of the view, not of the board, so it is given the board's
        // geometry and raised above it to receive the taps.
        gestures_->setGeometry(board_->geometry());
        gestures_->raise();
        arena_.invalidate();
    }
    return QWidget::eventFilter(watched, event);
}

void PenaltyKickView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A palette or style change may alter the arena's look, so the cache is dropped and the board
    // repainted.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        arena_.invalidate();
        board_->update();
    }
}

}  // namespace tolvaren
