#pragma once

#include "core/random/seeded_random.h"

#include <QStringList>

#include <cstdint>
#include <string>

namespace tolvaren {

// The two party games of the family.
enum class PartyMode { splitDuel2P, partyWheel };

// The settings of one party duel variant. Colours are 0xAARRGGBB; the icon
// is a name of the rounded icon set.
struct PartyDuelConfig {
    PartyMode mode = PartyMode::splitDuel2P;
    int targetPoints = 25;  // taps that win the race; the wheel does not read it
    std::uint32_t p1Color = 0xFF2563EB;
    std::uint32_t p2Color = 0xFFEF4444;
    std::string icon = "sports_esports_rounded";
    QStringList prompts;  // what a spin draws from
};

// Party duel rules:
// - split duel: each tap scores one point for its player; the first to
//   targetPoints wins (winner 1 or 2) and later taps count nothing;
// - party wheel: a spin draws a prompt and makes p1Points 50 per spin; the
//   wheel never ends. A spin with no prompts counts and scores, draws
//   nothing and leaves the prompt empty.
// Taps in the wheel and spins in the duel are refused.
class PartyDuelEngine {
public:
    static constexpr int kSpinPoints = 50;

    PartyDuelEngine(PartyDuelConfig config, std::uint64_t seed);

    // Clears points, winner and spins; the generator goes on.
    void reset();
    void tapP1();
    void tapP2();
    void spinParty();

    const PartyDuelConfig& config() const { return config_; }
    int p1Points() const { return p1Points_; }
    int p2Points() const { return p2Points_; }
    int winner() const { return winner_; }
    int spins() const { return spins_; }
    const QString& prompt() const { return prompt_; }

private:
    void tap(int player);

    PartyDuelConfig config_;
    SeededRandom random_;
    int p1Points_ = 0;
    int p2Points_ = 0;
    int winner_ = 0;
    int spins_ = 0;
    QString prompt_;
};

}  // namespace tolvaren
