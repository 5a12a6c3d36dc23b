#pragma once

#include "games/common/rules/ddz_card.h"

#include <array>
#include <optional>
#include <vector>

namespace tolvaren {

// The cards of a hand grouped by rank (3..17), each group in hand order, so
// a group of a hand in natural order starts with its lowest suit. The
// computer players of the climbing games scan these from the lowest rank up.
class DdzRankGroups {
public:
    explicit DdzRankGroups(const std::vector<DdzCard>& hand);
    int count(int rank) const;
    // The first `n` cards of the rank's group (n at most its count).
    std::vector<DdzCard> first(int rank, int n) const;

private:
    std::array<std::vector<DdzCard>, 18> byRank_;
};

// The combination of `cards`, none when it is invalid.
std::optional<DdzCombo> ddzComboOf(const std::vector<DdzCard>& cards);
// The lowest rank held exactly twice as a pair, else the first card of the
// lowest rank as a single; none for an empty hand.
std::optional<DdzCombo> ddzLeadPairOrSingle(const DdzRankGroups& groups);
// The cheapest answer of the same type to `table`: the lowest beating rank,
// its lowest suits first, kickers of the lowest other rank. A triple with one
// is answered only when `answerTripleOne`; bombs by a higher bomb, a rocket
// never. None when nothing of that type beats it.
std::optional<DdzCombo> ddzFollowSameType(const DdzRankGroups& groups, const DdzCombo& table, bool answerTripleOne);
// The lowest rank held exactly four times, as a bomb.
std::optional<DdzCombo> ddzLowestBomb(const DdzRankGroups& groups);

}  // namespace tolvaren
