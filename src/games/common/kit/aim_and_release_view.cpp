/*
 * Base of the aim-and-release games. A subclass builds the board and the next chip in its
 * constructor, then calls start. From then on the view turns gestures and keys into aimAtWorld,
 * aimBy and releaseNow calls, runs onFrame on each tick through a FrameClock, and reports steps to
 * the session through SessionLink. The board and the gesture overlay are sibling children of this
 * view, and an event filter on the board keeps the overlay on top of it at the same geometry. The
 * subclass's paint caches are dropped on resize and on palette or style change.
 */
#include "games/common/kit/aim_and_release_view.h"

#include "core/session/game_session_controller.h"
#include "games/common/kit/board_box.h"
#include "games/common/kit/focus_on_first_show.h"
#include "games/common/kit/gesture_area.h"
#include "games/common/session/frame_clock.h"
#include "games/common/session/session_link.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/color_shading.h"
#include "shared/widgets/cached_label.h"
#include "shared/widgets/cartoon_surface.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>

namespace tolvaren {

AimAndReleaseView::AimAndReleaseView(GameSessionController* controller, Qt::Key releaseKey, QWidget* parent)
    : QWidget(parent), link_(new SessionLink(controller, this)), releaseKey_(releaseKey) {
    setFocusPolicy(Qt::StrongFocus);
    // Strong focus and first-show focus are needed because aiming and releasing also come from
    // keys.
    takeFocusOnFirstShow(this);
}

AimAndReleaseView::~AimAndReleaseView() = default;

GameSessionController* AimAndReleaseView::controller() const {
    return link_->controller();
}

void AimAndReleaseView::buildBoard(QSizeF world, quint32 frameColor, quint32 surfaceColor, double clipRadius) {
    board_ = new BoardBox(world, this);
    board_->setFramed(true);
    board_->setFrameColor(ColorShading::argb(frameColor));
    board_->setSurfaceColor(ColorShading::argb(surfaceColor));
    board_->setClipRadius(clipRadius);
    board_->setPainter([this](QPainter& painter, const BoardBox& box) { paintBoard(painter, box); });
    // The filter lets eventFilter follow the board's resizes and moves.
    board_->installEventFilter(this);

    // Over the board, so that its points are the board's.
    gestures_ = new GestureArea(this);
    // A tap aims at its point and releases at once; a drag aims on each update and releases only
    // when it ends.
    connect(gestures_, &GestureArea::tapUp, this, [this](QPointF at) {
        aimAt(at);
        release();
    });
    connect(gestures_, &GestureArea::dragUpdated, this, [this](QPointF at, QPointF) { aimAt(at); });
    connect(gestures_, &GestureArea::dragEnded, this, [this](QPointF, QPointF) { release(); });
}

CartoonSurface* AimAndReleaseView::buildNextChip(const std::function<QWidget*(QWidget*)>& makePreview) {
    auto* chip = new CartoonSurface(this);
    chip->setRadius(100);  // a stadium
    chip->setPadding(QMarginsF(12, 5, 12, 5));
    auto* content = new QWidget();
    content->setAttribute(Qt::WA_TranslucentBackground, true);
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    nextLabel_ = new CachedLabel(content);
    nextLabel_->setTextFormat(Qt::PlainText);
    nextLabel_->setFont(AppFonts::font(14, 800));
    // The preview is built with content as its parent, so it is owned by the chip along with the
    // label.
    QWidget* preview = makePreview(content);
    row->addWidget(nextLabel_);
    row->addWidget(preview);
    // The chip goes into no layout here; it is returned for the subclass to place.
    chip->setChild(content);
    return chip;
}

void AimAndReleaseView::start(FrameTicker* ticker) {
    // Texts are set once now, and the same callback is registered with the link to run again on
    // each language change.
    retranslate();
    link_->retranslate([this] { retranslate(); });

    // initFresh runs here for the first engine and again on each restart. The frame clock is
    // created after it, so onFrame never runs before an engine exists.
    initFresh();
    link_->freshEngineOnRestart([this] { initFresh(); });
    // The clock is not kept in a field; it is given the controller, this view and the ticker.
    new FrameClock(link_->controller(), this, [this](double dt) { onFrame(dt); }, ticker);
}

void AimAndReleaseView::reportStep(bool scored, int score, std::optional<GameSessionStatus> end) {
    if (scored) {
        link_->playMerge();
        // A false return means the view must not be touched again, so the step stops before the
        // end report and the refresh.
        if (!link_->reportScore(score)) {
            return;
        }
    }
    // The end report is checked the same way; refresh runs only if both reports left the view
    // alive.
    if (end && !link_->report(score, *end)) {
        return;
    }
    refresh();
}

void AimAndReleaseView::aimAt(QPointF screen) {
    // Points that toWorld cannot map are ignored, and nothing is redrawn.
    if (const auto world = board_->toWorld(screen)) {
        aimAtWorld(*world);
        board_->update();
    }
}

void AimAndReleaseView::release() {
    // Aiming is allowed at any session status, but a release only while the session plays.
    if (!link_->isPlaying()) {
        return;
    }
    if (releaseNow()) {
        // The tap sound and the refresh happen only when the engine reports that the shot or drop
        // went.
        link_->playTap();
        refresh();
    }
}

// By default a game has no extra keys, so every other key goes to the base widget.
bool AimAndReleaseView::gameKey(int) {
    return false;
}

bool AimAndReleaseView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == board_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        // The overlay copies the board's geometry. raise puts it back above the board, since both
        // are children of this view.
        gestures_->setGeometry(board_->geometry());
        gestures_->raise();
    }
    return QWidget::eventFilter(watched, event);
}

void AimAndReleaseView::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Left || key == Qt::Key_A || key == Qt::Key_Right || key == Qt::Key_D) {
        // Left and A map to -1, Right and D to +1. Auto-repeats are not filtered, so holding a key
        // keeps aiming.
        aimBy(key == Qt::Key_Left || key == Qt::Key_A ? -1 : 1);
        board_->update();
    } else if (key == Qt::Key_Space || key == releaseKey_) {
        release();
    } else if (!gameKey(key)) {
        // Returns before accept, so a key nobody handled stays unaccepted and can reach the
        // parent.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void AimAndReleaseView::resizeEvent(QResizeEvent* event) {
    // The board's height is capped to the view's width minus both side insets, for example 400 -
    // 32 = 368, before the base resize runs.
    board_->limitHeightToWidth(width() - kSideInset * 2);
    QWidget::resizeEvent(event);
    dropPaintCache();
}

void AimAndReleaseView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A palette or style change can change the colours the subclass cached, so the cache is
    // dropped and the board repainted.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        dropPaintCache();
        board_->update();
    }
}

}  // namespace tolvaren
