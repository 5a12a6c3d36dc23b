/*
 * Connects a run fast engine to a two-seat shedding table widget. Taps on Pass, Hint and Play, and
 * the hand's selection changes, go either to the engine or to the human's hand state, and each of
 * these paths ends in rebuild. rebuild repaints the seats, the last play, the feedback, the
 * buttons and the hand from the engine's current state. After a play or a pass, afterMove is given
 * syncEnd, which reports the score and the outcome through the session link. A change of language
 * relabels the buttons and rebuilds.
 */
#include "games/run_fast/ui/run_fast_view.h"

#include "core/session/game_session_controller.h"
#include "games/common/kit/cartoon_player_avatar.h"
#include "games/common/kit/cartoon_playing_card_3d.h"
#include "games/common/kit/overlapping_card_hand.h"
#include "games/common/kit/shedding_table.h"
#include "games/common/session/session_link.h"
#include "games/run_fast/ui/run_fast_texts.h"
#include "l10n/current_localizations.h"
#include "shared/widgets/cartoon_pill_button.h"

#include <QVBoxLayout>

#include <chrono>

namespace tolvaren {

// Without a controller the engine is seeded with 0. The callback handed to the hand state rebuilds
// the view.
RunFastView::RunFastView(GameSessionController* controller, QWidget* parent, FrameTicker* ticker)
    : QWidget(parent),
      link_(new SessionLink(controller, this)),
      engine_(controller ? controller->effectiveSeed() : 0),
      human_(controller, this, std::chrono::milliseconds(kFeedbackMs), [this] { rebuild(); }) {
    // The table has two computer seats placed at the ends, drawn on the blue felt colours.
    table_ = new SheddingTable(2, SheddingTable::SeatRow::atTheEnds, kFelt, kFeltEdge, this, ticker);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // SetNoConstraint stops the layout from forcing the widget to its minimum or maximum size
    // hint.
    outer->setSizeConstraint(QLayout::SetNoConstraint);
    outer->addWidget(table_);

    table_->hand()->setOnSelectionChanged([this](const std::set<int>& ids) { setSelection(ids); });
    connect(table_->passButton(), &CartoonPillButton::tapped, this, [this] { pass(); });
    connect(table_->hintButton(), &CartoonPillButton::tapped, this, [this] { showHint(); });
    connect(table_->playButton(), &CartoonPillButton::tapped, this, [this] { attemptPlay(); });

    // The first callable tells the link whether the human has played a card yet, meaning the hand
    // is below kHandSize. The reset clears selection and hint ids before the engine deals again,
    // so no old ids point into the new hand.
    link_->resetInPlaceOnRestart(
        [this] { return static_cast<int>(engine_.hands()[0].size()) < RunFastEngine::kHandSize; },
        [this] {
            human_.clear();
            engine_.reset();
            rebuild();
        });
    link_->retranslate([this] { refreshTexts(); });
    // refreshTexts ends in rebuild, so this also fills the table for the first time.
    refreshTexts();
}

RunFastView::~RunFastView() = default;

void RunFastView::refreshTexts() {
    const AppLocalizations& texts = currentTexts();
    table_->passButton()->setLabel(texts.hudPassTurn());
    table_->hintButton()->setLabel(QStringLiteral("💡 ") + texts.gameHint());
    table_->playButton()->setLabel(QStringLiteral("▶ ") + texts.hudPlayCards());
    rebuild();
}

void RunFastView::rebuild() {
    const AppLocalizations& texts = currentTexts();
    const bool zh = ddzUseChineseLabels();
    const qint64 seed = link_->effectiveSeed();
    // Seat 2 on the left, seat 1 on the right.
    static constexpr int kSeatAt[2] = {2, 1};
    for (int index = 0; index < 2; ++index) {
        const int seat = kSeatAt[index];
        CartoonPlayerAvatar::Seat look;
        look.name = texts.hudAi() + (seat == 2 ? QStringLiteral(" A") : QStringLiteral(" B"));
        look.roleLabel = QStringLiteral("AI");
        look.cardCount = static_cast<int>(engine_.hands()[static_cast<std::size_t>(seat)].size());
        look.isActive = !engine_.isOver() && engine_.currentSeat() == seat;
        // Each face gets a fixed offset from the seed. With seed 10, seat 2 gets face 12 and seat
        // 1 gets face 15, so the two faces stay the same across rebuilds.
        look.faceSeed = static_cast<int>(seed + (seat == 2 ? 2 : 5));
        table_->seat(index)->setSeat(look);
    }
    const auto& last = engine_.lastCombo();
    // When there is no last combo, an empty card list is passed along with the clear-table text.
    table_->showPlay(last ? last->cards() : std::vector<DdzCard>{}, runFastTexts().text("tableEmpty"), zh);
    table_->showFeedback(human_.feedback(), human_.feedbackIsError());
    table_->passButton()->setVisible(engine_.humanCanPass());
    table_->setPlayLooksLegal(playLooksLegal());
    table_->hand()->setHand(engine_.hands()[0], human_.selectedIds(), human_.hintIds(), zh);
}

bool RunFastView::playLooksLegal() const {
    if (engine_.isOver() || engine_.currentSeat() != 0) {
        return false;
    }
    const auto cards = human_.selectedFrom(engine_.hands()[0]);
    // An empty selection is never legal, even when the human's table is empty.
    return !cards.empty() && evaluateDdzCombo(cards).canBeat(engine_.tableFor(0));
}

void RunFastView::setSelection(const std::set<int>& ids) {
    human_.select(ids);
    rebuild();
}

void RunFastView::attemptPlay() {
    const auto cards = human_.selectedFrom(engine_.hands()[0]);
    const DdzCombo combo = evaluateDdzCombo(cards);
    // The same test as playLooksLegal is run again here, so a tap on a grey Play button still gets
    // a refusal instead of a move.
    if (!cards.empty() && combo.canBeat(engine_.tableFor(0))) {
        // If the engine refuses the ids, the method returns with the selection and feedback
        // unchanged.
        if (!engine_.playHuman(human_.selectedIds())) {
            return;
        }
        human_.clear();
        human_.afterMove([this] { return syncEnd(); });
        return;
    }
    // For a refused play, the hint cards (if any) are marked, and an error message is built from
    // the refused combo and the hint.
    const auto hint = engine_.findHintForHuman();
    human_.markHint(hint);
    const auto hintText = hint ? std::optional<QString>(SheddingTable::cardsText(*hint)) : std::nullopt;
    human_.showFeedback(ddzRefusalText(runFastTexts(), cards.empty(), combo, hintText), true);
}

void RunFastView::showHint() {
    const auto hint = engine_.findHintForHuman();
    // With no hint available, the tap does nothing and shows no feedback.
    if (!hint) {
        return;
    }
    human_.takeHint(*hint);
    human_.showFeedback(runFastTexts().text("hintTry") + SheddingTable::cardsText(*hint), false);
}

void RunFastView::pass() {
    human_.clear();
    // The selection is cleared first, so cards picked before the pass do not stay raised
    // afterwards.
    engine_.passHuman();
    human_.afterMove([this] { return syncEnd(); });
}

bool RunFastView::syncEnd() {
    // Seat 0 is the human, so a win is reported only when the engine names seat 0 as the winner.
    return link_->report(engine_.score(), SessionLink::outcome(engine_.isOver(), engine_.winnerSeat() == 0));
}

}  // namespace tolvaren
