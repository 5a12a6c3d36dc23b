/*
 * Wires the sudoku screen together. The view owns the SudokuEngine, the selection and the notes
 * mode, and showEngine pushes them to the board and the number row after each change. The number
 * row, the Erase pill and the keyboard all feed enterValue. enterValue asks the engine to set the
 * selected cell, plays a sound and reports the score through the SessionLink. The constructor
 * starts a fresh game and registers restart, save and translation callbacks with the link, then
 * tries to restore a save over the fresh engine; layoutColumn stacks the board, the keys and the
 * pills in a centred column.
 */
#include "games/sudoku/ui/sudoku_view.h"

#include "core/session/game_session_controller.h"
#include "games/common/kit/flow_row.h"
#include "games/common/kit/focus_on_first_show.h"
#include "games/common/session/session_link.h"
#include "games/sudoku/ui/sudoku_board.h"
#include "games/sudoku/ui/sudoku_number_row.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/color_shading.h"
#include "shared/widgets/cartoon_board3d.h"
#include "shared/widgets/cartoon_pill_button.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <initializer_list>

namespace tolvaren {
namespace {

constexpr quint32 kNavy = 0xFF0F172A;
constexpr quint32 kGreen = 0xFF22C55E;
constexpr quint32 kEraseFill = 0xFFFEE2E2;
constexpr quint32 kHintFill = 0xFFFACC15;
// Far beyond any real count, and small enough that the score cannot overflow.
constexpr qint64 kCountLimit = qint64{1} << 50;

// Maps a key to the value to enter: 0 erases, 1 to 9 are digits, and no value means the key is not
// an entry.
std::optional<int> digitOfKey(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Backspace || event.key() == Qt::Key_Delete) return 0;
    // The numeric keypad is not taken.
    if (event.modifiers().testFlag(Qt::KeypadModifier)) return std::nullopt;
    // Qt's key codes for the digits are consecutive, so subtracting Key_0 gives the digit itself.
    if (event.key() >= Qt::Key_1 && event.key() <= Qt::Key_9) return event.key() - Qt::Key_0;
    return std::nullopt;
}

}  // namespace

SudokuView::SudokuView(GameSessionController* controller, QWidget* parent)
    : QWidget(parent), link_(new SessionLink(controller, this)) {
    setFocusPolicy(Qt::StrongFocus);
    takeFocusOnFirstShow(this);

    board_ = new SudokuBoard(this);
    numberRow_ = new SudokuNumberRow(this);
    connect(numberRow_, &SudokuNumberRow::digitTapped, this, [this](int digit) { enterValue(digit); });

    notesButton_ = new CartoonPillButton(QString(), this);
    eraseButton_ = new CartoonPillButton(QString(), this);
    hintButton_ = new CartoonPillButton(QString(), this);
    for (CartoonPillButton* button : {notesButton_, eraseButton_, hintButton_}) {
        button->setCompact(true);
        button->setFocusPolicy(Qt::NoFocus);
    }
    eraseButton_->setIconName(QStringLiteral("backspace"));
    eraseButton_->setBackground(ColorShading::argb(kEraseFill));
    eraseButton_->setForeground(ColorShading::argb(kNavy));
    hintButton_->setIconName(QStringLiteral("lightbulb"));
    hintButton_->setBackground(ColorShading::argb(kHintFill));
    hintButton_->setForeground(ColorShading::argb(kNavy));
    connect(notesButton_, &CartoonPillButton::tapped, this, [this] { toggleNotes(); });
    connect(eraseButton_, &CartoonPillButton::tapped, this, [this] { enterValue(0); });
    connect(hintButton_, &CartoonPillButton::tapped, this, [this] { applyHint(); });

    retranslate();
    link_->retranslate([this] { retranslate(); });

    // initFresh runs before restoreSave, so engine_ holds a game even when no save exists or the
    // save does not parse.
    initFresh();
    link_->freshEngineOnRestart([this] { initFresh(); });
    link_->saveWith([this] { return engine_->toJson(); });
    restoreSave();
}

SudokuView::~SudokuView() = default;

// Clamping the counts to kCountLimit keeps 60 x m and 100 x h inside qint64. The floor of 100
// applies when the penalties exceed the base. For example, with a base of 1000, 10 mistakes and 5
// hints the formula gives -100, and the result is 100.
qint64 SudokuView::scoreFor(GameDifficulty difficulty, qint64 mistakes, qint64 hints) {
    const qint64 base = SudokuRow::forDifficulty(difficulty).baseScore;
    const qint64 m = std::clamp(mistakes, -kCountLimit, kCountLimit);
    const qint64 h = std::clamp(hints, -kCountLimit, kCountLimit);
    return std::max<qint64>(base - 60 * m - 100 * h, 100);
}

qint64 SudokuView::score() const {
    return scoreFor(engine_->difficulty(), engine_->mistakes(), engine_->hintsUsed());
}

void SudokuView::initFresh() {
    SudokuSetup setup;
    const GameDifficulty difficulty = link_->difficulty();
    // A daily seed, when the link provides one, replaces the setup's default seed.
    if (const auto daily = link_->dailySeed()) {
        setup.seed = *daily;
    }
    engine_.emplace(difficulty, setup);
    // The top-left cell starts selected, so digits typed before any tap have a target.
    selected_ = Cell{0, 0};
    notesMode_ = false;
    styleNotesButton();
    showEngine();
}

void SudokuView::restoreSave() {
    link_->restore([this](const SavedGamePayload& payload) {
        auto restored = SudokuEngine::fromJson(payload, link_->difficulty());
        // A payload that fails to parse leaves the fresh game in place.
        if (!restored) {
            return;
        }
        // The selection and the notes mode stay; the session keeps its score
        // until the next entry.
        engine_ = std::move(restored);
        showEngine();
    });
}

void SudokuView::enterValue(int value) {
    // Entries are ignored outside a playing session and when no cell is selected.
    if (!link_->isPlaying() || !selected_) {
        return;
    }
    const Cell cell = *selected_;
    // When the engine refuses the entry, nothing happens: no sound, no redraw and no report.
    if (!engine_->setNumber(cell.row, cell.column, value, notesMode_)) {
        return;
    }
    // Only a placed digit that conflicts plays the error sound. Notes and erasures always play the
    // tap.
    if (!notesMode_ && value != 0 && engine_->isConflict(cell.row, cell.column)) {
        link_->playError();
    } else {
        link_->playTap();
    }
    showEngine();
    const qint64 total = score();
    // Stops when reportScore returns false or the link converts to false, before any status is
    // reported.
    if (!link_->reportScore(total) || !*link_) {
        return;
    }
    // A solved grid reports the game as won. Otherwise the report carries the score with no
    // status.
    link_->report(total, engine_->isWon() ? std::optional(GameSessionStatus::won) : std::nullopt);
}

void SudokuView::applyHint() {
    // There is no playing check here, unlike enterValue. An empty result means the engine found
    // nothing to correct.
    const auto cell = engine_->applyHint();
    if (!cell) {
        return;
    }
    // The hinted cell becomes the selection, so the board and the number row show it.
    selected_ = *cell;
    showEngine();
    if (!*link_) {
        return;
    }
    // A hint ends a solved game but is not saved on its own.
    const qint64 total = score();
    if (link_->reportScore(total) && engine_->isWon()) {
        link_->report(total, GameSessionStatus::won);
    }
}

void SudokuView::toggleNotes() {
    notesMode_ = !notesMode_;
    styleNotesButton();
}

void SudokuView::styleNotesButton() {
    notesButton_->setIconName(notesMode_ ? QStringLiteral("note") : QStringLiteral("edit_outlined"));
    notesButton_->setBackground(notesMode_ ? ColorShading::argb(kGreen) : QColor(Qt::white));
    notesButton_->setForeground(notesMode_ ? QColor(Qt::white) : ColorShading::argb(kNavy));
}

void SudokuView::showEngine() {
    board_->setGame(&*engine_, selected_);
    // valueAt gives a wide integer. Anything outside 1 to 9, such as an empty cell, highlights no
    // key.
    const std::int64_t digit = selected_ ? engine_->valueAt(selected_->row, selected_->column) : 0;
    numberRow_->setHighlightedDigit(digit >= 1 && digit <= 9 ? static_cast<int>(digit) : 0);
}

void SudokuView::retranslate() {
    const AppLocalizations& texts = currentTexts();
    notesButton_->setLabel(texts.gameNotes());
    eraseButton_->setLabel(texts.gameErase());
    hintButton_->setLabel(texts.gameHint());
    // New labels change the pill widths, so the column is laid out again.
    layoutColumn();
}

void SudokuView::layoutColumn() {
    const int available = std::max(0, width() - 2 * kMargin);

    // The pills, centred and wrapping onto further runs when the row is full;
    // right to left the first pill is the rightmost.
    const std::initializer_list<QWidget*> pills{notesButton_, eraseButton_, hintButton_};
    // Height of all pill runs at the available width, used to reserve room below the number row.
    const int pillsHeight = flowRowHeight(pills, available, kPillSpacing, kPillRunSpacing);

    // The board above the number keys and the pills, all centred together.
    const int rowHeight = numberRow_->sizeHint().height();
    const int rowWidth = std::min(available, SudokuNumberRow::kMaxWidth);
    const int shadow = static_cast<int>(CartoonBoard3D::kShadow);
    const int below = kGap + rowHeight + kGap + pillsHeight;
    // The board side is the smallest of kMaxBoardSide, the available width and the height left
    // after the margins, the gaps, the number row, the pills and the frame's shadow, floored at 0.
    const int side = std::max(0, std::min({kMaxBoardSide, available, height() - 2 * kMargin - below - shadow}));
    // The column is centred vertically but never starts above kMargin. A 600 px tall view with a
    // 300 px column starts at 150.
    const int boardTop = std::max(kMargin, (height() - (side + shadow + below)) / 2);
    // The board widget is taller than wide by the shadow strip: a square board plus the shadow
    // below it.
    board_->setGeometry((width() - side) / 2, boardTop, side, side + shadow);
    const int rowTop = boardTop + side + shadow + kGap;
    numberRow_->setGeometry((width() - rowWidth) / 2, rowTop, rowWidth, rowHeight);
    const int pillsTop = rowTop + rowHeight + kGap;
    layoutFlowRow(pills, QRect(kMargin, pillsTop, available, pillsHeight), kPillSpacing, kPillRunSpacing);
}

void SudokuView::keyPressEvent(QKeyEvent* event) {
    const auto value = digitOfKey(*event);
    if (!value) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // Key-down only: holding a key enters its digit once.
    if (!event->isAutoRepeat()) {
        enterValue(*value);
    }
}

void SudokuView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    // The board passes presses through, so the view maps each press into board coordinates. A
    // press outside every cell keeps the current selection.
    if (const auto cell = board_->cellAt(board_->mapFrom(this, event->position().toPoint()))) {
        selected_ = *cell;
        showEngine();
    }
}

void SudokuView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A change of layout direction reorders the pills, so the column is laid out again.
    if (event->type() == QEvent::LayoutDirectionChange) {
        layoutColumn();
    }
}

void SudokuView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutColumn();
}

}  // namespace tolvaren
