/*
 * Plays the dice race with one seeded generator. roll adds the throw's value to the pot; on a
 * pot-losing throw it empties the pot and gives the computer its turn instead. bank moves the pot
 * into the player's total, sets the score, and then either wins or gives the computer its turn.
 * dice_ keeps the player's last faces for display, while the computer's throw is summed and not
 * stored.
 */
#include "games/families/tabletop/dice_board_engine.h"

#include <algorithm>
#include <array>

namespace tolvaren {

DiceBoardEngine::DiceBoardEngine(DiceBoardConfig config, std::uint64_t seed)
    : config_(std::move(config)), random_(seed) {
    reset();
}

void DiceBoardEngine::reset() {
    // Before the first roll every die shows 1; a negative dice count gives no dice.
    dice_.assign(static_cast<std::size_t>(std::max(0, config_.diceCount)), 1);
    pot_ = 0;
    playerTotal_ = 0;
    aiTotal_ = 0;
    score_ = 0;
    rolls_ = 0;
    won_ = false;
    lost_ = false;
}

std::vector<int> DiceBoardEngine::throwDice() {
    std::vector<int> faces;
    faces.reserve(static_cast<std::size_t>(std::max(0, config_.diceCount)));
    for (int i = 0; i < config_.diceCount; ++i) {
        faces.push_back(static_cast<int>(random_.nextInt(6)) + 1);
    }
    return faces;
}

int DiceBoardEngine::throwValue(const std::vector<int>& faces, bool& losesPot) {
    // Only two or more dice that all show 1 lose the pot. [1,1] loses, but a single die showing 1
    // does not, and an empty throw never does.
    losesPot = faces.size() >= 2 && std::all_of(faces.begin(), faces.end(), [](int face) { return face == 1; });
    if (losesPot) {
        return 0;
    }
    std::array<int, 7> counts{};
    int sum = 0;
    for (const int face : faces) {
        sum += face;
        if (face >= 1 && face <= 6) {
            ++counts[static_cast<std::size_t>(face)];
        }
    }
    // counts[0] stays zero, and faces outside 1..6 add to the sum without earning a bonus. [3,3]
    // gives 6 + 10 = 16, [5,5,5] gives 15 + 25 = 40, and [4,4,2] gives just 10 because a pair
    // among three dice earns nothing.
    const int most = *std::max_element(counts.begin(), counts.end());
    const int bonus = most >= 3 ? kTripleBonus : (most == 2 && faces.size() == 2 ? kDoubleBonus : 0);
    return sum + bonus;
}

void DiceBoardEngine::roll() {
    if (won_ || lost_) {
        return;
    }
    ++rolls_;
    dice_ = throwDice();
    bool losesPot = false;
    const int value = throwValue(dice_, losesPot);
    if (losesPot) {
        pot_ = 0;
        aiTurn();
        return;
    }
    pot_ += value;
}

void DiceBoardEngine::bank() {
    if (won_ || lost_ || pot_ == 0) {
        return;
    }
    playerTotal_ += pot_;
    score_ = playerTotal_ * kPointsPerBanked;
    pot_ = 0;
    // For example, a total of 95 banking a pot of 12 reaches 107 against a target of 100, for a
    // score of 1070 + 300 = 1370.
    if (playerTotal_ >= config_.targetPoints) {
        score_ = playerTotal_ * kPointsPerBanked + kWinBonus;
        won_ = true;
        return;
    }
    aiTurn();
}

void DiceBoardEngine::aiTurn() {
    // The computer's throw earns no bonus and cannot lose anything on ones.
    for (const int face : throwDice()) {
        aiTotal_ += face;
    }
    if (aiTotal_ >= config_.targetPoints) {
        lost_ = true;
    }
}

}  // namespace tolvaren
