/*
 * Keeps a shedding game's turn state between taps: the selected card ids, the hinted ids and an
 * optional feedback line, and calls `changed` when the view should redraw. Ids come from ddzIdsOf
 * and map back to cards through ddzCardsWithIds. When there is a timer, feedback starts a
 * single-shot clear that also drops the hint marks, and both new feedback and clearFeedback first
 * cancel any pending clear. ddzRefusalText builds the refusal line from text pairs.
 */
#include "games/common/kit/shedding_hand_state.h"

#include "core/session/game_session_controller.h"
#include "games/common/rules/card_text_pairs.h"
#include "games/common/rules/climbing_turns.h"
#include "games/common/session/game_timer.h"


namespace tolvaren {

SheddingHandState::SheddingHandState(GameSessionController* controller, QObject* view,
                                     std::optional<std::chrono::milliseconds> clearAfter,
                                     std::function<void()> changed)
    : changed_(std::move(changed)) {
    // Without either one, feedbackTimer_ stays null and every timer call below is skipped.
    if (controller && clearAfter) {
        feedbackTimer_ = new GameTimer(controller, view);
        clearAfter_ = *clearAfter;
    }
}

std::vector<DdzCard> SheddingHandState::selectedFrom(const std::vector<DdzCard>& hand) const {
    return ddzCardsWithIds(hand, selectedIds_);
}

void SheddingHandState::markHint(const std::optional<std::vector<DdzCard>>& hint) {
    hintIds_ = hint ? ddzIdsOf(*hint) : std::set<int>{};
}

void SheddingHandState::takeHint(const std::vector<DdzCard>& hint) {
    markHint(hint);
    // The selection becomes exactly the hinted ids, replacing any earlier selection.
    selectedIds_ = hintIds_;
}

void SheddingHandState::showFeedback(const QString& text, bool isError) {
    if (feedbackTimer_) {
        // Cancelled first so that an older pending clear cannot wipe this newer feedback early.
        feedbackTimer_->cancel();
    }
    feedback_ = text;
    feedbackIsError_ = isError;
    changed_();
    if (feedbackTimer_) {
        // The delayed clear drops the hint marks together with the text and redraws on its own.
        feedbackTimer_->startSingleShot(clearAfter_, [this] {
            feedback_.reset();
            hintIds_.clear();
            changed_();
        });
    }
}

void SheddingHandState::clearFeedback() {
    if (feedbackTimer_) {
        feedbackTimer_->cancel();
    }
    feedback_.reset();
}

void SheddingHandState::clear() {
    selectedIds_.clear();
    hintIds_.clear();
    clearFeedback();
}

void SheddingHandState::afterMove(const std::function<bool()>& report) {
    // The report may end the session and take the view, and this, with it.
    const std::function<void()> changed = changed_;
    if (report()) {
        changed();
    }
}

QString ddzRefusalText(const CardTextPairs& texts, bool nothingSelected, const DdzCombo& combo,
                       const std::optional<QString>& hintText) {
    QString reason;
    if (nothingSelected) {
        reason = texts.text("reasonNoSelection");
    } else if (combo.type() == DdzHandType::invalid) {
        reason = texts.text("reasonInvalid");
    } else {
        reason = texts.text("reasonCannotBeat");
    }
    // With a hint the advice is the "adviceTry" text followed by the hint; without one it is
    // "adviceNoPlay".
    const QString advice = hintText ? texts.text("adviceTry") + *hintText : texts.text("adviceNoPlay");
    return QStringLiteral("❌ ") + reason + advice;
}

}  // namespace tolvaren
