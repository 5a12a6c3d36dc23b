/*
 * Shows a spider solitaire game and forwards player actions to its engine. Card taps from the
 * column board go to onCard, and taps on the deal button go to dealRow. Each change that succeeds
 * plays the tap sound and redraws through showEngine, which refreshes the piles and then
 * retranslate. retranslate relabels the controls and relays out the content. The SessionLink
 * supplies difficulty and daily seed, takes score reports, and calls back on language change and
 * restart. On restart, initFresh replaces the engine.
 */
#include "games/spider_solitaire/ui/spider_solitaire_view.h"

#include "core/session/game_session_controller.h"
#include "games/common/kit/card_columns_board.h"
#include "games/common/kit/card_table_3d.h"
#include "games/common/kit/flow_row.h"
#include "games/common/session/session_link.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/emoji_font.h"
#include "shared/widgets/cartoon_pill_button.h"
#include "shared/widgets/cartoon_surface.h"

#include <QEvent>
#include <QLabel>

#include <algorithm>

namespace tolvaren {
namespace {

// These are the fixed layout numbers handed to CardColumnsBoard. The column count follows
// SpiderSolitaireEngine::kColumns, so the board and the engine always agree, and the centre sign
// is turned off.
CardColumnsBoard::Style columnStyle() {
    CardColumnsBoard::Style style;
    style.columns = SpiderSolitaireEngine::kColumns;
    style.step = 17;
    style.faceUpHeight = 52;
    style.faceDownHeight = 44;
    style.heightPerCard = 18;
    style.heightBase = 56;
    style.minHeight = 72;
    style.maxHeight = 420;
    style.columnPadding = 2;
    style.backColor = ColorShading::argb(0xFF2563EB);
    style.centreSign = false;
    return style;
}

}  // namespace

// The order matters: every widget must exist before initFresh, because showEngine writes to
// columns_, runsLabel_ and dealButton_.
SpiderSolitaireView::SpiderSolitaireView(GameSessionController* controller, QWidget* parent)
    : QWidget(parent), link_(new SessionLink(controller, this)) {
    // content_ holds the controls row and the columns and is passed to CardTable3D::fill below.
    content_ = new QWidget;
    runsPill_ = new CartoonSurface(content_);
    runsPill_->setRadius(100);  // a stadium
    runsPill_->setPadding(QMarginsF(14, 6, 14, 6));
    runsLabel_ = new QLabel(runsPill_);
    runsLabel_->setTextFormat(Qt::PlainText);
    runsLabel_->setFont(withEmojiFallback(AppFonts::font(15, 800)));
    runsLabel_->setAlignment(Qt::AlignCenter);
    runsPill_->setChild(runsLabel_);

    dealButton_ = new CartoonPillButton(QString(), content_);
    dealButton_->setCompact(true);
    dealButton_->setIconName(QStringLiteral("style_rounded"));
    dealButton_->setFocusPolicy(Qt::NoFocus);
    // A tap on the deal button is the only path to dealRow.
    connect(dealButton_, &CartoonPillButton::tapped, this, [this] { dealRow(); });

    columns_ = new CardColumnsBoard(columnStyle(), content_);
    // The board reports the column and card index that were tapped; onCard leaves the choice of
    // move to the engine.
    connect(columns_, &CardColumnsBoard::cardTapped, this, [this](int column, int index) { onCard(column, index); });
    // Watching content_ lets each resize rerun layoutContent; see eventFilter.
    content_->installEventFilter(this);
    table_ = CardTable3D::fill(this, content_, 0xFF059669, 0xFF064E3B);

    link_->retranslate([this] { retranslate(); });
    initFresh();
    // This hook runs initFresh again on a restart, so a new game uses the current difficulty and
    // seed.
    link_->freshEngineOnRestart([this] { initFresh(); });
}

SpiderSolitaireView::~SpiderSolitaireView() = default;

// emplace destroys any earlier engine and builds a new one from the link's difficulty and, when
// present, the daily seed.
void SpiderSolitaireView::initFresh() {
    const GameDifficulty difficulty = link_->difficulty();
    const std::optional<qint64> seed = link_->dailySeed();
    engine_.emplace(difficulty, seed);
    showEngine();
}

// When the engine refuses the layout, the method returns before showEngine, so neither the game
// nor the display changes.
bool SpiderSolitaireView::showLayout(const SpiderSolitaireEngine::Layout& layout) {
    if (!engine_->setLayout(layout)) {
        return false;
    }
    showEngine();
    return true;
}

// A refused move returns at once, with no sound and no report. After a move, the outcome counts as
// won once completedRuns reaches kRunsToWin.
void SpiderSolitaireView::onCard(int column, int index) {
    if (!engine_->tryAutoMove(column, index)) {
        return;
    }
    link_->playTap();
    if (link_->reportScore(engine_->score())) {
        showEngine();
        link_->report(engine_->score(),
                      SessionLink::outcome(engine_->completedRuns() >= SpiderSolitaireEngine::kRunsToWin, true));
    }
}

// A refused deal changes nothing. A deal that succeeds plays the tap sound and redraws but reports
// no score.
void SpiderSolitaireView::dealRow() {
    if (!engine_->dealRowFromStock()) {
        return;
    }
    link_->playTap();
    showEngine();
}

// The total of 8 is written into the text; e.g. 3 completed runs give "🕷️ 3 / 8".
QString SpiderSolitaireView::runsText() const {
    return QStringLiteral("🕷️ %1 / 8").arg(engine_->completedRuns());
}

// Piles go first; retranslate then refreshes the labels and the layout for the new state.
void SpiderSolitaireView::showEngine() {
    columns_->showPiles(engine_->tableau());
    retranslate();
}

// The button reads the localized draw text with the deals left in brackets, e.g. "… (5)". At 0
// deals left it is both disabled and dimmed.
void SpiderSolitaireView::retranslate() {
    runsLabel_->setText(runsText());
    dealButton_->setLabel(currentTexts().gameDraw() + QStringLiteral(" (") + QString::number(engine_->dealsLeft()) +
                          QStringLiteral(")"));
    const bool canDeal = engine_->dealsLeft() > 0;
    dealButton_->setEnabled(canDeal);
    dealButton_->setDimmed(!canDeal);
    layoutContent();
}

// The controls flow row takes the full width and returns its height. The columns fill what lies
// below it after a kRowGap gap, and their height is clamped at 0 when content_ is shorter than the
// row.
void SpiderSolitaireView::layoutContent() {
    const int w = content_->width();
    // The runs pill, then the deal button (from the right, right to left).
    const int rowHeight = layoutFlowRow({runsPill_, dealButton_}, QRect(0, 0, w, 0), kControlSpacing, kRowGap);
    const int top = rowHeight + kRowGap;
    columns_->setGeometry(0, top, w, std::max(0, content_->height() - top));
}

// The filter only watches and never consumes the event, so content_ still handles its own resize.
bool SpiderSolitaireView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == content_ && event->type() == QEvent::Resize) {
        layoutContent();
    }
    return QWidget::eventFilter(watched, event);
}

// A card counts as covered when a later card lies on it. E.g. in a column of 5 cards, index 3 is
// covered and index 4 is not. The point is mapped from board to view coordinates.
QPointF SpiderSolitaireView::cardPoint(int column, int index) const {
    const bool covered = index + 1 < static_cast<int>(engine_->tableau()[static_cast<std::size_t>(column)].size());
    return columns_->mapTo(this, columns_->visiblePoint(column, index, covered));
}

}  // namespace tolvaren
