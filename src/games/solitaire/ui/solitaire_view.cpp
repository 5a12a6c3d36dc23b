/*
 * Builds the Klondike screen: a content widget holding the top row and the column board, placed
 * into the card table. Taps on the stock, the waste or a column card go to the engine, and every
 * change is redrawn from it. afterAction plays the sound and reports the score only when a move
 * happened. The engine lives in an optional so initFresh can rebuild it on a restart. Layout
 * follows resizes of the content widget through an event filter, not this view's own resize.
 */
#include "games/solitaire/ui/solitaire_view.h"

#include "core/session/game_session_controller.h"
#include "games/common/kit/card_columns_board.h"
#include "games/common/kit/card_table_3d.h"
#include "games/common/session/session_link.h"
#include "games/solitaire/ui/solitaire_top_row.h"
#include "shared/rendering/color_shading.h"

#include <QEvent>

#include <algorithm>

namespace tolvaren {
namespace {

// Column style for the engine's seven columns; an empty column shows "K", and column heights stay
// between minHeight and maxHeight.
CardColumnsBoard::Style columnStyle() {
    CardColumnsBoard::Style style;
    style.columns = SolitaireEngine::kColumns;
    style.step = 20;
    style.faceUpHeight = 64;
    style.faceDownHeight = 58;
    style.heightPerCard = 22;
    style.heightBase = 70;
    style.minHeight = 80;
    style.maxHeight = 420;
    style.columnPadding = 2;
    style.backColor = ColorShading::argb(0xFF1E3A8A);
    style.centreSign = true;
    style.emptyText = QStringLiteral("K");
    style.emptyHeight = 64;
    return style;
}

}  // namespace

SolitaireView::SolitaireView(GameSessionController* controller, QWidget* parent)
    : QWidget(parent), link_(new SessionLink(controller, this)) {
    content_ = new QWidget;
    topRow_ = new SolitaireTopRow(content_);
    columns_ = new CardColumnsBoard(columnStyle(), content_);
    // The filter lets layoutContent run whenever content_ changes size, including the first size
    // it is given.
    content_->installEventFilter(this);
    table_ = CardTable3D::fill(this, content_, 0xFF059669, 0xFF064E3B);

    connect(topRow_, &SolitaireTopRow::stockTapped, this, [this] { drawFromStock(); });
    connect(topRow_, &SolitaireTopRow::wasteTapped, this, [this] { afterAction(engine_->tryAutoMoveWaste()); });
    connect(columns_, &CardColumnsBoard::cardTapped, this,
            [this](int column, int index) { afterAction(engine_->tryAutoMoveTableau(column, index)); });

    // The engine must exist before any tap or restart can reach it, so the first deal comes before
    // the restart hook is set.
    initFresh();
    link_->freshEngineOnRestart([this] { initFresh(); });
}

SolitaireView::~SolitaireView() = default;

void SolitaireView::initFresh() {
    const GameDifficulty difficulty = link_->difficulty();
    const std::optional<qint64> seed = link_->dailySeed();
    engine_.emplace(difficulty, seed);
    showEngine();
}

bool SolitaireView::showLayout(const SolitaireEngine::Layout& layout) {
    if (!engine_->setLayout(layout)) {
        return false;
    }
    showEngine();
    return true;
}

void SolitaireView::drawFromStock() {
    engine_->drawFromStock();
    link_->playTap();
    showEngine();
}

// A refused move does nothing at all: no sound, no redraw, no report. When a move happens, the
// redraw and the outcome report follow only if reportScore returns true.
void SolitaireView::afterAction(bool moved) {
    if (!moved) {
        return;
    }
    link_->playTap();
    if (link_->reportScore(engine_->score())) {
        showEngine();
        link_->report(engine_->score(), SessionLink::outcome(engine_->isWon(), true));
    }
}

void SolitaireView::showEngine() {
    topRow_->showEngine(*engine_);
    columns_->showPiles(engine_->tableau());
}

// The top row gets the height it asks for at the current width, and the columns get everything
// below the 12-pixel gap. With a 600-high content and an 80-high row, the columns start at y 92
// with height 508; max keeps the height at 0 when the content is shorter than the row.
void SolitaireView::layoutContent() {
    const int w = content_->width();
    const int rowHeight = SolitaireTopRow::heightFor(w);
    topRow_->setGeometry(0, 0, w, rowHeight);
    const int top = rowHeight + kRowGap;
    columns_->setGeometry(0, top, w, std::max(0, content_->height() - top));
}

bool SolitaireView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == content_ && event->type() == QEvent::Resize) {
        layoutContent();
    }
    // Returning the base result lets content_ still receive its resize event.
    return QWidget::eventFilter(watched, event);
}

QPointF SolitaireView::stockPoint() const {
    return topRow_->mapTo(this, topRow_->stockRect().center());
}

QPointF SolitaireView::wastePoint() const {
    return topRow_->mapTo(this, topRow_->wasteRect().center());
}

// A card counts as covered when another card lies on it, so only the last card of the column is
// aimed at in full.
QPointF SolitaireView::cardPoint(int column, int index) const {
    const bool covered = index + 1 < static_cast<int>(engine_->tableau()[static_cast<std::size_t>(column)].size());
    return columns_->mapTo(this, columns_->visiblePoint(column, index, covered));
}

}  // namespace tolvaren
