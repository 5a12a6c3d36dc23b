/*
 * Runs one match-3 game. The constructor builds the chips, board, hint button and swipe
 * recognizer, then calls initFresh, which emplaces the engine that every later method reaches
 * through engine_. Taps and swipes arrive in view coordinates, are moved into board coordinates by
 * the board's top-left, become cells, and go through tapCell or trySwap to the engine. After each
 * change showEngine hands the board, selection and hint to the board widget and refreshes the
 * texts, which lays out the column again. Session state (playing, seed, difficulty, audio, score
 * reports) all comes through link_.
 */
#include "games/match_3/ui/match_3_view.h"

#include "core/audio/game_audio.h"
#include "core/session/game_session_controller.h"
#include "games/common/kit/flow_row.h"
#include "games/common/kit/swipe_recognizer.h"
#include "games/common/session/session_link.h"
#include "games/match_3/ui/match_3_board.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/icon_font.h"
#include "shared/widgets/cartoon_board3d.h"
#include "shared/widgets/tonal_button.h"

#include <QEvent>
#include <QPushButton>

#include <algorithm>

namespace tolvaren {
namespace {

// Chips only show text: they take no focus and let mouse events through to the view.
QPushButton* makeChip(QWidget* parent) {
    auto* chip = new QPushButton(parent);
    chip->setProperty("tvChip", true);
    chip->setFocusPolicy(Qt::NoFocus);
    chip->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    return chip;
}

// Falls back to a second icon name when the icon font lacks the first.
QString bulbIcon() {
    return IconFont::has(QStringLiteral("lightbulb_outline")) ? QStringLiteral("lightbulb_outline")
                                                              : QStringLiteral("lightbulb_rounded");
}

}  // namespace

Match3View::Match3View(GameSessionController* controller, QWidget* parent)
    : QWidget(parent), link_(new SessionLink(controller, this)) {
    movesChip_ = makeChip(this);
    targetChip_ = makeChip(this);
    board_ = new Match3Board(this);
    hintButton_ = new TonalButton(bulbIcon(), this);
    hintButton_->setFocusPolicy(Qt::NoFocus);
    connect(hintButton_, &QPushButton::clicked, this, [this] { showHint(); });
    link_->retranslate([this] { refreshTexts(); });

    // initFresh must come after every child widget is built, because showEngine goes on through
    // refreshTexts to layoutColumn, which sizes all of them.
    initFresh();
    link_->freshEngineOnRestart([this] { initFresh(); });
    swipe_ = new SwipeRecognizer(this, {});
    swipe_->setMinimumSpeed(kSwipeSpeed);
    swipe_->setOnSwipeAt([this](GameDirection direction, QPointF at) { swipeAt(direction, at); });
    swipe_->setOnTap([this](QPointF at) { tapAt(at); });
}

Match3View::~Match3View() = default;

bool Match3View::playing() const {
    return link_->isPlaying();
}

void Match3View::initFresh() {
    std::optional<std::uint64_t> seed;
    // A daily seed makes the deal repeatable; without one the engine receives no seed.
    if (const auto daily = link_->dailySeed()) {
        seed = static_cast<std::uint64_t>(*daily);
    }
    // emplace replaces any previous engine, and the selection and hint are cleared because they
    // name cells of the old board.
    engine_.emplace(link_->difficulty(), seed);
    selected_.reset();
    hintCells_.clear();
    showEngine();
}

QPoint Match3View::cellCentre(int row, int column) const {
    return board_->geometry().topLeft() + board_->cellRect(row, column).center();
}

void Match3View::tapAt(QPointF position) {
    if (const auto cell = board_->cellAt(position - board_->geometry().topLeft())) {
        tapCell(*cell);
    }
}

void Match3View::swipeAt(GameDirection direction, QPointF position) {
    if (!playing()) {
        return;
    }
    // The swipe's start point picks the cell to move; a swipe starting off the grid does nothing.
    const auto from = board_->cellAt(position - board_->geometry().topLeft());
    if (!from) {
        return;
    }
    Match3Cell to = *from;
    switch (direction) {
        case GameDirection::left:
            --to.column;
            break;
        case GameDirection::right:
            ++to.column;
            break;
        case GameDirection::up:
            --to.row;
            break;
        case GameDirection::down:
            ++to.row;
            break;
    }
    // A swipe outward from an edge has no neighbour: swiping left from column 0 gives column -1
    // and is ignored.
    if (to.row < 0 || to.column < 0 || to.row >= Match3Engine::kSize || to.column >= Match3Engine::kSize) {
        return;
    }
    trySwap(*from, to);
}

void Match3View::tapCell(Match3Cell cell) {
    if (!playing()) {
        return;
    }
    GameAudio* audio = link_->audio();
    // First tap selects with a tap sound; tapping the selected cell deselects silently; a
    // non-adjacent tap moves the selection with a sound.
    if (!selected_) {
        if (audio) {
            audio->playTap();
        }
        selected_ = cell;
    } else if (*selected_ == cell) {
        selected_.reset();
    } else if (Match3Engine::areAdjacent(selected_->row, selected_->column, cell.row, cell.column)) {
        // trySwap plays its own sound and redraws, hence the early return.
        trySwap(*selected_, cell);
        return;
    } else {
        if (audio) {
            audio->playTap();
        }
        selected_ = cell;
    }
    showEngine();
}

void Match3View::trySwap(Match3Cell from, Match3Cell to) {
    if (!playing()) {
        return;
    }
    const Match3SwapResult result = engine_->swap(from.row, from.column, to.row, to.column);
    GameAudio* audio = link_->audio();
    // A refused swap plays the error sound and drops the selection, but any hint stays shown.
    if (!result.valid) {
        if (audio) {
            audio->playError();
        }
        selected_.reset();
        showEngine();
        return;
    }
    if (audio) {
        audio->playMerge();
    }
    selected_.reset();
    // An accepted swap changes the board, so the old hint is cleared before the redraw.
    hintCells_.clear();
    showEngine();
    const qint64 score = engine_->score();
    // The end of the game is reported only if reportScore returns true and the link still tests
    // true.
    if (!link_->reportScore(score) || !*link_) {
        return;
    }
    if (result.won) {
        link_->report(score, GameSessionStatus::won);
    } else if (result.lost) {
        link_->report(score, GameSessionStatus::lost);
    }
}

void Match3View::showHint() {
    const auto hint = engine_->findHint();
    // When the engine finds no hint, nothing plays and nothing changes.
    if (!hint) {
        return;
    }
    link_->playTap();
    // The pair stays highlighted until the next accepted swap or a new deal.
    hintCells_ = {hint->first, hint->second};
    showEngine();
}

void Match3View::showEngine() {
    board_->showBoard(engine_->board(), selected_, hintCells_);
    refreshTexts();
}

void Match3View::refreshTexts() {
    const auto& texts = currentTexts();
    // New texts can change the chips' widths, so the column is laid out again at the end.
    movesChip_->setText(texts.gameMovesLeft() + QStringLiteral(": ") + QString::number(engine_->movesLeft()));
    targetChip_->setText(texts.gameTarget() + QStringLiteral(": ") + QString::number(engine_->targetScore()));
    hintButton_->setText(texts.gameHint());
    layoutColumn();
}

// Stacks chips, board and button top to bottom and centres the stack. The board is a square whose
// side is the smallest of kMaxBoardSide, the width and the height left over; in a 360 px wide view
// with plenty of height the side is 360. The board widget is side + shadow tall so the shadow
// hangs below the square.
void Match3View::layoutColumn() {
    const QSize button = hintButton_->sizeHint();
    const int chipGap = 8;
    // The chips share a row when they fit, else they wrap onto two; right to
    // left the moves chip comes first from the right.
    const int chipsHeight = flowRowHeight({movesChip_, targetChip_}, width(), chipGap, chipGap);
    const int shadow = static_cast<int>(CartoonBoard3D::kShadow);
    const int room = height() - chipsHeight - 2 * kGap - button.height() - shadow;
    // The side is clamped at 0 when the chips and button alone overflow the height.
    const int side = std::max(0, std::min({kMaxBoardSide, width(), room}));
    const int column = chipsHeight + kGap + side + shadow + kGap + button.height();
    // top is clamped at 0, so a column taller than the view overflows at the bottom.
    int top = std::max(0, (height() - column) / 2);
    layoutFlowRow({movesChip_, targetChip_}, QRect(0, top, width(), chipsHeight), chipGap, chipGap);
    top += chipsHeight + kGap;
    board_->setGeometry((width() - side) / 2, top, side, side + shadow);
    top += side + shadow + kGap;
    hintButton_->setGeometry((width() - button.width()) / 2, top, button.width(), button.height());
}

bool Match3View::event(QEvent* event) {
    // A chip or the button changed its size (text, theme or font).
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::StyleChange) {
        layoutColumn();
    }
    return QWidget::event(event);
}

void Match3View::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutColumn();
}

}  // namespace tolvaren
