/*
 * Two widgets for the logic grid. LogicNumberPad paints a row of keys and emits number for a
 * completed tap. LogicGridView connects the engine to the PuzzleGridView board, the moves chip,
 * the hint button and the pad. A cell tap toggles the cell in binary mode or selects it in latin
 * mode; a pad key writes into the selected cell through handleNumber, and the hint calls
 * applyHint. Every engine input is reported with its score and result. faceOf packs each cell into
 * an integer key that paintFace decodes.
 */
#include "games/families/puzzle/logic_grid_game.h"

#include "games/families/family_hud.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/mirrored_rect.h"
#include "shared/widgets/cartoon_block3d.h"
#include "shared/widgets/cartoon_pill_button.h"
#include "shared/widgets/cartoon_surface.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace tolvaren {

namespace {

constexpr unsigned kNavy = 0xFF0F172A;
constexpr unsigned kSelected = 0xFFFACC15;
constexpr unsigned kGiven = 0xFFDBEAFE;
constexpr unsigned kDiagonal = 0xFFFEF9C3;
constexpr unsigned kOffColor = 0xFFE2E8F0;

// Face keys. Latin cells: the value in the low byte and the flags above;
// binary cells and clue labels each have their own high bit.
constexpr PuzzleGridBoard::FaceKey kSelectedBit = 1U << 8;
constexpr PuzzleGridBoard::FaceKey kGivenBit = 1U << 9;
constexpr PuzzleGridBoard::FaceKey kDiagonalBit = 1U << 10;
// Binary keys carry the on state in bit 0; clue keys carry the clue in the low 16 bits, so clue 3
// becomes 131075.
constexpr PuzzleGridBoard::FaceKey kBinaryBit = 1U << 16;
constexpr PuzzleGridBoard::FaceKey kClueBit = 1U << 17;

}  // namespace

// ---- number pad ----------------------------------------------------------------

LogicNumberPad::LogicNumberPad(int count, const QColor& color, QWidget* parent)
    : QWidget(parent), count_(std::max(0, count)), color_(color) {
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Five keys give 5×44 + 4×8 = 252 by 40 pixels.
    setFixedSize(sizeHint());
    setCursor(Qt::ArrowCursor);
}

QSize LogicNumberPad::sizeHint() const {
    // With no keys the width would be -8, so it is clamped to 0.
    return QSize(std::max(0, count_ * kKeyWidth + (count_ - 1) * kSpacing), kKeyHeight);
}

void LogicNumberPad::setActive(bool active) {
    if (active_ == active) {
        return;
    }
    active_ = active;
    // Clearing pressed_ drops any half-finished tap whenever the state changes.
    pressed_ = 0;
    setCursor(active ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

QRectF LogicNumberPad::keyRect(int number) const {
    // Right to left, 1 is the rightmost key.
    const QRectF key((number - 1) * (kKeyWidth + kSpacing), 0, kKeyWidth, kKeyHeight);
    return layoutDirection() == Qt::RightToLeft ? mirroredIn(key, QRectF(QPointF(0, 0), QSizeF(sizeHint()))) : key;
}

QPointF LogicNumberPad::keyCenter(int number) const {
    return keyRect(number).center();
}

int LogicNumberPad::keyAt(QPointF point) const {
    for (int k = 1; k <= count_; ++k) {
        if (keyRect(k).contains(point)) {
            return k;
        }
    }
    // 0 means the point hit a gap or lies outside every key.
    return 0;
}

void LogicNumberPad::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // An inactive pad is painted at kDimmed opacity as a whole.
    painter.setOpacity(active_ ? 1.0 : kDimmed);
    constexpr double depth = 3.5;
    for (int k = 1; k <= count_; ++k) {
        const QRectF rect = keyRect(k);
        puzzle_faces::paintBlock(painter, rect, color_, 12, depth, 2);
        // The digit sits on the top face, above the depth strip.
        puzzle_faces::paintText(painter, QRectF(rect.left(), rect.top(), rect.width(), rect.height() - depth),
                                QString::number(k), Qt::white, 16);
    }
}

void LogicNumberPad::mousePressEvent(QMouseEvent* event) {
    // Only a left press on an active pad records a key; any other press leaves 0.
    pressed_ = active_ && event->button() == Qt::LeftButton ? keyAt(event->position()) : 0;
    event->accept();
}

void LogicNumberPad::mouseReleaseEvent(QMouseEvent* event) {
    const int pressed = pressed_;
    pressed_ = 0;
    event->accept();
    // A tap counts only if it is released over the same key it was pressed on, while the pad is
    // still active.
    if (active_ && pressed > 0 && event->button() == Qt::LeftButton && keyAt(event->position()) == pressed) {
        emit number(pressed);
    }
}

// ---- view --------------------------------------------------------------------

LogicGridView::LogicGridView(GameSessionController* controller, LogicGridConfig config, QWidget* parent)
    : PuzzleGridView(controller, parent), config_(std::move(config)), engine_(config_, sessionSeed()) {
    // Restart is offered once an input was counted, and it resets the engine in place.
    installRestartRule([this] { return engine_.moves() > 0; }, [this] { engine_.reset(); });
    const bool latin = engine_.config().mode == LogicGridMode::latinNumbers;
    if (latin) {
        // Only latin grids get a pad, with one key for each symbol 1..n in the accent colour.
        pad_ = new LogicNumberPad(engine_.size(), ColorShading::argb(config_.accentColor));
        connect(pad_, &LogicNumberPad::number, this, [this](int value) {
            // Exceptions from the handler are caught here so they do not leave the slot.
            try {
                handleNumber(value);
            } catch (...) {
            }
        });
    }
    // pad_ goes below the board; in binary mode it is null.
    buildFrame(Frame{460, 580, 10, 10, 0xFF4F46E5, 0xFFF0F9FF, 22}, engine_.size(), engine_.size(), pad_);

    movesChip_ = family_chips::surfaceChip(ColorShading::argb(family_chips::kCounterFill), 14);
    hud()->addChip(movesChip_);
    hint_ = new CartoonPillButton;
    hint_->setCompact(true);
    hint_->setIconName(QStringLiteral("lightbulb_outline_rounded"));
    hint_->setBackground(ColorShading::argb(0xFFFACC15));
    hint_->setForeground(ColorShading::argb(kNavy));
    hint_->setFocusPolicy(Qt::NoFocus);
    connect(hint_, &CartoonPillButton::tapped, this, [this] {
        try {
            handleHint();
        } catch (...) {
        }
    });
    hud()->addChip(hint_);

    if (!latin) {
        // Binary grids reserve a 0.6-cell slot for the clues. faceOf answers a negative row with
        // that column's clue and a negative column with that row's clue.
        board()->setLeading(kClueSlot);
    }
    board()->setCellInsets(QMarginsF(2, 1.5, 2, 4));
    board()->setFaces(
        [this](int row, int col) { return faceOf(row, col); },
        [this](QPainter& painter, PuzzleGridBoard::FaceKey key, const QRectF& rect) { paintFace(painter, key, rect); });
    refreshTexts();
}

QPointF LogicGridView::numberCenter(int value) const {
    // Without a pad this returns the null point (0, 0).
    return pad_ != nullptr ? pad_->mapTo(this, pad_->keyCenter(value)) : QPointF();
}

void LogicGridView::handleCellTap(int row, int col) {
    if (engine_.config().mode == LogicGridMode::binaryClues) {
        const bool accepted = engine_.toggleBinary(row, col);
        reportAcceptedInput(accepted, engine_.score(), result());
        return;
    }
    // Any cell can be selected, given ones too. Selecting is never refused or reported; rebuild
    // only repaints and activates the pad.
    engine_.setSelected(LogicGridEngine::Cell{row, col});
    rebuild();
}

void LogicGridView::handleNumber(int value) {
    const auto selected = engine_.selected();
    // A number with no selected cell is ignored and nothing is reported.
    if (!selected) {
        return;
    }
    const bool accepted = engine_.setCell(selected->first, selected->second, value);
    reportAcceptedInput(accepted, engine_.score(), result());
}

void LogicGridView::handleHint() {
    const bool accepted = engine_.applyHint();
    reportAcceptedInput(accepted, engine_.score(), result());
}

void LogicGridView::refreshTexts() {
    const AppLocalizations& texts = currentTexts();
    family_chips::setChipText(movesChip_, texts.gameMoves() + QStringLiteral(": ") + QString::number(engine_.moves()));
    hint_->setLabel(texts.gameHint());
}

void LogicGridView::rebuild() {
    refreshTexts();
    if (pad_ != nullptr) {
        // The pad takes keys only while a cell is selected.
        pad_->setActive(engine_.selected().has_value());
    }
    board()->update();
    update();
}

PuzzleGridBoard::FaceKey LogicGridView::faceOf(int row, int col) const {
    const int n = engine_.size();
    if (row < 0) {
        return kClueBit | static_cast<PuzzleGridBoard::FaceKey>(engine_.colClues()[static_cast<std::size_t>(col)]);
    }
    if (col < 0) {
        return kClueBit | static_cast<PuzzleGridBoard::FaceKey>(engine_.rowClues()[static_cast<std::size_t>(row)]);
    }
    if (engine_.config().mode == LogicGridMode::binaryClues) {
        // A binary key is kBinaryBit plus 1 when the cell is on.
        return kBinaryBit | (engine_.value(row, col) == 1 ? 1U : 0U);
    }
    // The value fills the low byte, so a given 4 that is selected becomes 4 | 256 | 512 = 772.
    PuzzleGridBoard::FaceKey key = static_cast<PuzzleGridBoard::FaceKey>(engine_.value(row, col)) & 0xFFU;
    const auto selected = engine_.selected();
    if (selected && selected->first == row && selected->second == col) {
        key |= kSelectedBit;
    }
    if (engine_.isFixed(row, col)) {
        key |= kGivenBit;
    }
    // Both diagonals are marked: on a 5-board, (1, 3) is marked because 1 + 3 = 4.
    if (config_.showDiagonalHighlight && (row == col || row + col == n - 1)) {
        key |= kDiagonalBit;
    }
    return key;
}

void LogicGridView::paintFace(QPainter& painter, PuzzleGridBoard::FaceKey key, const QRectF& rect) const {
    const QColor accent = ColorShading::argb(config_.accentColor);
    // Clue and binary bits are tested first, since latin decoding would otherwise misread those
    // keys as values.
    if ((key & kClueBit) != 0) {
        const QString text = QString::number(key & 0xFFFFU);
        QFont font = AppFonts::font(14, 900);
        const QFontMetricsF metrics(font);
        // The label box fits the text plus padding but never exceeds the cell less 2 pixels.
        const QSizeF box(std::min(rect.width() - 2, metrics.horizontalAdvance(text) + 10 + 2.8),
                         std::min(rect.height() - 2, metrics.height() + 4 + 2.8));
        const QRectF label(rect.center().x() - box.width() / 2, rect.center().y() - box.height() / 2, box.width(),
                           box.height());
        painter.setPen(QPen(ColorShading::argb(kNavy), 1.4));
        painter.setBrush(Qt::white);
        // The rect is inset by half the 1.4 pen so the outline stays inside the label.
        painter.drawRoundedRect(label.adjusted(0.7, 0.7, -0.7, -0.7), 8, 8);
        puzzle_faces::paintText(painter, label, text, accent, 14);
        return;
    }
    if ((key & kBinaryBit) != 0) {
        const bool on = (key & 1U) != 0;
        const double depth = on ? 3.5 : 2.2;
        puzzle_faces::paintBlock(painter, rect, on ? accent : ColorShading::argb(kOffColor), 9, depth, 1.8);
        if (on) {
            puzzle_faces::paintIcon(painter, QRectF(rect.left(), rect.top(), rect.width(), rect.height() - depth),
                                    QString::fromStdString(config_.icon), Qt::white, 4);
        }
        return;
    }
    const bool selected = (key & kSelectedBit) != 0;
    const bool given = (key & kGivenBit) != 0;
    QColor fill = Qt::white;
    // Fill priority is selected, then given, then diagonal.
    if (selected) {
        fill = ColorShading::argb(kSelected);
    } else if (given) {
        fill = ColorShading::argb(kGiven);
    } else if ((key & kDiagonalBit) != 0) {
        fill = ColorShading::argb(kDiagonal);
    }
    // A selected cell is raised higher and gets a thicker edge.
    const double depth = selected ? 3.5 : 2.2;
    puzzle_faces::paintBlock(painter, rect, fill, 9, depth, selected ? 2.4 : 1.6);
    const int value = static_cast<int>(key & 0xFFU);
    // Value 0 is an empty cell and gets no digit; given digits are navy and entered digits use the
    // accent colour.
    if (value > 0) {
        puzzle_faces::paintText(painter, QRectF(rect.left(), rect.top(), rect.width(), rect.height() - depth),
                                QString::number(value), given ? ColorShading::argb(kNavy) : accent, 17);
    }
}

}  // namespace tolvaren
