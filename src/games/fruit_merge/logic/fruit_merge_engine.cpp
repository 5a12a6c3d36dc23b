/*
 * Simulates the fruit merge box. A difficulty row fixes the width, gravity and restitution, and a
 * tier table read once from a bundled tab-separated resource fixes each tier's radius, colour and
 * symbol. drop() places the held fruit at the aim and rotates a random tier into the next slot.
 * step() advances time in three substeps, each one integrating motion, clamping to the walls and
 * running a pairwise pass that either merges equal tiers or separates and bounces overlapping
 * discs. After the substeps the danger timer rises while a settled fruit pokes above the danger
 * line, and the game ends at the limit.
 */
#include "games/fruit_merge/logic/fruit_merge_engine.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>

// Resources of a static library are registered explicitly.
static void registerFruitMergeResources() { Q_INIT_RESOURCE(fruit_merge_tiers); }

namespace tolvaren {
namespace {

// A seed's bits are reinterpreted as unsigned, so a negative seed still gives a fixed sequence.
SeededRandom makeRandom(std::optional<std::int64_t> seed) {
    return seed ? SeededRandom(static_cast<std::uint64_t>(*seed)) : SeededRandom();
}

struct DifficultyRow {
    double width;
    double gravity;
    double restitution;
};

// One row per difficulty in enum order, as width, gravity, restitution: the box narrows and the
// fruits bounce more further down the list.
constexpr std::array<DifficultyRow, 4> kRows{{{400, 920, 0.12}, {360, 920, 0.22}, {330, 1120, 0.30}, {310, 1120, 0.42}}};

const DifficultyRow& rowOf(GameDifficulty difficulty) {
    const auto index = static_cast<std::size_t>(difficulty);
    // An out-of-range difficulty falls back to the second row, a box 360 wide.
    return kRows[index < kRows.size() ? index : 1];
}

// Lines of "<tier>\t<radius>\t<ARGB hex>\t<symbol>", in tier order;
// malformed lines are skipped.
std::vector<FruitTier> loadTiers() {
    // Registers the bundled resource before opening it; through the static in tiers() this runs
    // once.
    registerFruitMergeResources();
    std::vector<FruitTier> tiers;
    QFile file(QStringLiteral(":/games/fruit_merge_tiers.tsv"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return tiers;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() != 4) {
            continue;
        }
        bool tierOk = false;
        bool radiusOk = false;
        bool colorOk = false;
        const int tier = fields[0].toInt(&tierOk);
        FruitTier entry;
        entry.radius = fields[1].toDouble(&radiusOk);
        entry.color = fields[2].toUInt(&colorOk, 16);
        entry.symbol = fields[3].trimmed().toStdString();
        // A line is kept only if its tier number equals the count accepted so far, so the table
        // stays dense and ordered; lines numbered 0, 1, 3, 2 keep tiers 0, 1 and 2.
        if (tierOk && radiusOk && colorOk && tier == static_cast<int>(tiers.size()) && entry.radius > 0) {
            tiers.push_back(std::move(entry));
        }
    }
    return tiers;
}

}  // namespace

const std::vector<FruitTier>& FruitMergeEngine::tiers() {
    // Loaded on the first call only; an unreadable resource leaves the table empty for the
    // program's lifetime.
    static const std::vector<FruitTier> kTierTable = loadTiers();
    return kTierTable;
}

double FruitMergeEngine::radiusOf(int tier) {
    const auto& table = tiers();
    if (table.empty()) {
        // With no table every tier gets radius 16; otherwise the tier is clamped into the table,
        // so -1 reads tier 0.
        return 16;
    }
    return table[static_cast<std::size_t>(std::clamp(tier, 0, static_cast<int>(table.size()) - 1))].radius;
}

double FruitMergeEngine::boxWidth(GameDifficulty difficulty) {
    return rowOf(difficulty).width;
}

FruitMergeEngine::FruitMergeEngine(GameDifficulty difficulty, std::optional<std::int64_t> seed)
    : difficulty_(difficulty),
      random_(makeRandom(seed)),
      width_(rowOf(difficulty).width),
      gravity_(rowOf(difficulty).gravity),
      restitution_(rowOf(difficulty).restitution) {
    // Both held slots are drawn at construction, so a seeded game always consumes two values
    // before the first drop.
    currentTier_ = nextSpawnTier();
    nextTier_ = nextSpawnTier();
}

int FruitMergeEngine::nextSpawnTier() {
    // Spawned tiers come from nextInt(kDroppedTiers); higher tiers are reached by merging.
    return static_cast<int>(random_.nextInt(kDroppedTiers));
}

double FruitMergeEngine::aimX() const {
    const double r = radiusOf(currentTier_);
    // The stored aim is re-clamped for the current fruit, whose radius may differ from the one
    // setAimX saw: with width 360 and radius 30 the aim stays within 34..326.
    return std::clamp(aimX_, r + kAimMargin, width_ - r - kAimMargin);
}

void FruitMergeEngine::setAimX(double x) {
    // NaN or infinite input is ignored and the previous aim stays.
    if (!std::isfinite(x)) {
        return;
    }
    const double r = radiusOf(currentTier_);
    aimX_ = std::clamp(x, r + kAimMargin, width_ - (r + kAimMargin));
}

bool FruitMergeEngine::drop() {
    // Refused after game over or while the cooldown runs; the false result lets the caller skip
    // its drop feedback.
    if (gameOver_ || dropCooldown_ > 0) {
        return false;
    }
    // The new body starts at the drop height, moving down at 40 units per second with age 0; its
    // id is taken before the counter advances.
    bodies_.push_back(FruitBody{nextId_++, currentTier_, aimX(), kDropY, 0, kDropSpeed, 0});
    currentTier_ = nextTier_;
    nextTier_ = nextSpawnTier();
    dropCooldown_ = kDropCooldown;
    // Re-clamps the stored aim for the newly held fruit, which may be larger.
    setAimX(aimX_);
    return true;
}

double FruitMergeEngine::dangerProgress() const {
    return std::clamp(dangerTimer_ / kDangerLimit, 0.0, 1.0);
}

void FruitMergeEngine::setBodies(std::vector<FruitBody> bodies) {
    bodies_ = std::move(bodies);
    for (const FruitBody& body : bodies_) {
        // nextId_ only grows, so new ids stay above every given id even when the bodies arrive
        // unsorted.
        nextId_ = std::max(nextId_, body.id + 1);
    }
}

void FruitMergeEngine::setHeld(int current, int next) {
    // Clamped to the full 0..9 range, not just the dropped tiers.
    currentTier_ = std::clamp(current, 0, kTopTier);
    nextTier_ = std::clamp(next, 0, kTopTier);
}

void FruitMergeEngine::constrainWalls(FruitBody& body) const {
    const double r = radiusOf(body.tier);
    const double e = restitution_;
    // Each wall pushes the disc back flush and reflects its horizontal speed, scaled by
    // restitution.
    if (body.x - r < 0) {
        body.x = r;
        body.vx = std::abs(body.vx) * e;
    } else if (body.x + r > width_) {
        body.x = width_ - r;
        body.vx = -std::abs(body.vx) * e;
    }
    if (body.y + r > kHeight) {
        body.y = kHeight - r;
        // A floor hit slower than 25 units per second stops vertical motion, so resting stacks
        // settle instead of jittering; each floor contact also keeps only 92% of the horizontal
        // speed.
        body.vy = std::abs(body.vy) < kFloorRest ? 0.0 : -std::abs(body.vy) * e;
        body.vx *= kFloorFriction;
    }
}

int FruitMergeEngine::resolveCollisionsAndMerges() {
    const std::size_t count = bodies_.size();
    // merged_ flags the bodies used up in this pass, and made_ gathers their merged fruits; the
    // new fruits are appended only after the loops, so the indices into bodies_ stay valid
    // throughout.
    merged_.assign(count, 0);
    made_.clear();
    const double e = restitution_;
    int merges = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (merged_[i] != 0) {
            continue;
        }
        for (std::size_t j = i + 1; j < count; ++j) {
            if (merged_[j] != 0) {
                continue;
            }
            FruitBody& a = bodies_[i];
            FruitBody& b = bodies_[j];
            const double rA = radiusOf(a.tier);
            const double rB = radiusOf(b.tier);
            const double dx = b.x - a.x;
            const double dy = b.y - a.y;
            const double distSquared = dx * dx + dy * dy;
            const double s = rA + rB;
            if (distSquared >= s * s) {
                continue;
            }
            // Equal tiers below the top tier merge; two top-tier fruits only push apart.
            if (a.tier == b.tier && a.tier < kTopTier) {
                merged_[i] = 1;
                merged_[j] = 1;
                const int tier = a.tier + 1;
                const double r = radiusOf(tier);
                FruitBody fruit;
                fruit.id = nextId_++;
                fruit.tier = tier;
                // The mid-point is clamped so the larger merged disc stays inside the side walls
                // and above the floor.
                fruit.x = std::clamp((a.x + b.x) / 2, r, width_ - r);
                fruit.y = std::min((a.y + b.y) / 2, kHeight - r);
                fruit.vx = kMergeSpeedFactor * (a.vx + b.vx);
                // The merged fruit carries 35% of the pair's summed velocity, with vertical speed
                // capped at -60, so it always gets at least a small upward kick.
                fruit.vy = std::min(kMergeSpeedFactor * (a.vy + b.vy), kMergeJump);
                fruit.age = kMergeAge;
                made_.push_back(fruit);
                // Making tier 3 scores 2^4 = 16.
                score_ += 1 << (tier + 1);
                ++merges;
                // Body i is used up, so its inner loop stops; the remaining j bodies are paired
                // with later i.
                break;
            }
            // The distance floor of 0.01 avoids dividing by zero when two centres coincide.
            const double dist = std::sqrt(std::max(distSquared, 0.0001));
            const double nx = dx / dist;
            const double ny = dy / dist;
            const double overlap = s - dist;
            // Mass is radius squared, and each disc moves by the other's share of the overlap:
            // with radii 10 and 20 (masses 100 and 400) the small one moves 0.8 of the overlap and
            // the large one 0.2.
            const double mA = rA * rA;
            const double mB = rB * rB;
            const double m = mA + mB;
            a.x -= nx * overlap * (mB / m);
            a.y -= ny * overlap * (mB / m);
            b.x += nx * overlap * (mA / m);
            b.y += ny * overlap * (mA / m);
            const double vn = (b.vx - a.vx) * nx + (b.vy - a.vy) * ny;
            // Only approaching pairs, where the normal velocity is negative, get an impulse;
            // separating pairs keep their speeds.
            if (vn < 0) {
                const double impulse = -(1 + e) * vn / (1 / mA + 1 / mB);
                a.vx -= impulse * nx / mA;
                a.vy -= impulse * ny / mA;
                b.vx += impulse * nx / mB;
                b.vy += impulse * ny / mB;
            }
        }
    }
    if (merges > 0) {
        // Survivors are compacted in their order, then the merged fruits are appended at the end.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < count; ++i) {
            if (merged_[i] == 0) {
                bodies_[kept++] = bodies_[i];
            }
        }
        bodies_.resize(kept);
        bodies_.insert(bodies_.end(), made_.begin(), made_.end());
    }
    return merges;
}

FruitStepResult FruitMergeEngine::step(double dt) {
    if (gameOver_) {
        return {0, true};
    }
    // Non-finite dt becomes the minimum, and every dt is clamped to 1..33 ms, so a long stall
    // advances the box by at most 33 ms.
    dt = std::clamp(std::isfinite(dt) ? dt : kMinDt, kMinDt, kMaxDt);
    if (dropCooldown_ > 0) {
        dropCooldown_ = std::max(0.0, dropCooldown_ - dt);
    }
    // Three equal substeps, 11 ms each at the 33 ms cap.
    const double h = dt / kSubSteps;
    int merges = 0;
    for (int sub = 0; sub < kSubSteps; ++sub) {
        for (FruitBody& body : bodies_) {
            body.age += h;
            body.vx *= kAirDampingX;
            body.vy = (body.vy + gravity_ * h) * kAirDampingY;
            body.x += body.vx * h;
            body.y += body.vy * h;
            constrainWalls(body);
        }
        merges += resolveCollisionsAndMerges();
    }
    const bool danger = std::any_of(bodies_.begin(), bodies_.end(), [](const FruitBody& body) {
        // Fruits aged 0.85 s or less are ignored, so a fruit that has just dropped at y 46 does
        // not count; merged fruits start at age 0.9 and count at once.
        return body.age > kDangerAge && body.y - radiusOf(body.tier) < kDangerLine;
    });
    if (danger) {
        dangerTimer_ += dt;
        if (dangerTimer_ >= kDangerLimit) {
            gameOver_ = true;
        }
    } else {
        // Without danger, the timer drains 1.5 s per second, down to zero.
        dangerTimer_ = std::max(0.0, dangerTimer_ - kDangerRecovery * dt);
    }
    return {merges, gameOver_};
}

}  // namespace tolvaren
