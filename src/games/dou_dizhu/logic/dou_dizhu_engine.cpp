/*
 * Runs a three-seat Dou Dizhu deal with the human in seat 0 and computers in seats 1 and 2. reset
 * or setDeal leaves the engine bidding; callLandlord picks the landlord, adds the bottom cards to
 * its hand and opens play. After that, each human play or pass is followed by
 * runAiTurnsUntilHuman. Every play goes through commitPlay, which removes the cards, records the
 * combo, scores the human's plays and ends the deal when a hand empties. findLegalPlay serves both
 * the computers' moves and the human's hint.
 */
#include "games/dou_dizhu/logic/dou_dizhu_engine.h"

#include "games/common/rules/ddz_play_search.h"

#include <algorithm>

namespace tolvaren {
namespace {

void append(std::vector<DdzCard>& to, const std::vector<DdzCard>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

// A triple with the lowest single kicker (the triple alone without one),
// else the lowest pair, else the lowest single.
std::optional<DdzCombo> lead(const DdzRankGroups& groups) {
    // Ranks are scanned from low to high. count == 3 skips a rank held four times, so it is never
    // led as a triple. E.g. three 5s with single 7 and 9 lead 5 5 5 7.
    for (int rank = 3; rank <= 17; ++rank) {
        if (groups.count(rank) != 3) {
            continue;
        }
        std::vector<DdzCard> cards = groups.first(rank, 3);
        // The kicker is the lowest rank held exactly once; pairs are not broken to supply it.
        for (int other = 3; other <= 17; ++other) {
            if (other != rank && groups.count(other) == 1) {
                append(cards, groups.first(other, 1));
                break;
            }
        }
        return ddzComboOf(cards);
    }
    return ddzLeadPairOrSingle(groups);
}

}  // namespace

DouDizhuEngine::DouDizhuEngine(std::int64_t seed) : random_(static_cast<std::uint64_t>(seed)) {
    reset();
}

void DouDizhuEngine::reset() {
    std::vector<DdzCard> deck;
    deck.reserve(kDeckSize);
    // Ranks 3 to 15 in four suits get ids 0 to 51 in order, because each id is the deck's size at
    // insertion.
    for (int rank = 3; rank <= 15; ++rank) {
        for (int suit = 0; suit < 4; ++suit) {
            deck.emplace_back(static_cast<int>(deck.size()), rank, suit);
        }
    }
    // Two more cards follow, ranks 16 and 17 in suit 4 with ids 52 and 53; findLegalPlay pairs
    // these two ranks as a rocket.
    deck.emplace_back(52, 16, 4);
    deck.emplace_back(53, 17, 4);
    random_.shuffle(deck);
    ddzDealInBlocks(deck, hands_, kHandSize, /*sorted=*/true);
    // Every card after the three hands becomes a bottom card.
    bottomCards_.assign(deck.begin() + 3 * kHandSize, deck.end());
    sortNatural(bottomCards_);
    startBidding();
}

// This gives a fixed deal: hands and bottom are sorted the same way, then bidding starts afresh.
void DouDizhuEngine::setDeal(std::array<std::vector<DdzCard>, 3> hands, std::vector<DdzCard> bottom) {
    hands_ = std::move(hands);
    for (auto& hand : hands_) {
        sortNatural(hand);
    }
    bottomCards_ = std::move(bottom);
    sortNatural(bottomCards_);
    startBidding();
}

void DouDizhuEngine::startBidding() {
    phase_ = DdzPhase::bidding;
    landlordSeat_ = -1;
    turns_.start(0);
    winnerSeat_ = -1;
    score_ = 0;
}

int DouDizhuEngine::handStrength(const std::vector<DdzCard>& hand) {
    int strength = 0;
    for (const DdzCard& card : hand) {
        // Ranks 15 and up score 3 and rank 14 scores 1; e.g. ranks 17, 15, 14, 14 and 9 give 3 + 3
        // + 1 + 1 = 8.
        if (card.rank >= 15) {
            strength += 3;
        } else if (card.rank == 14) {
            strength += 1;
        }
    }
    return strength;
}

void DouDizhuEngine::callLandlord(bool humanCalls) {
    if (phase_ != DdzPhase::bidding) {
        return;
    }
    if (humanCalls) {
        landlordSeat_ = 0;
    } else {
        // Seat 2 becomes landlord only with a strictly higher strength, so a tie goes to seat 1.
        landlordSeat_ = handStrength(hands_[2]) > handStrength(hands_[1]) ? 2 : 1;
    }
    auto& hand = hands_[static_cast<std::size_t>(landlordSeat_)];
    hand.insert(hand.end(), bottomCards_.begin(), bottomCards_.end());
    sortNatural(hand);
    turns_.start(landlordSeat_);
    phase_ = DdzPhase::playing;
    // A computer landlord leads at once, so the computers play until it is the human's turn.
    if (landlordSeat_ != 0) {
        runAiTurnsUntilHuman();
    }
}

std::optional<DdzCombo> DouDizhuEngine::tableFor(int seat) const {
    return turns_.tableFor(seat);
}

bool DouDizhuEngine::playHumanCards(const std::set<int>& ids) {
    if (phase_ != DdzPhase::playing || turns_.current() != 0) {
        return false;
    }
    const DdzCombo combo = evaluateCombo(ddzCardsWithIds(hands_[0], ids));
    // A selection that cannot beat what seat 0 faces is refused with the hand untouched.
    if (!combo.canBeat(tableFor(0))) {
        return false;
    }
    commitPlay(0, combo);
    // The human's play may have emptied the hand and finished the deal, in which case the
    // computers do not move.
    if (phase_ == DdzPhase::playing) {
        runAiTurnsUntilHuman();
    }
    return true;
}

bool DouDizhuEngine::humanMayPass() const {
    // Passing needs a combo to answer, so the seat that leads must play.
    return phase_ == DdzPhase::playing && turns_.current() == 0 && turns_.tableFor(0);
}

bool DouDizhuEngine::passHuman() {
    if (!humanMayPass()) {
        return false;
    }
    turns_.pass();
    if (phase_ == DdzPhase::playing) {
        runAiTurnsUntilHuman();
    }
    return true;
}

void DouDizhuEngine::runAiTurnsUntilHuman() {
    // kMaxAiTurns is passed as the cap and the predicate checks that the deal is still in play.
    // Computer seats choose with findLegalPlay and commit through commitPlay, just like the human.
    turns_.runComputers(
        kMaxAiTurns, [this] { return phase_ == DdzPhase::playing; },
        [this](int seat, const std::optional<DdzCombo>& table) {
            return findLegalPlay(hands_[static_cast<std::size_t>(seat)], table);
        },
        [this](int seat, const DdzCombo& play) { commitPlay(seat, play); });
}

std::optional<std::vector<DdzCard>> DouDizhuEngine::findHintForHuman() const {
    if (phase_ != DdzPhase::playing || turns_.current() != 0) {
        return std::nullopt;
    }
    const auto play = findLegalPlay(hands_[0], tableFor(0));
    if (!play) {
        return std::nullopt;
    }
    return play->cards();
}

std::optional<DdzCombo> DouDizhuEngine::findLegalPlay(const std::vector<DdzCard>& hand,
                                                      const std::optional<DdzCombo>& table) {
    const DdzRankGroups groups(hand);
    // With nothing to beat, the seat leads.
    if (!table) {
        return lead(groups);
    }
    if (auto answer = ddzFollowSameType(groups, *table, /*answerTripleOne=*/true)) {
        return answer;
    }
    // Failing the same type, the lowest bomb answers anything but a bomb or a rocket.
    if (table->type() != DdzHandType::bomb && table->type() != DdzHandType::rocket) {
        if (auto bomb = ddzLowestBomb(groups)) {
            return bomb;
        }
    }
    // As a last resort, one rank-17 and one rank-16 card form a rocket, offered against any table
    // except a rocket.
    if (table->type() != DdzHandType::rocket && groups.count(16) > 0 && groups.count(17) > 0) {
        std::vector<DdzCard> rocket = groups.first(17, 1);
        append(rocket, groups.first(16, 1));
        return ddzComboOf(rocket);
    }
    return std::nullopt;
}

void DouDizhuEngine::commitPlay(int seat, const DdzCombo& combo) {
    auto& hand = hands_[static_cast<std::size_t>(seat)];
    ddzRemoveCards(hand, combo.cards());
    turns_.record(seat, combo);
    if (seat == 0) {
        // Only seat 0's plays score; e.g. a four-card bomb adds 4 × kPointsPerCard + kBombBonus.
        score_ += kPointsPerCard * static_cast<int>(combo.cards().size());
        if (combo.type() == DdzHandType::bomb || combo.type() == DdzHandType::rocket) {
            score_ += kBombBonus;
        }
    }
    if (hand.empty()) {
        winnerSeat_ = seat;
        phase_ = DdzPhase::finished;
        // The win bonus is added once, when the deal ends, if the human's side took it.
        if (humanSideWon()) {
            score_ += kWinBonus;
        }
        return;
    }
    // Turns advance only while the deal goes on.
    turns_.moveOnFrom(seat);
}

bool DouDizhuEngine::humanSideWon() const {
    if (winnerSeat_ < 0) {
        return false;
    }
    // A human landlord wins only by emptying seat 0. Otherwise the win goes to the human's side
    // when any seat but the landlord finishes, whether that is the human or the other computer.
    return landlordSeat_ == 0 ? winnerSeat_ == 0 : winnerSeat_ != landlordSeat_;
}

}  // namespace tolvaren
