#include "games/run_fast/logic/run_fast_engine.h"

#include "games/common/cards/ddz_play_search.h"

#include <algorithm>

namespace tolvaren {

RunFastEngine::RunFastEngine(std::int64_t seed) : random_(static_cast<std::uint64_t>(seed)) {
    reset();
}

void RunFastEngine::reset() {
    std::vector<DdzCard> deck;
    deck.reserve(kDeckSize);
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
    for (std::size_t seat = 0; seat < 3; ++seat) {
        const auto from = deck.begin() + static_cast<std::ptrdiff_t>(seat * kHandSize);
        hands_[seat].assign(from, from + kHandSize);
        sortNatural(hands_[seat]);
    }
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
    currentSeat_ = 0;
    for (int seat = 0; seat < 3; ++seat) {
        const auto& hand = hands_[static_cast<std::size_t>(seat)];
        const auto isThreeOfSpades = [](const DdzCard& card) { return card.rank == 3 && card.suit == 0; };
        if (std::any_of(hand.begin(), hand.end(), isThreeOfSpades)) {
            currentSeat_ = seat;
        }
    }
    lastSeat_ = -1;
    lastCombo_.reset();
    passCount_ = 0;
    winnerSeat_ = -1;
    score_ = 0;
    runAiTurns();
}

std::optional<DdzCombo> RunFastEngine::tableFor(int seat) const {
    if (!lastCombo_ || lastSeat_ == seat) {
        return std::nullopt;
    }
    return lastCombo_;
}

bool RunFastEngine::playHuman(const std::set<int>& ids) {
    if (isOver() || currentSeat_ != 0) {
        return false;
    }
    std::vector<DdzCard> selected;
    for (const DdzCard& card : hands_[0]) {
        if (ids.contains(card.id)) {
            selected.push_back(card);
        }
    }
    const DdzCombo combo = evaluateDdzCombo(selected);
    if (!combo.canBeat(tableFor(0))) {
        return false;
    }
    commitPlay(0, combo);
    runAiTurns();
    return true;
}

bool RunFastEngine::humanCanPass() const {
    return !isOver() && currentSeat_ == 0 && lastCombo_ && lastSeat_ != 0 && !findHintForHuman();
}

bool RunFastEngine::passHuman() {
    if (!humanCanPass()) {
        return false;
    }
    commitPass(0);
    runAiTurns();
    return true;
}

void RunFastEngine::runAiTurns() {
    for (int turn = 0; turn < kMaxAiTurns && !isOver() && currentSeat_ != 0; ++turn) {
        const int seat = currentSeat_;
        const auto play = findPlay(hands_[static_cast<std::size_t>(seat)], tableFor(seat));
        if (play) {
            commitPlay(seat, *play);
        } else {
            commitPass(seat);
        }
    }
}

std::optional<std::vector<DdzCard>> RunFastEngine::findHintForHuman() const {
    if (isOver() || currentSeat_ != 0) {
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
    if (!table) {
        return ddzLeadPairOrSingle(groups);
    }
    if (auto answer = ddzFollowSameType(groups, *table, /*answerTripleOne=*/false)) {
        return answer;
    }
    if (table->type() != DdzHandType::bomb) {
        return ddzLowestBomb(groups);
    }
    return std::nullopt;
}

void RunFastEngine::commitPass(int) {
    ++passCount_;
    if (passCount_ >= 2) {
        lastCombo_.reset();
        passCount_ = 0;
    }
    currentSeat_ = (currentSeat_ + 1) % 3;
}

void RunFastEngine::commitPlay(int seat, const DdzCombo& combo) {
    auto& hand = hands_[static_cast<std::size_t>(seat)];
    for (const DdzCard& card : combo.cards()) {
        std::erase_if(hand, [&](const DdzCard& held) { return held.id == card.id; });
    }
    lastCombo_ = combo;
    lastSeat_ = seat;
    passCount_ = 0;
    if (seat == 0) {
        score_ += kPointsPerCard * static_cast<int>(combo.cards().size());
    }
    if (hand.empty()) {
        winnerSeat_ = seat;
        if (seat == 0) {
            score_ += kWinBonus + kPointsPerCardLeft * static_cast<int>(hands_[1].size() + hands_[2].size());
        }
        return;
    }
    currentSeat_ = (seat + 1) % 3;
}

}  // namespace tolvaren
