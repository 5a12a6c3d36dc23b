/*
 * Builds and drives the tic-tac-toe screen: nine TicTacToeCell tiles in a grid inside a board
 * frame, plus two mode buttons and a turn pill placed by hand. A tap goes from a cell through
 * onTap into the engine, then the computer's reply, then showEngine repaints what changed and
 * checkEnd reports the outcome through the session link. The engine sits in an optional that
 * initFresh replaces on a mode change and on each restart; the constructor fills it before any tap
 * can arrive.
 */
#include "games/tic_tac_toe/ui/tic_tac_toe_view.h"

#include "games/common/kit/flow_row.h"
#include "games/common/session/session_link.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/color_shading.h"
#include "shared/widgets/cartoon_block3d.h"
#include "shared/widgets/cartoon_board3d.h"
#include "shared/widgets/cartoon_pill_button.h"
#include "shared/widgets/cartoon_surface.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <functional>

namespace tolvaren {
namespace {

constexpr quint32 kNavy = 0xFF0F172A;
constexpr quint32 kYellow = 0xFFFACC15;
constexpr quint32 kXColour = 0xFF6366F1;
constexpr quint32 kOColour = 0xFFEC4899;
// Upper bound for the mark's font size; smaller tiles use 60 % of their height instead.
constexpr double kMarkSize = 44;
// Downward offset of the navy copy drawn behind each mark as a shadow.
constexpr double kMarkShadow = 3;

}  // namespace

// One cell: a raised tile, white while empty, indigo with a white X or pink
// with a white O once taken. A press on it reports its index.
class TicTacToeCell : public CartoonBlock3D {
public:
    TicTacToeCell(int index, std::function<void(int)> onPress, QWidget* parent, FrameTicker* ticker)
        : CartoonBlock3D(parent, ticker), index_(index), onPress_(std::move(onPress)) {
        setMinimumSize(24, 24);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // Gives a new tile the empty look and pointing cursor before any engine state is shown.
        setMark(TicTacToeEngine::kEmpty);
    }

    int mark() const { return mark_; }

    // The colour changes over 180 ms.
    void setMark(int mark) {
        mark_ = mark;
        Look look;
        look.radius = 16;
        look.borderWidth = 2.2;
        // A taken tile stands one unit deeper than an empty one.
        look.depth = mark == TicTacToeEngine::kEmpty ? 4 : 5;
        look.color = mark == TicTacToeEngine::kX   ? ColorShading::argb(kXColour)
                     : mark == TicTacToeEngine::kO ? ColorShading::argb(kOColour)
                                                   : QColor(Qt::white);
        setLook(look);
        // Taken tiles still receive presses; play rejects them.
        setCursor(mark == TicTacToeEngine::kEmpty ? Qt::PointingHandCursor : Qt::ArrowCursor);
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        CartoonBlock3D::paintEvent(event);
        if (mark_ == TicTacToeEngine::kEmpty) {
            return;
        }
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, true);
        // For example a 60-high tile uses a 36 font and a 100-high tile the 44 cap.
        painter.setFont(AppFonts::font(std::min(kMarkSize, height() * 0.6), 900));
        // Text is centred on the tile's face, leaving out the depth strip at the bottom.
        const QRectF face(0, 0, width(), height() - shownLook().depth);
        const QString text = mark_ == TicTacToeEngine::kX ? QStringLiteral("X") : QStringLiteral("O");
        painter.setPen(ColorShading::argb(kNavy));
        // The shadow copy is drawn first so the white mark lands on top of it.
        painter.drawText(face.translated(0, kMarkShadow), Qt::AlignCenter, text);
        painter.setPen(Qt::white);
        painter.drawText(face, Qt::AlignCenter, text);
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) {
            onPress_(index_);
        }
        // Every press is accepted so it stops here, though only the left button reports the index.
        event->accept();
    }

private:
    int index_;
    int mark_ = TicTacToeEngine::kEmpty;
    std::function<void(int)> onPress_;
};

TicTacToeView::TicTacToeView(GameSessionController* controller, QWidget* parent, FrameTicker* ticker)
    : QWidget(parent), link_(new SessionLink(controller, this)) {
    // Labels are left empty here and filled by retranslate; no focus, so a button never takes the
    // keyboard.
    const auto pill = [this, ticker](const QString& icon) {
        auto* button = new CartoonPillButton(QString(), this, ticker);
        button->setCompact(true);
        button->setIconName(icon);
        button->setForeground(ColorShading::argb(kNavy));
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    };
    vsAiButton_ = pill(QStringLiteral("smart_toy"));
    twoPlayersButton_ = pill(QStringLiteral("people"));
    // Either button, the active one too, goes through setVsAi and so starts a fresh board.
    connect(vsAiButton_, &CartoonPillButton::tapped, this, [this] { setVsAi(true); });
    connect(twoPlayersButton_, &CartoonPillButton::tapped, this, [this] { setVsAi(false); });

    turnPill_ = new CartoonSurface(this);
    turnPill_->setRadius(100);  // a stadium: the corners round off to half the height
    turnPill_->setPadding(QMarginsF(14, 6, 14, 6));
    turnLabel_ = new QLabel(turnPill_);
    turnLabel_->setTextFormat(Qt::PlainText);
    turnLabel_->setFont(AppFonts::font(15, 800));
    turnLabel_->setAlignment(Qt::AlignCenter);
    turnPill_->setChild(turnLabel_);

    frame_ = new CartoonBoard3D(this);
    frame_->setFrameColor(ColorShading::argb(0xFF4F46E5));
    frame_->setSurfaceColor(ColorShading::argb(0xFFE0E7FF));
    frame_->setPadding(QMarginsF(10, 10, 10, 10));
    frame_->setRadius(24);
    auto* grid = new QWidget();
    grid->setAttribute(Qt::WA_TranslucentBackground, true);
    auto* cellsLayout = new QGridLayout(grid);
    cellsLayout->setContentsMargins(0, 0, 0, 0);
    cellsLayout->setSpacing(static_cast<int>(kCellGap));
    for (int i = 0; i < TicTacToeEngine::kCells; ++i) {
        auto* cell = new TicTacToeCell(i, [this](int index) { onTap(index); }, grid, ticker);
        cells_[static_cast<std::size_t>(i)] = cell;
        // Index i goes to row i / 3, column i % 3: cell 5 lands in row 1, column 2.
        cellsLayout->addWidget(cell, i / 3, i % 3);
    }
    // Equal stretch keeps the three rows and columns the same size.
    for (int i = 0; i < 3; ++i) {
        cellsLayout->setRowStretch(i, 1);
        cellsLayout->setColumnStretch(i, 1);
    }
    frame_->setChild(grid);

    // Safe before initFresh because retranslate and layoutChildren touch only widgets, never the
    // engine.
    retranslate();
    link_->retranslate([this] { retranslate(); });
    // The frame builds a new view for every restart: the mode chosen before it is the session's.
    vsAi_ = link_->vsAi();
    initFresh();
    // On restart the link calls initFresh, which builds a new engine in the current mode at the
    // link's difficulty.
    link_->freshEngineOnRestart([this] { initFresh(); });
}

TicTacToeView::~TicTacToeView() = default;

QWidget* TicTacToeView::cellWidget(int index) const {
    // at() throws std::out_of_range for an index outside 0 to 8.
    return cells_.at(static_cast<std::size_t>(index));
}

void TicTacToeView::initFresh() {
    // emplace destroys the old engine and builds a new one with an empty board and X to move.
    engine_.emplace(link_->difficulty(),
                    vsAi_ ? Opponent::computer : Opponent::secondPlayer);
    showEngine();
}

void TicTacToeView::setVsAi(bool vsAi) {
    vsAi_ = vsAi;
    // Stored on the session so the view built for the next game starts in this mode.
    link_->setVsAi(vsAi);
    initFresh();
}

void TicTacToeView::retranslate() {
    vsAiButton_->setLabel(currentTexts().modeVsAi());
    twoPlayersButton_->setLabel(currentTexts().modeLocalMultiplayer());
    layoutChildren();
}

QString TicTacToeView::turnText() const {
    // Reads the side to move, so after the end it names the side that made the last move.
    return engine_->currentPlayer() == TicTacToeEngine::kX ? QStringLiteral("✖️ Turn") : QStringLiteral("⭕ Turn");
}

void TicTacToeView::showEngine() {
    for (int i = 0; i < TicTacToeEngine::kCells; ++i) {
        TicTacToeCell* cell = cells_[static_cast<std::size_t>(i)];
        // Only changed tiles get setMark, so unchanged ones do not restart their colour
        // transition.
        if (cell->mark() != engine_->cell(i)) {
            cell->setMark(engine_->cell(i));
        }
    }
    const bool x = engine_->currentPlayer() == TicTacToeEngine::kX;
    // The active mode's button is yellow and the other white.
    vsAiButton_->setBackground(vsAi_ ? ColorShading::argb(kYellow) : QColor(Qt::white));
    twoPlayersButton_->setBackground(vsAi_ ? QColor(Qt::white) : ColorShading::argb(kYellow));
    turnPill_->setColor(ColorShading::argb(x ? 0xFFE0E7FF : 0xFFFCE7F3));
    turnLabel_->setStyleSheet(x ? QStringLiteral("color: #4F46E5; background: transparent;")
                                : QStringLiteral("color: #DB2777; background: transparent;"));
    turnLabel_->setText(turnText());
    // The turn text can change the pill's width, so the row is laid out again.
    layoutChildren();
}

void TicTacToeView::onTap(int index) {
    // An illegal move or a session that is not playing leaves everything untouched: no sound, no
    // computer reply.
    if (!link_->isPlaying() || !engine_->play(index)) {
        return;
    }
    link_->playTap();
    // Does nothing in two-player mode or when X's move ended the game.
    engine_->playComputerTurn();
    showEngine();
    // Runs after every accepted tap, so the outcome passed on may still be the playing one.
    checkEnd();
}

void TicTacToeView::checkEnd() {
    link_->reportEnd(engine_->outcome());
}

void TicTacToeView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutChildren();
}

void TicTacToeView::layoutChildren() {
    constexpr int kSide = 12;
    constexpr int kTop = 4;
    constexpr int kGap = 8;
    constexpr int kRowGap = 6;
    // Clamped at zero so a very narrow view gives no negative width.
    const int available = std::max(0, width() - 2 * kSide);
    // A centred row of the three items that wraps when they do not fit.
    const int rowHeight = layoutFlowRow({vsAiButton_, twoPlayersButton_, turnPill_}, QRect(kSide, kTop, available, 0),
                                        kGap, kRowGap, isRightToLeft());
    // The board area starts kGap below the possibly wrapped row.
    const int y = kTop + rowHeight + kGap;
    // The room leaves a bottom margin and the frame's shadow below the board.
    const double roomHeight = height() - y - kSide - CartoonBoard3D::kShadow;
    // The side is the smallest of the 350 cap, the width and the room; with 376 available and 500
    // room it is 350, and a negative room gives 0.
    const int side = static_cast<int>(std::max(0.0, std::min({kMaxBoardSide, double(available), roomHeight})));
    // Centred in the room below the row.
    const int top = y + static_cast<int>(std::max(0.0, (roomHeight - side) / 2));
    // Centred horizontally; the height adds the shadow so the board face itself stays side × side.
    frame_->setGeometry(kSide + (available - side) / 2, top, side, side + static_cast<int>(CartoonBoard3D::kShadow));
}

}  // namespace tolvaren
