#pragma once

#include "games/common/kit/shedding_hand_state.h"
#include "games/run_fast/logic/run_fast_engine.h"

#include <QWidget>

#include <optional>
#include <set>

namespace tolvaren {

class FrameTicker;
class GameSessionController;
class SessionLink;
class SheddingTable;

// Run fast on a blue felt table: the two computer seats along the top, the
// last play (or the clear-table pill) and the feedback banner in the middle,
// Pass (only when the human may pass), Hint and Play, and the human's fanned
// hand. The computers act inside each engine call, so after every tap it is
// the human's turn again or the game is over. Feedback clears itself after
// 4 s, taking the hint marks with it.
class RunFastView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kFeedbackMs = 4000;
    static constexpr quint32 kFelt = 0xFF2563EB;
    static constexpr quint32 kFeltEdge = 0xFF1E3A8A;

    explicit RunFastView(GameSessionController* controller, QWidget* parent = nullptr, FrameTicker* ticker = nullptr);
    ~RunFastView() override;

    const RunFastEngine& engine() const { return engine_; }
    const std::set<int>& selectedIds() const { return human_.selectedIds(); }
    const std::set<int>& hintIds() const { return human_.hintIds(); }
    const std::optional<QString>& feedback() const { return human_.feedback(); }
    bool feedbackIsError() const { return human_.feedbackIsError(); }
    SheddingTable* table() const { return table_; }

    // The actions of the buttons.
    void attemptPlay();
    void showHint();
    void pass();
    // The selection, as the hand reports it.
    void setSelection(const std::set<int>& ids);
    // Whether Play shows green: the game runs, the human is to act and the
    // selection beats his table.
    bool playLooksLegal() const;

private:
    void rebuild();
    void refreshTexts();
    bool syncEnd();

    SessionLink* link_;
    RunFastEngine engine_;
    SheddingHandState human_;
    SheddingTable* table_ = nullptr;
};

}  // namespace tolvaren
