#pragma once

#include "games/common/rules/ddz_card.h"

#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <set>
#include <vector>

class QObject;

namespace tolvaren {

class CardTextPairs;
class GameSessionController;
class GameTimer;

// What a shedding game's view keeps of the human's turn between taps: the
// selected cards, the cards a hint marks and the feedback line. With a timer
// the feedback clears itself after `clearAfter`, taking the hint marks with
// it; without one it stays until replaced or cleared. `changed` redraws the
// view.
class SheddingHandState {
public:
    // The timer runs on the controller's session, as a child of `view`; none
    // without a controller or without `clearAfter`.
    SheddingHandState(GameSessionController* controller, QObject* view,
                      std::optional<std::chrono::milliseconds> clearAfter, std::function<void()> changed);

    const std::set<int>& selectedIds() const { return selectedIds_; }
    const std::set<int>& hintIds() const { return hintIds_; }
    const std::optional<QString>& feedback() const { return feedback_; }
    bool feedbackIsError() const { return feedbackIsError_; }

    // The selected cards of `hand`, in hand order.
    std::vector<DdzCard> selectedFrom(const std::vector<DdzCard>& hand) const;
    void select(std::set<int> ids) { selectedIds_ = std::move(ids); }
    // Marks the cards of `hint`, none without one.
    void markHint(const std::optional<std::vector<DdzCard>>& hint);
    // Selects and marks the cards of `hint`.
    void takeHint(const std::vector<DdzCard>& hint);
    // Shows `text` and redraws.
    void showFeedback(const QString& text, bool isError);
    void clearFeedback();
    // Drops the selection, the hint marks and the feedback (no redraw).
    void clear();

    // After a play or pass went to the engine: lets `report` tell the
    // session (a SessionLink::report, true while the view is still there)
    // and then redraws.
    void afterMove(const std::function<bool()>& report);

private:
    GameTimer* feedbackTimer_ = nullptr;
    std::chrono::milliseconds clearAfter_{0};
    std::function<void()> changed_;
    std::set<int> selectedIds_;
    std::set<int> hintIds_;
    std::optional<QString> feedback_;
    bool feedbackIsError_ = true;
};

// The feedback of a refused play in the climbing games: "❌ ", why (nothing
// selected, not a valid combination, too low to beat the table) and the
// advice (try `hintText`, or that nothing beats the table), in `texts`'
// "reason…" and "advice…" pairs.
QString ddzRefusalText(const CardTextPairs& texts, bool nothingSelected, const DdzCombo& combo,
                       const std::optional<QString>& hintText);

}  // namespace tolvaren
