#pragma once

// Cards written as ranks ("3 3 4 4 5 5", "10 J Q K A", "SJ BJ") for the
// card tests: suits go round 0..3 per rank, ids are unique within one call
// and start at `firstId`.

#include "games/common/rules/ddz_card.h"

#include <QString>
#include <QStringList>

#include <map>
#include <vector>

namespace tolvaren::testing {

inline int rankOf(const QString& word) {
    if (word == QLatin1String("J")) return 11;
    if (word == QLatin1String("Q")) return 12;
    if (word == QLatin1String("K")) return 13;
    if (word == QLatin1String("A")) return 14;
    if (word == QLatin1String("2")) return 15;
    if (word == QLatin1String("SJ")) return 16;
    if (word == QLatin1String("BJ")) return 17;
    return word.toInt();
}

inline std::vector<DdzCard> cardsOf(const char* ranks, int firstId = 0) {
    std::vector<DdzCard> cards;
    std::map<int, int> seen;
    int id = firstId;
    for (const QString& word : QString::fromLatin1(ranks).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const int rank = rankOf(word);
        const int suit = rank >= 16 ? 4 : seen[rank]++ % 4;
        cards.emplace_back(id++, rank, suit);
    }
    sortNatural(cards);
    return cards;
}

// The ranks of cards, lowest first, as written ("9 9 9 A").
inline QString ranksOf(const std::vector<DdzCard>& cards) {
    std::vector<DdzCard> sorted = cards;
    sortNatural(sorted);
    QStringList words;
    for (auto it = sorted.rbegin(); it != sorted.rend(); ++it) {
        words.append(it->rankLabel());
    }
    return words.join(QLatin1Char(' '));
}

}  // namespace tolvaren::testing
