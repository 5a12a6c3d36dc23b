#pragma once

#include "games/xiangqi/logic/xiangqi_engine.h"

#include <QWidget>

#include <optional>

namespace tolvaren {

class FrameTicker;
class GameSessionController;
class SessionLink;
class GestureArea;
class StatPill;
class XiangqiBoard;

// Xiangqi for one player (red) against the computer (black): a status pill
// (whose turn, the move count) above the board, in a column of at most
// 450 × 560 centred in the view. The engine is seeded once with the session's
// effectiveSeed. Every tap goes to the engine, whatever the session status
// (a finished engine refuses it); an accepted tap reports the score and, when
// a general has fallen, finishes the session: won when red took black's
// general or black has no move, lost when black took red's. No sounds of its
// own. A restart resets the same engine in place (only while playing, at a
// score of 0, after a move).
class XiangqiView : public QWidget {
    Q_OBJECT

public:
    static constexpr double kMaxWidth = 450;
    static constexpr double kMaxHeight = 560;
    static constexpr int kInset = 8;
    static constexpr int kGap = 8;
    static constexpr double kPillTextSize = 12.5;

    explicit XiangqiView(GameSessionController* controller, QWidget* parent = nullptr,
                         FrameTicker* ticker = nullptr);
    ~XiangqiView() override;

    const XiangqiEngine& engine() const { return engine_; }
    XiangqiBoard* board() const { return board_; }
    StatPill* statusPill() const { return pill_; }
    QString statusText() const;
    std::optional<int> seenRestartNonce() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onTapDown(QPointF at);
    void onTapCell(int row, int col);
    void showEngine();
    void layoutColumn();

    SessionLink* link_;
    XiangqiEngine engine_;
    StatPill* pill_ = nullptr;
    XiangqiBoard* board_ = nullptr;
    GestureArea* gestures_ = nullptr;
};

}  // namespace tolvaren
