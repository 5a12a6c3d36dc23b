#include "games/dou_dizhu/logic/dou_dizhu_engine.h"

#include "games/common/cards/ddz_play_search.h"

#include <algorithm>

namespace tolvaren {
namespace {

void append(std::vector<DdzCard>& to, const std::vector<DdzCard>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

// A triple with the lowest single kicker (the triple alone without one),
// else the lowest pair, else the lowest single.
std::optional<DdzCombo> lead(const DdzRankGroups& groups) {
    for (int rank = 3; rank <= 17; ++rank) {
        if (groups.count(rank) != 3) {
            continue;
        }
        std::vector<DdzCard> cards = groups.first(rank, 3);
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
    for (int rank = 3; rank <= 15; ++rank) {
        for (int suit = 0; suit < 4; ++suit) {
            deck.emplace_back(static_cast<int>(deck.size()), rank, suit);
        }
    }
    deck.emplace_back(52, 16, 4);
    deck.emplace_back(53, 17, 4);
    random_.shuffle(deck);
    for (std::size_t seat = 0; seat < 3; ++seat) {
        const auto from = deck.begin() + static_cast<std::ptrdiff_t>(seat * kHandSize);
        hands_[seat].assign(from, from + kHandSize);
        sortNatural(hands_[seat]);
    }
    bottomCards_.assign(deck.begin() + 3 * kHandSize, deck.end());
    sortNatural(bottomCards_);
    startBidding();
}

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
    currentSeat_ = 0;
    lastSeat_ = -1;
    lastCombo_.reset();
    passCount_ = 0;
    winnerSeat_ = -1;
    score_ = 0;
}

int DouDizhuEngine::handStrength(const std::vector<DdzCard>& hand) {
    int strength = 0;
    for (const DdzCard& card : hand) {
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
        landlordSeat_ = handStrength(hands_[2]) > handStrength(hands_[1]) ? 2 : 1;
    }
    auto& hand = hands_[static_cast<std::size_t>(landlordSeat_)];
    hand.insert(hand.end(), bottomCards_.begin(), bottomCards_.end());
    sortNatural(hand);
    currentSeat_ = landlordSeat_;
    phase_ = DdzPhase::playing;
    if (landlordSeat_ != 0) {
        runAiTurnsUntilHuman();
    }
}

std::optional<DdzCombo> DouDizhuEngine::tableFor(int seat) const {
    if (!lastCombo_ || lastSeat_ == seat) {
        return std::nullopt;
    }
    return lastCombo_;
}

bool DouDizhuEngine::playHumanCards(const std::set<int>& ids) {
    if (phase_ != DdzPhase::playing || currentSeat_ != 0) {
        return false;
    }
    std::vector<DdzCard> selected;
    for (const DdzCard& card : hands_[0]) {
        if (ids.contains(card.id)) {
            selected.push_back(card);
        }
    }
    const DdzCombo combo = evaluateCombo(selected);
    if (!combo.canBeat(tableFor(0))) {
        return false;
    }
    commitPlay(0, combo);
    if (phase_ == DdzPhase::playing) {
        runAiTurnsUntilHuman();
    }
    return true;
}

bool DouDizhuEngine::humanMayPass() const {
    return phase_ == DdzPhase::playing && currentSeat_ == 0 && lastCombo_ && lastSeat_ != 0;
}

bool DouDizhuEngine::passHuman() {
    if (!humanMayPass()) {
        return false;
    }
    commitPass(0);
    if (phase_ == DdzPhase::playing) {
        runAiTurnsUntilHuman();
    }
    return true;
}

void DouDizhuEngine::runAiTurnsUntilHuman() {
    for (int turn = 0; turn < kMaxAiTurns && phase_ == DdzPhase::playing && currentSeat_ != 0; ++turn) {
        const int seat = currentSeat_;
        const auto play = findLegalPlay(hands_[static_cast<std::size_t>(seat)], tableFor(seat));
        if (play) {
            commitPlay(seat, *play);
        } else {
            commitPass(seat);
        }
    }
}

std::optional<std::vector<DdzCard>> DouDizhuEngine::findHintForHuman() const {
    if (phase_ != DdzPhase::playing || currentSeat_ != 0) {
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
    if (!table) {
        return lead(groups);
    }
    if (auto answer = ddzFollowSameType(groups, *table, /*answerTripleOne=*/true)) {
        return answer;
    }
    if (table->type() != DdzHandType::bomb && table->type() != DdzHandType::rocket) {
        if (auto bomb = ddzLowestBomb(groups)) {
            return bomb;
        }
    }
    if (table->type() != DdzHandType::rocket && groups.count(16) > 0 && groups.count(17) > 0) {
        std::vector<DdzCard> rocket = groups.first(17, 1);
        append(rocket, groups.first(16, 1));
        return ddzComboOf(rocket);
    }
    return std::nullopt;
}

void DouDizhuEngine::commitPass(int) {
    ++passCount_;
    if (passCount_ >= 2) {
        lastCombo_.reset();
        passCount_ = 0;
    }
    currentSeat_ = (currentSeat_ + 1) % 3;
}

void DouDizhuEngine::commitPlay(int seat, const DdzCombo& combo) {
    auto& hand = hands_[static_cast<std::size_t>(seat)];
    for (const DdzCard& card : combo.cards()) {
        std::erase_if(hand, [&](const DdzCard& held) { return held.id == card.id; });
    }
    lastCombo_ = combo;
    lastSeat_ = seat;
    passCount_ = 0;
    if (seat == 0) {
        score_ += kPointsPerCard * static_cast<int>(combo.cards().size());
        if (combo.type() == DdzHandType::bomb || combo.type() == DdzHandType::rocket) {
            score_ += kBombBonus;
        }
    }
    if (hand.empty()) {
        winnerSeat_ = seat;
        phase_ = DdzPhase::finished;
        if (humanSideWon()) {
            score_ += kWinBonus;
        }
        return;
    }
    currentSeat_ = (seat + 1) % 3;
}

bool DouDizhuEngine::humanSideWon() const {
    if (winnerSeat_ < 0) {
        return false;
    }
    return landlordSeat_ == 0 ? winnerSeat_ == 0 : winnerSeat_ != landlordSeat_;
}

}  // namespace tolvaren
