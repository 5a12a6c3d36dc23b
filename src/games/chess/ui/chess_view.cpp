/*
 * Runs the chess widget around one ChessEngine. A tap from the gesture layer becomes a square, and
 * onTapSquare either selects a piece of the side to move or plays one of its listed targets. After
 * a human move that leaves the game running with the computer to move, a copy of the position is
 * searched on the thread pool. The result is played only if it belongs to the current game number
 * and the session is playing. The board paints from a cached square pixmap and twelve glyph
 * pixmaps; these are rebuilt when the cell size or pixel ratio changes, or when cacheCell_ is
 * reset to 0.
 */
#include "games/chess/ui/chess_view.h"

#include "core/session/game_session_controller.h"
#include "games/chess/ui/chess_glyphs.h"
#include "games/common/kit/board_box.h"
#include "games/common/kit/flow_row.h"
#include "games/common/kit/gesture_area.h"
#include "games/common/kit/mode_selector.h"
#include "games/common/kit/stat_pill.h"
#include "games/common/session/session_link.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/color_shading.h"

#include <QEvent>
#include <QFutureWatcher>
#include <QPainter>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>

namespace tolvaren {
namespace {

constexpr quint32 kNavy = 0xFF0F172A;
// The column's side margins and the gap between the switch and the chip.
constexpr int kSide = 12;
constexpr int kTopRowGap = 8;
constexpr quint32 kLightSquare = 0xFFFEF3C7;
constexpr quint32 kDarkSquare = 0xFFB45309;
constexpr quint32 kPickedUp = 0xFF6366F1;
constexpr quint32 kTargetGreen = 0xFF22C55E;

// The size is in device pixels, rounded up; for example, 55 logical at ratio 1.5 gives ceil(82.5)
// = 83. Setting the ratio lets painters keep using logical units.
QPixmap blankPixmap(QSizeF logical, qreal ratio) {
    QPixmap pixmap(QSize(static_cast<int>(std::ceil(logical.width() * ratio)),
                         static_cast<int>(std::ceil(logical.height() * ratio))));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// Fonts that draw the chess symbols as text (not as colour emoji).
QFont glyphFont(double pixelSize) {
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans Symbols2"),
                      QStringLiteral("Segoe UI Symbol"), QStringLiteral("Apple Symbols")});
    // Rounded to whole pixels and never below 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    return font;
}

// One piece in a cell-sized square: its glyph centred, white or navy, over
// a small dark shadow.
QPixmap glyphFace(ChessPiece piece, double cell, qreal ratio) {
    QPixmap pixmap = blankPixmap(QSizeF(cell, cell), ratio);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // 32 px, smaller when the cell cannot hold it.
    painter.setFont(glyphFont(std::min(ChessView::kGlyphSize, cell * 0.8)));
    const QString glyph = chessGlyph(piece);
    const QRectF rect(0, 0, cell, cell);
    // The shadow offset grows with the cell but is at least 1 px; a 90 px cell gives 2 px.
    const double drop = std::max(1.0, cell / 45);
    painter.setPen(ColorShading::withAlpha(ColorShading::argb(kNavy), 0.8));
    painter.drawText(rect.translated(drop, drop), Qt::AlignCenter, glyph);
    painter.setPen(piece.color == ChessColor::white ? QColor(Qt::white) : ColorShading::argb(kNavy));
    painter.drawText(rect, Qt::AlignCenter, glyph);
    return pixmap;
}

// Colour × 6 + type spans 0–11, matching the twelve slots of faces_; for example, a black queen is
// 6 + 4 = 10.
std::size_t faceIndex(ChessPiece piece) {
    return static_cast<std::size_t>(piece.color) * 6 + static_cast<std::size_t>(piece.type);
}

}  // namespace

ChessView::ChessView(GameSessionController* controller, QWidget* parent)
    : QWidget(parent), link_(new SessionLink(controller, this)) {
    // The frame builds a new view for every restart: the mode chosen before it is the session's.
    vsAi_ = link_->vsAi();
    modes_ = new ModeSelector(this, vsAi_ ? GameMode::vsAi : GameMode::localMultiplayer);
    // A new mode is written to the session and restarts the game at once, dropping any pending
    // search through the game number.
    connect(modes_, &ModeSelector::modeChosen, this, [this](GameMode mode) {
        vsAi_ = mode == GameMode::vsAi;
        link_->setVsAi(vsAi_);
        initFresh();
    });
    thinking_ = new StatPill(ColorShading::argb(0xFFE0E7FF), 14, this);
    thinking_->hide();

    board_ = new BoardBox(QSizeF(8, 8), this);
    board_->setFramed(true);
    board_->setFrameColor(ColorShading::argb(0xFF78350F));
    board_->setSurfaceColor(ColorShading::argb(0xFF451A03));
    board_->setClipRadius(12);
    board_->setMaximumBoxSize(QSizeF(kMaxBoardSide, kMaxBoardSide));
    board_->setPainter([this](QPainter& painter, const BoardBox& box) { paintBoard(painter, box); });
    // The filter keeps the gesture layer on the board's geometry, because taps are mapped with the
    // board's coordinates.
    board_->installEventFilter(this);

    // Over the board, so that its points are the board's.
    gestures_ = new GestureArea(this);
    connect(gestures_, &GestureArea::tapDown, this, [this](QPointF at) { onTapDown(at); });

    // The switch and the chip side by side, or one above the other when the
    // view is too narrow for both.
    auto* topRow = new CenteredFlowLayout(nullptr, kTopRowGap, 6);
    topRow->addWidget(modes_);
    topRow->addWidget(thinking_);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kSide, 4, kSide, 12);
    column->setSpacing(8);
    column->addLayout(topRow);
    column->addWidget(board_, 1);

    link_->retranslate([this] { retranslate(); });
    retranslate();
    initFresh();
    link_->freshEngineOnRestart([this] { initFresh(); });
    if (controller) {
        // After the restart follower, so that a fresh game is already in place.
        connect(controller, &GameSessionController::changed, this, [this] { onSessionChanged(); });
    }
}

ChessView::~ChessView() = default;

// Replacing the engine and bumping gameNumber_ make a search still running for the old game get
// dropped in onAiMove. Clearing the thinking flag lets taps through again.
void ChessView::initFresh() {
    engine_.emplace(link_->difficulty(),
                    vsAi_ ? Opponent::computer : Opponent::secondPlayer);
    ++gameNumber_;
    selected_.reset();
    targets_.clear();
    setThinking(false);
    board_->update();
}

void ChessView::retranslate() {
    thinking_->setText(currentTexts().gameAiThinking());
    arrangeTopRow();
}

void ChessView::setThinking(bool thinking) {
    aiThinking_ = thinking;
    thinking_->setVisible(thinking);
}

// Room is the width minus both side margins; for example, 300 px leaves 276, and the switch and
// chip sit side by side only if their hints plus the 8 px gap fit.
void ChessView::arrangeTopRow() {
    const int room = width() - 2 * kSide;
    const bool beside = modes_->sizeHint().width() + kTopRowGap + thinking_->sizeHint().width() <= room;
    // Below the switch the chip keeps its row while hidden, so that the
    // board does not move when the computer starts or stops thinking.
    QSizePolicy policy = thinking_->sizePolicy();
    policy.setRetainSizeWhenHidden(!beside);
    thinking_->setSizePolicy(policy);
}

void ChessView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrangeTopRow();
}

void ChessView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        // A palette or style change may change how glyphs draw, so a zero cell forces the caches
        // to be rebuilt on the next paint.
        cacheCell_ = 0;
    }
    QWidget::changeEvent(event);
}

bool ChessView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == board_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        // Raising keeps the gesture layer above the board so that it receives taps; a resize may
        // change the cell, so the caches are dropped.
        gestures_->setGeometry(board_->geometry());
        gestures_->raise();
        cacheCell_ = 0;
    }
    return QWidget::eventFilter(watched, event);
}

void ChessView::onTapDown(QPointF at) {
    const auto world = board_->toWorld(at);
    // World coordinates count cells of the 8 × 8 board; points outside it, or points that do not
    // map, are ignored.
    if (!world || world->x() < 0 || world->y() < 0 || world->x() >= 8 || world->y() >= 8) {
        return;
    }
    // Row and column come from floored coordinates; for example, (2.7, 6.1) gives row 6, column 2
    // and square 6 × 8 + 2 = 50.
    onTapSquare(static_cast<int>(std::floor(world->y())) * 8 + static_cast<int>(std::floor(world->x())));
}

void ChessView::onTapSquare(int square) {
    // Taps are ignored while a search is pending, so the human cannot move for black.
    if (!link_->isPlaying() || aiThinking_) {
        return;
    }
    if (selected_ && std::find(targets_.begin(), targets_.end(), square) != targets_.end()) {
        // If the engine refuses, the selection and targets stay as they were.
        if (!engine_->makeMove({*selected_, square})) {
            return;
        }
        link_->playTap();
        selected_.reset();
        targets_.clear();
        board_->update();
        // The computer is asked only when the move did not end the game.
        if (!checkEnd() && engine_->computerToMove()) {
            runAiMove();
        }
        return;
    }
    // Any tap that is not a target starts over: a piece of the side to move is selected with fresh
    // targets, and anything else clears the selection.
    const auto& piece = engine_->board()[static_cast<std::size_t>(square)];
    targets_.clear();
    if (piece && piece->color == engine_->turn()) {
        selected_ = square;
        for (const ChessMove& move : engine_->legalMovesFor(square)) {
            targets_.push_back(move.to);
        }
    } else {
        selected_.reset();
    }
    board_->update();
}

void ChessView::runAiMove() {
    setThinking(true);
    // The game number captured here lets onAiMove recognise a result from an earlier game.
    const int game = gameNumber_;
    auto* watcher = new QFutureWatcher<std::optional<ChessMove>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, game] {
        // deleteLater, because the watcher is still emitting this signal.
        watcher->deleteLater();
        onAiMove(game, watcher->result());
    });
    // The worker gets copies only; it shares nothing with this view.
    watcher->setFuture(QtConcurrent::run(engine_->computerSearch()));
}

void ChessView::onAiMove(int game, std::optional<ChessMove> move) {
    if (game != gameNumber_) {
        return;  // a search of an earlier game
    }
    setThinking(false);
    // The flag is cleared before this return, so onSessionChanged can start a new search once play
    // resumes.
    if (!link_->isPlaying()) {
        return;
    }
    // A missing or illegal move changes nothing and draws nothing.
    if (engine_->playComputerMove(move)) {
        link_->playTap();
        board_->update();
        checkEnd();
    }
}

// A result dropped during a pause would leave black without a search: ask
// again once the game plays on.
void ChessView::onSessionChanged() {
    if (!link_->isPlaying()) {
        return;
    }
    // A second search is not started while one is pending.
    if (!aiThinking_ && engine_->computerToMove()) {
        runAiMove();
    }
}

bool ChessView::checkEnd() {
    // The end is reported only when the link tests true; the engine's outcome carries the score.
    return *link_ && link_->reportEnd(engine_->outcome());
}

void ChessView::prepareCaches(double cell, qreal pixelRatio) {
    // Unchanged cell size and ratio keep the existing pixmaps.
    if (cell == cacheCell_ && pixelRatio == cacheRatio_) {
        return;
    }
    cacheCell_ = cell;
    cacheRatio_ = pixelRatio;
    squares_ = blankPixmap(QSizeF(cell * 8, cell * 8), pixelRatio);
    {
        QPainter painter(&squares_);
        for (int row = 0; row < 8; ++row) {
            for (int col = 0; col < 8; ++col) {
                // A square is dark when row + column is odd, so square 0, top left, is light.
                const bool dark = (row + col) % 2 == 1;
                painter.fillRect(QRectF(col * cell, row * cell, cell, cell),
                                 ColorShading::argb(dark ? kDarkSquare : kLightSquare));
            }
        }
    }
    for (const ChessColor color : {ChessColor::white, ChessColor::black}) {
        for (int type = 0; type < 6; ++type) {
            const ChessPiece piece{color, static_cast<ChessPieceType>(type)};
            faces_[faceIndex(piece)] = glyphFace(piece, cell, pixelRatio);
        }
    }
}

void ChessView::paintBoard(QPainter& painter, const BoardBox& box) {
    const QRectF rect = box.boxRect();
    if (rect.isEmpty()) {
        return;
    }
    const double cell = box.sx();
    // One world unit is one cell, so the box's x scale is the cell size in pixels.
    prepareCaches(cell, painter.device()->devicePixelRatioF());
    painter.drawPixmap(QPointF(0, 0), squares_);
    // The highlight and dots are drawn before the pieces, so a piece stays visible on its square.
    if (selected_) {
        painter.fillRect(QRectF((*selected_ % 8) * cell, (*selected_ / 8) * cell, cell, cell),
                         ColorShading::argb(kPickedUp));
    }
    if (!targets_.empty()) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(ColorShading::argb(kNavy), 1.5));
        painter.setBrush(ColorShading::argb(kTargetGreen));
        for (const int square : targets_) {
            // Dots keep a fixed 16 px diameter whatever the cell size, centred on each target
            // cell.
            painter.drawEllipse(QPointF((square % 8 + 0.5) * cell, (square / 8 + 0.5) * cell), kTargetDot / 2,
                                kTargetDot / 2);
        }
        painter.restore();
    }
    const auto& squares = engine_->board();
    for (int square = 0; square < ChessEngine::kSquares; ++square) {
        const auto& piece = squares[static_cast<std::size_t>(square)];
        if (piece) {
            painter.drawPixmap(QPointF((square % 8) * cell, (square / 8) * cell), faces_[faceIndex(*piece)]);
        }
    }
}

}  // namespace tolvaren
