#pragma once

#include "games/families/puzzle/puzzle_grid_view.h"
#include "games/families/tabletop/strategy_board_engine.h"

class QLabel;

namespace tolvaren {

class CartoonBlock3D;

// The strategy board view: the goal chip (connect only) and the turn chip
// above a framed square board; a click on a cell is the player's move and
// the computer answers at once. Only an accepted move reports the score and
// the end (won, lost or draw). The engine plays the view's own record
// against the computer; it is reset in place on a restart once the player
// moved.
class StrategyBoardView : public PuzzleGridView {
    Q_OBJECT

public:
    static constexpr unsigned kGoalFill = 0xFFFACC15;
    static constexpr unsigned kNavy = 0xFF0F172A;

    StrategyBoardView(GameSessionController* controller, StrategyBoardConfig config, QWidget* parent = nullptr);

    const StrategyBoardEngine& engine() const { return engine_; }
    StrategyBoardEngine& engineForTest() { return engine_; }
    CartoonBlock3D* goalChip() const { return goalChip_; }
    CartoonBlock3D* turnChip() const { return turnChip_; }
    QLabel* turnLabel() const { return turnLabel_; }
    QLabel* turnIcon() const { return turnIcon_; }
    // The icon name shown on the turn chip.
    const QString& turnIconName() const { return turnIconName_; }

    // Whether text and icons on a colour are white: a dark colour, (L + 0.05)²
    // ≤ 0.15 with L its relative luminance.
    static bool isDark(const QColor& color);
    // The board surface: the frame colour's HSL lightness + 0.14 within 0.25..0.88.
    static QColor surfaceOf(const QColor& frame);

    void handleTap(int row, int col);

protected:
    void cellTapped(int row, int col) override { handleTap(row, col); }
    void refreshTexts() override;
    void rebuild() override;
    void changeEvent(QEvent* event) override;

private:
    void paintFace(QPainter& painter, PuzzleGridBoard::FaceKey key, const QRectF& rect) const;

    StrategyBoardEngine engine_;
    CartoonBlock3D* goalChip_ = nullptr;
    CartoonBlock3D* turnChip_ = nullptr;
    QLabel* turnIcon_ = nullptr;
    QLabel* turnLabel_ = nullptr;
    QString turnIconName_;
};

}  // namespace tolvaren
