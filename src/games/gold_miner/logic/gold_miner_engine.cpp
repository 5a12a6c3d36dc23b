/*
 * Runs the gold miner's claw game on fixed steps: the constructor fixes the goal from the level
 * and deals a mine, after which the view calls launchClaw on a press and step on each timer tick.
 * Each step moves the claw through three states: it swings between ±kMaxAngle, then extends the
 * rope until it hooks an item or nears the field's edge, then reels in at a speed set by the load.
 * Each return costs a shot, banks the held value and settles win or loss. The claw's position is
 * always derived from angle_ and ropeLength_ around the winch.
 */
#include "games/gold_miner/logic/gold_miner_engine.h"

#include <algorithm>
#include <cmath>

namespace tolvaren {

// Light and valuable: weight 1.0 reels in at 0.85 per second, about 0.0136 rope per step.
MinerItem MinerItem::gem(double x, double y) {
    return MinerItem{x, y, 0.032, 220, 1.0, 0xFF38BDF8, false};
}

MinerItem MinerItem::gold(double x, double y) {
    return MinerItem{x, y, 0.052, 150, 1.7, 0xFFFACC15, false};
}

// Heaviest item, for a value of 40: 0.85 / 2.5 = 0.34 per second, only 0.00544 rope per step.
MinerItem MinerItem::stone(double x, double y) {
    return MinerItem{x, y, 0.058, 40, 2.5, 0xFF64748B, false};
}

GoldMinerEngine::GoldMinerEngine(int level, std::uint64_t seed) : random_(seed), goal_(goalForLevel(level)) {
    reset();
}

void GoldMinerEngine::dealMine() {
    items_.clear();
    items_.reserve(kItemCount);
    for (int i = 0; i < kItemCount; ++i) {
        // Keeps items inside x 0.14–0.86 and y 0.34–0.88, below the winch and away from the side
        // walls.
        const double x = 0.14 + 0.72 * random_.nextDouble();
        const double y = 0.34 + 0.54 * random_.nextDouble();
        // Interleaves the kinds, so the nine items are three of each: gem, gold, stone, gem, and
        // so on.
        switch (i % 3) {
            case 0: items_.push_back(MinerItem::gem(x, y)); break;
            case 1: items_.push_back(MinerItem::gold(x, y)); break;
            default: items_.push_back(MinerItem::stone(x, y)); break;
        }
    }
}

void GoldMinerEngine::reset() {
    // Draws from the same generator, so every reset deals a different mine while the goal is
    // unchanged.
    dealMine();
    angle_ = 0;
    swingDirection_ = 1;
    ropeLength_ = kRestLength;
    clawState_ = swinging;
    heldItem_.reset();
    money_ = 0;
    attemptsLeft_ = kShots;
    won_ = false;
    lost_ = false;
}

void GoldMinerEngine::launchClaw() {
    // A press while the claw is out or reeling is ignored rather than queued.
    if (!isOver() && clawState_ == swinging) {
        clawState_ = goingOut;
    }
}

double GoldMinerEngine::clawX() const {
    return kWinchX + std::sin(angle_) * ropeLength_;
}

double GoldMinerEngine::clawY() const {
    return kWinchY + std::cos(angle_) * ropeLength_;
}

void GoldMinerEngine::step() {
    if (isOver()) {
        return;
    }
    switch (clawState_) {
        case swinging:
            // 1.45 × 0.016 = 0.0232 rad per step, so a swing from 0 reaches the 1.1 clamp in 48
            // steps.
            angle_ += swingDirection_ * kSwingSpeed * kStepSeconds;
            if (angle_ > kMaxAngle) {
                angle_ = kMaxAngle;
                swingDirection_ = -1;
            } else if (angle_ < -kMaxAngle) {
                angle_ = -kMaxAngle;
                swingDirection_ = 1;
            }
            break;
        case goingOut: {
            ropeLength_ += kOutPerStep;
            const double x = clawX();
            const double y = clawY();
            // Takes the first untaken item in vector order that is within reach, not the nearest
            // one. A gem is caught within 0.032 + 0.025 = 0.057 of the claw.
            for (MinerItem& item : items_) {
                if (item.taken) {
                    continue;
                }
                if (std::hypot(item.x - x, item.y - y) <= item.radius + kReach) {
                    item.taken = true;
                    heldItem_ = item;
                    clawState_ = reelingIn;
                    return;
                }
            }
            // The edge check runs only after no item was hooked, so an item near a wall can still
            // be caught.
            if (x < 0.03 || x > 0.97 || y > 0.96) {
                clawState_ = reelingIn;
            }
            break;
        }
        default:
            reelIn();
            break;
    }
}

void GoldMinerEngine::reelIn() {
    // An empty claw returns at 1.05 per second (0.0168 per step).
    const double speed = heldItem_ ? kLoadedReelSpeed / heldItem_->weight : kEmptyReelSpeed;
    ropeLength_ -= speed * kStepSeconds;
    if (ropeLength_ > kRestLength) {
        return;
    }
    ropeLength_ = kRestLength;
    if (heldItem_) {
        money_ += heldItem_->value;
        heldItem_.reset();
    }
    clawState_ = swinging;
    // Costs a shot even when the claw comes back empty.
    --attemptsLeft_;
    // Checked before loss, so reaching the goal on the last shot or with the last item still wins.
    // At level 1 the goal is 400.
    if (money_ >= goal_) {
        won_ = true;
    } else if (attemptsLeft_ <= 0 ||
               std::all_of(items_.begin(), items_.end(), [](const MinerItem& item) { return item.taken; })) {
        lost_ = true;
    }
}

}  // namespace tolvaren
