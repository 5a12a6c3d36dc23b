/*
 * Lays out and draws the hangman game: a lives chip, a framed gallows, the word tiles and an A–Z
 * keyboard in a centred column. layoutColumn stores the tops of the word and key rows, and
 * tileRect, keyRect and keyAt reuse those tops, so it must run after any change of size, word or
 * chip text. Presses are tracked by tap_ and pressedKey_. On release, handleKey sends the letter
 * to the engine, redraws through showEngine and reports the score and end status to the
 * SessionLink. GallowsPainter draws as much of the figure as the miss count gives.
 */
#include "games/hangman/ui/hangman_view.h"

#include "core/session/game_session_controller.h"
#include "games/common/session/session_link.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/cartoon3d.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/emoji_font.h"
#include "shared/widgets/cartoon_block3d.h"
#include "shared/widgets/cartoon_board3d.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

namespace tolvaren {
namespace {

constexpr int kLetters = 26;
constexpr quint32 kNavy = 0xFF0F172A;
constexpr quint32 kFoundTile = 0xFFFEF9C3;
constexpr quint32 kOpenKey = 0xFF3B82F6;
constexpr quint32 kHitKey = 0xFF4ADE80;
constexpr quint32 kMissKey = 0xFFCBD5E1;
// This is the margin between the board frame and the gallows area, on every side.
constexpr double kGallowsPadding = 6;
// The figure is drawn in navy, so the drawing area stays light in the dark
// theme too (a surface this light is not swapped for the dark one).
constexpr quint32 kGallowsSurface = 0xFFDDE6F0;
// static_cast truncates, so adding 0.999 rounds the fractional frame sum up to whole pixels. Only
// the height includes the board's shadow.
constexpr int kBoardHeight = static_cast<int>(GallowsPainter::kHeight + 2 * kGallowsPadding +
                                              2 * (CartoonBoard3D::kFrameInset + CartoonBoard3D::kFrameBorder +
                                                   CartoonBoard3D::kSurfaceBorder) +
                                              CartoonBoard3D::kShadow + 0.999);
constexpr int kBoardWidth = static_cast<int>(GallowsPainter::kWidth + 2 * kGallowsPadding +
                                             2 * (CartoonBoard3D::kFrameInset + CartoonBoard3D::kFrameBorder +
                                                  CartoonBoard3D::kSurfaceBorder) +
                                             0.999);

// How many items of `size` with `spacing` between them fit in `width` (at least one).
int perRow(int width, int size, int spacing) {
    // For example, 460 wide with keys of 36 and gaps of 5 gives 465 / 41 = 11 keys per row, and
    // with tiles of 38 and gaps of 8 it gives 468 / 46 = 10.
    return std::max(1, (width + spacing) / (size + spacing));
}

int rowsOf(int count, int columns) {
    // This is ceiling division; 26 keys at 11 per row give 36 / 11 = 3 rows.
    return (count + columns - 1) / columns;
}

// The rectangle of item `index` of `count` in centred wrapping rows starting at `top`.
QRect flowRect(int index, int count, int columnLeft, int columnWidth, int top, QSize item, int spacing,
               int runSpacing) {
    const int columns = perRow(columnWidth, item.width(), spacing);
    const int row = index / columns;
    // Only the last row can hold fewer items. Each row is centred on its own width.
    const int inRow = std::min(columns, count - row * columns);
    const int rowWidth = inRow * item.width() + (inRow - 1) * spacing;
    // For example, the third key row holds 26 − 22 = 4 keys, 4 × 36 + 3 × 5 = 159 wide, so in a
    // 460 column it starts 150 in from the column's left.
    const int left = columnLeft + (columnWidth - rowWidth) / 2;
    return QRect(left + (index % columns) * (item.width() + spacing), top + row * (item.height() + runSpacing),
                 item.width(), item.height());
}

}  // namespace

GallowsPainter::GallowsPainter(QWidget* parent) : QWidget(parent) {
    // Clicks pass through to HangmanView, which handles all input.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    setFixedSize(kWidth, kHeight);
}

void GallowsPainter::setMisses(int misses) {
    // It repaints only when the count actually changes.
    if (misses != misses_) {
        misses_ = misses;
        update();
    }
}

void GallowsPainter::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double h = kHeight;
    // These draw the base, the upright post and the top beam, in that order.
    Cartoon3D::drawExtrudedBox(painter, QRectF(16, h - 12, 74, 7), ColorShading::argb(0xFFB45309), 3, 4);
    Cartoon3D::drawExtrudedBox(painter, QRectF(34, 8, 8, h - 18), ColorShading::argb(0xFFD97706), 2, 4);
    Cartoon3D::drawExtrudedBox(painter, QRectF(34, 8, 70, 7), ColorShading::argb(0xFFD97706), 2.5, 4);
    QPen pen(ColorShading::argb(kNavy), 3.5, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(pen);
    // The rope is always drawn, even with no misses.
    painter.drawLine(QPointF(99, 15), QPointF(99, 25));
    // The head appears with the first miss.
    if (misses_ >= 1) {
        Cartoon3D::drawSphere(painter, QPointF(99, 36), ColorShading::argb(0xFFFDE68A), 11);
    }
    // The pen is set again before the limbs, so they use it whatever state drawSphere left on the
    // painter.
    painter.setPen(pen);
    struct Limb {
        int from;
        QPointF a;
        QPointF b;
    };
    // from is the miss count at which each limb appears. The body comes at 2, the arms at 3 and 4
    // and the legs at 5 and 6, so the figure is complete at kMaxMisses.
    static const Limb kLimbs[] = {
        {2, {99, 47}, {99, 74}}, {3, {99, 54}, {82, 66}}, {4, {99, 54}, {116, 66}},
        {5, {99, 74}, {86, 94}}, {6, {99, 74}, {112, 94}},
    };
    for (const Limb& limb : kLimbs) {
        if (misses_ >= limb.from) {
            painter.drawLine(limb.a, limb.b);
        }
    }
}

HangmanView::HangmanView(GameSessionController* controller, QWidget* parent)
    : QWidget(parent), link_(new SessionLink(controller, this)), engine_(controller ? controller->effectiveSeed() : 0) {
    livesChip_ = new QPushButton(this);
    livesChip_->setProperty("tvChip", true);
    livesChip_->setFocusPolicy(Qt::NoFocus);
    livesChip_->setFont(withEmojiFallback(livesChip_->font()));
    // It only informs; presses go through it.
    livesChip_->setAttribute(Qt::WA_TransparentForMouseEvents, true);

    board_ = new CartoonBoard3D(this);
    // The board and its gallows take no input, so presses fall through to the keys beneath.
    board_->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    board_->setSurfaceColor(ColorShading::argb(kGallowsSurface));
    board_->setPadding(QMarginsF(kGallowsPadding, kGallowsPadding, kGallowsPadding, kGallowsPadding));
    gallows_ = new GallowsPainter(board_);
    board_->setChild(gallows_);

    // The first lambda reports whether the round has been touched, meaning any guess was taken.
    // The second lambda draws the next word in place and redraws.
    link_->resetInPlaceOnRestart(
        [this] { return !engine_.guessed().isEmpty(); },
        [this] {
            engine_.reset();
            showEngine();
        });
    // Rebuilds the chip text whenever the language changes.
    link_->retranslate([this] { refreshTexts(); });
    showEngine();
}

void HangmanView::refreshTexts() {
    // Lives left is kMaxMisses minus misses; 2 misses show as "Lives: 4/6".
    livesChip_->setText(currentTexts().gameLives() + QStringLiteral(": ") +
                        QString::number(HangmanEngine::kMaxMisses - engine_.misses()) + QStringLiteral("/") +
                        QString::number(HangmanEngine::kMaxMisses));
    // The chip's size hint follows its text, so the layout is redone after every text change.
    layoutColumn();
}

void HangmanView::showEngine() {
    gallows_->setMisses(engine_.misses());
    // This also re-lays the column, which keeps wordTop_ and keysTop_ right for a new word's
    // length.
    refreshTexts();
    update();
}

void HangmanView::handleKey(int letterIndex) {
    // Indices 0–25 map to A–Z. A refused guess is ignored here but still redraws.
    engine_.guess(QString(QChar(u'A' + letterIndex)));
    showEngine();
    // The link is tested before reporting and again after reportScore. A false result from
    // reportScore also skips the end report.
    if (!*link_) {
        return;
    }
    const std::int64_t score = engine_.score();
    if (!link_->reportScore(score) || !*link_) {
        return;
    }
    // A round still in play reports only its score.
    if (engine_.won()) {
        link_->report(score, GameSessionStatus::won);
    } else if (engine_.lost()) {
        link_->report(score, GameSessionStatus::lost);
    }
}

void HangmanView::layoutColumn() {
    // The column is at most kMaxWidth wide and is centred in the view.
    const int columnWidth = std::min(kMaxWidth, width());
    const int left = (width() - columnWidth) / 2;
    const QSize chip = livesChip_->sizeHint();
    const int wordLength = static_cast<int>(engine_.secret().size());
    const int wordRows = rowsOf(wordLength, perRow(columnWidth, kTileWidth, kTileSpacing));
    const int keyRows = rowsOf(kLetters, perRow(columnWidth, kKeyWidth, kKeySpacing));
    const int wordHeight = wordRows * kTileHeight + (wordRows - 1) * kTileSpacing;
    const int keysHeight = keyRows * kKeyHeight + (keyRows - 1) * kKeyRunSpacing;
    // This is the full height of the stacked parts: chip, gap, board, gap, word rows, gap and key
    // rows.
    const int used = chip.height() + kGallowsGap + kBoardHeight + kWordGap + wordHeight + kKeysGap + keysHeight;
    // The stack is centred vertically. When it is taller than the view, it starts at the top
    // instead of going above it.
    const int top = std::max(0, (height() - used) / 2);
    livesChip_->setGeometry(left + (columnWidth - chip.width()) / 2, top, chip.width(), chip.height());
    const int boardTop = top + chip.height() + kGallowsGap;
    board_->setGeometry((width() - kBoardWidth) / 2, boardTop, kBoardWidth, kBoardHeight);
    // These tops are read by tileRect and keyRect, so they hold only until the next layout.
    wordTop_ = boardTop + kBoardHeight + kWordGap;
    keysTop_ = wordTop_ + wordHeight + kKeysGap;
}

QRect HangmanView::tileRect(int position) const {
    const int columnWidth = std::min(kMaxWidth, width());
    // Uses the same flow as layoutColumn, with tile spacing both between tiles and between rows.
    return flowRect(position, static_cast<int>(engine_.secret().size()), (width() - columnWidth) / 2, columnWidth,
                    wordTop_, QSize(kTileWidth, kTileHeight), kTileSpacing, kTileSpacing);
}

QRect HangmanView::keyRect(int letterIndex) const {
    const int columnWidth = std::min(kMaxWidth, width());
    return flowRect(letterIndex, kLetters, (width() - columnWidth) / 2, columnWidth, keysTop_,
                    QSize(kKeyWidth, kKeyHeight), kKeySpacing, kKeyRunSpacing);
}

std::optional<int> HangmanView::keyAt(QPointF point) const {
    for (int index = 0; index < kLetters; ++index) {
        // This is a linear search over all 26 key rectangles, with the point rounded to whole
        // pixels.
        if (keyRect(index).contains(point.toPoint())) {
            return index;
        }
    }
    return std::nullopt;
}

void HangmanView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QColor navy = ColorShading::argb(kNavy);

    painter.setFont(AppFonts::font(22, QFont::Black));
    const QString& secret = engine_.secret();
    for (int i = 0; i < secret.size(); ++i) {
        const QChar letter = secret.at(i);
        const bool found = engine_.isGuessed(letter);
        CartoonBlock3D::Look look;
        look.color = found ? ColorShading::argb(kFoundTile) : QColor(Qt::white);
        look.radius = 10;
        look.depth = 4;
        const QRectF slot = tileRect(i);
        // The face is shorter than the slot by the depth, leaving room for the 3D edge.
        const QRectF face(slot.x(), slot.y(), slot.width(), slot.height() - look.depth);
        CartoonBlock3D::paintTile(painter, face, look);
        // After a loss, every letter is shown, so the word is revealed.
        if (found || engine_.lost()) {
            painter.setPen(navy);
            painter.drawText(face, Qt::AlignCenter, QString(letter));
        }
    }

    painter.setFont(AppFonts::font(13, QFont::Black));
    for (int index = 0; index < kLetters; ++index) {
        const QChar letter(u'A' + index);
        const bool guessed = engine_.isGuessed(letter);
        const bool hit = guessed && secret.contains(letter);
        CartoonBlock3D::Look look;
        // The key is blue while open, green once hit and grey once missed.
        look.color = ColorShading::argb(!guessed ? kOpenKey : hit ? kHitKey : kMissKey);
        look.radius = 9;
        look.depth = guessed ? 1.5 : 3;
        const QRectF slot = keyRect(index);
        // Guessed keys are shallower, and their face is shifted down by 3 − depth (1.5), so they
        // look pressed. The face height stays slot − 3 either way.
        const QRectF face(slot.x(), slot.y() + (3 - look.depth), slot.width(), slot.height() - 3);
        CartoonBlock3D::paintTile(painter, face, look);
        painter.setPen(guessed ? navy : QColor(Qt::white));
        painter.drawText(face, Qt::AlignCenter, QString(letter));
    }
}

void HangmanView::mousePressEvent(QMouseEvent* event) {
    // Every press is accepted, so none propagates to the parent.
    event->accept();
    if (event->button() != Qt::LeftButton) {
        return;
    }
    pressedKey_ = keyAt(event->position());
    // A guessed key takes no taps.
    if (pressedKey_ && engine_.isGuessed(QChar(u'A' + *pressedKey_))) {
        pressedKey_.reset();
    }
    if (pressedKey_) {
        // Only a press on an open key starts tap tracking; any other press cancels it.
        tap_.press(event->position());
    } else {
        tap_.cancel();
    }
}

void HangmanView::mouseDoubleClickEvent(QMouseEvent* event) {
    // A quick second click is a press like any other.
    mousePressEvent(event);
}

void HangmanView::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    // Movement is passed on only while a press is being tracked.
    if (tap_.isDown()) {
        tap_.move(event->position());
    }
}

void HangmanView::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // The letter goes on only for a left release that tap_.release() accepts and that began on an
    // open key.
    if (event->button() != Qt::LeftButton || !tap_.release() || !pressedKey_) {
        return;
    }
    const int index = *pressedKey_;
    // The pressed key is cleared before handleKey, so a throw cannot leave it set.
    pressedKey_.reset();
    try {
        handleKey(index);
    } catch (...) {
        // Nothing of a tap may leave the event handler.
    }
}

void HangmanView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The base class handles the event first, then the column is laid out for the new size.
    layoutColumn();
}

}  // namespace tolvaren
