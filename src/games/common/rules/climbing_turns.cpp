/*
 * Card-id helpers for the climbing games. Ids identify cards, so selection and removal match on id
 * rather than on rank and suit.
 */
#include "games/common/rules/climbing_turns.h"

#include <algorithm>

namespace tolvaren {

std::set<int> ddzIdsOf(const std::vector<DdzCard>& cards) {
    std::set<int> ids;
    for (const DdzCard& card : cards) {
        ids.insert(card.id);
    }
    return ids;
}

std::vector<DdzCard> ddzCardsWithIds(const std::vector<DdzCard>& hand, const std::set<int>& ids) {
    std::vector<DdzCard> cards;
    for (const DdzCard& card : hand) {
        if (ids.contains(card.id)) {
            cards.push_back(card);
        }
    }
    return cards;
}

void ddzRemoveCards(std::vector<DdzCard>& hand, const std::vector<DdzCard>& played) {
    for (const DdzCard& card : played) {
        // Every held card sharing the played card's id is erased, and a played id absent from the
        // hand changes nothing.
        std::erase_if(hand, [&](const DdzCard& held) { return held.id == card.id; });
    }
}

}  // namespace tolvaren
