#include "games/run_fast/ui/run_fast_view.h"

#include "core/session/game_session_controller.h"
#include "games/common/cards/cartoon_player_avatar.h"
#include "games/common/cards/cartoon_playing_card_3d.h"
#include "games/common/cards/overlapping_card_hand.h"
#include "games/common/cards/shedding_table.h"
#include "games/common/game_timer.h"
#include "games/common/reset_in_place_on_restart.h"
#include "games/run_fast/ui/run_fast_texts.h"
#include "l10n/current_localizations.h"
#include "shared/widgets/cartoon_pill_button.h"

#include <QVBoxLayout>

#include <chrono>

namespace tolvaren {

RunFastView::RunFastView(GameSessionController* controller, QWidget* parent, FrameTicker* ticker)
    : QWidget(parent), controller_(controller), engine_(controller ? controller->effectiveSeed() : 0) {
    table_ = new SheddingTable(2, SheddingTable::SeatRow::atTheEnds, kFelt, kFeltEdge, this, ticker);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSizeConstraint(QLayout::SetNoConstraint);
    outer->addWidget(table_);

    table_->hand()->setOnSelectionChanged([this](const std::set<int>& ids) { setSelection(ids); });
    connect(table_->passButton(), &CartoonPillButton::tapped, this, [this] { pass(); });
    connect(table_->hintButton(), &CartoonPillButton::tapped, this, [this] { showHint(); });
    connect(table_->playButton(), &CartoonPillButton::tapped, this, [this] { attemptPlay(); });

    feedbackTimer_ = controller ? new GameTimer(controller, this) : nullptr;
    new ResetInPlaceOnRestart(
        controller, this,
        [this] { return static_cast<int>(engine_.hands()[0].size()) < RunFastEngine::kHandSize; },
        [this] {
            selectedIds_.clear();
            hintIds_.clear();
            clearFeedback();
            engine_.reset();
            rebuild();
        });
    connect(&CurrentLocalizations::instance(), &CurrentLocalizations::changed, this, &RunFastView::refreshTexts);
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
    const qint64 seed = controller_ ? controller_->effectiveSeed() : 0;
    // Seat 2 on the left, seat 1 on the right.
    static constexpr int kSeatAt[2] = {2, 1};
    for (int index = 0; index < 2; ++index) {
        const int seat = kSeatAt[index];
        CartoonPlayerAvatar::Seat look;
        look.name = texts.hudAi() + (seat == 2 ? QStringLiteral(" A") : QStringLiteral(" B"));
        look.roleLabel = QStringLiteral("AI");
        look.cardCount = static_cast<int>(engine_.hands()[static_cast<std::size_t>(seat)].size());
        look.isActive = !engine_.isOver() && engine_.currentSeat() == seat;
        look.faceSeed = static_cast<int>(seed + (seat == 2 ? 2 : 5));
        table_->seat(index)->setSeat(look);
    }
    const auto& last = engine_.lastCombo();
    table_->showPlay(last ? last->cards() : std::vector<DdzCard>{}, runFastTexts().text("tableEmpty"), zh);
    table_->showFeedback(feedback_, feedbackIsError_);
    table_->passButton()->setVisible(engine_.humanCanPass());
    table_->setPlayLooksLegal(playLooksLegal());
    table_->hand()->setHand(engine_.hands()[0], selectedIds_, hintIds_, zh);
}

std::vector<DdzCard> RunFastView::selectedCards() const {
    std::vector<DdzCard> cards;
    for (const DdzCard& card : engine_.hands()[0]) {
        if (selectedIds_.contains(card.id)) {
            cards.push_back(card);
        }
    }
    return cards;
}

bool RunFastView::playLooksLegal() const {
    if (engine_.isOver() || engine_.currentSeat() != 0) {
        return false;
    }
    const auto cards = selectedCards();
    return !cards.empty() && evaluateDdzCombo(cards).canBeat(engine_.tableFor(0));
}

void RunFastView::setSelection(const std::set<int>& ids) {
    selectedIds_ = ids;
    rebuild();
}

void RunFastView::attemptPlay() {
    const auto cards = selectedCards();
    const DdzCombo combo = evaluateDdzCombo(cards);
    if (!cards.empty() && combo.canBeat(engine_.tableFor(0))) {
        if (!engine_.playHuman(selectedIds_)) {
            return;
        }
        selectedIds_.clear();
        hintIds_.clear();
        clearFeedback();
        const QPointer<RunFastView> alive(this);
        syncEnd();
        if (alive) {
            rebuild();
        }
        return;
    }
    const auto hint = engine_.findHintForHuman();
    hintIds_ = hint ? ddzIdsOf(*hint) : std::set<int>{};
    const CardTextPairs& pairs = runFastTexts();
    QString reason;
    if (cards.empty()) {
        reason = pairs.text("reasonNoSelection");
    } else if (combo.type() == DdzHandType::invalid) {
        reason = pairs.text("reasonInvalid");
    } else {
        reason = pairs.text("reasonCannotBeat");
    }
    const QString advice =
        hint ? pairs.text("adviceTry") + SheddingTable::cardsText(*hint) : pairs.text("adviceNoPlay");
    showFeedback(QStringLiteral("❌ ") + reason + advice, true);
}

void RunFastView::showHint() {
    const auto hint = engine_.findHintForHuman();
    if (!hint) {
        return;
    }
    selectedIds_ = ddzIdsOf(*hint);
    hintIds_ = selectedIds_;
    showFeedback(runFastTexts().text("hintTry") + SheddingTable::cardsText(*hint), false);
}

void RunFastView::pass() {
    selectedIds_.clear();
    hintIds_.clear();
    clearFeedback();
    engine_.passHuman();
    const QPointer<RunFastView> alive(this);
    syncEnd();
    if (alive) {
        rebuild();
    }
}

void RunFastView::showFeedback(const QString& text, bool isError) {
    if (feedbackTimer_) {
        feedbackTimer_->cancel();
    }
    feedback_ = text;
    feedbackIsError_ = isError;
    rebuild();
    if (feedbackTimer_) {
        feedbackTimer_->startSingleShot(std::chrono::milliseconds(kFeedbackMs), [this] {
            feedback_.reset();
            hintIds_.clear();
            rebuild();
        });
    }
}

void RunFastView::clearFeedback() {
    if (feedbackTimer_) {
        feedbackTimer_->cancel();
    }
    feedback_.reset();
}

void RunFastView::syncEnd() {
    if (!controller_) {
        return;
    }
    controller_->updateScore(engine_.score());
    if (controller_ && engine_.isOver()) {
        controller_->finish(engine_.score(),
                            engine_.winnerSeat() == 0 ? GameSessionStatus::won : GameSessionStatus::lost);
    }
}

}  // namespace tolvaren
