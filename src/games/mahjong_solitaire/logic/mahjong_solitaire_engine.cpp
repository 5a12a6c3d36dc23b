/*
 * Deals a mahjong stack and plays it out, keeping every tile in tiles_ at the index equal to its
 * id. generateSolvablePyramid takes pairs of free tiles off the full stack to decide which tiles
 * share a symbol. tryMatch removes a matching pair of free tiles, and findHint searches for such a
 * pair. When no pair is open, shuffleRemaining moves symbols around, and if needed drops tiles
 * onto empty bottom cells of the original deal, until one pair is open.
 */
#include "games/mahjong_solitaire/logic/mahjong_solitaire_engine.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <set>

namespace tolvaren {
namespace {

SeededRandom generatorFor(std::optional<std::int64_t> seed) {
    // A given seed makes the deal and later shuffles repeatable; a negative seed wraps to a large
    // unsigned value under the cast.
    return seed ? SeededRandom(static_cast<std::uint64_t>(*seed)) : SeededRandom();
}

}  // namespace

MahjongSolitaireEngine::MahjongSolitaireEngine(GameDifficulty difficulty, std::optional<std::int64_t> seed)
    : difficulty_(difficulty), random_(generatorFor(seed)) {
    const MahjongLayout& layout = MahjongSolitaireData::layout(difficulty);
    symbolVariety_ = layout.symbolVariety;
    // The whole deal is kept because layOnBottomLayer later reads its bottom-layer places; tiles_
    // starts as a copy of it.
    deal_ = generateSolvablePyramid(layout.positions, symbolVariety_, random_);
    tiles_ = deal_.tiles;
}

std::vector<MahjongTile> MahjongSolitaireEngine::activeTiles() const {
    std::vector<MahjongTile> active;
    active.reserve(tiles_.size());
    std::copy_if(tiles_.begin(), tiles_.end(), std::back_inserter(active),
                 [](const MahjongTile& t) { return !t.removed; });
    return active;
}

int MahjongSolitaireEngine::remainingCount() const {
    return static_cast<int>(
        std::count_if(tiles_.begin(), tiles_.end(), [](const MahjongTile& t) { return !t.removed; }));
}

// A tile is blocked by a remaining tile straight above it, or by remaining neighbours on both
// sides in its row and layer. Example: a tile at x 3 with others at x 2 and x 4 is not free, but
// once the one at x 4 is removed it is free.
bool MahjongSolitaireEngine::isFreeIn(const std::vector<MahjongTile>& list, const MahjongTile& tile) {
    bool left = false;
    bool right = false;
    for (const MahjongTile& other : list) {
        if (other.removed || other.id == tile.id) {
            continue;
        }
        if (other.layer == tile.layer + 1 && other.x == tile.x && other.y == tile.y) {
            return false;
        }
        if (other.layer == tile.layer && other.y == tile.y) {
            left = left || other.x == tile.x - 1;
            right = right || other.x == tile.x + 1;
        }
    }
    return !(left && right);
}

bool MahjongSolitaireEngine::isFree(int id) const {
    return validId(id) && !tile(id).removed && isFreeIn(tiles_, tile(id));
}

std::vector<int> MahjongSolitaireEngine::freeIds() const {
    std::vector<int> ids;
    for (const MahjongTile& t : tiles_) {
        if (!t.removed && isFreeIn(tiles_, t)) {
            ids.push_back(t.id);
        }
    }
    return ids;
}

bool MahjongSolitaireEngine::tryMatch(int first, int second) {
    // The same tile twice, a blocked or removed tile, or differing symbols leaves the board and
    // score unchanged.
    if (first == second || !isFree(first) || !isFree(second) || tile(first).symbolId != tile(second).symbolId) {
        return false;
    }
    for (const int id : {first, second}) {
        tiles_[static_cast<std::size_t>(id)] = tile(id).copyWith(std::nullopt, true);
    }
    score_ += kPointsPerMatch;
    return true;
}

std::optional<MahjongPair> MahjongSolitaireEngine::findHint() const {
    // Tiles are tried in ascending id order, so the hint is the first matching pair by lower id.
    const std::vector<int> free = freeIds();
    for (std::size_t a = 0; a < free.size(); ++a) {
        for (std::size_t b = a + 1; b < free.size(); ++b) {
            if (tile(free[a]).symbolId == tile(free[b]).symbolId) {
                return MahjongPair{free[a], free[b]};
            }
        }
    }
    return std::nullopt;
}

void MahjongSolitaireEngine::shuffleRemaining() {
    std::vector<int> remaining;
    std::vector<int> symbols;
    for (const MahjongTile& t : tiles_) {
        if (!t.removed) {
            remaining.push_back(t.id);
            symbols.push_back(t.symbolId);
        }
    }
    if (remaining.size() <= 1) {
        return;
    }
    // Only symbols move: each remaining tile keeps its place and takes the shuffled symbol at its
    // own index, so the count of each symbol is unchanged.
    random_.shuffle(symbols);
    for (std::size_t i = 0; i < remaining.size(); ++i) {
        tiles_[static_cast<std::size_t>(remaining[i])] = tile(remaining[i]).copyWith(symbols[i], std::nullopt);
    }
    if (findHint()) {
        return;
    }
    std::vector<int> free = freeIds();
    if (free.size() < 2) {
        // No symbols can make a pair of one free tile (the last two tiles
        // stacked, say): the tiles come down to the bottom layer first.
        layOnBottomLayer();
        if (findHint()) {
            return;
        }
        free = freeIds();
        if (free.size() < 2) {
            return;
        }
    }
    // A pair is forced by swapping symbols. Example: tiles 4 and 7 are free, 4 and 9 hold symbol
    // 2, and 7 holds 5. Tile 7 gets 2 and tile 9 gets 5, so 4 and 7 now match.
    const int first = free[0];
    const int second = free[1];
    const int symbol = tile(first).symbolId;
    const auto partner = std::find_if(remaining.begin(), remaining.end(),
                                      [&](int id) { return id != first && tile(id).symbolId == symbol; });
    // Symbols always come in pairs, so the partner exists; a board built
    // otherwise is left as it is.
    if (partner == remaining.end()) {
        return;
    }
    const int displaced = tile(second).symbolId;
    tiles_[static_cast<std::size_t>(second)] = tile(second).copyWith(symbol, std::nullopt);
    tiles_[static_cast<std::size_t>(*partner)] = tile(*partner).copyWith(displaced, std::nullopt);
}

void MahjongSolitaireEngine::layOnBottomLayer() {
    // The deal's tiles still stand at every place of the stack, in layout order.
    std::set<std::pair<int, int>> taken;
    for (const MahjongTile& t : tiles_) {
        if (!t.removed && t.layer == 0) {
            taken.emplace(t.x, t.y);
        }
    }
    auto place = deal_.tiles.begin();
    // Each tile above the bottom layer moves, in id order, to the next empty bottom cell of the
    // deal. When the cells run out, the rest stay where they are.
    for (const MahjongTile& t : std::vector<MahjongTile>(tiles_)) {
        if (t.removed || t.layer == 0) {
            continue;
        }
        while (place != deal_.tiles.end() && (place->layer != 0 || taken.count({place->x, place->y}) != 0)) {
            ++place;
        }
        if (place == deal_.tiles.end()) {
            return;
        }
        taken.emplace(place->x, place->y);
        tiles_[static_cast<std::size_t>(t.id)] = MahjongTile{t.id, place->x, place->y, 0, t.symbolId, false};
    }
}

MahjongDeal MahjongSolitaireEngine::generateSolvablePyramid(const std::vector<MahjongPosition>& positions,
                                                            int symbolVariety, SeededRandom& random) {
    // Clamped to at least 1 so the modulo below never divides by zero when a layout gives no
    // variety.
    const int variety = std::max(1, symbolVariety);
    std::vector<MahjongTile> work;
    work.reserve(positions.size());
    for (const MahjongPosition& p : positions) {
        work.push_back({static_cast<int>(work.size()), p.x, p.y, p.layer, -1, false});
    }

    MahjongDeal deal;
    std::map<int, int> symbolOf;
    int k = 0;
    std::vector<int> candidates;
    // Pairs are taken off the full stack two free tiles at a time, so unless fallbackUsed is set,
    // playing deal.pairs in order removes every paired tile.
    while (std::any_of(work.begin(), work.end(), [](const MahjongTile& t) { return !t.removed; })) {
        candidates.clear();
        for (const MahjongTile& t : work) {
            if (!t.removed && isFreeIn(work, t)) {
                candidates.push_back(t.id);
            }
        }
        if (candidates.size() >= 2) {
            random.shuffle(candidates);
        } else {
            candidates.clear();
            for (const MahjongTile& t : work) {
                if (!t.removed) {
                    candidates.push_back(t.id);
                }
            }
            if (candidates.size() < 2) {
                break;
            }
            deal.fallbackUsed = true;
        }
        const int a = candidates[0];
        const int b = candidates[1];
        // Symbols cycle by pair: with variety 3, pairs 0 to 3 get symbols 0, 1, 2, 0.
        symbolOf[a] = k % variety;
        symbolOf[b] = k % variety;
        work[static_cast<std::size_t>(a)] = work[static_cast<std::size_t>(a)].copyWith(std::nullopt, true);
        work[static_cast<std::size_t>(b)] = work[static_cast<std::size_t>(b)].copyWith(std::nullopt, true);
        deal.pairs.emplace_back(a, b);
        ++k;
    }

    deal.tiles.reserve(positions.size());
    for (const MahjongTile& t : work) {
        const auto found = symbolOf.find(t.id);
        // All tiles come back unremoved, each with its pair's symbol. A tile left unpaired by an
        // odd count gets symbol 0.
        deal.tiles.push_back(t.copyWith(found == symbolOf.end() ? 0 : found->second, false));
    }
    return deal;
}

}  // namespace tolvaren
