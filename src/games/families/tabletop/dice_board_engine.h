#pragma once

#include "core/random/seeded_random.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tolvaren {

// The settings of one dice board variant. Colours are 0xAARRGGBB; the icon
// is a name of the rounded icon set.
struct DiceBoardConfig {
    int diceCount = 2;
    int targetPoints = 100;  // scaled by the level
    std::uint32_t accentColor = 0xFFEC4899;
    std::string icon = "casino_rounded";  // the Roll button's
    std::string actionLabel;              // kept with the record, shown nowhere
};

// A push-your-luck dice race against the computer. A throw of the player
// adds its sum and a bonus (25 for three or more equal faces, 10 for a
// double of exactly two dice) to the pot; with two dice or more, nothing but
// ones loses the pot. Banking adds the pot to the player's total (score:
// total × 10, + 300 on reaching the target, which wins). After every lost
// pot and every bank short of the target the computer throws once and adds
// the sum; it wins at the target. Throws (n × nextInt(6) + 1) are the only
// draws of the generator.
class DiceBoardEngine {
public:
    static constexpr int kTripleBonus = 25;
    static constexpr int kDoubleBonus = 10;
    static constexpr int kPointsPerBanked = 10;
    static constexpr int kWinBonus = 300;

    DiceBoardEngine(DiceBoardConfig config, std::uint64_t seed);

    void reset();
    // The player's throw; nothing after the end.
    void roll();
    // Banks the pot; nothing after the end or with an empty pot.
    void bank();

    // What a throw of these faces adds to the pot; `losesPot` tells a throw of
    // nothing but ones (two dice or more), which adds nothing.
    static int throwValue(const std::vector<int>& faces, bool& losesPot);

    const DiceBoardConfig& config() const { return config_; }
    const std::vector<int>& dice() const { return dice_; }
    int pot() const { return pot_; }
    int playerTotal() const { return playerTotal_; }
    int aiTotal() const { return aiTotal_; }
    int score() const { return score_; }
    int rolls() const { return rolls_; }
    bool won() const { return won_; }
    bool lost() const { return lost_; }

private:
    std::vector<int> throwDice();
    void aiTurn();

    DiceBoardConfig config_;
    SeededRandom random_;
    std::vector<int> dice_;
    int pot_ = 0;
    int playerTotal_ = 0;
    int aiTotal_ = 0;
    int score_ = 0;
    int rolls_ = 0;
    bool won_ = false;
    bool lost_ = false;
};

}  // namespace tolvaren
