/*
 * Draws and drives the reversi board on top of the shared duel board view, owning a ReversiEngine
 * that is rebuilt on each fresh start. Taps go to the engine. After each accepted move, showEngine
 * compares the engine's board with the last shown copy and animates one scale value per square, so
 * only changed squares pop. Painting reuses cached pixmaps for the cells and both disc faces,
 * rebuilt only when the box size or pixel ratio changes. Each face is scaled by its square's
 * animated value, and hint dots mark the legal moves of the side to move.
 */
#include "games/reversi/ui/reversi_view.h"

#include "games/common/kit/board_box.h"
#include "games/common/kit/board_pixmaps.h"
#include "games/common/session/session_link.h"
#include "shared/rendering/animated_value.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/color_shading.h"
#include "shared/widgets/cartoon_surface.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>

namespace tolvaren {
namespace {

constexpr quint32 kNavy = 0xFF0F172A;

// A disc of `diameter` with its hard shadow below, in a square of
// diameter + the shadow's drop.
QPixmap discFace(double diameter, qreal ratio, bool black) {
    // The shadow drops 6 % of the diameter but never less than 1.5 px, and the pixmap adds the
    // drop plus 1 px on each side. A 40 px disc gets a 44.4 px square with its centre at (21, 21).
    const double drop = std::max(1.5, diameter * 0.06);
    QPixmap pixmap = blankBoardPixmap(QSizeF(diameter + drop + 2, diameter + drop + 2), ratio);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double r = diameter / 2;
    const QPointF centre(1 + r, 1 + r);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ColorShading::withAlpha(ColorShading::argb(kNavy), 0.35));
    // The shadow is the same circle shifted down by the drop and partly transparent; it is painted
    // first so the face covers all but its lower rim.
    painter.drawEllipse(centre + QPointF(0, drop), r, r);
    QRadialGradient face(centre - QPointF(r * 0.35, r * 0.35), r * 1.35);
    face.setColorAt(0.0, black ? ColorShading::argb(0xFF475569) : QColor(Qt::white));
    face.setColorAt(1.0, black ? ColorShading::argb(0xFF0F172A) : ColorShading::argb(0xFFCBD5E1));
    painter.setBrush(face);
    painter.setPen(QPen(ColorShading::argb(kNavy), std::max(1.0, diameter * 0.05)));
    // The radius shrinks by half a pixel so the outline stroke, centred on the edge, spills less
    // past the disc's nominal size.
    painter.drawEllipse(centre, r - 0.5, r - 0.5);
    return pixmap;
}

}  // namespace

// Configures the base view for an 8 × 8 board capped at kMaxBoardSide per side. It places the
// count pill in the column and gives each of the 64 squares its own animated scale that repaints
// the board on every change.
ReversiView::ReversiView(GameSessionController* controller, QWidget* parent, FrameTicker* ticker)
    : DuelBoardView(controller,
                    {QSizeF(ReversiEngine::kSize, ReversiEngine::kSize), 0xFF065F46, 0xFF047857, 14,
                     QSizeF(kMaxBoardSide, kMaxBoardSide)},
                    parent),
      ticker_(ticker) {
    pill_ = new CartoonSurface(this);
    pill_->setColor(ColorShading::argb(0xFFFEF9C3));
    pill_->setPadding(QMarginsF(14, 6, 14, 6));
    pill_->setRadius(100);  // a stadium: the corners round off to half the height
    counts_ = new QLabel(pill_);
    counts_->setTextFormat(Qt::PlainText);
    counts_->setFont(AppFonts::font(16, 800));
    counts_->setStyleSheet(QStringLiteral("color: #0F172A; background: transparent;"));
    counts_->setAlignment(Qt::AlignCenter);
    // Black's count first, also in right-to-left languages.
    counts_->setLayoutDirection(Qt::LeftToRight);
    pill_->setChild(counts_);

    layOutColumn(pill_);

    for (auto& disc : discs_) {
        disc = new AnimatedValue(0.0, kDiscAnimationMs, QEasingCurve::OutBack, ticker_, this);
        connect(disc, &AnimatedValue::changed, board(), [this] { board()->update(); });
    }
    // Comes after the label and the 64 animations are created, since initFresh and showEngine
    // dereference both.
    start();
}

ReversiView::~ReversiView() = default;

void ReversiView::initFresh() {
    // A new engine replaces any earlier one in place; difficulty, seed and opponent are read from
    // the session at this moment.
    engine_.emplace(link().difficulty(), link().dailySeed(), opponent());
    // Clearing shown_ and jumping every scale to 0 makes the following showEngine(false) treat
    // each occupied square as changed. It then sets those squares straight to full size with no
    // pop.
    shown_ = ReversiEngine::Board{};
    for (auto* disc : discs_) {
        disc->jumpTo(0.0);
    }
    showEngine(false);
}

// Black's count always comes first, for example "⚫ 2  ⚪ 2" for two discs each.
QString ReversiView::countText() const {
    return QStringLiteral("⚫ %1  ⚪ %2").arg(engine_->countDiscs(ReversiEngine::kBlack)).arg(
        engine_->countDiscs(ReversiEngine::kWhite));
}

double ReversiView::discScale(int row, int col) const {
    // Scales are stored row-major, so square (2, 3) is entry 2 × 8 + 3 = 19.
    return discs_[static_cast<std::size_t>(row * ReversiEngine::kSize + col)]->value();
}

void ReversiView::showEngine(bool animate) {
    const auto& position = engine_->board();
    for (int row = 0; row < ReversiEngine::kSize; ++row) {
        for (int col = 0; col < ReversiEngine::kSize; ++col) {
            const auto r = static_cast<std::size_t>(row);
            const auto c = static_cast<std::size_t>(col);
            // Only squares that differ from the last shown board are touched, so a move animates
            // the placed disc and the ones it turned while the rest stay still.
            if (position[r][c] == shown_[r][c]) {
                continue;
            }
            AnimatedValue* disc = discs_[r * ReversiEngine::kSize + c];
            // An emptied square shrinks to 0 and an occupied one grows to 1; the disc's colour
            // comes from the engine at paint time, not from the animation.
            const double target = position[r][c] == ReversiEngine::kEmpty ? 0.0 : 1.0;
            if (animate) {
                // A turned disc pops in its new colour from half its size.
                if (shown_[r][c] != ReversiEngine::kEmpty) {
                    disc->jumpTo(0.5);
                }
                disc->animateTo(target);
            } else {
                // Without animation the scale is set at once, as on a fresh board.
                disc->jumpTo(target);
            }
        }
    }
    // Updated only after the loop, so the next call diffs against exactly what was just shown.
    shown_ = position;
    counts_->setText(QChar(0x200E) + countText());  // a left-to-right mark: the order never flips
    board()->update();
}

void ReversiView::tapCell(int row, int col) {
    if (!sessionPlays()) {
        return;
    }
    // A refused move (a taken square, one that turns nothing, or a finished game) leaves the view
    // unchanged and plays no sound.
    if (!engine_->play(row, col)) {
        return;
    }
    playTap();
    // The score is reported before anything is shown. When report returns false the method stops,
    // leaving the new position undrawn and the computer unmoved.
    if (!link().report(engine_->score())) {
        return;
    }
    showEngine(true);
    // Each true return means one white disc was played, and white keeps moving while black must
    // pass, so every reply is shown before the next. In a two-player game this returns false at
    // once.
    while (engine_->playComputerMove()) {
        showEngine(true);
    }
    // Reached after every accepted move; outcome() is still the playing state unless this move or
    // the computer's replies ended the game.
    finishDuel(engine_->outcome());
}

void ReversiView::prepareCaches(QSize boxSize, qreal pixelRatio) {
    // Both caches depend only on the box size and the pixel ratio, so repeated paints at the same
    // size reuse them.
    if (boxSize == cacheSize_ && pixelRatio == cacheRatio_) {
        return;
    }
    cacheSize_ = boxSize;
    cacheRatio_ = pixelRatio;
    // The box width is split into 8 cells. A 400 px box gives 50 px cells, 47 px squares after the
    // 3 px gap, and discs of 47 × 0.8 = 37.6 px.
    const double cell = boxSize.width() / static_cast<double>(ReversiEngine::kSize);
    cells_ = blankBoardPixmap(QSizeF(boxSize), pixelRatio);
    {
        QPainter painter(&cells_);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(ColorShading::withAlpha(ColorShading::argb(kNavy), 0.45), 1.0));
        for (int row = 0; row < ReversiEngine::kSize; ++row) {
            for (int col = 0; col < ReversiEngine::kSize; ++col) {
                // Each square is inset by half the gap on every side, so neighbours sit kCellGap
                // apart and edge squares sit kCellGap / 2 from the box edge.
                const QRectF square(col * cell + kCellGap / 2, row * cell + kCellGap / 2, cell - kCellGap,
                                    cell - kCellGap);
                QLinearGradient green(square.topLeft(), square.bottomRight());
                green.setColorAt(0.0, ColorShading::argb(0xFF10B981));
                green.setColorAt(1.0, ColorShading::argb(0xFF059669));
                painter.setBrush(green);
                // Shrinking by half a pixel keeps the 1 px outline inside the square.
                painter.drawRoundedRect(square.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
            }
        }
    }
    // Uses the same formula as paintBoard, so the cached face matches the size and offset used
    // when drawing.
    const double diameter = (cell - kCellGap) * kDiscShare;
    blackDisc_ = discFace(diameter, pixelRatio, true);
    whiteDisc_ = discFace(diameter, pixelRatio, false);
}

void ReversiView::paintBoard(QPainter& painter, const BoardBox& box) {
    const QRectF rect = box.boxRect();
    if (rect.isEmpty()) {
        return;
    }
    // toSize rounds the box to whole pixels for the cache key, and the device's pixel ratio keeps
    // the pixmaps sharp on high-density screens.
    prepareCaches(rect.size().toSize(), painter.device()->devicePixelRatioF());
    painter.drawPixmap(QPointF(0, 0), cells_);
    const double cell = box.sx();
    const double diameter = (cell - kCellGap) * kDiscShare;
    // The face's size in logical pixels, the unit the animation scales.
    const QSizeF face = blackDisc_.deviceIndependentSize();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (int row = 0; row < ReversiEngine::kSize; ++row) {
        for (int col = 0; col < ReversiEngine::kSize; ++col) {
            const int value = engine_->cell(row, col);
            const double scale = discScale(row, col);
            // Nearly invisible discs are skipped. The engine's value picks the face, so a turned
            // disc shows its new colour from the first frame of its pop.
            if (value == ReversiEngine::kEmpty || scale <= 0.01) {
                continue;
            }
            const QPointF centre((col + 0.5) * cell, (row + 0.5) * cell);
            const QPixmap& disc = value == ReversiEngine::kBlack ? blackDisc_ : whiteDisc_;
            // The face's disc centre lies 1 + radius from its top-left corner.
            const QPointF corner = centre - QPointF(1 + diameter / 2, 1 + diameter / 2) * scale;
            // At exactly 1 the face is drawn unscaled; otherwise it is stretched into face × scale
            // from the scaled corner, which keeps it centred. At 0.5, a 37.6 px disc's corner sits
            // (1 + 18.8) × 0.5 = 9.9 px up and left of the square's centre.
            if (scale == 1.0) {
                painter.drawPixmap(corner, disc);  // at rest: a plain blit
            } else {
                painter.drawPixmap(QRectF(corner, face * scale), disc, QRectF(QPointF(0, 0), QSizeF(disc.size())));
            }
        }
    }
    // A finished game shows no hint dots.
    if (engine_->isOver()) {
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ColorShading::withAlpha(ColorShading::argb(0xFFFACC15), 0.78));
    // Hints follow the side to move, so in a two-player game they switch with the turn; they are
    // recomputed by a board scan on every paint.
    for (const ReversiSquare& square : engine_->legalMoves(engine_->currentPlayer())) {
        painter.drawEllipse(QPointF((square.col + 0.5) * cell, (square.row + 0.5) * cell), kHintDot / 2,
                            kHintDot / 2);
    }
}

}  // namespace tolvaren
