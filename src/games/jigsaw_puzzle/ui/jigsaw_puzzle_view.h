#pragma once

#include "games/jigsaw_puzzle/logic/jigsaw_puzzle_engine.h"

#include <QWidget>

#include <optional>

class QPushButton;

namespace tolvaren {

class GameSessionController;
class SessionLink;
class JigsawPuzzleBoard;

// The jigsaw game: the framed board above a Preview chip, centred. Tap a
// slot to select it, tap it again to let it go, tap another to exchange the
// two pieces; locked slots take no taps. Every exchange reports the score
// and the completing one finishes the game as won. The chip shows the whole
// picture instead of the slots (taps on the board do nothing meanwhile) and
// works at any time. A new restartNonce of the session deals a fresh game.
class JigsawPuzzleView : public QWidget {
    Q_OBJECT

public:
    // The board square is at most this side (logical pixels).
    static constexpr int kMaxBoardSide = 420;
    static constexpr int kChipGap = 12;
    static constexpr int kChipIconSize = 16;

    explicit JigsawPuzzleView(GameSessionController* controller, QWidget* parent = nullptr);
    ~JigsawPuzzleView() override;

    const JigsawPuzzleEngine& engine() const { return *engine_; }
    std::optional<int> selectedSlot() const { return selectedSlot_; }
    bool showPreview() const { return showPreview_; }
    QPushButton* previewChip() const { return previewChip_; }
    JigsawPuzzleBoard* board() const { return board_; }
    // Slot s in view coordinates.
    QRect slotRect(int slot) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void initFresh();
    void onTapSlot(int slot);
    void setShowPreview(bool on);
    void showEngine();
    void layoutColumn();
    void retranslate();
    void refreshChipIcon();
    std::optional<int> slotAt(const QPoint& point) const;

    SessionLink* link_;
    std::optional<JigsawPuzzleEngine> engine_;
    std::optional<int> selectedSlot_;
    bool showPreview_ = false;
    std::optional<int> pressedSlot_;
    JigsawPuzzleBoard* board_ = nullptr;
    QPushButton* previewChip_ = nullptr;
};

}  // namespace tolvaren
