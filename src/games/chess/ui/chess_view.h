#pragma once

#include "games/chess/logic/chess_engine.h"

#include <QPixmap>
#include <QWidget>

#include <array>
#include <optional>
#include <vector>

class QPainter;

namespace tolvaren {

class BoardBox;
class GameSessionController;
class SessionLink;
class GestureArea;
class ModeSelector;
class StatPill;

// Chess against the computer (black) or by two players on one screen: the
// mode switch (and, while the computer thinks, a chip) above a board of at
// most 440 × 440. A tap picks up a piece of the side to move and shows its
// destinations; a tap on one of them moves there with the tap sound.
// Against the computer black's reply is searched on the thread pool and
// played when it comes back, while the same game runs and the session
// plays; taps wait meanwhile. The end is reported once, with the engine's
// outcome and score. A new restartNonce or a mode change starts a fresh
// game. The view starts in the session's mode (against the computer until
// two players are chosen) and keeps a mode change on the session, so that
// the view the frame builds for the next game starts in it.
class ChessView : public QWidget {
    Q_OBJECT

public:
    static constexpr double kMaxBoardSide = 440;
    static constexpr double kTargetDot = 16;
    static constexpr double kGlyphSize = 32;

    explicit ChessView(GameSessionController* controller, QWidget* parent = nullptr);
    ~ChessView() override;

    const ChessEngine& engine() const { return *engine_; }
    std::optional<int> selected() const { return selected_; }
    const std::vector<int>& targets() const { return targets_; }
    bool isVsAi() const { return vsAi_; }
    bool isAiThinking() const { return aiThinking_; }
    // Counts the games of this view: a search result of an earlier one is dropped.
    int gameNumber() const { return gameNumber_; }
    BoardBox* board() const { return board_; }
    ModeSelector* modeSelector() const { return modes_; }
    StatPill* thinkingChip() const { return thinking_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void initFresh();
    void onTapDown(QPointF at);
    void onTapSquare(int square);
    void runAiMove();
    void onAiMove(int game, std::optional<ChessMove> move);
    void onSessionChanged();
    bool checkEnd();
    void setThinking(bool thinking);
    void retranslate();
    void arrangeTopRow();
    void paintBoard(QPainter& painter, const BoardBox& box);
    void prepareCaches(double cell, qreal pixelRatio);

    SessionLink* link_;
    std::optional<ChessEngine> engine_;
    std::optional<int> selected_;
    std::vector<int> targets_;
    bool vsAi_ = true;
    bool aiThinking_ = false;
    int gameNumber_ = 0;

    ModeSelector* modes_ = nullptr;
    StatPill* thinking_ = nullptr;
    BoardBox* board_ = nullptr;
    GestureArea* gestures_ = nullptr;

    QPixmap squares_;
    std::array<QPixmap, 12> faces_;
    double cacheCell_ = 0;
    qreal cacheRatio_ = 0;
};

}  // namespace tolvaren
