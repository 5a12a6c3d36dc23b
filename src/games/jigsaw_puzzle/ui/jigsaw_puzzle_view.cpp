/*
 * Runs the jigsaw game. A SessionLink connects the widget to the session controller, an optional
 * engine holds the deal, and a JigsawPuzzleBoard shows whatever showEngine pushes to it. A left
 * press and release on the same slot becomes a tap for onTapSlot, which selects, releases or swaps
 * pieces and then reports the score. The preview chip toggles showPreview_, which blanks slot
 * hit-testing and makes the board show the whole picture. layoutColumn centres the board above the
 * chip and reruns on resize, palette or style change and retranslation.
 */
#include "games/jigsaw_puzzle/ui/jigsaw_puzzle_view.h"

#include "core/session/game_session_controller.h"
#include "core/theme/theme_spec.h"
#include "games/common/session/session_link.h"
#include "games/jigsaw_puzzle/ui/jigsaw_puzzle_board.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/icon_font.h"
#include "shared/widgets/cartoon_board3d.h"

#include <QEvent>
#include <QIcon>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>
#include <utility>

namespace tolvaren {
namespace {

constexpr quint32 kNavy = 0xFF0F172A;

}  // namespace

JigsawPuzzleView::JigsawPuzzleView(GameSessionController* controller, QWidget* parent)
    : QWidget(parent), link_(new SessionLink(controller, this)) {
    // The board and the chip must exist before retranslate and initFresh run, because layoutColumn
    // sizes both and showEngine writes to the board.
    board_ = new JigsawPuzzleBoard(this);

    previewChip_ = new QPushButton(this);
    previewChip_->setProperty("tvChip", true);
    previewChip_->setCheckable(true);
    previewChip_->setFocusPolicy(Qt::NoFocus);
    previewChip_->setIconSize(QSize(kChipIconSize, kChipIconSize));
    connect(previewChip_, &QPushButton::toggled, this, [this](bool on) { setShowPreview(on); });
    refreshChipIcon();
    retranslate();
    link_->retranslate([this] { retranslate(); });

    initFresh();
    link_->freshEngineOnRestart([this] { initFresh(); });
}

JigsawPuzzleView::~JigsawPuzzleView() = default;

// Deals a new engine from the session's difficulty and optional daily seed, then drops any
// selection, pending press and preview, so that nothing from the old deal survives a restart.
void JigsawPuzzleView::initFresh() {
    const GameDifficulty difficulty = link_->difficulty();
    const std::optional<qint64> seed = link_->dailySeed();
    engine_.emplace(difficulty, seed);
    selectedSlot_.reset();
    pressedSlot_.reset();
    showPreview_ = false;
    {
        // The blocker keeps the unchecking from emitting toggled, which would call setShowPreview
        // again; showPreview_ has already been cleared by hand.
        const QSignalBlocker blocker(previewChip_);
        previewChip_->setChecked(false);
    }
    showEngine();
}

// Taps do nothing outside play, during the preview or on locked slots. The first tap selects a
// slot, a second tap on the same slot releases it, and a tap on another slot asks the engine to
// swap the two.
void JigsawPuzzleView::onTapSlot(int slot) {
    if (!link_->isPlaying() || showPreview_) {
        return;
    }
    if (engine_->isLocked(slot)) {
        return;
    }
    if (!selectedSlot_) {
        selectedSlot_ = slot;
        showEngine();
        link_->playTap();
        return;
    }
    if (*selectedSlot_ == slot) {
        selectedSlot_.reset();
        showEngine();
        return;
    }
    // A refused swap leaves the current selection in place and plays no sound.
    if (!engine_->swapSlots(*selectedSlot_, slot)) {
        return;
    }
    selectedSlot_.reset();
    showEngine();
    link_->playMerge();
    const qint64 score = engine_->score();
    // The won status is sent only when reportScore returns true and the engine reports the puzzle
    // complete after this swap.
    if (link_->reportScore(score) && engine_->isWon()) {
        link_->report(score, GameSessionStatus::won);
    }
}

// The early return stops a loop between the chip's toggled signal and this method. The chip is
// only re-synced, under a blocker, when the call came from elsewhere.
void JigsawPuzzleView::setShowPreview(bool on) {
    if (showPreview_ == on) {
        return;
    }
    showPreview_ = on;
    if (previewChip_->isChecked() != on) {
        const QSignalBlocker blocker(previewChip_);
        previewChip_->setChecked(on);
    }
    showEngine();
}

void JigsawPuzzleView::showEngine() {
    board_->setState(engine_->gridSize(), engine_->order(), selectedSlot_, showPreview_);
}

// Board coordinates are shifted by the board's position to give view coordinates.
QRect JigsawPuzzleView::slotRect(int slot) const {
    return board_->slotRect(slot).translated(board_->pos());
}

// With the preview up no point maps to a slot, so press and release never match and no tap reaches
// onTapSlot.
std::optional<int> JigsawPuzzleView::slotAt(const QPoint& point) const {
    if (showPreview_) {
        return std::nullopt;
    }
    return board_->slotAt(point - board_->pos());
}

void JigsawPuzzleView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Remembers the slot under the press, or none, for the release to compare against.
    pressedSlot_ = slotAt(event->position().toPoint());
    event->accept();
}

void JigsawPuzzleView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    // std::exchange clears the stored press, so a release without a fresh press can never fire a
    // tap. Releasing over a different slot, or off the board, cancels the tap.
    const std::optional<int> pressed = std::exchange(pressedSlot_, std::nullopt);
    const std::optional<int> released = slotAt(event->position().toPoint());
    if (pressed && pressed == released) {
        onTapSlot(*pressed);
    }
}

void JigsawPuzzleView::retranslate() {
    previewChip_->setText(currentTexts().gamePreview());
    layoutColumn();
}

// Builds the icon once at ratios 1 and 2 so it stays sharp on high-density screens. The unchecked
// state follows the theme; the checked state is always navy.
void JigsawPuzzleView::refreshChipIcon() {
    // The chip's label is navy, except on the dark theme's unselected chip.
    const QColor navy = ColorShading::argb(kNavy);
    const QColor off = ThemeSpec::isDarkPalette(palette()) ? QColor(Qt::white) : navy;
    const QString name = QStringLiteral("visibility_outlined");
    QIcon icon;
    for (const qreal ratio : {1.0, 2.0}) {
        icon.addPixmap(IconFont::pixmap(name, kChipIconSize, off, ratio), QIcon::Normal, QIcon::Off);
        icon.addPixmap(IconFont::pixmap(name, kChipIconSize, navy, ratio), QIcon::Normal, QIcon::On);
    }
    previewChip_->setIcon(icon);
}

// Fits the board square and the chip into one centred column. For a 500 × 600 view with a 36 px
// chip, room is 552 minus the shadow, so the side is capped at 420. The column is then 420 +
// shadow + 48 tall and is centred vertically. A tiny view clamps the side and the top to 0.
void JigsawPuzzleView::layoutColumn() {
    const QSize chip = previewChip_->sizeHint();
    const int shadow = static_cast<int>(CartoonBoard3D::kShadow);
    const int room = height() - kChipGap - chip.height() - shadow;
    const int side = std::max(0, std::min({kMaxBoardSide, width(), room}));
    const int column = side + shadow + kChipGap + chip.height();
    const int top = std::max(0, (height() - column) / 2);
    // The board's height includes the shadow, so the 3D shadow under the square is painted inside
    // the board widget.
    board_->setGeometry((width() - side) / 2, top, side, side + shadow);
    previewChip_->setGeometry((width() - chip.width()) / 2, top + side + shadow + kChipGap, chip.width(),
                              chip.height());
}

void JigsawPuzzleView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutColumn();
}

void JigsawPuzzleView::changeEvent(QEvent* event) {
    // A palette change can flip the dark-theme icon colour, and a style change can alter the
    // chip's size hint, so both the icon and the layout are redone.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        refreshChipIcon();
        layoutColumn();
    }
    QWidget::changeEvent(event);
}

}  // namespace tolvaren
