/*
 * Draws and drives the word guess screen through three parts: a board, an on-screen keyboard and a
 * view. The board paints one tile for each letter of the secret on every allowed guess row; it
 * reads the engine it holds by reference and ignores the mouse. The keyboard reports a tapped
 * letter. The view wires the keyboard and the delete and submit buttons to the engine, and it must
 * call syncSize after the secret changes and rebuild after edits so that the board and chips
 * repaint. Tile images are cached by letter, kind and pixel size, and the cache is dropped on
 * resize, on a palette change, or on a new device pixel ratio.
 */
#include "games/families/word/word_guess_game.h"

#include "games/families/family_hud.h"
#include "games/families/puzzle/puzzle_grid_view.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/color_shading.h"
#include "shared/widgets/cartoon_block3d.h"
#include "shared/widgets/cartoon_board3d.h"
#include "shared/widgets/cartoon_pill_button.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>

namespace tolvaren {

namespace {

constexpr unsigned kInk = 0xFF0F172A;
// Indexed by the mark from letterState: 0 for absent, 1 for elsewhere in the word, 2 for the right
// place.
constexpr std::array<unsigned, 3> kMarkFills{0xFF64748B, 0xFFF59E0B, 0xFF22C55E};
constexpr unsigned kTypedFill = 0xFFDBEAFE;
// Rows are laid out in QWERTY order; the ten-key top row sets the keyboard's natural width.
constexpr std::array<const char*, 3> kKeyRows{"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
constexpr int kBoardPadding = 10;

}  // namespace

// ---- board -------------------------------------------------------------------

WordGuessBoard::WordGuessBoard(const WordGuessEngine& engine, QWidget* parent)
    : BoardBox(QSizeF(1, 1), parent), engine_(engine) {
    setFramed(true);
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    syncSize();
}

void WordGuessBoard::syncSize() {
    // A secret of length zero still counts as one column, so the world width never reaches zero,
    // which would break the aspect-ratio division in heightForBoardWidth.
    const auto letters = std::max<qsizetype>(1, engine_.secret().size());
    // Each cell is a tile plus a gap on both sides, with 10 padding around the grid. A five-letter
    // secret with six attempts gives a world of 5 cells by 6 rows plus 20 in each direction.
    const double width = letters * (kTile + 2 * kTileGap) + 2 * kBoardPadding;
    const double height = engine_.maxAttempts() * (kTile + 2 * kRowGap) + 2 * kBoardPadding;
    setWorldSize(QSizeF(width, height));
    setMaximumBoxSize(QSizeF(width, height));
    // Cached faces are dropped because tile pixel sizes change along with the world size.
    faces_.clear();
    updateGeometry();
    update();
}

QRectF WordGuessBoard::tileWorld(int row, int column) const {
    // A tile sits one gap inside its cell, so column c starts at padding + c × cell + kTileGap;
    // rows follow the same pattern with kRowGap.
    return QRectF(kBoardPadding + column * (kTile + 2 * kTileGap) + kTileGap,
                  kBoardPadding + row * (kTile + 2 * kRowGap) + kRowGap, kTile, kTile);
}

QRectF WordGuessBoard::tileRect(int row, int column) const {
    const QRectF world = tileWorld(row, column);
    return QRectF(toScreen(world.topLeft()), toScreen(world.bottomRight()));
}

int WordGuessBoard::heightForBoardWidth(int width) const {
    // Frame chrome is rounded up, and the box width is capped at the world width, so the board
    // never scales past one pixel per world unit. For example, a world 200 wide and 300 tall with
    // chrome 8, given width 400, has box width 200 and height 300 + 16 plus the shadow.
    const double chrome = std::ceil(frameChrome());
    const QSizeF world = worldSize();
    const double boxWidth = std::min(world.width(), std::max(0.0, width - 2 * chrome));
    return static_cast<int>(
        std::ceil(boxWidth * world.height() / world.width() + 2 * chrome + CartoonBoard3D::kShadow));
}

const QPixmap& WordGuessBoard::face(const Face& tile, QSize size, qreal ratio) {
    // The key does not include the device pixel ratio, so the whole cache is dropped when the
    // ratio changes.
    if (ratio != facesRatio_) {
        faces_.clear();
        facesRatio_ = ratio;
    }
    // The key packs the letter's code from bit 40 upward, the kind at bit 32, and the width and
    // height masked to 16 bits each.
    const quint64 key = (static_cast<quint64>(tile.letter.unicode()) << 40) | (static_cast<quint64>(tile.kind) << 32) |
                        (static_cast<quint64>(size.width() & 0xFFFF) << 16) |
                        static_cast<quint64>(size.height() & 0xFFFF);
    const auto found = faces_.constFind(key);
    if (found != faces_.cend()) {
        return *found;
    }
    // The pixmap is sized in device pixels and carries the ratio, so it draws at its logical size
    // without blurring.
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF rect(0, 0, size.width(), size.height());
    // Kinds 0 to 2 are marks from letterState and get the deepest block and white text; kind 3 is
    // a letter of the current input and gets the typed fill; kind 4 is an empty white cell.
    const bool marked = tile.kind <= 2;
    const double depth = marked ? 3.5 : tile.kind == 3 ? 3 : 2;
    const QColor fill = marked            ? ColorShading::argb(kMarkFills[static_cast<std::size_t>(tile.kind)])
                        : tile.kind == 3 ? ColorShading::argb(kTypedFill)
                                         : QColor(Qt::white);
    puzzle_faces::paintBlock(painter, rect, fill, 9, depth, 1.8);
    if (!tile.letter.isNull()) {
        // The text box leaves out the bottom band of height depth, so the letter sits on the top
        // face of the block.
        const QRectF top(rect.left(), rect.top(), rect.width(), rect.height() - depth);
        puzzle_faces::paintText(painter, top.adjusted(3, 3, -3, -3), QString(tile.letter),
                                marked ? QColor(Qt::white) : ColorShading::argb(kInk), 18);
    }
    painter.end();
    return *faces_.insert(key, pixmap);
}

void WordGuessBoard::paintWorld(QPainter& painter) {
    const qreal ratio = painter.device()->devicePixelRatio();
    const int letters = static_cast<int>(engine_.secret().size());
    const QStringList& guesses = engine_.guesses();
    for (int row = 0; row < engine_.maxAttempts(); ++row) {
        for (int column = 0; column < letters; ++column) {
            // Rows already guessed show their letters with marks, the row just after them shows
            // the input as typed tiles, and every later row stays empty with kind 4.
            Face tile{QChar(), 4};
            if (row < guesses.size()) {
                const QString& guess = guesses[row];
                tile = Face{column < guess.size() ? guess[column] : QChar(), engine_.letterState(guess, column)};
            } else if (row == guesses.size() && column < engine_.input().size()) {
                tile = Face{engine_.input()[column], 3};
            }
            // tileRect is in widget coordinates; shifting it by boxRect()'s top-left makes it
            // relative to the box.
            const QRectF rect = tileRect(row, column).translated(-boxRect().topLeft());
            const QSize size(static_cast<int>(std::round(rect.width())), static_cast<int>(std::round(rect.height())));
            // Tiles smaller than 2 pixels, as on a squeezed widget, are skipped rather than
            // painted and cached.
            if (size.width() < 2 || size.height() < 2) {
                continue;
            }
            // The position is rounded to whole pixels to match the pixmap, which is sized from the
            // rounded rect.
            painter.drawPixmap(QPointF(std::round(rect.left()), std::round(rect.top())), face(tile, size, ratio));
        }
    }
}

void WordGuessBoard::resizeEvent(QResizeEvent* event) {
    BoardBox::resizeEvent(event);
    // A resize changes tile sizes, so old faces are dropped.
    faces_.clear();
}

void WordGuessBoard::changeEvent(QEvent* event) {
    // A palette change also drops the cached faces, so tiles are repainted fresh.
    if (event->type() == QEvent::PaletteChange) {
        faces_.clear();
    }
    BoardBox::changeEvent(event);
}

// ---- keyboard ----------------------------------------------------------------

WordGuessKeyboard::WordGuessKeyboard(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
}

QSize WordGuessKeyboard::sizeHint() const {
    // The natural width is the top row's 10 keys and 9 gaps; the height is three rows, each with a
    // gap above and below.
    const double width = 10 * kKeyWidth + 9 * kKeyGap;
    return QSize(static_cast<int>(std::ceil(width)),
                 static_cast<int>(std::ceil(3 * (kKeyHeight + 2 * kRowGap))));
}

QSize WordGuessKeyboard::minimumSizeHint() const {
    // The minimum width of 120 lets the keyboard shrink, while its height stays fixed.
    return QSize(120, sizeHint().height());
}

double WordGuessKeyboard::scale() const {
    // The scale never goes above 1: a narrow widget shrinks the keys proportionally, but a wide
    // one does not enlarge them.
    return std::min(1.0, width() / static_cast<double>(sizeHint().width()));
}

QRectF WordGuessKeyboard::keyRect(QChar letter) const {
    const double s = scale();
    for (std::size_t row = 0; row < kKeyRows.size(); ++row) {
        const QString keys = QString::fromLatin1(kKeyRows[row]);
        // The letter is uppercased so lowercase input matches; a letter on no row falls through to
        // an empty rect.
        const auto at = keys.indexOf(letter.toUpper());
        if (at < 0) {
            continue;
        }
        const double rowWidth = (keys.size() * kKeyWidth + (keys.size() - 1) * kKeyGap) * s;
        // Each row is centred on its own, so a 9-key row at scale 1 is indented by half of
        // kKeyWidth + kKeyGap on each side relative to the top row.
        const double left = (width() - rowWidth) / 2 + at * (kKeyWidth + kKeyGap) * s;
        const double top = (row * (kKeyHeight + 2 * kRowGap) + kRowGap) * s;
        return QRectF(left, top, kKeyWidth * s, kKeyHeight * s);
    }
    return {};
}

std::optional<QChar> WordGuessKeyboard::letterAt(QPointF point) const {
    for (const char* row : kKeyRows) {
        for (const char* key = row; *key != '\0'; ++key) {
            if (keyRect(QLatin1Char(*key)).contains(point)) {
                // The hit test scans the keys row by row and returns the first whose rect holds
                // the point; a miss gives nullopt.
                return QLatin1Char(*key);
            }
        }
    }
    return std::nullopt;
}

void WordGuessKeyboard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double depth = 2.5 * scale();
    for (const char* row : kKeyRows) {
        for (const char* key = row; *key != '\0'; ++key) {
            const QRectF rect = keyRect(QLatin1Char(*key));
            puzzle_faces::paintBlock(painter, rect, Qt::white, 8, depth, 1.6);
            const QRectF top(rect.left(), rect.top(), rect.width(), rect.height() - depth);
            puzzle_faces::paintText(painter, top.adjusted(2, 2, -2, -2), QString(QLatin1Char(*key)),
                                    ColorShading::argb(kInk), 14 * scale());
        }
    }
}

void WordGuessKeyboard::mousePressEvent(QMouseEvent* event) {
    // A left press records the key under it; any other button, or a press between keys, clears the
    // record.
    pressed_ = event->button() == Qt::LeftButton ? letterAt(event->position()) : std::nullopt;
    event->accept();
}

void WordGuessKeyboard::mouseReleaseEvent(QMouseEvent* event) {
    const auto pressed = pressed_;
    pressed_.reset();
    event->accept();
    // A letter is emitted only when the release lands on the same key as the press; dragging to
    // another key cancels it.
    if (event->button() == Qt::LeftButton && pressed && letterAt(event->position()) == pressed) {
        emit letterTapped(*pressed);
    }
}

// ---- view --------------------------------------------------------------------

WordGuessView::WordGuessView(GameSessionController* controller, WordGuessConfig config, QWidget* parent)
    : FamilyViewBase(controller, parent), engine_(std::move(config), sessionSeed()) {
    // A restart is offered once a guess is submitted or a letter is typed. Restarting draws a new
    // secret whose length may differ, so the board is resized and its height refit afterwards.
    installRestartRule([this] { return !engine_.guesses().isEmpty() || !engine_.input().isEmpty(); },
                       [this] {
                           engine_.reset();
                           board_->syncSize();
                           fitBoard();
                       });
    const QColor accent = ColorShading::argb(engine_.config().accentColor);
    const QMarginsF padding(11, 4, 11, 4);
    goalChip_ = family_chips::blockChip(ColorShading::argb(kGoalFill), ColorShading::argb(kInk), 12.5, padding);
    movesChip_ = family_chips::blockChip(ColorShading::argb(kMovesFill), ColorShading::argb(kInk), 12.5, padding);
    auto* hud = new FamilyHudRow;
    hud->addChip(goalChip_);
    hud->addChip(movesChip_);

    board_ = new WordGuessBoard(engine_);
    board_->setFrameColor(accent);
    board_->setSurfaceColor(ColorShading::argb(0xFFFEF9C3));
    // The clip radius is 20 minus the frame padding, surface border and frame inset, clamped at
    // zero.
    board_->setClipRadius(std::max(
        0.0, 20 - BoardBox::kFramePadding - CartoonBoard3D::kSurfaceBorder - CartoonBoard3D::kFrameInset));

    keyboard_ = new WordGuessKeyboard;
    connect(keyboard_, &WordGuessKeyboard::letterTapped, this, [this](QChar letter) {
        // Exceptions thrown while typing are swallowed so they cannot leave the Qt slot.
        try {
            typeLetter(letter);
        } catch (...) {
        }
    });

    deleteButton_ = new CartoonPillButton;
    deleteButton_->setIconName(QStringLiteral("backspace_outlined"));
    deleteButton_->setBackground(Qt::white);
    deleteButton_->setForeground(ColorShading::argb(kInk));
    // Both buttons are set never to take keyboard focus.
    deleteButton_->setFocusPolicy(Qt::NoFocus);
    submitButton_ = new CartoonPillButton;
    submitButton_->setIconName(QStringLiteral("check_circle_outline_rounded"));
    submitButton_->setBackground(accent);
    submitButton_->setForeground(Qt::white);
    submitButton_->setFocusPolicy(Qt::NoFocus);
    connect(deleteButton_, &CartoonPillButton::tapped, this, [this] {
        try {
            deleteLetter();
        } catch (...) {
        }
    });
    connect(submitButton_, &CartoonPillButton::tapped, this, [this] {
        try {
            submitGuess();
        } catch (...) {
        }
    });
    auto* buttons = new QWidget;
    auto* buttonFlow = new CenteredFlowLayout(buttons, 10, 8);
    buttonFlow->addWidget(deleteButton_);
    buttonFlow->addWidget(submitButton_);

    auto* column = new QWidget;
    column->setMaximumWidth(440);
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(0);
    columnLayout->addStretch(1);
    columnLayout->addWidget(hud);
    columnLayout->addSpacing(10);
    columnLayout->addWidget(board_);
    columnLayout->addSpacing(12);
    columnLayout->addWidget(keyboard_);
    columnLayout->addSpacing(10);
    columnLayout->addWidget(buttons);
    columnLayout->addStretch(1);

    auto* content = new QWidget;
    content->setAutoFillBackground(false);
    auto* contentLayout = new QHBoxLayout(content);
    contentLayout->setContentsMargins(10, 6, 10, 6);
    contentLayout->addStretch(0);
    contentLayout->addWidget(column, 1);
    contentLayout->addStretch(0);

    scroll_ = new QScrollArea(this);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    scroll_->viewport()->setAutoFillBackground(false);
    scroll_->setWidget(content);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll_);
    fitBoard();
    refreshTexts();
}

void WordGuessView::resizeEvent(QResizeEvent* event) {
    FamilyViewBase::resizeEvent(event);
    fitBoard();
}

void WordGuessView::fitBoard() {
    // The board's height is derived from the view width less 20, which matches the content's
    // 10-pixel side margins, capped at the column's 440 maximum, so the board keeps its aspect
    // ratio.
    board_->setFixedHeight(board_->heightForBoardWidth(std::min(440, std::max(0, width() - 20))));
}

void WordGuessView::typeLetter(QChar letter) {
    // typeLetter and deleteLetter always rebuild, even when the engine ignored the edit.
    engine_.addLetter(letter);
    rebuild();
}

void WordGuessView::deleteLetter() {
    engine_.backspace();
    rebuild();
}

void WordGuessView::submitGuess() {
    // The accepted flag is reported with the score and result, so a refused submit (wrong length,
    // or after the end) can be told apart from a real guess.
    const bool accepted = engine_.submit();
    const int score = engine_.score();
    const FamilyResult result = resultOf(engine_.won(), engine_.lost());
    reportAcceptedInput(accepted, score, result);
}

void WordGuessView::refreshTexts() {
    const AppLocalizations& texts = currentTexts();
    // The goal chip shows the secret's length; the moves chip shows guesses used out of the
    // maximum, for example 2/6.
    family_chips::setChipText(goalChip_, QStringLiteral("🔤 ") + texts.hudGoal() + QStringLiteral(": ") +
                                             QString::number(engine_.secret().size()));
    family_chips::setChipText(movesChip_, QStringLiteral("📝 ") + texts.gameMoves() + QStringLiteral(": ") +
                                              QString::number(engine_.guesses().size()) + QStringLiteral("/") +
                                              QString::number(engine_.maxAttempts()));
    deleteButton_->setLabel(texts.hudDelete());
    submitButton_->setLabel(texts.hudSubmit());
}

void WordGuessView::rebuild() {
    refreshTexts();
    // The board is repainted explicitly because its tiles come from engine state rather than from
    // any label.
    board_->update();
    update();
}

}  // namespace tolvaren
