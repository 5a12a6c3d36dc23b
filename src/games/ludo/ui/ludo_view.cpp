/*
 * Builds the ludo screen: a die readout and a Roll button on top, and below them two lanes (player
 * and computer) of four token rows inside a LaneScroller. Each action changes the LudoEngine and
 * then calls refresh, which rewrites the die text, enables or dims Roll, and pushes every token's
 * position, movable flag and tap handler into its row. After the player rolls or moves,
 * runAiIfNeeded plays the computer's turns at once and checks the end through the SessionLink.
 * EmojiLine, LudoTokenPainter and LudoLane cache their drawing in pixmaps, and LaneScroller
 * switches the lanes between side by side and stacked according to its width.
 */
#include "games/ludo/ui/ludo_view.h"

#include "core/theme/theme_spec.h"
#include "games/common/kit/cached_board.h"
#include "games/common/session/session_link.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/bidi_text.h"
#include "shared/rendering/cartoon3d.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/emoji_font.h"
#include "shared/widgets/cartoon_block3d.h"
#include "shared/widgets/cartoon_board3d.h"
#include "shared/widgets/cartoon_pill_button.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace tolvaren {
namespace {

constexpr quint32 kNavy = 0xFF0F172A;
constexpr quint32 kRed = 0xFFEF4444;
constexpr quint32 kBlue = 0xFF3B82F6;
constexpr quint32 kDieYellow = 0xFFFACC15;
constexpr quint32 kMovable = 0xFFFEF08A;
constexpr quint32 kResting = 0xFFF8FAFC;
constexpr quint32 kTrack = 0xFFE2E8F0;
constexpr int kTokenSide = 30;

QColor laneColour(int player) {
    // The human's lane is red; every other player gets blue.
    return ColorShading::argb(player == LudoEngine::kHuman ? kRed : kBlue);
}

QLabel* heavyLabel(double size, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(withEmojiFallback(AppFonts::font(size, 900)));
    label->setStyleSheet(QStringLiteral("color: #0F172A; background: transparent;"));
    // Transparent to the mouse, so taps on the label fall through to the row that handles them.
    label->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    return label;
}

}  // namespace

// One line of heavy text with colour emoji, drawn once into a pixmap and
// blitted: colour emoji glyphs are costly to draw on every repaint.
class EmojiLine : public QWidget {
public:
    // How the line reads: as written, left to right (the die's "🎲 5"), or
    // in the layout's direction (a lane's title, its dot at the start side
    // whatever the script of the name after it).
    enum class Reading { leftToRight, layout };

    EmojiLine(double size, Qt::Alignment alignment, Reading reading, QWidget* parent)
        : QWidget(parent), font_(withEmojiFallback(AppFonts::font(size, 900))), alignment_(alignment), reading_(reading) {
        setAttribute(Qt::WA_TransparentForMouseEvents, true);
        // A fixed vertical policy keeps the line at its text height inside stretching layouts.
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    // The cache is dropped only on a real change. updateGeometry is needed because the width hint
    // follows the text.
    void setText(const QString& text) {
        if (text != text_) {
            text_ = text;
            cache_ = QPixmap();
            updateGeometry();
            update();
        }
    }
    const QString& text() const { return text_; }
    void setColour(const QColor& colour) {
        if (colour != colour_) {
            colour_ = colour;
            cache_ = QPixmap();
            update();
        }
    }
    QSize sizeHint() const override {
        const QFontMetricsF metrics(font_);
        // The hint is the text's advance plus 4 px and its line height plus 2 px, both rounded up;
        // the cached pixmap uses this same size.
        return QSize(static_cast<int>(std::ceil(metrics.horizontalAdvance(text_))) + 4,
                     static_cast<int>(std::ceil(metrics.height())) + 2);
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void changeEvent(QEvent* event) override {
        // The layout reading depends on direction, so a direction change must redraw the cache.
        if (event->type() == QEvent::LayoutDirectionChange) {
            cache_ = QPixmap();
        }
        QWidget::changeEvent(event);
    }

    void paintEvent(QPaintEvent*) override {
        const qreal ratio = devicePixelRatioF();
        const QSize hint = sizeHint();
        // The cache is rebuilt when it was cleared or when the widget moves to a screen with
        // another pixel ratio. It is sized hint × ratio so glyphs stay sharp.
        if (cache_.isNull() || cache_.devicePixelRatio() != ratio) {
            cache_ = QPixmap(hint * ratio);
            cache_.setDevicePixelRatio(ratio);
            cache_.fill(Qt::transparent);
            QPainter painter(&cache_);
            painter.setRenderHint(QPainter::TextAntialiasing, true);
            painter.setFont(font_);
            painter.setPen(colour_);
            const QRectF box(QPointF(0, 0), QSizeF(hint));
            if (reading_ == Reading::leftToRight) {
                BidiText::drawLeftToRight(painter, box, Qt::AlignCenter, text_);
            } else {
                painter.setLayoutDirection(layoutDirection());
                painter.drawText(box, Qt::AlignCenter, text_);
            }
        }
        QPainter painter(this);
        // alignedRect mirrors a left alignment in right-to-left layouts, so the pixmap lands at
        // the start side.
        const QRect target = QStyle::alignedRect(layoutDirection(), alignment_ | Qt::AlignVCenter, hint, rect());
        painter.drawPixmap(target.topLeft(), cache_);
    }

private:
    QFont font_;
    Qt::Alignment alignment_;
    Reading reading_;
    QString text_;
    QColor colour_{0x0F, 0x17, 0x2A};
    QPixmap cache_;
};

namespace {

// The token of a row: a sphere in the lane's colour with its number.
class LudoTokenPainter : public QWidget {
public:
    LudoTokenPainter(QColor colour, int number, QWidget* parent) : QWidget(parent), colour_(colour), number_(number) {
        setFixedSize(kTokenSide, kTokenSide);
        setAttribute(Qt::WA_TransparentForMouseEvents, true);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // The token never changes: painted once per pixel ratio.
        const qreal ratio = devicePixelRatioF();
        if (face_.isNull() || face_.devicePixelRatio() != ratio) {
            face_ = QPixmap(size() * ratio);
            face_.setDevicePixelRatio(ratio);
            face_.fill(Qt::transparent);
            QPainter painter(&face_);
            painter.setRenderHint(QPainter::Antialiasing, true);
            // On the 30 px token the radius is 13.5 and the centre sits 1.62 px above the middle.
            const double radius = 0.45 * std::min(width(), height());
            const QPointF centre(width() / 2.0, height() / 2.0 - radius * 0.12);
            Cartoon3D::drawSphere(painter, centre, colour_, radius, SpherePattern::glossy, std::nullopt, 0.5);
            painter.setPen(Qt::white);
            painter.setFont(AppFonts::font(12, 900));
            painter.drawText(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), Qt::AlignCenter,
                             QString::number(number_));
        }
        QPainter(this).drawPixmap(0, 0, face_);
    }

private:
    QPixmap face_;
    QColor colour_;
    int number_;
};

}  // namespace

// How far a token is along: a rounded track with a bar in the lane's colour,
// growing from the token's side (the right in right to left).
class LudoProgressBar : public QWidget {
public:
    LudoProgressBar(QColor colour, QWidget* parent) : QWidget(parent), colour_(colour) {
        setFixedHeight(10);
        setMinimumWidth(40);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setAttribute(Qt::WA_TransparentForMouseEvents, true);
    }
    // Shares outside 0..1 are clamped, and the bar repaints only when the value changes.
    void setShare(double share) {
        share = std::clamp(share, 0.0, 1.0);
        if (share != share_) {
            share_ = share;
            update();
        }
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::NoPen);
        const QRectF track(rect());
        painter.setBrush(ColorShading::argb(kTrack));
        painter.drawRoundedRect(track, 6, 6);
        if (share_ > 0) {
            const double width = track.width() * share_;
            // In right-to-left layouts the bar grows from the right edge.
            const double left = layoutDirection() == Qt::RightToLeft ? track.right() - width : track.left();
            painter.setBrush(colour_);
            painter.drawRoundedRect(QRectF(left, track.top(), width, track.height()), 6, 6);
        }
    }

private:
    QColor colour_;
    double share_ = 0;
};

// A lane's framed board, painted once per size, palette and pixel ratio;
// its title and rows lie on the surface, in a column. Where the lanes stand
// one above the other (a phone's width) they pad their column less, so
// that both fit a phone's height below the die.
class LudoLane : public CachedBoard {
public:
    static constexpr double kPadding = 14;
    static constexpr double kStackedPadding = 10;

    LudoLane(int player, QWidget* parent) : CachedBoard(parent), column_(new QVBoxLayout(this)) {
        frame()->setFrameColor(laneColour(player));
        frame()->setSurfaceColor(Qt::white);
        frame()->setRadius(20);
        // Applies the unstacked padding and the matching margins of the column.
        setStacked(false);
    }
    QVBoxLayout* column() const { return column_; }
    void setStacked(bool stacked) {
        const double padding = stacked ? kStackedPadding : kPadding;
        frame()->setPadding(QMarginsF(padding, padding, padding, padding));
        // Margins equal the frame inset, both borders and the padding, rounded up, so the title
        // and rows sit on the white surface. The bottom also clears the shadow.
        const int inset = static_cast<int>(std::ceil(CartoonBoard3D::kFrameInset + CartoonBoard3D::kFrameBorder +
                                                     CartoonBoard3D::kSurfaceBorder + padding));
        column_->setContentsMargins(inset, inset, inset, inset + static_cast<int>(CartoonBoard3D::kShadow));
        column_->setSpacing(stacked ? 4 : 6);
        // The padding changes how the frame is painted, so the cached background must be redrawn.
        dropCaches();
        update();
    }

protected:
    // Paints the frame into CachedBoard's cache; paintEvent only blits the cached pixmap for the
    // current ratio.
    void paintBackground(QPainter& painter) override { paintFrame(painter, rect()); }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawPixmap(0, 0, background(devicePixelRatioF()));
    }

private:
    QVBoxLayout* column_;
};

namespace {

// The two lanes, centred: side by side where two lanes of at least
// `kSideBySideLane` fit across, else one above the other in a column at most
// `maxWidth` wide; the wheel scrolls them when they are taller than the
// room. A plain child (no scroll viewport), so it always paints with the
// view, also through the stage's effects.
class LaneScroller : public QWidget {
public:
    static constexpr int kSideBySideLane = 340;
    static constexpr int kGap = 16;

    LaneScroller(const std::array<LudoLane*, LudoEngine::kPlayers>& lanes, int maxWidth, QWidget* parent)
        : QWidget(parent), content_(new QWidget(this)), lanes_(lanes), maxWidth_(maxWidth) {
        column_ = new QBoxLayout(QBoxLayout::TopToBottom, content_);
        column_->setContentsMargins(0, 0, 0, 0);
        column_->setSpacing(kGap);
        for (LudoLane* lane : lanes_) {
            // Lanes start stacked in a top-to-bottom layout, matching what place chooses for a
            // narrow width.
            lane->setStacked(true);
            column_->addWidget(lane, 0, Qt::AlignTop);
        }
        content_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    QSize sizeHint() const override { return QSize(maxWidth_, content_->sizeHint().height()); }
    // A zero minimum lets the parent squeeze the scroller; content that no longer fits is reached
    // with the wheel.
    QSize minimumSizeHint() const override { return QSize(0, 0); }

protected:
    void resizeEvent(QResizeEvent*) override { place(); }
    void wheelEvent(QWheelEvent* event) override {
        // One wheel notch (120 units) scrolls 60 px; place clamps the offset.
        offset_ -= event->angleDelta().y() / 2;
        place();
        event->accept();
    }
    bool event(QEvent* event) override {
        // A layout request means the content's size hint may have changed, for example after new
        // text, so the content is placed again.
        if (event->type() == QEvent::LayoutRequest) {
            place();
        }
        return QWidget::event(event);
    }

private:
    void place() {
        // Lanes sit side by side from 2 × 340 + 16 = 696 px upward.
        const bool sideBySide = width() >= 2 * kSideBySideLane + kGap;
        const auto direction = sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
        // Only on a switch are the lanes re-padded and the layout activated, so that the content's
        // height hint below reflects the new direction.
        if (column_->direction() != direction) {
            column_->setDirection(direction);
            for (LudoLane* lane : lanes_) {
                lane->setStacked(!sideBySide);
            }
            column_->activate();
        }
        // The content is at most one lane width, or two plus the gap when side by side, and is
        // centred horizontally.
        const int w = std::min(width(), sideBySide ? 2 * maxWidth_ + kGap : maxWidth_);
        const int h = content_->sizeHint().height();
        // The offset is kept between 0 and the overflow, so content shorter than the room always
        // sits at the top.
        offset_ = std::clamp(offset_, 0, std::max(0, h - height()));
        content_->setGeometry((width() - w) / 2, -offset_, w, h);
    }

    QWidget* content_;
    QBoxLayout* column_ = nullptr;
    std::array<LudoLane*, LudoEngine::kPlayers> lanes_;
    int maxWidth_;
    int offset_ = 0;
};

}  // namespace

// One token's row: token, progress bar and position; a tap reports only
// while the row is movable.
class LudoTokenRow : public CartoonBlock3D {
public:
    LudoTokenRow(int player, int token, FrameTicker* ticker, QWidget* parent)
        : CartoonBlock3D(parent, ticker) {
        auto* content = new QWidget();
        // The row's content ignores the mouse, so press and release reach the row itself.
        content->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        auto* row = new QHBoxLayout(content);
        row->setContentsMargins(8, 0, 10, 0);
        row->setSpacing(10);
        // Tokens are shown numbered from 1.
        row->addWidget(new LudoTokenPainter(laneColour(player), token + 1, content));
        bar_ = new LudoProgressBar(laneColour(player), content);
        row->addWidget(bar_, 1);
        label_ = heavyLabel(13, content);
        label_->setMinimumWidth(56);
        label_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row->addWidget(label_);
        setChild(content);
        setLook(kRestingLook);
        // One height whether the row is raised or not, so that no row moves
        // when the movable ones rise: the token with the raised border and
        // depth around it.
        setFixedHeight(kTokenSide + 2 * static_cast<int>(std::ceil(kMovableLook.borderWidth)) +
                       static_cast<int>(std::ceil(kMovableLook.depth)));
    }

    // Shows "Yard", "Home" or "n/44" and fills the bar to position / 44, so a token at 22 shows
    // half and a yard token shows an empty bar. The tap handler is replaced on every call.
    void show(int position, bool movable, std::function<void()> onTap) {
        label_->setText(position == LudoEngine::kYard ? QStringLiteral("Yard")
                        : position == LudoEngine::kHome ? QStringLiteral("Home")
                                                        : QStringLiteral("%1/%2").arg(position).arg(LudoEngine::kHome));
        bar_->setShare(position < 0 ? 0.0 : position / static_cast<double>(LudoEngine::kHome));
        movable_ = movable;
        onTap_ = std::move(onTap);
        setCursor(movable ? Qt::PointingHandCursor : Qt::ArrowCursor);
        const Look look = movable ? kMovableLook : kRestingLook;
        // The look is reapplied only when its colour or depth differs from the current look.
        if (look.color != this->look().color || look.depth != this->look().depth) {
            setLook(look);
        }
    }

    QString text() const { return label_->text(); }
    bool movable() const { return movable_; }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        pressed_ = event->button() == Qt::LeftButton;
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // A tap needs a left press on this row and a release still inside it; dragging off cancels
        // the tap.
        const bool tapped = pressed_ && rect().contains(event->position().toPoint());
        pressed_ = false;
        event->accept();
        if (tapped && movable_ && onTap_) {
            const auto onTap = onTap_;  // the handler may refresh this row
            onTap();
        }
    }

private:
    inline static const Look kRestingLook{ColorShading::argb(kResting), 12, 1.5, 1.5};
    inline static const Look kMovableLook{ColorShading::argb(kMovable), 12, 3.5, 2.2};

    LudoProgressBar* bar_ = nullptr;
    QLabel* label_ = nullptr;
    bool movable_ = false;
    bool pressed_ = false;
    std::function<void()> onTap_;
};

LudoView::LudoView(GameSessionController* controller, QWidget* parent, FrameTicker* ticker)
    : QWidget(parent), link_(new SessionLink(controller, this)), ticker_(ticker) {
    die_ = new CartoonBlock3D(this, ticker_);
    die_->setLook({ColorShading::argb(kDieYellow), 14, 3, 2});
    auto* dieFace = new QWidget();
    dieFace->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    auto* dieRow = new QHBoxLayout(dieFace);
    dieRow->setContentsMargins(10, 3, 10, 3);
    dieLabel_ = new EmojiLine(16, Qt::AlignCenter, EmojiLine::Reading::leftToRight, dieFace);
    dieRow->addWidget(dieLabel_);
    die_->setChild(dieFace);
    // The die is display only; taps pass through it.
    die_->setAttribute(Qt::WA_TransparentForMouseEvents, true);

    rollButton_ = new CartoonPillButton(QString(), this, ticker_);
    rollButton_->setIconName(QStringLiteral("casino_rounded"));
    rollButton_->setBackground(ColorShading::argb(kDieYellow));
    rollButton_->setForeground(ColorShading::argb(kNavy));
    rollButton_->setFocusPolicy(Qt::NoFocus);
    rollDim_ = new QGraphicsOpacityEffect(rollButton_);
    // The dim effect is switched on by refresh whenever rolling is not allowed.
    rollDim_->setOpacity(0.45);
    rollButton_->setGraphicsEffect(rollDim_);
    connect(rollButton_, &CartoonPillButton::tapped, this, [this] { roll(); });

    auto* top = new QHBoxLayout();
    top->setSpacing(12);
    top->addStretch(1);
    top->addWidget(die_, 0, Qt::AlignVCenter);
    top->addWidget(rollButton_, 0, Qt::AlignVCenter);
    top->addStretch(1);

    // buildLane also fills titles_, rows_ and playerTitle_, which retranslate and refresh rely on,
    // so the lanes are built before either runs.
    auto* scroll = new LaneScroller({buildLane(LudoEngine::kHuman), buildLane(LudoEngine::kComputer)}, kMaxLaneWidth,
                                    this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 4, 12, 6);
    column->setSpacing(10);
    column->addLayout(top);
    column->addWidget(scroll, 1);

    link_->retranslate([this] { retranslate(); });
    retranslate();
    paintTitles();
    initFresh();
    link_->freshEngineOnRestart([this] { initFresh(); });
}

LudoView::~LudoView() = default;

LudoLane* LudoView::buildLane(int player) {
    // Created without a parent; adding it to the scroller's layout reparents it.
    auto* lane = new LudoLane(player, nullptr);
    auto* title = new EmojiLine(16, Qt::AlignLeft, EmojiLine::Reading::layout, lane);
    if (player == LudoEngine::kHuman) {
        playerTitle_ = title;
    } else {
        // Only the computer's title is fixed; the player's title comes from retranslate.
        title->setText(QStringLiteral("🔵 AI"));
    }
    titles_[static_cast<std::size_t>(player)] = title;
    lane->column()->addWidget(title);
    for (int token = 0; token < LudoEngine::kTokens; ++token) {
        auto* row = new LudoTokenRow(player, token, ticker_, lane);
        rows_[static_cast<std::size_t>(player)][static_cast<std::size_t>(token)] = row;
        lane->column()->addWidget(row);
    }
    return lane;
}

void LudoView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        paintTitles();
    }
    QWidget::changeEvent(event);
}

void LudoView::paintTitles() {
    // A lane's white surface turns dark slate in a dark palette.
    const QColor colour = ThemeSpec::isDarkPalette(palette()) ? QColor(0xF8, 0xFA, 0xFC) : QColor(0x0F, 0x17, 0x2A);
    for (EmojiLine* title : titles_) {
        if (title != nullptr) {
            title->setColour(colour);
        }
    }
}

void LudoView::retranslate() {
    rollButton_->setLabel(currentTexts().gameRollDice());
    playerTitle_->setText(QStringLiteral("🔴 ") + currentTexts().gameYourTurn());
}

void LudoView::initFresh() {
    // The engine is seeded only from the daily seed, and the die readout resets to 1.
    engine_.emplace(link_->dailySeed());
    lastRoll_ = 1;
    refresh();
}

QWidget* LudoView::dieFace() const { return dieLabel_; }

// at() checks the index, unlike the row accessors below it.
QWidget* LudoView::laneTitle(int player) const { return titles_.at(static_cast<std::size_t>(player)); }

QString LudoView::dieText() const {
    return dieLabel_->text();
}

QWidget* LudoView::tokenRow(int player, int token) const {
    return rows_[static_cast<std::size_t>(player)][static_cast<std::size_t>(token)];
}

QString LudoView::rowText(int player, int token) const {
    return rows_[static_cast<std::size_t>(player)][static_cast<std::size_t>(token)]->text();
}

bool LudoView::rowMovable(int player, int token) const {
    return rows_[static_cast<std::size_t>(player)][static_cast<std::size_t>(token)]->movable();
}

void LudoView::refresh() {
    dieLabel_->setText(QStringLiteral("🎲 %1").arg(lastRoll_));
    // Rolling is allowed only on the human's turn with no roll pending.
    const bool canRoll = engine_->currentPlayer() == LudoEngine::kHuman && !engine_->dice();
    rollButton_->setEnabled(canRoll);
    rollDim_->setEnabled(!canRoll);
    std::vector<int> movable;
    // Rows become movable only while the human holds a pending roll in an unfinished game;
    // computer rows never do.
    if (engine_->currentPlayer() == LudoEngine::kHuman && engine_->dice() && !engine_->winner()) {
        movable = engine_->movableTokens(LudoEngine::kHuman, *engine_->dice());
    }
    for (int player = 0; player < LudoEngine::kPlayers; ++player) {
        for (int token = 0; token < LudoEngine::kTokens; ++token) {
            const bool canMove = player == LudoEngine::kHuman &&
                                 std::find(movable.begin(), movable.end(), token) != movable.end();
            rows_[static_cast<std::size_t>(player)][static_cast<std::size_t>(token)]->show(
                engine_->position(player, token), canMove, [this, token] { tapToken(token); });
        }
    }
}

void LudoView::roll() {
    if (!link_->isPlaying() || engine_->currentPlayer() != LudoEngine::kHuman || engine_->dice()) {
        return;
    }
    // rollDice may already have passed the turn when nothing can move; runAiIfNeeded then plays
    // the computer's turns.
    lastRoll_ = engine_->rollDice();
    link_->playTap();
    refresh();
    runAiIfNeeded();
}

void LudoView::tapToken(int token) {
    if (!link_->isPlaying() || engine_->currentPlayer() != LudoEngine::kHuman || !engine_->dice()) {
        return;
    }
    if (!engine_->moveToken(token)) {
        return;
    }
    link_->playMerge();
    // When report returns false the method stops here, before refresh and before any computer
    // turn.
    if (!link_->report(engine_->score())) {
        return;
    }
    refresh();
    // A finished game stops here, so the computer does not play after the human's winning move.
    if (checkEnd()) {
        return;
    }
    runAiIfNeeded();
}

void LudoView::runAiIfNeeded() {
    // All computer turns run synchronously; on the human's turn this does nothing, and only
    // refresh and the end check have an effect.
    engine_->playComputerTurns();
    refresh();
    checkEnd();
}

bool LudoView::checkEnd() {
    // The result tells tapToken whether the end was reported.
    return link_->reportEnd(engine_->outcome());
}

}  // namespace tolvaren
