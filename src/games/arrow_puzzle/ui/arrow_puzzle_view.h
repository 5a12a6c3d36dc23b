#pragma once

#include "games/arrow_puzzle/logic/arrow_puzzle_engine.h"

#include <QWidget>

#include <optional>
#include <utility>

namespace tolvaren {

class ArrowPuzzleBoard;
class CartoonPillButton;
class GameSessionController;
class SessionLink;

// The arrow puzzle game: at expert a chip with the mistakes, the framed
// board of arrows, and a Hint button below it. Tapping an arrow whose path
// is free sends it off the board (a chime, the score, then the win or an
// auto-save); tapping a blocked one counts a mistake, marks the arrow in the
// error colour and, at the limit, loses. The Hint button frames the first
// free arrow in yellow at any time. Restores the saved game outside daily
// sessions; a new restartNonce deals a fresh game.
class ArrowPuzzleView : public QWidget {
    Q_OBJECT

public:
    using Cell = std::pair<int, int>;

    static constexpr int kMaxBoardSide = 420;
    static constexpr int kButtonGap = 12;
    static constexpr int kChipGap = 8;

    explicit ArrowPuzzleView(GameSessionController* controller, QWidget* parent = nullptr);
    ~ArrowPuzzleView() override;

    const ArrowPuzzleEngine& engine() const { return *engine_; }
    ArrowPuzzleBoard* board() const { return board_; }
    CartoonPillButton* hintButton() const { return hintButton_; }
    std::optional<Cell> blockedCell() const { return blockedCell_; }
    std::optional<Cell> hintCell() const { return hintCell_; }
    bool showsMistakes() const;
    // The chip's text, e.g. "Mistakes: 1 / 3"; empty when it is not shown.
    QString mistakesText() const;
    QRect chipRect() const { return chipRect_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void initFresh();
    void restoreSave();
    void onTapCell(int row, int column);
    void onHint();
    void showState();
    void layoutColumn();
    void retranslate();
    std::optional<Cell> cellAt(QPoint point) const;
    QFont chipFont() const;

    SessionLink* link_;
    std::optional<ArrowPuzzleEngine> engine_;
    ArrowPuzzleBoard* board_ = nullptr;
    CartoonPillButton* hintButton_ = nullptr;
    std::optional<Cell> blockedCell_;
    std::optional<Cell> hintCell_;
    std::optional<Cell> pressedCell_;
    QRect chipRect_;
};

}  // namespace tolvaren
