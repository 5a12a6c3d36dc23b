#pragma once

// Cards written as in hand histories: "As Td 9c 2h" (rank 2-9, T, J, Q, K, A;
// suit s, h, c, d).
#include "games/common/rules/poker_card.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace tolvaren::testing {

inline std::vector<PokerCard> pokerCards(const char* text) {
    static const QString kRanks = QStringLiteral("23456789TJQKA");
    static const QString kSuits = QStringLiteral("shcd");
    std::vector<PokerCard> cards;
    for (const QString& word : QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        cards.emplace_back(static_cast<int>(kRanks.indexOf(word[0])) + 2, static_cast<int>(kSuits.indexOf(word[1])));
    }
    return cards;
}

}  // namespace tolvaren::testing
