#pragma once

#include "core/input/game_direction.h"
#include "games/match_3/logic/match_3_engine.h"

#include <QWidget>

#include <optional>
#include <vector>

class QPushButton;

namespace tolvaren {

class GameSessionController;
class SessionLink;
class Match3Board;
class SwipeRecognizer;

// The match-3 game: two chips (moves left, target) above the board, a Hint
// button below, centred. A tap selects a gem, a tap on a neighbour swaps
// the two; a swipe from a gem swaps it with the neighbour in the swipe's
// direction. An accepted swap settles with its whole cascade at once,
// reports the score and may end the game; a refused one plays the error
// sound. A new restartNonce of the session deals a fresh board.
class Match3View : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMaxBoardSide = 420;
    static constexpr int kGap = 12;
    // Swipes slower than this on their axis are no swap (px/s).
    static constexpr double kSwipeSpeed = 80.0;

    explicit Match3View(GameSessionController* controller, QWidget* parent = nullptr);
    ~Match3View() override;

    const Match3Engine& engine() const { return *engine_; }
    Match3Board* board() const { return board_; }
    QPushButton* hintButton() const { return hintButton_; }
    QPushButton* movesChip() const { return movesChip_; }
    QPushButton* targetChip() const { return targetChip_; }
    std::optional<Match3Cell> selected() const { return selected_; }
    const std::vector<Match3Cell>& hintCells() const { return hintCells_; }

    // The centre of a cell in view coordinates.
    QPoint cellCentre(int row, int column) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void initFresh();
    void tapAt(QPointF position);
    void swipeAt(GameDirection direction, QPointF position);
    void tapCell(Match3Cell cell);
    void trySwap(Match3Cell from, Match3Cell to);
    void showHint();
    void showEngine();
    void refreshTexts();
    void layoutColumn();
    bool playing() const;

    SessionLink* link_;
    std::optional<Match3Engine> engine_;
    std::optional<Match3Cell> selected_;
    std::vector<Match3Cell> hintCells_;
    Match3Board* board_ = nullptr;
    QPushButton* movesChip_ = nullptr;
    QPushButton* targetChip_ = nullptr;
    QPushButton* hintButton_ = nullptr;
    SwipeRecognizer* swipe_ = nullptr;
};

}  // namespace tolvaren
