#pragma once

#include "games/families/family_view_base.h"
#include "games/families/tabletop/card_table_engine.h"

#include <QPixmap>

#include <vector>

namespace tolvaren {

class CardTable3D;
class CartoonBlock3D;
class CartoonPillButton;
class CenteredFlowLayout;

// One card on the table, 54 × 74 (the shadow strip included): a white raised
// face with the rank and small suit at the top left and a large suit, in
// red or navy ink. Faces are painted once per card and pixel ratio and
// shared by every card widget. A tappable card shows the click cursor and
// emits tapped() on a completed click.
class TableCardWidget : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 54;
    static constexpr int kHeight = 74;

    TableCardWidget(PlayingCardItem card, int slot, bool tappable, QWidget* parent = nullptr);

    const PlayingCardItem& card() const { return card_; }
    int slot() const { return slot_; }
    QSize sizeHint() const override { return {kWidth, kHeight}; }

    // The card's face, painted once per card and ratio.
    static const QPixmap& face(const PlayingCardItem& card, qreal pixelRatio);

signals:
    void tapped(int slot);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    PlayingCardItem card_;
    int slot_;
    bool tappable_;
    bool pressed_ = false;
};

// The card table view: chips, cards and buttons on a wooden table whose
// felt is shaded from the record's table colour. Twenty-one shows the hand
// and goal chips, the dealer's and the player's hands and Hit and Stand;
// rank match the stock chip, the open table cards (a click takes one) and
// Draw beside the open card. The engine plays a copy of the record with the
// target scaled by the level (k 0.05); Hit, Stand and Draw report after
// every press, a table card only when it was taken.
class CardTableView : public FamilyViewBase {
    Q_OBJECT

public:
    static constexpr int kMaxWidth = 460;
    static constexpr double kLevelFactor = 0.05;

    CardTableView(GameSessionController* controller, CardTableConfig config, QWidget* parent = nullptr);

    const CardTableEngine& engine() const { return engine_; }
    CardTableEngine& engineForTest() { return engine_; }
    CardTable3D* table() const { return table_; }
    CartoonBlock3D* roundChip() const { return roundChip_; }
    CartoonBlock3D* goalChip() const { return goalChip_; }
    CartoonBlock3D* dealerChip() const { return dealerChip_; }
    CartoonBlock3D* youChip() const { return youChip_; }
    CartoonBlock3D* stockChip() const { return stockChip_; }
    CartoonPillButton* hitButton() const { return hitButton_; }
    CartoonPillButton* standButton() const { return standButton_; }
    CartoonPillButton* drawButton() const { return drawButton_; }
    // The cards shown now: dealer, player, table (slot order) and the open card.
    std::vector<TableCardWidget*> dealerCards() const;
    std::vector<TableCardWidget*> playerCards() const;
    std::vector<TableCardWidget*> tableauCards() const;
    TableCardWidget* wasteCard() const;

    // The felt shades of a table colour (centre, rim).
    static QColor feltCentre(const QColor& table);
    static QColor feltRim(const QColor& table);

    void pressHit();
    void pressStand();
    void pressDraw();
    void tapSlot(int slot);

protected:
    void refreshTexts() override;
    void rebuild() override;

private:
    static CardTableConfig scaled(CardTableConfig config, int level);
    void sync();
    void fillCards(QWidget* row, const std::vector<PlayingCardItem>& cards);

    CardTableEngine engine_;
    CardTable3D* table_ = nullptr;
    CartoonBlock3D* roundChip_ = nullptr;
    CartoonBlock3D* goalChip_ = nullptr;
    CartoonBlock3D* dealerChip_ = nullptr;
    CartoonBlock3D* youChip_ = nullptr;
    CartoonBlock3D* stockChip_ = nullptr;
    QWidget* dealerRow_ = nullptr;
    QWidget* playerRow_ = nullptr;
    QWidget* tableauRow_ = nullptr;
    QWidget* drawRow_ = nullptr;
    TableCardWidget* waste_ = nullptr;
    CartoonPillButton* hitButton_ = nullptr;
    CartoonPillButton* standButton_ = nullptr;
    CartoonPillButton* drawButton_ = nullptr;
};

}  // namespace tolvaren
