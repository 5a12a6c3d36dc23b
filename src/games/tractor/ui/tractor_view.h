#pragma once

#include "games/tractor/logic/tractor_engine.h"

#include <QWidget>

class QLabel;

namespace tolvaren {

class GameSessionController;
class SessionLink;
class TractorTrickArea;
class WrappedCardHand;

// Tractor on a green felt table: the trump, both teams' points and the
// trick in play as chips, the cards of the current trick in seat order, and
// the player's hand (trumps in the selected look) wrapping over rows.
class TractorView : public QWidget {
    Q_OBJECT

public:
    explicit TractorView(GameSessionController* controller, QWidget* parent = nullptr);

    const TractorEngine& engine() const { return engine_; }

    static constexpr double kCardWidth = 48;
    static constexpr double kCardHeight = 68;

private:
    void playCard(int index);
    void rebuild();

    SessionLink* link_;
    TractorEngine engine_;
    QLabel* trumpChip_ = nullptr;
    QLabel* teamChip_ = nullptr;
    QLabel* opponentChip_ = nullptr;
    QLabel* roundChip_ = nullptr;
    TractorTrickArea* trick_ = nullptr;
    WrappedCardHand* hand_ = nullptr;
};

}  // namespace tolvaren
