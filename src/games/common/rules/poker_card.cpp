/*
 * Display names of poker hand categories and card labels, plus the ordered 52-card deck and hand
 * comparison. A PokerHandScore holds a category and tiebreak ranks; compareTo orders two scores,
 * and the name functions map the category through one shared table, falling back to high card.
 */
#include "games/common/rules/poker_card.h"

#include "games/common/rules/bilingual.h"

#include <array>

namespace tolvaren {
namespace {

struct CategoryName {
    const char* english;
    const char* chinese;
};

// Indexed by category, 0 high card through 8 straight flush, matching PokerHandScore's category
// numbers.
constexpr std::array<CategoryName, 9> kCategoryNames{{
    {"High Card", "高牌"},
    {"One Pair", "一对"},
    {"Two Pair", "两对"},
    {"Three of a Kind", "三条"},
    {"Straight", "顺子"},
    {"Flush", "同花"},
    {"Full House", "葫芦"},
    {"Four of a Kind", "四条"},
    {"Straight Flush", "同花顺"},
}};

const CategoryName& categoryName(int category) {
    // Index 0 serves both a real high card and any category outside 1..8, so 9 or -1 is named
    // "High Card".
    return category >= 1 && category <= 8 ? kCategoryNames[static_cast<std::size_t>(category)] : kCategoryNames[0];
}

}  // namespace

QString PokerCard::rankLabel() const {
    switch (rank) {
        case 11: return QStringLiteral("J");
        case 12: return QStringLiteral("Q");
        case 13: return QStringLiteral("K");
        case 14: return QStringLiteral("A");
        // Ranks 2..10 print as their number; any other unlisted value prints as a number too.
        default: return QString::number(rank);
    }
}

QString PokerCard::suitSymbol() const {
    static const QString kSymbols[4] = {QStringLiteral("♠"), QStringLiteral("♥"), QStringLiteral("♣"),
                                        QStringLiteral("♦")};
    // A suit outside 0..3 gives an empty string rather than reading past the table.
    return suit >= 0 && suit < 4 ? kSymbols[suit] : QString();
}

std::vector<PokerCard> orderedPokerDeck() {
    std::vector<PokerCard> deck;
    deck.reserve(52);
    // Card at index i is suit i / 13 and rank i % 13 + 2, so index 13 is the 2 of hearts and index
    // 51 the ace of diamonds.
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = 2; rank <= 14; ++rank) {
            deck.emplace_back(rank, suit);
        }
    }
    return deck;
}

int PokerHandScore::compareTo(const PokerHandScore& other) const {
    // Category dominates: any straight beats any three of a kind whatever the tiebreaks.
    if (category_ != other.category_) {
        return category_ < other.category_ ? -1 : 1;
    }
    const std::size_t n = std::min(tiebreak_.size(), other.tiebreak_.size());
    // A pair of kings {13, 9, 5, 2} against {13, 9, 5, 3} first differs at position 3 and gives
    // -1. Lists equal up to the shorter length compare as 0.
    for (std::size_t i = 0; i < n; ++i) {
        if (tiebreak_[i] != other.tiebreak_[i]) {
            return tiebreak_[i] < other.tiebreak_[i] ? -1 : 1;
        }
    }
    return 0;
}

QString PokerHandScore::englishName(int category) {
    return QString::fromUtf8(categoryName(category).english);
}

QString PokerHandScore::chineseName(int category) {
    return QString::fromUtf8(categoryName(category).chinese);
}

QString PokerHandScore::name() const {
    const CategoryName& names = categoryName(category_);
    return pickBilingual(names.english, names.chinese);
}

}  // namespace tolvaren
