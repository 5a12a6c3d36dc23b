/*
 * Turns mouse presses on the minefield into reveals and flags of a MinesweeperEngine held by
 * value, and keeps the mines-left chip, the Flag mode chip and the board's geometry in step with
 * it. A left press on a cell records that cell and arms a single-shot long-press timer. Its
 * release taps the cell when the TapTracker accepts it and the timer has not already used the
 * press to flag. A right press and release on a cell flags it. initFresh builds a new engine from
 * the session's difficulty and daily seed, at construction and on each restart, and every later
 * change goes through showEngine.
 */
#include "games/minesweeper/ui/minesweeper_view.h"

#include "games/common/session/game_timer.h"

#include "core/session/game_session_controller.h"
#include "core/theme/theme_spec.h"
#include "games/common/kit/flow_row.h"
#include "games/common/session/session_link.h"
#include "games/minesweeper/ui/minesweeper_board.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/icon_font.h"
#include "shared/widgets/cartoon_board3d.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

namespace tolvaren {
namespace {

// Side of the chip icons in logical pixels, used both for the pixmaps and for each chip's icon
// size.
constexpr int kChipIconSize = 16;

// A chip's icon in the colour of the chip's label: navy, white on the dark
// theme's unselected chip.
QIcon chipIcon(const QString& name, bool dark) {
    const QColor navy = QColor::fromRgba(0xFF0F172A);
    QIcon icon;
    // Pixmaps at ratios 1 and 2 keep the glyph sharp on high-density screens.
    for (const qreal ratio : {1.0, 2.0}) {
        icon.addPixmap(IconFont::pixmap(name, kChipIconSize, dark ? QColor(Qt::white) : navy, ratio), QIcon::Normal,
                       QIcon::Off);
        // The On state, a checked chip, stays navy in either theme; only the Off state turns white
        // on a dark palette.
        icon.addPixmap(IconFont::pixmap(name, kChipIconSize, navy, ratio), QIcon::Normal, QIcon::On);
    }
    return icon;
}

QPushButton* makeChip(QWidget* parent) {
    auto* chip = new QPushButton(parent);
    chip->setProperty("tvChip", true);
    // NoFocus keeps keyboard focus off the chips.
    chip->setFocusPolicy(Qt::NoFocus);
    chip->setIconSize(QSize(kChipIconSize, kChipIconSize));
    return chip;
}

}  // namespace

MinesweeperView::MinesweeperView(GameSessionController* controller, QWidget* parent)
    : QWidget(parent), link_(new SessionLink(controller, this)) {
    // The long-press timer exists only when the link tests true; without it startLongPress and
    // cancelLongPress do nothing, so a held press never flags.
    if (*link_) {
        longPressTimer_ = new GameTimer(link_->controller(), this);
    }
    board_ = new MinesweeperBoard(this);

    // The counter only informs: presses go through it.
    minesChip_ = makeChip(this);
    minesChip_->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    flagChip_ = makeChip(this);
    flagChip_->setCheckable(true);
    flagChip_->setCursor(Qt::PointingHandCursor);
    // initFresh resets flagMode_ itself and unchecks the chip with its signals blocked, so the two
    // stay equal.
    connect(flagChip_, &QPushButton::toggled, this, [this](bool checked) { flagMode_ = checked; });
    link_->retranslate([this] { refreshChips(); });
    refreshChipIcons();

    // Called after both chips exist, because initFresh unchecks flagChip_ and showEngine writes
    // the chips' texts.
    initFresh();
    link_->freshEngineOnRestart([this] { initFresh(); });
}

MinesweeperView::~MinesweeperView() = default;

bool MinesweeperView::playing() const {
    return link_->isPlaying();
}

void MinesweeperView::initFresh() {
    // Drops any half-done press of the old field, so a pending long press or release cannot act on
    // the new one.
    cancelLongPress();
    tap_.cancel();
    pressedCell_.reset();
    secondaryTap_.cancel();
    secondaryCell_.reset();
    // An empty seed is passed unless the session has a daily seed.
    std::optional<std::int64_t> seed;
    if (const auto daily = link_->dailySeed()) {
        seed = *daily;
    }
    engine_.emplace(link_->difficulty(), seed);
    flagMode_ = false;
    {
        // The blocker stops toggled from firing for this programmatic uncheck.
        const QSignalBlocker blocker(flagChip_);
        flagChip_->setChecked(false);
    }
    // The board keeps a pointer into engine_, so it is handed over again after every emplace.
    board_->setEngine(&*engine_);
    showEngine();
}

void MinesweeperView::handleTap(int row, int column) {
    if (!playing()) {
        return;
    }
    if (flagMode_) {
        toggleFlag(row, column);
        return;
    }
    // Nothing is repainted or reported when reveal returns false.
    if (!engine_->reveal(row, column)) {
        return;
    }
    showEngine();
    const std::int64_t score = minesweeperScore(*engine_);
    // The score is reported after every accepted reveal. When reportScore refuses it, or the link
    // no longer tests true, no end status or tap sound follows.
    if (!link_->reportScore(score) || !*link_) {
        return;
    }
    if (engine_->won()) {
        link_->report(score, GameSessionStatus::won);
    } else if (engine_->lost()) {
        link_->report(score, GameSessionStatus::lost);
    } else {
        link_->playTap();
    }
}

// Shared by Flag mode taps, right clicks and long presses; the tap sound plays whatever the engine
// did with the cell.
void MinesweeperView::toggleFlag(int row, int column) {
    if (!playing()) {
        return;
    }
    engine_->toggleFlag(row, column);
    link_->playTap();
    showEngine();
}

void MinesweeperView::showEngine() {
    board_->update();
    refreshChips();
}

void MinesweeperView::refreshChips() {
    // Retranslate and changeEvent can call this before the constructor has built the chips and the
    // engine.
    if (!engine_ || flagChip_ == nullptr) {
        return;  // still being built
    }
    const AppLocalizations& texts = currentTexts();
    minesChip_->setText(texts.gameMinesLeft() + QStringLiteral(": ") + QString::number(engine_->minesRemaining()));
    flagChip_->setText(texts.gameFlagMode());
    // New texts change the chips' widths, and with them the wrapping and the board's top.
    layoutColumn();
}

void MinesweeperView::refreshChipIcons() {
    if (flagChip_ == nullptr) {
        return;  // still being built
    }
    minesChip_->setIcon(chipIcon(QStringLiteral("flag"), ThemeSpec::isDarkPalette(palette())));
    flagChip_->setIcon(chipIcon(QStringLiteral("outlined_flag"), ThemeSpec::isDarkPalette(palette())));
}

void MinesweeperView::layoutColumn() {
    // The chips in a centred row (the mines chip first, at the right right
    // to left), wrapped onto two rows when too narrow.
    const int chipsHeight = flowRowHeight({minesChip_, flagChip_}, width(), kChipSpacing, kChipRunSpacing);
    const int chipsBottom =
        layoutFlowRow({minesChip_, flagChip_}, QRect(0, 0, width(), chipsHeight), kChipSpacing, kChipRunSpacing);

    // The field: square, at most kMaxBoardSide, centred in the room below.
    const int shadow = static_cast<int>(CartoonBoard3D::kShadow);
    const int top = chipsBottom + kBoardGap;
    const int room = std::max(0, height() - top);
    // The square is capped by kMaxBoardSide, the width and the room left after the shadow; with
    // width 400 and ample height the side is 400.
    const int side = std::max(0, std::min({kMaxBoardSide, width(), room - shadow}));
    // The widget is side wide and side plus shadow tall, and that pair is centred vertically in
    // the room.
    board_->setGeometry((width() - side) / 2, top + (room - side - shadow) / 2, side, side + shadow);
}

QPoint MinesweeperView::cellCentre(int row, int column) const {
    // cellRect is in board coordinates; mapToParent turns it into view coordinates.
    return board_->mapToParent(board_->cellRect(row, column).center());
}

std::optional<MinesweeperView::Cell> MinesweeperView::cellAtViewPoint(QPointF position) const {
    // The board's position is subtracted to turn a view point into board coordinates.
    return board_->cellUnder(position - QPointF(board_->pos()));
}

void MinesweeperView::press(QMouseEvent* event) {
    const std::optional<Cell> cell = cellAtViewPoint(event->position());
    if (event->button() == Qt::LeftButton) {
        // A new left press ends any long press still running from an earlier one.
        cancelLongPress();
        pressedCell_ = cell;
        // A press off the cells arms nothing, so its release does nothing.
        if (!cell) {
            tap_.cancel();
            return;
        }
        tap_.press(event->position());
        startLongPress();
    } else if (event->button() == Qt::RightButton) {
        // The right button keeps its own tracker and cell, so it never disturbs a left press.
        secondaryCell_ = cell;
        if (cell) {
            secondaryTap_.press(event->position());
        } else {
            secondaryTap_.cancel();
        }
    }
}

void MinesweeperView::mousePressEvent(QMouseEvent* event) {
    // Accepted so the press does not propagate to the parent widget.
    event->accept();
    try {
        press(event);
    } catch (...) {
        // Nothing of a press may leave the event handler.
    }
}

void MinesweeperView::mouseDoubleClickEvent(QMouseEvent* event) {
    // A quick second click is a press like any other (chording is clicked fast).
    mousePressEvent(event);
}

void MinesweeperView::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    // A move the tracker reports ends the pending long press, so dragging never flags.
    if (tap_.isDown() && tap_.move(event->position())) {
        cancelLongPress();
    }
    if (secondaryTap_.isDown()) {
        secondaryTap_.move(event->position());
    }
}

void MinesweeperView::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    try {
        if (event->button() == Qt::LeftButton) {
            // Any left release stops the timer, whether or not it ends in a tap.
            cancelLongPress();
            if (tap_.release() && pressedCell_) {
                // The cell is cleared before the tap, so a later release without a new press does
                // nothing.
                const Cell cell = *pressedCell_;
                pressedCell_.reset();
                handleTap(cell.first, cell.second);
            }
        } else if (event->button() == Qt::RightButton) {
            // A right click toggles the flag in either mode.
            if (secondaryTap_.release() && secondaryCell_) {
                const Cell cell = *secondaryCell_;
                secondaryCell_.reset();
                toggleFlag(cell.first, cell.second);
            }
        }
    } catch (...) {
        // Nothing of a release may leave the event handler.
    }
}

void MinesweeperView::startLongPress() {
    if (longPressTimer_ == nullptr) {
        return;
    }
    // Fires once, kLongPress (500 ms) after the press, unless cancelled first.
    longPressTimer_->startSingleShot(kLongPress, [this] {
        // The press is used up: its release is no tap.
        tap_.cancel();
        if (pressedCell_) {
            const Cell cell = *pressedCell_;
            pressedCell_.reset();
            try {
                toggleFlag(cell.first, cell.second);
            } catch (...) {
                // Nothing of a long press may leave the timer's callback.
            }
        }
    });
}

void MinesweeperView::cancelLongPress() {
    if (longPressTimer_ != nullptr) {
        longPressTimer_->cancel();
    }
}

void MinesweeperView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutColumn();
}

void MinesweeperView::changeEvent(QEvent* event) {
    // Only a palette change can switch between the dark and light icon colours; style changes
    // refresh texts and layout.
    if (event->type() == QEvent::PaletteChange) {
        refreshChipIcons();
    }
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        refreshChips();
    }
    QWidget::changeEvent(event);
}

}  // namespace tolvaren
