/*
 * Keeps the score state of one party duel. In the split duel each tap adds a point toward the
 * target and the first to reach it wins. In the wheel each spin draws a prompt and sets player 1's
 * points. Each action is ignored outside its own mode.
 */
#include "games/families/party/party_duel_engine.h"

#include <utility>

namespace tolvaren {

PartyDuelEngine::PartyDuelEngine(PartyDuelConfig config, std::uint64_t seed)
    : config_(std::move(config)), random_(seed) {
    reset();
}

void PartyDuelEngine::reset() {
    p1Points_ = 0;
    p2Points_ = 0;
    winner_ = 0;
    spins_ = 0;
}

void PartyDuelEngine::tapP1() { tap(1); }

void PartyDuelEngine::tapP2() { tap(2); }

void PartyDuelEngine::tap(int player) {
    if (winner_ != 0 || config_.mode != PartyMode::splitDuel2P) {
        return;
    }
    int& points = player == 1 ? p1Points_ : p2Points_;
    ++points;
    if (points >= config_.targetPoints) {
        winner_ = player;
    }
}

void PartyDuelEngine::spinParty() {
    if (config_.mode != PartyMode::partyWheel) {
        return;
    }
    ++spins_;
    if (!config_.prompts.isEmpty()) {
        prompt_ = config_.prompts.at(static_cast<qsizetype>(random_.nextInt(config_.prompts.size())));
    }
    // Points follow the spin count rather than adding up, so a third spin gives 3 × 50 = 150
    // whatever came before.
    p1Points_ = spins_ * kSpinPoints;
}

}  // namespace tolvaren
