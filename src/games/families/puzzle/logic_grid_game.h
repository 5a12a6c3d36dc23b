#pragma once

#include "games/families/puzzle/logic_grid_engine.h"
#include "games/families/puzzle/puzzle_grid_view.h"

#include <optional>

namespace tolvaren {

class CartoonPillButton;
class CartoonSurface;

// The number keys 1..n of a latin grid in one painted row of raised keys
// (from the right, right to left).
// Until `setActive(true)` the row is drawn at 55 % opacity with the arrow
// cursor and ignores taps; then a completed tap on a key emits `number`.
class LogicNumberPad : public QWidget {
    Q_OBJECT

public:
    static constexpr int kKeyWidth = 44;
    static constexpr int kKeyHeight = 40;
    static constexpr int kSpacing = 8;
    static constexpr double kDimmed = 0.55;

    LogicNumberPad(int count, const QColor& color, QWidget* parent = nullptr);

    void setActive(bool active);
    bool isActive() const { return active_; }
    // The centre of key `number` (1-based) in this widget.
    QPointF keyCenter(int number) const;
    QSize sizeHint() const override;

signals:
    void number(int value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRectF keyRect(int number) const;
    int keyAt(QPointF point) const;

    int count_;
    QColor color_;
    bool active_ = false;
    int pressed_ = 0;
};

// The logic grid view: the moves chip and the hint button above the board
// and, for latin numbers, the number pad below it. A tap on a latin cell
// selects it (given cells too); a number key writes into the selected cell.
// In binary clues a tap switches the cell and the clue counts stand above
// the columns and before the rows. The engine plays the view's own record,
// seeded with the session's effectiveSeed, and is reset in place (clearing
// the selection) on a restart once an input was taken. A refused input
// changes nothing.
class LogicGridView : public PuzzleGridView {
    Q_OBJECT

public:
    static constexpr double kClueSlot = 0.6;  // the clue slot, in cells

    LogicGridView(GameSessionController* controller, LogicGridConfig config, QWidget* parent = nullptr);

    const LogicGridConfig& config() const { return config_; }
    const LogicGridEngine& engine() const { return engine_; }
    CartoonSurface* movesChip() const { return movesChip_; }
    CartoonPillButton* hintButton() const { return hint_; }
    // The number pad (latin numbers only, else null).
    LogicNumberPad* numberPad() const { return pad_; }
    // The centre of number key `value` in view coordinates.
    QPointF numberCenter(int value) const;

    void handleCellTap(int row, int col);
    void handleNumber(int value);
    void handleHint();

protected:
    void cellTapped(int row, int col) override { handleCellTap(row, col); }
    void refreshTexts() override;
    void rebuild() override;

private:
    PuzzleGridBoard::FaceKey faceOf(int row, int col) const;
    void paintFace(QPainter& painter, PuzzleGridBoard::FaceKey key, const QRectF& rect) const;
    FamilyResult result() const { return resultOf(engine_.won(), false); }

    LogicGridConfig config_;
    LogicGridEngine engine_;
    CartoonSurface* movesChip_ = nullptr;
    CartoonPillButton* hint_ = nullptr;
    LogicNumberPad* pad_ = nullptr;
};

}  // namespace tolvaren
