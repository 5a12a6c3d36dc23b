/*
 * Deals and plays run fast for one human seat against two computer seats. reset builds, shuffles
 * and deals the deck, then start gives the lead to the holder of the three of spades and lets the
 * computers act until the human is due. ClimbingTurns tracks whose turn it is and what each seat
 * must beat, and every accepted human play or pass is followed by runAiTurns. commitPlay removes
 * the cards, records the play, scores the human's cards and ends the deal when a hand empties.
 */
#include "games/run_fast/logic/run_fast_engine.h"

#include "games/common/rules/ddz_play_search.h"

#include <algorithm>

namespace tolvaren {

RunFastEngine::RunFastEngine(std::int64_t seed) : random_(static_cast<std::uint64_t>(seed)) {
    reset();
}

void RunFastEngine::reset() {
    std::vector<DdzCard> deck;
    deck.reserve(kDeckSize);
    // Ranks 3 to 13 in four suits give 44 cards, rank 14 in three suits adds 3, and one rank-15
    // card makes 48. Ids are deck positions before the shuffle, so each card's id is unique.
    for (int rank = 3; rank <= 13; ++rank) {
        for (int suit = 0; suit < 4; ++suit) {
            deck.emplace_back(static_cast<int>(deck.size()), rank, suit);
        }
    }
    for (int suit = 0; suit < 3; ++suit) {
        deck.emplace_back(static_cast<int>(deck.size()), 14, suit);
    }
    deck.emplace_back(static_cast<int>(deck.size()), 15, 0);
    random_.shuffle(deck);
    // Three hands of 16 use all 48 cards.
    ddzDealInBlocks(deck, hands_, kHandSize, /*sorted=*/true);
    start();
}

void RunFastEngine::setDeal(std::array<std::vector<DdzCard>, 3> hands) {
    hands_ = std::move(hands);
    for (auto& hand : hands_) {
        sortNatural(hand);
    }
    start();
}

void RunFastEngine::start() {
    // The holder of rank 3, suit 0 starts; if no hand has it (possible after setDeal), seat 0
    // starts.
    int first = 0;
    for (int seat = 0; seat < 3; ++seat) {
        const auto& hand = hands_[static_cast<std::size_t>(seat)];
        const auto isThreeOfSpades = [](const DdzCard& card) { return card.rank == 3 && card.suit == 0; };
        if (std::any_of(hand.begin(), hand.end(), isThreeOfSpades)) {
            first = seat;
        }
    }
    turns_.start(first);
    winnerSeat_ = -1;
    score_ = 0;
    // The computers act at once when seat 1 or 2 starts, so control returns with the human to act
    // or the deal over.
    runAiTurns();
}

std::optional<DdzCombo> RunFastEngine::tableFor(int seat) const {
    return turns_.tableFor(seat);
}

bool RunFastEngine::playHuman(const std::set<int>& ids) {
    if (isOver() || turns_.current() != 0) {
        return false;
    }
    const DdzCombo combo = evaluateDdzCombo(ddzCardsWithIds(hands_[0], ids));
    if (!combo.canBeat(tableFor(0))) {
        return false;
    }
    commitPlay(0, combo);
    runAiTurns();
    return true;
}

bool RunFastEngine::humanCanPass() const {
    // Passing needs a play to face and no answer from the computer rule, so the human must play
    // when leading or whenever any legal answer exists.
    return !isOver() && turns_.current() == 0 && turns_.tableFor(0) && !findHintForHuman();
}

bool RunFastEngine::passHuman() {
    if (!humanCanPass()) {
        return false;
    }
    turns_.pass();
    runAiTurns();
    return true;
}

void RunFastEngine::runAiTurns() {
    turns_.runComputers(
        kMaxAiTurns, [this] { return !isOver(); },
        [this](int seat, const std::optional<DdzCombo>& table) {
            return findPlay(hands_[static_cast<std::size_t>(seat)], table);
        },
        [this](int seat, const DdzCombo& play) { commitPlay(seat, play); });
}

std::optional<std::vector<DdzCard>> RunFastEngine::findHintForHuman() const {
    if (isOver() || turns_.current() != 0) {
        return std::nullopt;
    }
    const auto play = findPlay(hands_[0], tableFor(0));
    if (!play) {
        return std::nullopt;
    }
    return play->cards();
}

std::optional<DdzCombo> RunFastEngine::findPlay(const std::vector<DdzCard>& hand,
                                                const std::optional<DdzCombo>& table) {
    const DdzRankGroups groups(hand);
    // With nothing to beat, the computer leads from the grouped hand.
    if (!table) {
        return ddzLeadPairOrSingle(groups);
    }
    if (auto answer = ddzFollowSameType(groups, *table, /*answerTripleOne=*/false)) {
        return answer;
    }
    // Without a same-type answer, a non-bomb is met with the lowest bomb; against a bomb the
    // result is a pass.
    if (table->type() != DdzHandType::bomb) {
        return ddzLowestBomb(groups);
    }
    return std::nullopt;
}

void RunFastEngine::commitPlay(int seat, const DdzCombo& combo) {
    auto& hand = hands_[static_cast<std::size_t>(seat)];
    ddzRemoveCards(hand, combo.cards());
    turns_.record(seat, combo);
    if (seat == 0) {
        // Only the human scores per card played; for example, a pair adds 2 × 30 = 60.
        score_ += kPointsPerCard * static_cast<int>(combo.cards().size());
    }
    if (hand.empty()) {
        winnerSeat_ = seat;
        if (seat == 0) {
            // The human's win adds 40 per card the others still hold. With 5 and 9 left, that is
            // 250 + 40 × 14 = 810.
            score_ += kWinBonus + kPointsPerCardLeft * static_cast<int>(hands_[1].size() + hands_[2].size());
        }
        // The turn does not move on after the winning play, so the current seat stays on the
        // winner.
        return;
    }
    turns_.moveOnFrom(seat);
}

}  // namespace tolvaren
