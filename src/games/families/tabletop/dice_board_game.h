#pragma once

#include "games/families/family_view_base.h"
#include "games/families/tabletop/dice_board_engine.h"

#include <vector>

namespace tolvaren {

class CartoonBlock3D;
class CartoonBoard3D;
class CartoonPillButton;

// One die: a 64 × 64 raised block in the accent colour with its face value
// as a white number (the shadow strip included in the height).
class DieWidget : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSide = 64;

    DieWidget(QColor color, QWidget* parent = nullptr);
    void setFace(int face);
    int face() const { return face_; }
    QSize sizeHint() const override { return {kSide, kSide}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_;
    int face_ = 1;
};

// The dice board view: on a board framed in the accent colour, the
// player's, the computer's and the pot chips, the dice of the player's last
// throw, and Roll (with the record's icon) and Bank (pot) pills, Bank dimmed
// and deaf while the pot is empty. The engine plays a copy of the record
// with the target scaled by the level (k 0.05); every press of Roll or Bank
// reports the score and the end, taken or not.
class DiceBoardView : public FamilyViewBase {
    Q_OBJECT

public:
    static constexpr int kMaxWidth = 440;
    static constexpr double kLevelFactor = 0.05;

    DiceBoardView(GameSessionController* controller, DiceBoardConfig config, QWidget* parent = nullptr);

    const DiceBoardEngine& engine() const { return engine_; }
    CartoonBoard3D* board() const { return board_; }
    CartoonBlock3D* youChip() const { return youChip_; }
    CartoonBlock3D* aiChip() const { return aiChip_; }
    CartoonBlock3D* potChip() const { return potChip_; }
    CartoonPillButton* rollButton() const { return rollButton_; }
    CartoonPillButton* bankButton() const { return bankButton_; }
    const std::vector<DieWidget*>& dice() const { return dice_; }

    void pressRoll();
    void pressBank();

protected:
    void refreshTexts() override;
    void rebuild() override;

private:
    static DiceBoardConfig scaled(DiceBoardConfig config, int level);
    void sync();

    DiceBoardEngine engine_;
    CartoonBoard3D* board_ = nullptr;
    CartoonBlock3D* youChip_ = nullptr;
    CartoonBlock3D* aiChip_ = nullptr;
    CartoonBlock3D* potChip_ = nullptr;
    std::vector<DieWidget*> dice_;
    CartoonPillButton* rollButton_ = nullptr;
    CartoonPillButton* bankButton_ = nullptr;
};

}  // namespace tolvaren
