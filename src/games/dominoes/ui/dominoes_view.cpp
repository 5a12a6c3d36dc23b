/*
 * Builds the dominoes screen around one DominoesEngine and brings every widget in line with it
 * through refresh. The session link supplies the difficulty, the daily seed and the reporting.
 * initFresh builds a new engine; it runs once in the constructor and again on each restart. Taps
 * on a hand tile go to tapTile and the button goes to drawOrPass. Both call into the engine, which
 * also plays the computer's answer, then refresh the widgets and hand the outcome to the link.
 */
#include "games/dominoes/ui/dominoes_view.h"

#include "games/common/kit/stat_pill.h"
#include "games/common/session/session_link.h"
#include "games/dominoes/ui/domino_strips.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/color_shading.h"
#include "shared/widgets/cartoon_board3d.h"
#include "shared/widgets/cartoon_pill_button.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>


namespace tolvaren {

DominoesView::DominoesView(GameSessionController* controller, QWidget* parent)
    : QWidget(parent), link_(new SessionLink(controller, this)) {
    aiChip_ = new StatPill(ColorShading::argb(0xFFBFDBFE), 15, this);
    boneyardChip_ = new StatPill(ColorShading::argb(0xFFFEF3C7), 15, this);
    auto* chips = new QHBoxLayout();
    chips->setSpacing(6);
    chips->addStretch(1);
    chips->addWidget(aiChip_);
    chips->addWidget(boneyardChip_);
    chips->addStretch(1);

    chain_ = new DominoChainStrip();
    auto* scroll = new QScrollArea();
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The scroll area is not resizable, so the chain keeps the fixed size it sets for itself and
    // scrolls sideways when wider than the table.
    scroll->setWidgetResizable(false);
    scroll->setAlignment(Qt::AlignCenter);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setAttribute(Qt::WA_TranslucentBackground, true);
    scroll->setStyleSheet(QStringLiteral(
        "QScrollArea { background: transparent; }"
        "QScrollBar:horizontal { height: 8px; background: transparent; margin: 0; }"
        "QScrollBar::handle:horizontal { background: rgba(255, 255, 255, 0.55); border-radius: 4px; min-width: 24px; }"
        "QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal { width: 0; }"
        "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal { background: transparent; }"));
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setWidget(chain_);
    // The scroll area fills its widget's background; the felt shows instead.
    chain_->setAutoFillBackground(false);

    table_ = new CartoonBoard3D(this);
    table_->setFrameColor(ColorShading::argb(0xFF78350F));
    table_->setSurfaceColor(ColorShading::argb(0xFF065F46));
    table_->setPadding(QMarginsF(12, 12, 12, 12));
    table_->setRadius(22);
    table_->setChild(scroll);
    table_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    hand_ = new DominoHandStrip(this);
    // Tap indices are positions in the engine's player hand, because refresh passes that hand to
    // the strip in order.
    hand_->setOnTap([this](int index) { tapTile(index); });

    button_ = new CartoonPillButton(QString(), this);
    button_->setBackground(ColorShading::argb(0xFFFACC15));
    button_->setForeground(ColorShading::argb(0xFF0F172A));
    button_->setCompact(false);
    button_->setFocusPolicy(Qt::NoFocus);
    connect(button_, &CartoonPillButton::tapped, this, [this] { drawOrPass(); });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 4, 12, 12);
    column->setSpacing(12);
    column->addLayout(chips);
    column->addWidget(table_, 1);
    column->addWidget(hand_);
    column->addWidget(button_, 0, Qt::AlignHCenter);

    // Retranslation needs only refresh, which sets every chip and button text.
    link_->retranslate([this] { refresh(); });
    // initFresh runs here so engine_ holds a game before anything reads it; restarts reuse the
    // same function.
    initFresh();
    link_->freshEngineOnRestart([this] { initFresh(); });
}

DominoesView::~DominoesView() = default;

void DominoesView::initFresh() {
    // emplace destroys the previous engine and builds a new deal in place.
    engine_.emplace(link_->difficulty(), link_->dailySeed());
    refresh();
}

QString DominoesView::aiChipText() const {
    return aiChip_->text();
}

QString DominoesView::boneyardChipText() const {
    return boneyardChip_->text();
}

void DominoesView::refresh() {
    const AppLocalizations& texts = currentTexts();
    aiChip_->setText(texts.hudAi() + QStringLiteral(": ") + QString::number(engine_->aiHand().size()));
    boneyardChip_->setText(texts.gameDraw() + QStringLiteral(": ") + QString::number(engine_->boneyard().size()));
    chain_->setTiles(engine_->chain());
    // Playability is judged against the chain's current ends, so it changes after every move.
    std::vector<bool> playable;
    playable.reserve(engine_->playerHand().size());
    for (const DominoTile& tile : engine_->playerHand()) {
        playable.push_back(engine_->canPlayTile(tile));
    }
    hand_->setHand(engine_->playerHand(), std::move(playable));
    // The same button passes once the boneyard is empty, matching what drawOrPassPlayer does.
    button_->setLabel(engine_->boneyard().empty() ? texts.gamePass() : texts.gameDraw());
}

void DominoesView::tapTile(int index) {
    // A refused tile, because it fits neither end or the game is over, changes nothing, so the
    // view is left as it is.
    if (!engine_->playFromPlayer(index)) {
        return;
    }
    link_->playTap();
    // When report returns false, the view neither refreshes nor checks the end.
    if (!link_->report(engine_->score())) {
        return;
    }
    refresh();
    checkEnd();
}

void DominoesView::drawOrPass() {
    // The result is not checked: after the end the engine leaves its state as it was, and the
    // refresh and end report still run.
    engine_->drawOrPassPlayer();
    link_->playTap();
    refresh();
    checkEnd();
}

void DominoesView::checkEnd() {
    // This runs after every move; while the game goes on, outcome() reports it as still playing.
    link_->reportEnd(engine_->outcome());
}

}  // namespace tolvaren
