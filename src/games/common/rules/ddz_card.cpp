/*
 * Defines the card order, display labels and combination rules of the climbing games.
 * evaluateDdzCombo sorts a copy into natural order, counts cards per rank and classifies the set
 * into a DdzCombo carrying its type, deciding rank and length. canBeat then compares such a
 * combination against the one on the table. sortNatural and the display helpers depend only on
 * each card's rank and suit.
 */
#include "games/common/rules/ddz_card.h"

#include <algorithm>
#include <map>

namespace tolvaren {

int DdzCard::compareTo(const DdzCard& other) const {
    if (rank != other.rank) {
        // Higher rank comes first: an ace (14) against a 5 gives 5 - 14 = -9, so the ace sorts
        // ahead.
        return other.rank - rank;
    }
    return suit - other.suit;
}

QString DdzCard::rankLabel() const {
    switch (rank) {
        case 11: return QStringLiteral("J");
        case 12: return QStringLiteral("Q");
        case 13: return QStringLiteral("K");
        case 14: return QStringLiteral("A");
        case 15: return QStringLiteral("2");
        case 16: return QStringLiteral("SJ");
        case 17: return QStringLiteral("BJ");
        default: return QString::number(rank);
    }
}

void sortNatural(std::vector<DdzCard>& cards) {
    // The stable sort keeps the incoming order of cards that compare equal, that is, cards of the
    // same rank and suit.
    std::stable_sort(cards.begin(), cards.end(), [](const DdzCard& a, const DdzCard& b) { return a.compareTo(b) < 0; });
}

QString ddzSuitSymbol(const DdzCard& card) {
    switch (card.suit) {
        case 0: return QStringLiteral("♠");
        case 1: return QStringLiteral("♥");
        case 2: return QStringLiteral("♣");
        case 3: return QStringLiteral("♦");
        default: return QStringLiteral("★");
    }
}

bool ddzIsRed(const DdzCard& card) {
    // Rank 17 makes the big joker red even though its suit is 4.
    return card.suit == 1 || card.suit == 3 || card.rank == 17;
}

bool ddzHasJokerFace(const DdzCard& card) {
    return card.rank >= 16;
}

QString ddzRankText(const DdzCard& card, bool chineseLabels) {
    if (chineseLabels && card.rank == 16) {
        return QStringLiteral("小王");
    }
    if (chineseLabels && card.rank == 17) {
        return QStringLiteral("大王");
    }
    return card.rankLabel();
}

DdzCombo::DdzCombo(DdzHandType type, int rank, int length, std::vector<DdzCard> cards)
    : type_(type), rank_(rank), length_(length), cards_(std::move(cards)) {}

const DdzCombo& DdzCombo::invalid() {
    static const DdzCombo kInvalid;
    return kInvalid;
}

bool DdzCombo::canBeat(const std::optional<DdzCombo>& table) const {
    if (type_ == DdzHandType::invalid) {
        return false;
    }
    // A rocket beats anything, and any valid combination may open a clear table.
    if (!table || type_ == DdzHandType::rocket) {
        return true;
    }
    if (table->type() == DdzHandType::rocket) {
        return false;
    }
    // A bomb beats any non-bomb, while bomb against bomb falls through to the rank comparison
    // below.
    if (type_ == DdzHandType::bomb && table->type() != DdzHandType::bomb) {
        return true;
    }
    // Otherwise only the same type with the same card count competes, by deciding rank. A
    // five-card straight topping at 9 beats one topping at 8 but not a six-card one.
    if (type_ == table->type() && length_ == table->length()) {
        return rank_ > table->rank();
    }
    return false;
}

DdzCombo evaluateDdzCombo(const std::vector<DdzCard>& given) {
    std::vector<DdzCard> cards = given;
    sortNatural(cards);
    const int n = static_cast<int>(cards.size());
    if (n == 0) {
        return DdzCombo::invalid();
    }
    std::map<int, int> counts;  // rank -> cards of it
    for (const DdzCard& card : cards) {
        ++counts[card.rank];
    }
    const int highest = counts.rbegin()->first;
    const int lowest = counts.begin()->first;
    const int distinct = static_cast<int>(counts.size());
    // Gives how many ranks occur exactly `count` times and the highest such rank. The map iterates
    // in ascending order, so the last match wins.
    auto ranksWith = [&](int count) {
        int ranks = 0;
        int rank = 0;
        for (const auto& [r, c] : counts) {
            if (c == count) {
                ++ranks;
                rank = r;
            }
        }
        return std::pair{ranks, rank};
    };
    auto make = [&](DdzHandType type, int rank) { return DdzCombo(type, rank, n, cards); };

    if (n == 1) {
        return make(DdzHandType::single, cards[0].rank);
    }
    if (n == 2) {
        // Both joker ranks together form the rocket, ranked 17.
        if (counts.contains(16) && counts.contains(17)) {
            return make(DdzHandType::rocket, 17);
        }
        if (distinct == 1) {
            return make(DdzHandType::pair, cards[0].rank);
        }
    }
    if (n == 3 && distinct == 1) {
        return make(DdzHandType::triple, cards[0].rank);
    }
    if (n == 4) {
        if (distinct == 1) {
            return make(DdzHandType::bomb, cards[0].rank);
        }
        const auto triples = ranksWith(3);
        // Four cards with exactly one rank held three times are the triple plus a different
        // single, ranked by the triple: 7 7 7 K gives tripleOne of rank 7.
        if (triples.first == 1) {
            return make(DdzHandType::tripleOne, triples.second);
        }
    }
    if (n == 5) {
        const auto triples = ranksWith(3);
        // Five cards with one rank three times and one rank twice are the triple with a pair,
        // ranked by the triple.
        if (triples.first == 1 && ranksWith(2).first == 1) {
            return make(DdzHandType::tripleTwo, triples.second);
        }
    }
    // Five or more all-distinct ranks in an unbroken run ending at or below the ace (14), so twos
    // and jokers never join. For 3..7, 7 - 3 = 4 = n - 1, giving a straight of rank 7.
    if (n >= 5 && distinct == n && highest <= 14 && highest - lowest == n - 1) {
        return make(DdzHandType::straight, highest);
    }
    if (n >= 6 && n % 2 == 0) {
        // An even count of six or more where every rank appears exactly twice and the ranks are
        // consecutive up to the ace: 3 3 4 4 5 5 gives a double straight ranked 5.
        if (ranksWith(2).first == distinct && highest <= 14 && distinct == highest - lowest + 1) {
            return make(DdzHandType::doubleStraight, highest);
        }
    }
    return DdzCombo::invalid();
}

}  // namespace tolvaren
