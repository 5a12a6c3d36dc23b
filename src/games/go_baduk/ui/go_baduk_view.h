#pragma once

#include "games/go_baduk/logic/go_baduk_engine.h"

#include <QPointer>
#include <QWidget>

#include <optional>

namespace tolvaren {

class GameSessionController;
class GestureArea;
class GoBadukBoard;
class ResetInPlaceOnRestart;
class StatPill;

// Go on a 9 × 9 board against the computer: two chips (the captures of each
// side out of 5) above the board, in a column of at most 440 × 520 centred
// in the view. The engine is seeded once with the session's effectiveSeed.
// Every tap on a cell goes to the engine whatever the session status (a
// finished engine refuses it); an accepted one reports the score and, at the
// end, finishes the session won or lost. No sounds of its own. A restart
// resets the same engine in place (only while playing, at a score of 0,
// after a stone).
class GoBadukView : public QWidget {
    Q_OBJECT

public:
    static constexpr double kMaxWidth = 440;
    static constexpr double kMaxHeight = 520;
    static constexpr int kInset = 8;
    static constexpr int kGap = 8;
    static constexpr int kChipGap = 8;
    static constexpr int kChipRunGap = 6;
    static constexpr double kChipTextSize = 13;

    explicit GoBadukView(GameSessionController* controller, QWidget* parent = nullptr);
    ~GoBadukView() override;

    const GoBadukEngine& engine() const { return engine_; }
    GoBadukBoard* board() const { return board_; }
    StatPill* youChip() const { return you_; }
    StatPill* aiChip() const { return ai_; }
    std::optional<int> seenRestartNonce() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onTapDown(QPointF at);
    void onTapCell(int row, int col);
    void showEngine();
    void layoutColumn();

    QPointer<GameSessionController> controller_;
    GoBadukEngine engine_;
    StatPill* you_ = nullptr;
    StatPill* ai_ = nullptr;
    GoBadukBoard* board_ = nullptr;
    GestureArea* gestures_ = nullptr;
    ResetInPlaceOnRestart* restart_ = nullptr;
};

}  // namespace tolvaren
