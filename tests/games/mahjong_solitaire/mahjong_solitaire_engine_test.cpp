// The mahjong solitaire rules: the stacks per difficulty and their data
// file, the free-tile rule, the deal (checked against a brute-force solver
// of its own), matching, hints and reshuffles.
#include "games/mahjong_solitaire/logic/mahjong_solitaire_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <map>
#include <set>
#include <tuple>
#include <unordered_set>

namespace tolvaren {
namespace {

// The four difficulties in the same order as the counts {24, 36, 48, 64} used below, so a loop
// over kAll and an index into those counts stay in step.
constexpr GameDifficulty kAll[] = {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard,
                                   GameDifficulty::expert};

using Place = std::tuple<int, int, int>;  // x, y, layer

// Every place of a rectangle on one layer, row by row.
std::vector<Place> rect(int x0, int x1, int y0, int y1, int layer) {
    // Rows are the outer loop and columns the inner one, so rect(0, 3, 1, 2, 1) gives (0,1,1)
    // through (3,1,1) and then (0,2,1) through (3,2,1). An empty range, where x1 < x0 or y1 < y0,
    // gives no places.
    std::vector<Place> places;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            places.emplace_back(x, y, layer);
        }
    }
    return places;
}

// Parts are joined in the order given, so listing layers bottom first puts every layer-0 place
// before any layer-1 place. The expected stacks rely on this to match the engine's id order.
std::vector<Place> concat(std::initializer_list<std::vector<Place>> parts) {
    std::vector<Place> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// Keeps only the coordinates, in tile order, so comparing the result with an expected list checks
// both where tiles sit and which id sits where.
std::vector<Place> placesOf(const std::vector<MahjongTile>& tiles) {
    std::vector<Place> places;
    for (const MahjongTile& t : tiles) {
        places.emplace_back(t.x, t.y, t.layer);
    }
    return places;
}

// A solver that shares nothing with the engine: the stack as a set of
// occupied places, the free rule read off that set, and a depth-first
// search over the removed-tile masks that remembers the dead ends.
class BruteForceSolver {
public:
    // Bit i of every removed mask stands for tiles_[i], so the solver takes at most 64 tiles. It
    // is only given the easy and normal stacks and the small hand-made ones.
    explicit BruteForceSolver(const std::vector<MahjongTile>& tiles) : tiles_(tiles) {}

    // The default mask of 0 is the full board, and the board is cleared once every tile's bit is
    // set. Otherwise the call rebuilds the occupied places, collects the free tiles and tries each
    // equal-symbol pair of them depth-first. It returns true at the first pair whose removal leads
    // on to a clear board.
    bool solvable(std::uint64_t removed = 0) {
        if (std::popcount(removed) == static_cast<int>(tiles_.size())) {
            return true;
        }
        // The position depends only on the mask, so a mask that failed once always fails. Skipping
        // it stops the same subset from being searched again when it is reached by different
        // removal orders.
        if (dead_.count(removed) != 0) {
            return false;
        }
        std::set<Place> occupied;
        for (std::size_t i = 0; i < tiles_.size(); ++i) {
            if ((removed >> i & 1) == 0) {
                occupied.emplace(tiles_[i].x, tiles_[i].y, tiles_[i].layer);
            }
        }
        std::vector<std::size_t> free;
        for (std::size_t i = 0; i < tiles_.size(); ++i) {
            const MahjongTile& t = tiles_[i];
            // Only a tile at the same x and y exactly one layer up covers this one. A tile two
            // layers up or offset sideways does not, as in the engine's free-rule cases.
            if ((removed >> i & 1) != 0 || occupied.count({t.x, t.y, t.layer + 1}) != 0) {
                continue;
            }
            // One open side is enough. In a full row at x = 0..3, x = 0 has no left neighbour and
            // is free, while x = 1 has both neighbours and is not.
            if (occupied.count({t.x - 1, t.y, t.layer}) == 0 || occupied.count({t.x + 1, t.y, t.layer}) == 0) {
                free.push_back(i);
            }
        }
        for (std::size_t a = 0; a < free.size(); ++a) {
            // b starts after a, so each unordered pair of free tiles is tried once and a tile is
            // never paired with itself.
            for (std::size_t b = a + 1; b < free.size(); ++b) {
                if (tiles_[free[a]].symbolId == tiles_[free[b]].symbolId &&
                    solvable(removed | std::uint64_t{1} << free[a] | std::uint64_t{1} << free[b])) {
                    return true;
                }
            }
        }
        // Every pair from this mask led to a dead end, so the mask is recorded before reporting
        // failure.
        dead_.insert(removed);
        return false;
    }

private:
    std::vector<MahjongTile> tiles_;
    // Masks already shown to be unsolvable. This set persists across the recursive calls of one
    // solver object.
    std::unordered_set<std::uint64_t> dead_;
};

// For every difficulty, the tile list read in id order must walk the expected places bottom layer
// first, row by row. No upper tile may lack a tile at the same x and y one layer down.
TEST(MahjongSolitaireEngineTest, EachDifficultyStacksItsTilesInIdOrder) {
    struct Case {
        GameDifficulty difficulty;
        std::vector<Place> places;
        int variety;
    };
    const std::vector<Case> cases{
        {GameDifficulty::easy, concat({rect(0, 3, 0, 3, 0), rect(0, 3, 1, 2, 1)}), 8},
        {GameDifficulty::normal, concat({rect(0, 5, 0, 3, 0), rect(1, 4, 1, 3, 1)}), 12},
        {GameDifficulty::hard, concat({rect(0, 5, 0, 4, 0), rect(1, 4, 1, 4, 1), rect(2, 3, 2, 2, 2)}), 16},
        {GameDifficulty::expert, concat({rect(0, 7, 0, 4, 0), rect(1, 6, 1, 3, 1), rect(2, 4, 2, 3, 2)}), 18},
    };
    // These are the sizes of the rectangles above. Easy is 4x4 + 4x2 = 24, normal 6x4 + 4x3 = 36,
    // hard 6x5 + 4x4 + 2x1 = 48, and expert 8x5 + 6x3 + 3x2 = 64.
    const std::vector<std::size_t> counts{24, 36, 48, 64};
    for (std::size_t c = 0; c < cases.size(); ++c) {
        SCOPED_TRACE(static_cast<int>(c));
        const MahjongSolitaireEngine engine(cases[c].difficulty, 7);
        ASSERT_EQ(engine.tiles().size(), counts[c]);
        EXPECT_EQ(placesOf(engine.tiles()), cases[c].places);
        EXPECT_EQ(engine.symbolVariety(), cases[c].variety);
        EXPECT_EQ(engine.remainingCount(), static_cast<int>(counts[c]));
        // Nothing is removed yet, so the active tiles are the whole list.
        EXPECT_EQ(engine.activeTiles(), engine.tiles());
        EXPECT_EQ(engine.score(), 0);
        EXPECT_FALSE(engine.isWon());
        std::set<Place> places(cases[c].places.begin(), cases[c].places.end());
        for (const MahjongTile& t : engine.tiles()) {
            // The pointer difference between t and the start of the vector is t's index, so each
            // id must equal its position in tiles().
            EXPECT_EQ(t.id, &t - engine.tiles().data());
            EXPECT_FALSE(t.removed);
            if (t.layer > 0) {
                // The set holds the expected places, so this checks the layer below against the
                // layout and not against the engine.
                EXPECT_EQ(places.count({t.x, t.y, t.layer - 1}), 1u) << "tile " << t.id << " floats";
            }
        }
    }
}

// Reads the layout and symbol tables directly, without an engine. The first, fifteenth and last
// symbols are compared by glyph and colour.
TEST(MahjongSolitaireEngineTest, TheDataFileHoldsFourStacksAndEighteenFaces) {
    std::vector<std::size_t> counts;
    for (const GameDifficulty d : kAll) {
        counts.push_back(MahjongSolitaireData::layout(d).positions.size());
    }
    EXPECT_EQ(counts, (std::vector<std::size_t>{24, 36, 48, 64}));
    const auto& symbols = MahjongSolitaireData::symbols();
    ASSERT_EQ(symbols.size(), 18u);
    EXPECT_EQ(symbols.front().glyph, QStringLiteral("一"));
    EXPECT_EQ(symbols.front().argb, 0xFFDC2626u);
    EXPECT_EQ(symbols[14].glyph, QStringLiteral("發"));
    EXPECT_EQ(symbols[14].argb, 0xFF15803Du);
    EXPECT_EQ(symbols.back().glyph, QStringLiteral("秋"));
    EXPECT_EQ(symbols.back().argb, 0xFFD97706u);
}

TEST(MahjongSolitaireEngineTest, SymbolsComeInPairsBelowTheVariety) {
    for (const GameDifficulty d : kAll) {
        // Forty seeds per difficulty. Each symbol id must lie in [0, symbolVariety) and occur an
        // even number of times, so every symbol can be matched away.
        for (std::int64_t seed = 0; seed < 40; ++seed) {
            const MahjongSolitaireEngine engine(d, seed);
            std::map<int, int> counts;
            for (const MahjongTile& t : engine.tiles()) {
                ++counts[t.symbolId];
            }
            for (const auto& [symbol, count] : counts) {
                EXPECT_GE(symbol, 0);
                EXPECT_LT(symbol, engine.symbolVariety());
                EXPECT_EQ(count % 2, 0) << "symbol " << symbol;
            }
            if (d == GameDifficulty::easy) {
                // Twelve pairs over eight symbols: the first four come twice.
                EXPECT_EQ(counts, (std::map<int, int>{{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 2}, {5, 2}, {6, 2}, {7, 2}}));
            }
        }
    }
}

// On the full easy board, layer 1 covers rows y = 1 and y = 2 of layer 0. That leaves the ends of
// rows y = 0 and y = 3 on layer 0 and the ends of both rows on layer 1, eight tiles in all.
TEST(MahjongSolitaireEngineTest, OnTheFullEasyBoardOnlyTheEightRowEndsAreFree) {
    const MahjongSolitaireEngine engine(GameDifficulty::easy, 1);
    std::set<Place> free;
    for (const MahjongTile& t : engine.tiles()) {
        if (engine.isFree(t.id)) {
            free.emplace(t.x, t.y, t.layer);
        }
    }
    const std::set<Place> ends{{0, 0, 0}, {3, 0, 0}, {0, 3, 0}, {3, 3, 0},
                               {0, 1, 1}, {3, 1, 1}, {0, 2, 1}, {3, 2, 1}};
    EXPECT_EQ(free, ends);
}

TEST(MahjongSolitaireEngineTest, TheFreeRuleLooksAtRowNeighboursAndTheLayerJustAbove) {
    // A row of three on layer 0 (ids 0-2); further tiles join per case.
    const auto tile = [](int id, int x, int y, int layer, bool removed = false) {
        // Every tile gets the same 0 in its fifth field, so only position and the removed flag can
        // decide freeness.
        return MahjongTile{id, x, y, layer, 0, removed};
    };
    const std::vector<MahjongTile> row{tile(0, 0, 0, 0), tile(1, 1, 0, 0), tile(2, 2, 0, 0)};
    struct Case {
        const char* name;
        std::vector<MahjongTile> extra;
        std::vector<bool> removed;  // of ids 0-2
        int probe;
        bool free;
    };
    const std::vector<Case> cases{
        {"left end, one neighbour", {}, {false, false, false}, 0, true},
        {"right end, one neighbour", {}, {false, false, false}, 2, true},
        {"middle, neighbours on both sides", {}, {false, false, false}, 1, false},
        {"middle, left neighbour removed", {}, {true, false, false}, 1, true},
        {"middle, right neighbour removed", {}, {false, false, true}, 1, true},
        {"a tile in another row does not flank", {tile(3, 0, 1, 0), tile(4, 2, 1, 0)}, {true, false, true}, 1, true},
        {"a tile on another layer does not flank", {tile(3, 1, 0, 1)}, {false, false, false}, 3, true},
        {"covered on the layer just above", {tile(3, 0, 0, 1)}, {false, false, false}, 0, false},
        {"a removed cover no longer counts", {tile(3, 0, 0, 1, true)}, {false, false, false}, 0, true},
        {"two layers up does not cover", {tile(3, 0, 0, 2)}, {false, false, false}, 0, true},
        {"beside the spot above does not cover", {tile(3, 1, 0, 1)}, {false, false, false}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<MahjongTile> list = row;
        for (std::size_t i = 0; i < 3; ++i) {
            // Marks ids 0-2 removed or present as the case lists. The first argument of copyWith
            // is left empty.
            list[i] = list[i].copyWith(std::nullopt, c.removed[i]);
        }
        list.insert(list.end(), c.extra.begin(), c.extra.end());
        // The extra tiles have ids from 3 upward, appended after the row, so each id is also its
        // index in list and probe selects the tile directly.
        EXPECT_EQ(MahjongSolitaireEngine::isFreeIn(list, list[static_cast<std::size_t>(c.probe)]), c.free);
    }
}

// Replaying the deal's pairs in order must be accepted step by step and clear the board. Each
// removed tile adds 50, so easy's 24 tiles end at 1200.
TEST(MahjongSolitaireEngineTest, TheGenerationOrderClearsTheBoardAndASolverAgrees) {
    int checked = 0;
    for (const GameDifficulty d : kAll) {
        for (std::int64_t seed = 0; seed < 60; ++seed) {
            SCOPED_TRACE(seed);
            MahjongSolitaireEngine engine(d, seed);
            const MahjongDeal& deal = engine.deal();
            EXPECT_EQ(deal.tiles, engine.tiles());
            EXPECT_EQ(deal.pairs.size(), engine.tiles().size() / 2);
            // Deals whose pair list ends in the fallback carry no solvability promise and are left
            // out of the count.
            if (deal.fallbackUsed) {
                continue;  // a stack of two left at the end: no promise then
            }
            ++checked;
            const std::vector<MahjongTile> full = engine.tiles();
            // The independent solver runs only on the two smaller stacks, 24 and 36 tiles.
            if (d == GameDifficulty::easy || d == GameDifficulty::normal) {
                EXPECT_TRUE(BruteForceSolver(full).solvable());
            }
            // The loop walks a copy of deal.pairs, not the engine's own vector, while tryMatch
            // changes the engine.
            for (const auto& [a, b] : std::vector<MahjongPair>(deal.pairs)) {
                ASSERT_TRUE(engine.tryMatch(a, b)) << a << "," << b;
            }
            EXPECT_TRUE(engine.isWon());
            EXPECT_EQ(engine.score(), static_cast<std::int64_t>(full.size()) * 50);
        }
    }
    // Of 240 deals, more than 200 must have needed no fallback.
    EXPECT_GT(checked, 200);
}

TEST(MahjongSolitaireEngineTest, OnlyAFallbackPairCanLeaveABoardUnsolvable) {
    // A lone stack of two has one free tile: its pair is the fallback, and
    // no order clears it.
    SeededRandom random(5);
    // The upper tile covers the lower one, so only one tile is ever free and no pair can be formed
    // from free tiles. The generator still pairs them, as {0, 1}, and flags it.
    const MahjongDeal stack = MahjongSolitaireEngine::generateSolvablePyramid({{0, 0, 0}, {0, 0, 1}}, 4, random);
    EXPECT_TRUE(stack.fallbackUsed);
    EXPECT_EQ(stack.pairs, (std::vector<MahjongPair>{{0, 1}}));
    EXPECT_FALSE(BruteForceSolver(stack.tiles).solvable());
    // Small hand-made stacks without a fallback are always solvable.
    const std::vector<std::vector<MahjongPosition>> layouts{
        {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {1, 0, 1}, {2, 0, 1}},
        {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {1, 0, 1}, {1, 1, 1}},
    };
    for (const auto& positions : layouts) {
        for (std::uint64_t seed = 0; seed < 50; ++seed) {
            SeededRandom r(seed);
            // Variety 2 spreads the three or four pairs of these stacks over two symbols, so equal
            // symbols recur and the choice of order matters.
            const MahjongDeal deal = MahjongSolitaireEngine::generateSolvablePyramid(positions, 2, r);
            EXPECT_EQ(BruteForceSolver(deal.tiles).solvable() || deal.fallbackUsed, true) << seed;
        }
    }
}

// The same seed gives identical tiles, and the next seed gives different ones. Calling the static
// generator with the layout's data and a fresh SeededRandom of that seed reproduces the
// constructor's deal.
TEST(MahjongSolitaireEngineTest, TheDealFollowsTheSeed) {
    for (const GameDifficulty d : kAll) {
        const MahjongSolitaireEngine a(d, 20261216);
        const MahjongSolitaireEngine b(d, 20261216);
        const MahjongSolitaireEngine other(d, 20261217);
        EXPECT_EQ(a.tiles(), b.tiles());
        EXPECT_NE(a.tiles(), other.tiles());
        // The seed is taken exactly as given, one shuffle of the free tiles per pair.
        SeededRandom random(20261216);
        const MahjongLayout& layout = MahjongSolitaireData::layout(d);
        EXPECT_EQ(MahjongSolitaireEngine::generateSolvablePyramid(layout.positions, layout.symbolVariety, random).tiles,
                  a.tiles());
    }
    // Negative seeds (any 64-bit daily seed) work the same way.
    EXPECT_EQ(MahjongSolitaireEngine(GameDifficulty::hard, -5).tiles(),
              MahjongSolitaireEngine(GameDifficulty::hard, -5).tiles());
}

// Easy board, seed 3. Each refused request must leave the tiles and the score untouched.
TEST(MahjongSolitaireEngineTest, RefusedMatchesChangeNothing) {
    MahjongSolitaireEngine engine(GameDifficulty::easy, 3);
    const auto& tiles = engine.tiles();
    std::vector<int> free;
    for (const MahjongTile& t : tiles) {
        if (engine.isFree(t.id)) free.push_back(t.id);
    }
    // A free tile and a covered tile (layer 0 under layer 1) of one symbol,
    // and two free tiles of different symbols.
    int covered = -1;
    for (const MahjongTile& t : tiles) {
        // On easy, layer 1 fills rows y = 1 and 2, so every layer-0 tile at y = 1 is covered. One
        // is used only if it shares free[0]'s symbol; otherwise covered stays -1 and that case is
        // dropped.
        if (t.layer == 0 && t.y == 1 && t.symbolId == tiles[static_cast<std::size_t>(free[0])].symbolId) covered = t.id;
    }
    int otherSymbol = -1;
    for (const int id : free) {
        if (tiles[static_cast<std::size_t>(id)].symbolId != tiles[static_cast<std::size_t>(free[0])].symbolId) {
            otherSymbol = id;
        }
    }
    ASSERT_GE(otherSymbol, 0);
    const std::vector<MahjongTile> before = engine.tiles();
    // The refused pairs are: the same tile twice, two different symbols, an id below 0, 24 (one
    // past easy's last id), and two out-of-range ids.
    std::vector<MahjongPair> refused{{free[0], free[0]}, {free[0], otherSymbol}, {-1, free[0]}, {free[0], 24},
                                     {1000, -7}};
    if (covered >= 0) refused.emplace_back(free[0], covered);
    for (const auto& [a, b] : refused) {
        EXPECT_FALSE(engine.tryMatch(a, b)) << a << "," << b;
    }
    EXPECT_EQ(engine.tiles(), before);
    EXPECT_EQ(engine.score(), 0);
    for (const int id : {-1, 24, 99}) {
        EXPECT_FALSE(engine.isFree(id));
    }

    // A matched pair scores 100. Asking again for the same, now removed, pair is refused and the
    // score stays at 100.
    const MahjongPair hint = *engine.findHint();
    EXPECT_TRUE(engine.tryMatch(hint.first, hint.second));
    EXPECT_EQ(engine.score(), 100);
    EXPECT_TRUE(engine.tiles()[static_cast<std::size_t>(hint.first)].removed);
    EXPECT_FALSE(engine.isFree(hint.first));  // removed
    EXPECT_FALSE(engine.tryMatch(hint.first, hint.second));
    EXPECT_EQ(engine.score(), 100);
    // 24 tiles minus the matched two.
    EXPECT_EQ(engine.remainingCount(), 22);
    EXPECT_EQ(engine.activeTiles().size(), 22u);
}

// The expected hint is built by scanning free ids in ascending order, with the outer tile before
// the inner one. The engine's hint must be exactly that pair, or none when the search finds
// nothing.
TEST(MahjongSolitaireEngineTest, TheHintIsTheFirstEqualPairAmongTheFreeTiles) {
    for (std::int64_t seed = 0; seed < 30; ++seed) {
        const MahjongSolitaireEngine engine(GameDifficulty::expert, seed);
        std::vector<int> free;
        for (const MahjongTile& t : engine.tiles()) {
            if (engine.isFree(t.id)) free.push_back(t.id);
        }
        std::optional<MahjongPair> first;
        for (std::size_t a = 0; a < free.size() && !first; ++a) {
            for (std::size_t b = a + 1; b < free.size() && !first; ++b) {
                if (engine.tiles()[static_cast<std::size_t>(free[a])].symbolId ==
                    engine.tiles()[static_cast<std::size_t>(free[b])].symbolId) {
                    first = MahjongPair{free[a], free[b]};
                }
            }
        }
        EXPECT_EQ(engine.findHint(), first);
    }
}

// Plays each deal to the end, reshuffling before every move. A reshuffle must keep ids, removed
// flags and the multiset of remaining symbols. When two or more tiles were free it moves nothing;
// with fewer, only tiles off layer 0 move, and they move onto bottom-layer places. No two active
// tiles may share a place, and a hint must exist afterwards.
TEST(MahjongSolitaireEngineTest, AReshuffleLeavesAPairAndMovesTilesOnlyOffAStackWithOneFreeTile) {
    int shuffles = 0;
    int layDowns = 0;
    for (const GameDifficulty d : kAll) {
        std::set<Place> bottom;
        // Seed 0's full board provides every layer-0 place of the layout. The places come from the
        // layout, so any seed would give the same set.
        const MahjongSolitaireEngine full(d, 0);
        for (const MahjongTile& t : full.tiles()) {
            if (t.layer == 0) bottom.emplace(t.x, t.y, 0);
        }
        for (std::int64_t seed = 0; seed < 25; ++seed) {
            MahjongSolitaireEngine engine(d, seed);
            // A second random stream, offset from the deal seed, chooses how many pairs are
            // matched between shuffles.
            SeededRandom play(static_cast<std::uint64_t>(seed) + 99);
            while (!engine.isWon()) {
                const std::vector<MahjongTile> before = engine.tiles();
                int freeBefore = 0;
                for (const MahjongTile& t : before) freeBefore += engine.isFree(t.id) ? 1 : 0;
                engine.shuffleRemaining();
                ++shuffles;
                std::multiset<int> was;
                std::multiset<int> now;
                std::set<Place> occupied;
                for (std::size_t i = 0; i < before.size(); ++i) {
                    const MahjongTile& t = engine.tiles()[i];
                    const Place place(t.x, t.y, t.layer);
                    EXPECT_EQ(t.removed, before[i].removed);
                    EXPECT_EQ(t.id, before[i].id);
                    // Removed tiles, tiles already on layer 0, and every tile when at least two
                    // were free, must keep their place.
                    if (freeBefore >= 2 || t.removed || before[i].layer == 0) {
                        // Only a stack with a single free tile moves anything.
                        EXPECT_EQ(place, Place(before[i].x, before[i].y, before[i].layer));
                    } else {
                        EXPECT_EQ(bottom.count(place), 1u);  // a place of the bottom layer
                    }
                    if (!t.removed) {
                        EXPECT_TRUE(occupied.insert(place).second);  // never two tiles on one place
                        was.insert(before[i].symbolId);
                        now.insert(t.symbolId);
                    }
                }
                EXPECT_EQ(was, now);
                // Counts shuffles that started from fewer than two free tiles, the case where
                // tiles are laid down.
                layDowns += freeBefore < 2 ? 1 : 0;
                ASSERT_TRUE(engine.findHint().has_value());
                // Match one or two random pairs, the hint's when no other is at hand.
                for (int step = 0; step < 1 + play.nextInt(2) && !engine.isWon(); ++step) {
                    const auto pair = engine.findHint();
                    if (!pair) break;
                    ASSERT_TRUE(engine.tryMatch(pair->first, pair->second));
                }
            }
        }
    }
    EXPECT_GT(shuffles, 1000);
    EXPECT_GT(layDowns, 0);  // the stacked ends were met and played through
}

// Two shuffles in a row with no hint after either ends the loop. The game must then already be
// won, with 100 points per pair.
TEST(MahjongSolitaireEngineTest, DealsPlayedByHintAlwaysEndCleared) {
    // The player takes the hint's pair and reshuffles only when there is none.
    int stacks = 0;
    for (const GameDifficulty d : kAll) {
        for (std::int64_t seed = 0; seed < 40; ++seed) {
            SCOPED_TRACE(::testing::Message() << static_cast<int>(d) << " seed " << seed);
            MahjongSolitaireEngine engine(d, seed);
            int shufflesInARow = 0;
            while (!engine.isWon() && shufflesInARow < 2) {
                if (const auto pair = engine.findHint()) {
                    ASSERT_TRUE(engine.tryMatch(pair->first, pair->second));
                    shufflesInARow = 0;
                    continue;
                }
                int free = 0;
                for (const MahjongTile& t : engine.tiles()) free += engine.isFree(t.id) ? 1 : 0;
                stacks += free < 2 ? 1 : 0;
                engine.shuffleRemaining();
                ++shufflesInARow;
            }
            EXPECT_TRUE(engine.isWon());
            EXPECT_EQ(engine.score(), 100 * static_cast<std::int64_t>(engine.tiles().size() / 2));
        }
    }
    EXPECT_GT(stacks, 0);  // some of these games came to a stack
}

// After clearing the board with the deal's own pairs, a reshuffle has nothing to move: the tiles
// stay as they were and no hint is found.
TEST(MahjongSolitaireEngineTest, AReshuffleWithOneTileOrNoneChangesNothing) {
    MahjongSolitaireEngine engine(GameDifficulty::easy, 11);
    for (const auto& [a, b] : std::vector<MahjongPair>(engine.deal().pairs)) {
        ASSERT_TRUE(engine.tryMatch(a, b));
    }
    const std::vector<MahjongTile> cleared = engine.tiles();
    engine.shuffleRemaining();
    EXPECT_EQ(engine.tiles(), cleared);
    EXPECT_FALSE(engine.findHint().has_value());
}

}  // namespace
}  // namespace tolvaren
