/*
 * Runs the tap battle screen. The view owns the TapBattleEngine, turns taps on two GestureAreas
 * and the L, Space and A keys into pulls, and advances the computer through a FrameClock.
 * TapBattleArena draws the engine state: a red opponent part above and a blue player part below,
 * sized by the rope, with a marker bar between them. The arena lets mouse events through, so after
 * every change the view places the two GestureAreas over those parts. endCheck reports the result
 * whenever a side has won.
 */
#include "games/tap_battle/ui/tap_battle_view.h"

#include "core/session/game_session_controller.h"
#include "games/common/kit/flow_row.h"
#include "games/common/kit/focus_on_first_show.h"
#include "games/common/kit/gesture_area.h"
#include "games/common/kit/stat_pill.h"
#include "games/common/session/frame_clock.h"
#include "games/common/session/session_link.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/cartoon3d.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/emoji_font.h"
#include "shared/widgets/cartoon_block3d.h"
#include "shared/widgets/cartoon_board3d.h"
#include "shared/widgets/cartoon_pill_button.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tolvaren {
namespace {

constexpr quint32 kActiveMode = 0xFFFACC15;
constexpr quint32 kInactiveMode = 0xFFFFFFFF;
constexpr quint32 kPill = 0xFFE0F2FE;
constexpr double kPillText = 14.0;
constexpr quint32 kArenaFrame = 0xFF1E293B;
constexpr quint32 kArenaSurface = 0xFF0F172A;
constexpr quint32 kRedTop = 0xFFF87171;
constexpr quint32 kRedBottom = 0xFFDC2626;
constexpr quint32 kBlueTop = 0xFF38BDF8;
constexpr quint32 kBlueBottom = 0xFF2563EB;
constexpr quint32 kMarker = 0xFFFACC15;
constexpr quint32 kRedLabel = 0xFFEF4444;
constexpr quint32 kBlueLabel = 0xFF3B82F6;
constexpr double kLabelPadH = 16;
constexpr double kLabelPadV = 8;
constexpr double kLabelDepth = 4;

// Distance from the arena's edge to its playing surface: the frame's inset plus its two borders.
constexpr double kSurfaceInset =
    CartoonBoard3D::kFrameInset + CartoonBoard3D::kFrameBorder + CartoonBoard3D::kSurfaceBorder;

}  // namespace

TapBattleView::TapBattleView(GameSessionController* controller, QWidget* parent, FrameTicker* ticker)
    : QWidget(parent), link_(new SessionLink(controller, this)) {
    setFocusPolicy(Qt::StrongFocus);
    takeFocusOnFirstShow(this);

    vsAiButton_ = new CartoonPillButton(QString(), this);
    vsAiButton_->setIconName(QStringLiteral("smart_toy_rounded"));
    twoPlayerButton_ = new CartoonPillButton(QString(), this);
    twoPlayerButton_->setIconName(QStringLiteral("people_rounded"));
    for (CartoonPillButton* button : {vsAiButton_, twoPlayerButton_}) {
        button->setCompact(true);
        button->setFocusPolicy(Qt::NoFocus);
    }
    connect(vsAiButton_, &CartoonPillButton::tapped, this, [this] { chooseMode(true); });
    connect(twoPlayerButton_, &CartoonPillButton::tapped, this, [this] { chooseMode(false); });
    pill_ = new StatPill(ColorShading::argb(kPill), kPillText, this);

    arena_ = new TapBattleArena(this);
    opponentArea_ = new GestureArea(this);
    playerArea_ = new GestureArea(this);
    connect(opponentArea_, &GestureArea::tapDown, this, [this](QPointF) { pullPlayer2(); });
    connect(playerArea_, &GestureArea::tapDown, this, [this](QPointF) { pullPlayer1(); });

    // The frame builds a new view for every restart: the mode chosen before it is the session's.
    vsAiMode_ = link_->vsAi();
    // initFresh needs vsAiMode_ already set, and needs the arena to exist, because it hands the
    // arena the new engine.
    initFresh();
    link_->freshEngineOnRestart([this] { initFresh(); });
    // The clock is created after initFresh, so engine_ already holds a game when step first runs.
    clock_ = new FrameClock(controller, this, [this](double dt) { step(dt); }, ticker);
    link_->retranslate([this] { refreshTexts(); });
    refreshTexts();
}

TapBattleView::~TapBattleView() = default;

bool TapBattleView::playing() const {
    return link_->isPlaying();
}

void TapBattleView::initFresh() {
    // Hands the new engine to the arena and refreshes the pill, the tap areas and the drawing.
    engine_.emplace(link_->difficulty(), vsAiMode_);
    arena_->setEngine(&*engine_);
    showEngine();
}

void TapBattleView::chooseMode(bool vsAi) {
    vsAiMode_ = vsAi;
    // The mode is also stored on the link, so the view built for the next restart starts in it.
    link_->setVsAi(vsAi);
    initFresh();
    refreshTexts();
}

void TapBattleView::pullPlayer1() {
    if (!playing()) {
        return;
    }
    engine_->tapPlayer1();
    link_->playTap();
    // The score is 10 per player-1 tap. A false reportScore skips the redraw and the end check.
    if (!link_->reportScore(static_cast<qint64>(engine_->p1Taps()) * 10)) {
        return;
    }
    showEngine();
    endCheck();
}

void TapBattleView::pullPlayer2() {
    // In vs-AI mode the opponent side belongs to the computer, so the A key and the opponent area
    // do nothing.
    if (!playing() || vsAiMode_) {
        return;
    }
    engine_->tapPlayer2();
    link_->playTap();
    showEngine();
    endCheck();
}

void TapBattleView::step(double dt) {
    // Only a computer pull changes what is shown, so the redraw happens only when p2Taps moved.
    const int before = engine_->p2Taps();
    engine_->step(dt);
    if (engine_->p2Taps() != before) {
        showEngine();
    }
    endCheck();
}

void TapBattleView::endCheck() {
    if (!*link_ || engine_->winner() == 0) {
        return;
    }
    // With two players the session counts as won whichever side wins. Against the computer, only
    // player 1 winning counts. The result scores 15 per player-1 tap.
    const bool won = !vsAiMode_ || engine_->winner() == 1;
    link_->report(static_cast<qint64>(engine_->p1Taps()) * 15, won ? GameSessionStatus::won : GameSessionStatus::lost);
}

void TapBattleView::showEngine() {
    const QString line = QStringLiteral("⚡ ") + QString::number(engine_->p1Taps()) + QStringLiteral(" vs ") +
                         QString::number(engine_->p2Taps());
    // The pill's width follows its text, so the row is laid out again only when the text changes.
    if (line != pill_->text()) {
        pill_->setText(line);
        layoutColumn();
    }
    // The rope may have moved, so the tap areas follow the new split.
    placeAreas();
    arena_->update();
}

void TapBattleView::refreshTexts() {
    const AppLocalizations& texts = currentTexts();
    vsAiButton_->setLabel(texts.modeVsAi());
    twoPlayerButton_->setLabel(texts.modeLocalMultiplayer());
    vsAiButton_->setBackground(ColorShading::argb(vsAiMode_ ? kActiveMode : kInactiveMode));
    twoPlayerButton_->setBackground(ColorShading::argb(vsAiMode_ ? kInactiveMode : kActiveMode));
    layoutColumn();
}

void TapBattleView::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // L and Space pull for player 1, and A pulls for player 2. Auto-repeats are accepted but
    // ignored, so holding a key gives one pull.
    if (key == Qt::Key_L || key == Qt::Key_Space || key == Qt::Key_A) {
        event->accept();
        if (event->isAutoRepeat()) {
            return;
        }
        if (key == Qt::Key_A) {
            pullPlayer2();
        } else {
            pullPlayer1();
        }
        return;
    }
    QWidget::keyPressEvent(event);
}

void TapBattleView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutColumn();
}

void TapBattleView::layoutColumn() {
    const QRect inner = rect().adjusted(kInset, kInset, -kInset, -kInset);
    // The pill goes below the buttons on narrow screens.
    const int rowHeight = layoutFlowRow({vsAiButton_, twoPlayerButton_, pill_},
                                        QRect(inner.topLeft(), QSize(inner.width(), 0)), kRowGap, kRowGap / 2);
    const int top = inner.top() + rowHeight + kGap;
    // QRect's bottom() is inclusive, hence the + 1 when measuring the remaining height.
    arena_->setGeometry(inner.left(), top, inner.width(), std::max(0, inner.bottom() + 1 - top));
    placeAreas();
}

void TapBattleView::placeAreas() {
    const QPoint origin = arena_->pos();
    // The arena's parts are in arena coordinates, so they are moved by the arena's position into
    // view coordinates.
    opponentArea_->setGeometry(arena_->opponentRect().translated(origin).toAlignedRect());
    playerArea_->setGeometry(arena_->playerRect().translated(origin).toAlignedRect());
    // The marker between them belongs to neither.
    const QRect opponent = opponentArea_->geometry();
    const QRect player = playerArea_->geometry();
    // Rounding outward can make the two areas overlap. The opponent area is then cut to end right
    // above the player area.
    if (opponent.intersects(player)) {
        opponentArea_->setGeometry(opponent.adjusted(0, 0, 0, -(opponent.bottom() - player.top() + 1)));
    }
    // Raised above the arena so they receive the taps.
    opponentArea_->raise();
    playerArea_->raise();
}

TapBattleArena::TapBattleArena(QWidget* parent) : CachedBoard(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    frame()->setFrameColor(ColorShading::argb(kArenaFrame));
    frame()->setSurfaceColor(ColorShading::argb(kArenaSurface));
}

int TapBattleArena::opponentWeight(double rope) {
    // Weights are in thousandths, clamped to 1 to 999, so neither part vanishes even at a rope of
    // 0 or 1. At rope 0.5 both weights are 500.
    return std::clamp(static_cast<int>(std::lround((1.0 - rope) * 1000)), 1, 999);
}

int TapBattleArena::playerWeight(double rope) {
    return std::clamp(static_cast<int>(std::lround(rope * 1000)), 1, 999);
}

void TapBattleArena::setEngine(const TapBattleEngine* engine) {
    engine_ = engine;
    update();
}

QRectF TapBattleArena::surface() const {
    // The shadow strip at the bottom is excluded as well.
    return QRectF(rect()).adjusted(kSurfaceInset, kSurfaceInset, -kSurfaceInset,
                                   -kSurfaceInset - CartoonBoard3D::kShadow);
}

QRectF TapBattleArena::opponentRect() const {
    const QRectF area = surface();
    // With no engine or no room, the result is a null rect, which playerRect and paintEvent take
    // as nothing to draw.
    if (engine_ == nullptr || area.isEmpty()) {
        return {};
    }
    const int red = opponentWeight(engine_->rope());
    const int blue = playerWeight(engine_->rope());
    // The surface height minus the bar is split by the weights. A 400 px surface with a 20 px bar
    // at rope 0.5 gives the opponent 190 px.
    const double share = std::max(0.0, area.height() - kBarHeight) * red / (red + blue);
    return QRectF(area.left(), area.top(), area.width(), share);
}

QRectF TapBattleArena::playerRect() const {
    const QRectF area = surface();
    const QRectF red = opponentRect();
    if (red.isNull()) {
        return {};
    }
    // The player part starts below the bar and runs to the bottom of the surface.
    const double top = red.bottom() + kBarHeight;
    return QRectF(area.left(), top, area.width(), std::max(0.0, area.bottom() - top));
}

QString TapBattleArena::opponentLabel() const {
    return engine_ != nullptr && !engine_->vsAi() ? QStringLiteral("P2 (A)") : QStringLiteral("🤖 AI");
}

QString TapBattleArena::playerLabel() const {
    return engine_ != nullptr && !engine_->vsAi() ? QStringLiteral("P1 (L)") : QStringLiteral("👆 TAP! (Space)");
}

void TapBattleArena::paintBackground(QPainter& painter) {
    paintFrame(painter, rect());
}

void TapBattleArena::paintLabel(QPainter& painter, const QRectF& area, const QString& text, quint32 color) {
    const QFont font = withEmojiFallback(AppFonts::font(kLabelText, 900));
    const QFontMetricsF metrics(font);
    const QSizeF size(metrics.horizontalAdvance(text) + 2 * kLabelPadH, metrics.height() + 2 * kLabelPadV);
    // The tile is centred in its area with the raised side included, so its top sits half the
    // depth higher.
    const QRectF tile(area.center().x() - size.width() / 2, area.center().y() - (size.height() + kLabelDepth) / 2,
                      size.width(), size.height());
    painter.save();
    // Clipping to the part keeps a label from spilling into the other side when that part is thin.
    painter.setClipRect(area);
    CartoonBlock3D::paintTile(painter, tile, CartoonBlock3D::Look{ColorShading::argb(color), 12, kLabelDepth, 2});
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(tile, Qt::AlignCenter | Qt::TextSingleLine, text);
    painter.restore();
}

void TapBattleArena::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The cached frame is drawn first. When there is nothing to split, only the frame is drawn.
    painter.drawPixmap(0, 0, background(devicePixelRatioF()));
    const QRectF red = opponentRect();
    const QRectF blue = playerRect();
    if (red.isNull()) {
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath clip;
    clip.addRoundedRect(surface(), kRadius, kRadius);
    // Clipping to the rounded surface keeps the two fills inside its corners.
    painter.setClipPath(clip);

    QLinearGradient redFill(red.topLeft(), red.bottomLeft());
    redFill.setColorAt(0, ColorShading::argb(kRedTop));
    redFill.setColorAt(1, ColorShading::argb(kRedBottom));
    painter.fillRect(red, redFill);
    QLinearGradient blueFill(blue.topLeft(), blue.bottomLeft());
    blueFill.setColorAt(0, ColorShading::argb(kBlueTop));
    blueFill.setColorAt(1, ColorShading::argb(kBlueBottom));
    painter.fillRect(blue, blueFill);

    // The bar fills the gap that opponentRect left below itself, edged top and bottom with navy
    // lines.
    const QRectF bar(red.left(), red.bottom(), red.width(), kBarHeight);
    painter.fillRect(bar, ColorShading::argb(kMarker));
    painter.setPen(QPen(ColorShading::argb(Cartoon3D::kNavy), kBarEdge));
    painter.drawLine(QPointF(bar.left(), bar.top()), QPointF(bar.right(), bar.top()));
    painter.drawLine(QPointF(bar.left(), bar.bottom()), QPointF(bar.right(), bar.bottom()));

    paintLabel(painter, red, opponentLabel(), kRedLabel);
    paintLabel(painter, blue, playerLabel(), kBlueLabel);
}

}  // namespace tolvaren
