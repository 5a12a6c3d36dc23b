#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace tolvaren {

// One card of the climbing games (dou dizhu, run fast, big two) and of
// tractor. Cards are told apart by `id`, their place in the game's unshuffled
// deck; rank 3..10 as printed, 11 J, 12 Q, 13 K, 14 A, 15 the two, 16 the
// small and 17 the big joker; suit 0 spades, 1 hearts, 2 clubs, 3 diamonds,
// 4 joker.
struct DdzCard {
    int id = 0;
    int rank = 0;
    int suit = 0;

    DdzCard() = default;
    DdzCard(int cardId, int cardRank, int cardSuit) : id(cardId), rank(cardRank), suit(cardSuit) {}

    // Natural order: the higher rank first, equal ranks by suit ascending.
    // Negative when this card comes before `other`.
    int compareTo(const DdzCard& other) const;
    // "3".."10", "J", "Q", "K", "A", "2", "SJ", "BJ".
    QString rankLabel() const;
};

// Sorts in natural order (the big joker first, the threes last).
void sortNatural(std::vector<DdzCard>& cards);

// How every view shows a card.
QString ddzSuitSymbol(const DdzCard& card);        // ♠ ♥ ♣ ♦, ★ for the jokers
bool ddzIsRed(const DdzCard& card);                // hearts, diamonds and the big joker
bool ddzHasJokerFace(const DdzCard& card);         // rank 16 or more
QString ddzRankText(const DdzCard& card, bool chineseLabels);  // 小王 / 大王 in Chinese

// The class of a combination; the computer players switch on this order.
enum class DdzHandType { invalid, single, pair, triple, tripleOne, tripleTwo, straight, doubleStraight, bomb, rocket };

// An evaluated combination: its class, deciding rank, card count and the
// cards in natural order.
class DdzCombo {
public:
    DdzCombo() = default;
    DdzCombo(DdzHandType type, int rank, int length, std::vector<DdzCard> cards);

    // The one invalid combination: no cards, rank 0, length 0.
    static const DdzCombo& invalid();

    DdzHandType type() const { return type_; }
    int rank() const { return rank_; }
    int length() const { return length_; }
    const std::vector<DdzCard>& cards() const { return cards_; }

    // Whether this combination may be played on `table` (none: a clear table).
    bool canBeat(const std::optional<DdzCombo>& table) const;

private:
    DdzHandType type_ = DdzHandType::invalid;
    int rank_ = 0;
    int length_ = 0;
    std::vector<DdzCard> cards_;
};

// The classifier of the climbing games: never fails, leaves `cards` alone.
DdzCombo evaluateDdzCombo(const std::vector<DdzCard>& cards);

}  // namespace tolvaren
