/*
 * Search helpers for the computer players of the climbing games. DdzRankGroups buckets a hand by
 * rank once. The finders then scan ranks from low to high, take the first cards of a bucket and
 * turn them into a DdzCombo through ddzComboOf, which maps an invalid evaluation to none. Each
 * finder returns the first fitting combination rather than weighing alternatives.
 */
#include "games/common/rules/ddz_play_search.h"

namespace tolvaren {
namespace {

void append(std::vector<DdzCard>& to, const std::vector<DdzCard>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

}  // namespace

DdzRankGroups::DdzRankGroups(const std::vector<DdzCard>& hand) {
    for (const DdzCard& card : hand) {
        // Ranks outside 0..17 are dropped, so they count as zero and are never chosen.
        if (card.rank >= 0 && card.rank < 18) {
            byRank_[static_cast<std::size_t>(card.rank)].push_back(card);
        }
    }
}

int DdzRankGroups::count(int rank) const {
    return rank >= 0 && rank < 18 ? static_cast<int>(byRank_[static_cast<std::size_t>(rank)].size()) : 0;
}

std::vector<DdzCard> DdzRankGroups::first(int rank, int n) const {
    // Unlike count, no range check is made here. Every call below first confirms the count for a
    // rank within 3..17.
    const auto& group = byRank_[static_cast<std::size_t>(rank)];
    return {group.begin(), group.begin() + n};
}

std::optional<DdzCombo> ddzComboOf(const std::vector<DdzCard>& cards) {
    DdzCombo combo = evaluateDdzCombo(cards);
    if (combo.type() == DdzHandType::invalid) {
        return std::nullopt;
    }
    return combo;
}

std::optional<DdzCombo> ddzLeadPairOrSingle(const DdzRankGroups& groups) {
    // A rank held exactly twice is tried first, so a triple or bomb is not split to lead a pair.
    for (int rank = 3; rank <= 17; ++rank) {
        if (groups.count(rank) == 2) {
            return ddzComboOf(groups.first(rank, 2));
        }
    }
    for (int rank = 3; rank <= 17; ++rank) {
        if (groups.count(rank) > 0) {
            return ddzComboOf(groups.first(rank, 1));
        }
    }
    return std::nullopt;
}

std::optional<DdzCombo> ddzFollowSameType(const DdzRankGroups& groups, const DdzCombo& table, bool answerTripleOne) {
    const int r = table.rank();
    const int length = table.length();
    switch (table.type()) {
        case DdzHandType::single:
        case DdzHandType::pair:
        case DdzHandType::triple: {
            const int n = length;
            // For singles, pairs and triples this takes the lowest higher rank with at least
            // `length` cards, so a larger group may be split. A pair of 9s is answered by the
            // lowest rank from 10 up held twice or more.
            for (int rank = r + 1; rank <= 17; ++rank) {
                if (groups.count(rank) >= n) {
                    return ddzComboOf(groups.first(rank, n));
                }
            }
            break;
        }
        case DdzHandType::tripleOne:
        case DdzHandType::tripleTwo: {
            // A triple with one is left unanswered unless the caller asks for it.
            if (table.type() == DdzHandType::tripleOne && !answerTripleOne) {
                break;
            }
            const int kicker = table.type() == DdzHandType::tripleOne ? 1 : 2;
            for (int rank = r + 1; rank <= 17; ++rank) {
                if (groups.count(rank) < 3) {
                    continue;
                }
                // The kicker is the lowest other rank with enough cards, and it may be taken from
                // a pair or triple.
                for (int other = 3; other <= 17; ++other) {
                    if (other != rank && groups.count(other) >= kicker) {
                        std::vector<DdzCard> cards = groups.first(rank, 3);
                        append(cards, groups.first(other, kicker));
                        return ddzComboOf(cards);
                    }
                }
            }
            break;
        }
        case DdzHandType::straight:
        case DdzHandType::doubleStraight: {
            const int width = table.type() == DdzHandType::straight ? 1 : 2;
            const int span = length / width;
            // Windows run from the lowest one whose top exceeds the table's top rank up to one
            // topping at the ace. For a five-card straight of rank 8 (4..8), span is 5 and the
            // first start is 8 - 5 + 2 = 5, giving the window 5..9.
            for (int start = r - span + 2; start + span - 1 <= 14; ++start) {
                bool held = start >= 3;
                for (int rank = start; held && rank < start + span; ++rank) {
                    held = groups.count(rank) >= width;
                }
                if (!held) {
                    continue;
                }
                std::vector<DdzCard> cards;
                for (int rank = start; rank < start + span; ++rank) {
                    append(cards, groups.first(rank, width));
                }
                return ddzComboOf(cards);
            }
            break;
        }
        case DdzHandType::bomb:
            for (int rank = r + 1; rank <= 17; ++rank) {
                // Only ranks held exactly four times make a bomb, and the rank must be above the
                // table bomb's.
                if (groups.count(rank) == 4) {
                    return ddzComboOf(groups.first(rank, 4));
                }
            }
            break;
        // Nothing of the same type answers a rocket or an invalid table, so both give none.
        case DdzHandType::rocket:
        case DdzHandType::invalid:
            break;
    }
    return std::nullopt;
}

std::optional<DdzCombo> ddzLowestBomb(const DdzRankGroups& groups) {
    // Uses the same exact-four rule, from rank 3 upward, regardless of any table.
    for (int rank = 3; rank <= 17; ++rank) {
        if (groups.count(rank) == 4) {
            return ddzComboOf(groups.first(rank, 4));
        }
    }
    return std::nullopt;
}

}  // namespace tolvaren
