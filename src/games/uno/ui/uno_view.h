#pragma once

#include "games/uno/logic/uno_engine.h"

#include <QWidget>

class QLabel;

namespace tolvaren {

class CartoonPillButton;
class GameSessionController;
class SessionLink;
class UnoColorSwatches;
class UnoTopCard;
class WrappedCardHand;

// Uno on a teal felt table: both card counts, the draw button beside the
// top card (framed in the colour to match), the colour swatches while a
// wild card waits for its colour, and the player's hand wrapping over rows.
class UnoView : public QWidget {
    Q_OBJECT

public:
    explicit UnoView(GameSessionController* controller, QWidget* parent = nullptr);

    const UnoEngine& engine() const { return engine_; }

    // The card face: a raised block in the card's colour with a white
    // outline and the label in large white letters.
    static constexpr double kCardWidth = 56;
    static constexpr double kCardHeight = 82;
    static QColor colorOf(UnoColor color);
    static void paintFace(QPainter& painter, QPointF topLeft, const UnoCard& card, bool raised);

private:
    void playCard(int index);
    void draw();
    void chooseColor(UnoColor color);
    void sync();
    void rebuild();

    SessionLink* link_;
    UnoEngine engine_;
    QLabel* aiBadge_ = nullptr;
    QLabel* humanBadge_ = nullptr;
    CartoonPillButton* drawButton_ = nullptr;
    UnoTopCard* topCard_ = nullptr;
    UnoColorSwatches* swatches_ = nullptr;
    WrappedCardHand* hand_ = nullptr;
};

}  // namespace tolvaren
