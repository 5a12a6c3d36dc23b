#pragma once

#include "core/random/seeded_random.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace tolvaren {

enum class UnoColor { red, blue, green, yellow, wild };
enum class UnoKind { number, skip, reverse, drawTwo, wild, wildDrawFour };

// One uno card; the view plays a card by its id.
struct UnoCard {
    int id = 0;
    UnoColor color = UnoColor::red;
    UnoKind kind = UnoKind::number;
    int number = -1;  // 0..9 for number cards, -1 for the others

    bool isWild() const { return kind == UnoKind::wild || kind == UnoKind::wildDrawFour; }
    // The number, or ⊘ ⇄ +2 ★ +4.
    QString label() const;
};

// Uno for the player against one computer: 108 cards, seven each, no
// discard pile (played cards leave the game). The computer's turns run at
// once inside the player's action; the player scores 40 a card and a bonus
// for the last one.
class UnoEngine {
public:
    static constexpr int kDeckSize = 108;
    static constexpr int kHandSize = 7;
    static constexpr int kMaxAiPlays = 5;
    static constexpr int kRefillCount = 36;
    static constexpr std::int64_t kRefillIdRange = 1048576;

    explicit UnoEngine(std::uint64_t seed);

    // Builds, shuffles and deals a new match; the generator goes on.
    void reset();

    bool canPlay(const UnoCard& card) const;
    // False for an unknown or unplayable card, out of turn or after the end.
    bool playHumanCard(int cardId);
    // Only while a colour is awaited; `wild` is refused.
    void chooseWildColor(UnoColor color);
    // Takes one card and passes the turn; ignored while a colour is awaited or after the end.
    void drawHuman();

    const std::vector<UnoCard>& drawPile() const { return drawPile_; }
    const std::vector<UnoCard>& humanHand() const { return humanHand_; }
    const std::vector<UnoCard>& aiHand() const { return aiHand_; }
    const UnoCard& topCard() const { return topCard_; }
    UnoColor activeColor() const { return activeColor_; }
    int score() const { return score_; }
    bool humanWon() const { return humanWon_; }
    bool aiWon() const { return aiWon_; }
    bool awaitingColor() const { return awaitingColor_; }
    bool decided() const { return humanWon_ || aiWon_; }

    // For tests: a position set by hand (the pile drawn from its end).
    void setPosition(std::vector<UnoCard> human, std::vector<UnoCard> ai, std::vector<UnoCard> pile, UnoCard top,
                     UnoColor active);

private:
    bool matches(const UnoCard& card) const;
    void aiTurn();
    UnoColor bestAiColor() const;
    void drawCards(std::vector<UnoCard>& hand, int count);
    void refillPile();

    SeededRandom random_;
    std::vector<UnoCard> drawPile_;
    std::vector<UnoCard> humanHand_;
    std::vector<UnoCard> aiHand_;
    UnoCard topCard_;
    UnoColor activeColor_ = UnoColor::red;
    int score_ = 0;
    bool humanWon_ = false;
    bool aiWon_ = false;
    bool awaitingColor_ = false;
    bool pendingDrawFour_ = false;
};

}  // namespace tolvaren
