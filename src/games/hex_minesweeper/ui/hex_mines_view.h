#pragma once

#include "games/hex_minesweeper/logic/hex_minesweeper_engine.h"
#include "shared/widgets/tap_tracker.h"

#include <QWidget>

#include <optional>
#include <utility>

class QPushButton;

namespace tolvaren {

class GameSessionController;
class SessionLink;
class HexMinesBoard;

// The hex minesweeper game: a chip with the field's mines ("💣 n") and the
// flag-mode chip ("🚩") above the field of staggered rows, at most 420
// wide and centred. A tap reveals a tile, or flags it in flag mode, at any
// session status (the engine refuses moves after the end). Each reveal that
// changed something reports the engine's score and ends the game on a
// cleared field or an opened mine; the view plays no sound of its own.
// Seeded by the session's effectiveSeed and level: a restart while playing
// at score 0 with mines laid resets the same engine in place.
class HexMinesView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMaxWidth = 420;
    static constexpr int kChipSpacing = 8;
    static constexpr int kChipRunSpacing = 6;
    static constexpr int kBoardGap = 10;

    explicit HexMinesView(GameSessionController* controller, QWidget* parent = nullptr);

    const HexMinesweeperEngine& engine() const { return *engine_; }
    HexMinesBoard* board() const { return board_; }
    QPushButton* minesChip() const { return minesChip_; }
    QPushButton* flagModeChip() const { return flagChip_; }
    bool flagMode() const { return flagMode_; }
    // The centre of a tile in view coordinates.
    QPoint tileCentre(int row, int column) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    using Tile = std::pair<int, int>;

    void handleTap(int row, int column);
    void showEngine();
    void layoutColumn();

    SessionLink* link_;
    std::optional<HexMinesweeperEngine> engine_;
    bool flagMode_ = false;
    HexMinesBoard* board_ = nullptr;
    QPushButton* minesChip_ = nullptr;
    QPushButton* flagChip_ = nullptr;
    TapTracker tap_;
    std::optional<Tile> pressedTile_;
};

}  // namespace tolvaren
