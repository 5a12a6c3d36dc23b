/*
 * Hosts an arrow puzzle game as a column: a mistakes chip on expert, the board, and a hint button.
 * Clicks are resolved through the board's geometry and turned into engine taps. Their outcome goes
 * to the session through SessionLink, which also drives retranslation, restarts, saving and
 * restoring. After each change, showState pushes the grid and the blocked and hint marks to the
 * board. The constructor builds a fresh engine first and only then lets a valid save replace it.
 */
#include "games/arrow_puzzle/ui/arrow_puzzle_view.h"

#include "core/session/game_session_controller.h"
#include "core/theme/app_theme.h"
#include "games/arrow_puzzle/ui/arrow_puzzle_board.h"
#include "games/common/session/session_link.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/cartoon_box.h"
#include "shared/rendering/color_shading.h"
#include "shared/widgets/cartoon_board3d.h"
#include "shared/widgets/cartoon_pill_button.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace tolvaren {
namespace {

constexpr int kChipPaddingX = 12;
constexpr int kChipPaddingY = 6;
constexpr double kChipRadius = 8.0;

}  // namespace

ArrowPuzzleView::ArrowPuzzleView(GameSessionController* controller, QWidget* parent)
    : QWidget(parent), link_(new SessionLink(controller, this)) {
    board_ = new ArrowPuzzleBoard(this);
    hintButton_ = new CartoonPillButton(QString(), this);
    hintButton_->setFocusPolicy(Qt::NoFocus);
    hintButton_->setIconName(QStringLiteral("lightbulb_outline_rounded"));
    hintButton_->setBackground(ColorShading::argb(0xFFFACC15));
    hintButton_->setForeground(ColorShading::argb(0xFF0F172A));
    hintButton_->setCompact(false);
    connect(hintButton_, &CartoonPillButton::tapped, this, [this] { onHint(); });
    // retranslate runs before initFresh, so layoutColumn can see no engine yet; it checks engine_
    // for that reason.
    retranslate();
    link_->retranslate([this] { retranslate(); });

    initFresh();
    link_->freshEngineOnRestart([this] { initFresh(); });
    // The save callback serializes whatever engine_ holds at the moment of saving.
    link_->saveWith([this] { return engine_->toJson(); });
    restoreSave();
}

ArrowPuzzleView::~ArrowPuzzleView() = default;

void ArrowPuzzleView::initFresh() {
    const GameDifficulty difficulty = link_->difficulty();
    ArrowPuzzleSetup setup;
    // A daily seed fixes the generated board; otherwise the generator is unseeded.
    if (const auto daily = link_->dailySeed()) {
        setup.seed = *daily;
    }
    engine_.emplace(difficulty, setup);
    blockedCell_.reset();
    hintCell_.reset();
    pressedCell_.reset();
    showState();
    // The chip shows only on expert, so a new difficulty can change the column layout.
    layoutColumn();
}

void ArrowPuzzleView::restoreSave() {
    link_->restore([this](const SavedGamePayload& payload) {
        auto restored = ArrowPuzzleEngine::fromJson(payload, link_->difficulty());
        // An unreadable or mismatched save leaves the fresh engine in place.
        if (!restored) {
            return;
        }
        engine_ = std::move(restored);
        showState();
        link_->reportScore(engine_->score());
    });
}

void ArrowPuzzleView::onTapCell(int row, int column) {
    if (!link_->isPlaying()) {
        return;
    }
    const ArrowTapResult result = engine_->tap(row, column);
    if (result.cleared) {
        link_->playMerge();
        const qint64 score = engine_->score();
        // When reportScore returns false or the link tests false, the mark reset, the repaint and
        // the end report are skipped.
        if (!link_->reportScore(score) || !*link_) {
            return;
        }
        // A clear drops both marks, because the hinted arrow may be gone and the blocked one is no
        // longer the last action.
        blockedCell_.reset();
        hintCell_.reset();
        showState();
        const std::optional<GameSessionStatus> ending =
            result.won ? std::optional(GameSessionStatus::won) : std::nullopt;
        link_->report(score, ending);
        return;
    }
    if (result.blocked) {
        link_->playError();
        // The blocked mark stays until the next clear or hint.
        blockedCell_ = Cell(row, column);
        showState();
        // A mistake is not saved: the saved game keeps the mistakes up to
        // the last cleared arrow.
        if (result.lost) {
            link_->report(engine_->score(), GameSessionStatus::lost);
        }
    }
}

// Does nothing when findHint finds no clearable arrow. Otherwise it marks that arrow and clears
// any blocked mark.
void ArrowPuzzleView::onHint() {
    const auto hint = engine_->findHint();
    if (!hint) {
        return;
    }
    link_->playTap();
    hintCell_ = *hint;
    blockedCell_.reset();
    showState();
}

bool ArrowPuzzleView::showsMistakes() const {
    return engine_->difficulty() == GameDifficulty::expert;
}

// Empty off expert. On expert it reads the mistakes label, then for example 1 / 3.
QString ArrowPuzzleView::mistakesText() const {
    if (!showsMistakes()) {
        return {};
    }
    return currentTexts().gameMistakes() + QStringLiteral(": ") + QString::number(engine_->mistakes()) +
           QStringLiteral(" / ") + QString::number(engine_->maxMistakes());
}

void ArrowPuzzleView::showState() {
    board_->setGrid(engine_->grid(), engine_->size());
    board_->setMarks(blockedCell_, hintCell_);
    // Only the chip needs repainting here, since the board repaints itself in its setters.
    update(chipRect_);
}

QFont ArrowPuzzleView::chipFont() const {
    return AppFonts::font(14, 800);
}

void ArrowPuzzleView::retranslate() {
    hintButton_->setLabel(currentTexts().gameHint());
    layoutColumn();
    update();
}

void ArrowPuzzleView::layoutColumn() {
    int top = 0;
    chipRect_ = QRect();
    if (engine_ && showsMistakes()) {
        const QFontMetrics metrics(chipFont());
        // Room for the widest count the chip shows, so that it does not jump.
        const QString widest = currentTexts().gameMistakes() + QStringLiteral(": 9 / ") +
                               QString::number(engine_->maxMistakes());
        // The chip width is the larger of a 9-mistake sample and the current text, plus padding on
        // both sides.
        const int chipWidth = std::max(metrics.horizontalAdvance(widest), metrics.horizontalAdvance(mistakesText())) +
                              2 * kChipPaddingX;
        const int chipHeight = metrics.height() + 2 * kChipPaddingY;
        chipRect_ = QRect((width() - chipWidth) / 2, 0, chipWidth, chipHeight);
        top = chipHeight + kChipGap;
    }
    const QSize button = hintButton_->sizeHint();
    const int shadow = static_cast<int>(CartoonBoard3D::kShadow);
    // The hint button sits at the bottom; the board gets the room left between the chip and the
    // button gap.
    const int buttonTop = height() - button.height();
    const int room = std::max(0, buttonTop - kButtonGap - top);
    // The board is square, capped by kMaxBoardSide, by the width and by the room minus its shadow
    // strip, and never negative.
    const int side = std::max(0, std::min({kMaxBoardSide, width(), room - shadow}));
    // Any leftover height is split evenly above and below the board.
    const int boardTop = top + std::max(0, (room - side - shadow) / 2);
    // The widget is side + shadow tall because the board paints its shadow strip under the square.
    board_->setGeometry((width() - side) / 2, boardTop, side, side + shadow);
    hintButton_->setGeometry((width() - button.width()) / 2, buttonTop, button.width(), button.height());
}

void ArrowPuzzleView::paintEvent(QPaintEvent*) {
    // Only the chip is painted here, so off expert there is nothing to draw.
    if (chipRect_.isEmpty()) {
        return;
    }
    const ThemeSpec& theme = AppTheme::current();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    CartoonBox::Style chip;
    chip.radius = kChipRadius;
    chip.fill = theme.surfaceContainerLow;
    chip.border = theme.outlineVariant;
    chip.borderWidth = 1.0;
    CartoonBox::paint(painter, QRectF(chipRect_), chip);
    painter.setFont(chipFont());
    painter.setPen(theme.error);
    painter.drawText(chipRect_, Qt::AlignCenter, mistakesText());
}

std::optional<ArrowPuzzleView::Cell> ArrowPuzzleView::cellAt(QPoint point) const {
    // Converts from view to board coordinates before the board's hit test.
    return board_->cellAt(point - board_->pos());
}

void ArrowPuzzleView::mousePressEvent(QMouseEvent* event) {
    // Buttons other than the left one fall through to QWidget.
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    // The press only records the cell; the tap itself happens on release.
    pressedCell_ = cellAt(event->position().toPoint());
}

void ArrowPuzzleView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    const std::optional<Cell> pressed = pressedCell_;
    // Cleared first, so a later release never reuses an older press.
    pressedCell_.reset();
    // A tap is a press and a release on the same arrow; empty cells take none.
    if (pressed && cellAt(event->position().toPoint()) == pressed && engine_->cellAt(pressed->first, pressed->second)) {
        onTapCell(pressed->first, pressed->second);
    }
}

void ArrowPuzzleView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Each resize redoes the layout so the board stays centred and square.
    layoutColumn();
}

}  // namespace tolvaren
