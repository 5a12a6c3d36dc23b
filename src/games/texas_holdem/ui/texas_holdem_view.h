#pragma once

#include "games/texas_holdem/logic/texas_holdem_engine.h"

#include <QWidget>

class QGridLayout;
class QLabel;

namespace tolvaren {

class CardTable3D;
class CartoonPillButton;
class FrameTicker;
class GameSessionController;
class SessionLink;
class PokerCardRow;

// Heads-up hold'em on a green felt table: the stacks and the pot in three
// badges, the computer's two cards (face down until a showdown), the five
// board places, the player's two cards, and Fold / Check / Raise +50, or
// Next at the showdown of a match that goes on. The session score is the
// player's stack; the match ends at the level's target or when a side is
// broke.
class TexasHoldemView : public QWidget {
    Q_OBJECT

public:
    static constexpr double kCardWidth = 50;
    static constexpr double kCardHeight = 72;

    explicit TexasHoldemView(GameSessionController* controller, QWidget* parent = nullptr,
                             FrameTicker* ticker = nullptr);
    ~TexasHoldemView() override;

    const TexasHoldemEngine& engine() const { return engine_; }

    // The actions of the buttons: the engine's action, then the session is told.
    void fold();
    void checkOrCall();
    void raiseBet();
    void nextHand();

    CartoonPillButton* foldButton() const { return fold_; }
    CartoonPillButton* checkButton() const { return check_; }
    CartoonPillButton* raiseButton() const { return raise_; }
    CartoonPillButton* nextButton() const { return next_; }
    QLabel* aiBadge() const { return aiBadge_; }
    QLabel* potBadge() const { return potBadge_; }
    QLabel* chipsBadge() const { return chipsBadge_; }
    QLabel* aiLabel() const { return aiLabel_; }
    QLabel* playerLabel() const { return playerLabel_; }
    PokerCardRow* aiCards() const { return aiCards_; }
    PokerCardRow* boardCards() const { return boardCards_; }
    PokerCardRow* playerCards() const { return playerCards_; }
    // Whether the computer's cards are face up (a showdown with hands).
    bool aiRevealed() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void sync();
    void rebuild();
    void refreshTexts();
    void placeBadges();

    SessionLink* link_;
    TexasHoldemEngine engine_;

    CardTable3D* table_ = nullptr;
    QGridLayout* badges_ = nullptr;
    int badgeRows_ = 0;
    QLabel* aiBadge_ = nullptr;
    QLabel* potBadge_ = nullptr;
    QLabel* chipsBadge_ = nullptr;
    QLabel* aiLabel_ = nullptr;
    PokerCardRow* aiCards_ = nullptr;
    PokerCardRow* boardCards_ = nullptr;
    QLabel* playerLabel_ = nullptr;
    PokerCardRow* playerCards_ = nullptr;
    QWidget* actionRow_ = nullptr;
    CartoonPillButton* fold_ = nullptr;
    CartoonPillButton* check_ = nullptr;
    CartoonPillButton* raise_ = nullptr;
    CartoonPillButton* next_ = nullptr;
};

}  // namespace tolvaren
