/*
 * Assembles the catalog's module list from shipped and remote sources and builds the registry from
 * it. shippedGameModules creates every built-in module and gathers the family phase lists.
 * composeGameModules sorts the built-ins by builtInGameOrder, appends the phase modules whose id
 * is in familyAllowlist, drops disabled ids, then adds the remote games the factory can build.
 * buildGameRegistry hands the result to GameRegistry, which rejects repeated ids. Both id lists
 * come from included .inc files into function-local statics built once on first use.
 */
#include "core/registry/game_registry_composition.h"

#include "games/air_hockey/air_hockey_module.h"
#include "games/arrow_puzzle/arrow_puzzle_module.h"
#include "games/ball_sort/ball_sort_module.h"
#include "games/basketball_shot/basketball_shot_module.h"
#include "games/battleship/battleship_module.h"
#include "games/big_two/big_two_module.h"
#include "games/block_puzzle/block_puzzle_module.h"
#include "games/bowling/bowling_module.h"
#include "games/brick_breaker/brick_breaker_module.h"
#include "games/bubble_shooter/bubble_shooter_module.h"
#include "games/checkers/checkers_module.h"
#include "games/chess/chess_module.h"
#include "games/chimp_memory/chimp_memory_module.h"
#include "games/chinese_idiom/chinese_idiom_module.h"
#include "games/dino_run/dino_run_module.h"
#include "games/dominoes/dominoes_module.h"
#include "games/dou_dizhu/dou_dizhu_module.h"
#include "games/eight_ball/eight_ball_module.h"
#include "games/falling_blocks/falling_blocks_module.h"
#include "games/families/phase_b_game_modules.h"
#include "games/families/phase_c_registry.h"
#include "games/families/phase_d_registry.h"
#include "games/families/phase_e_registry.h"
#include "games/families/phase_f_registry.h"
#include "games/flying_bird/flying_bird_module.h"
#include "games/four_in_a_row/four_in_a_row_module.h"
#include "games/fruit_merge/fruit_merge_module.h"
#include "games/fruit_slice/fruit_slice_module.h"
#include "games/game_2048/game_2048_module.h"
#include "games/go_baduk/go_baduk_module.h"
#include "games/gold_miner/gold_miner_module.h"
#include "games/gomoku/gomoku_module.h"
#include "games/hangman/hangman_module.h"
#include "games/hex_minesweeper/hex_minesweeper_module.h"
#include "games/jigsaw_puzzle/jigsaw_puzzle_module.h"
#include "games/ludo/ludo_module.h"
#include "games/mahjong_solitaire/mahjong_solitaire_module.h"
#include "games/mancala/mancala_module.h"
#include "games/match_3/match_3_module.h"
#include "games/memory_match/memory_match_module.h"
#include "games/minesweeper/minesweeper_module.h"
#include "games/mini_golf/mini_golf_module.h"
#include "games/mini_racing/mini_racing_module.h"
#include "games/number_connect/number_connect_module.h"
#include "games/one_line_puzzle/one_line_puzzle_module.h"
#include "games/parking_jam/parking_jam_module.h"
#include "games/penalty_kick/penalty_kick_module.h"
#include "games/platform_jump/platform_jump_module.h"
#include "games/pong/pong_module.h"
#include "games/reaction_test/reaction_test_module.h"
#include "games/reversi/reversi_module.h"
#include "games/run_fast/run_fast_module.h"
#include "games/screw_puzzle/screw_puzzle_module.h"
#include "games/simon_sequence/simon_sequence_module.h"
#include "games/sliding_puzzle/sliding_puzzle_module.h"
#include "games/snake/snake_module.h"
#include "games/sokoban/sokoban_module.h"
#include "games/solitaire/solitaire_module.h"
#include "games/space_shooter/space_shooter_module.h"
#include "games/spider_solitaire/spider_solitaire_module.h"
#include "games/sudoku/sudoku_module.h"
#include "games/tap_battle/tap_battle_module.h"
#include "games/texas_holdem/texas_holdem_module.h"
#include "games/tic_tac_toe/tic_tac_toe_module.h"
#include "games/tower_of_hanoi/tower_of_hanoi_module.h"
#include "games/tower_stack/tower_stack_module.h"
#include "games/tractor/tractor_module.h"
#include "games/uno/uno_module.h"
#include "games/war_card/war_card_module.h"
#include "games/water_sort/water_sort_module.h"
#include "games/whack_a_mole/whack_a_mole_module.h"
#include "games/xiangqi/xiangqi_module.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace tolvaren {
namespace {

// Converts the Latin-1 id literals pasted from an .inc file into a QStringList, reserving its size
// first.
QStringList idList(std::initializer_list<const char*> ids) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(ids.size()));
    for (const char* id : ids) {
        list.append(QString::fromLatin1(id));
    }
    return list;
}

// Takes the vector by value and returns it sorted by each id's index in builtInGameOrder(); with
// an order of a, b, c, modules arriving as c, a come back as a, c.
std::vector<GameModulePtr> inBuiltInOrder(std::vector<GameModulePtr> modules) {
    // The rank table is a function-local static, filled from builtInGameOrder() on the first call
    // and reused by every later call.
    static const QHash<QString, qsizetype> rank = [] {
        QHash<QString, qsizetype> ranks;
        const QStringList& order = builtInGameOrder();
        for (qsizetype i = 0; i < order.size(); ++i) {
            ranks.insert(order[i], i);
        }
        return ranks;
    }();
    // Every id is checked before sorting because rank.value returns 0 for an unknown id, which
    // would silently sort that module first instead of failing.
    for (const auto& module : modules) {
        if (!rank.contains(module->metadata().id)) {
            throw std::logic_error("Built-in game id missing from the registration order: " +
                                   module->metadata().id.toStdString());
        }
    }
    // Each id has one rank, so equal ranks only occur for modules sharing an id; stable_sort keeps
    // their input order, and GameRegistry later throws on the second.
    std::stable_sort(modules.begin(), modules.end(), [](const GameModulePtr& a, const GameModulePtr& b) {
        return rank.value(a->metadata().id) < rank.value(b->metadata().id);
    });
    return modules;
}

}  // namespace

const QStringList& builtInGameOrder() {
    // The #include pastes the comma-separated id literals of builtin_game_order.inc into this
    // initializer list; the list is built once and returned by reference.
    static const QStringList ids = idList({
#include "core/registry/builtin_game_order.inc"
    });
    return ids;
}

const QStringList& familyAllowlist() {
    // Built the same way as builtInGameOrder, from family_allowlist.inc.
    static const QStringList ids = idList({
#include "core/registry/family_allowlist.inc"
    });
    return ids;
}

// Each call creates new module instances, and the built-ins may be pushed in any order because
// composeGameModules re-sorts them.
GameModuleSources shippedGameModules() {
    GameModuleSources sources;
    // Built-in games join here, one entry per module; registration order
    // comes from builtInGameOrder(), not from this list.
    sources.builtIns.push_back(std::make_shared<Game2048Module>());
    sources.builtIns.push_back(std::make_shared<MinesweeperModule>());
    sources.builtIns.push_back(std::make_shared<HexMinesweeperModule>());
    sources.builtIns.push_back(std::make_shared<BlockPuzzleModule>());
    sources.builtIns.push_back(std::make_shared<ArrowPuzzleModule>());
    sources.builtIns.push_back(std::make_shared<SokobanModule>());
    sources.builtIns.push_back(std::make_shared<TowerOfHanoiModule>());
    sources.builtIns.push_back(std::make_shared<OneLinePuzzleModule>());
    sources.builtIns.push_back(std::make_shared<SudokuModule>());
    sources.builtIns.push_back(std::make_shared<SlidingPuzzleModule>());
    sources.builtIns.push_back(std::make_shared<WaterSortModule>());
    sources.builtIns.push_back(std::make_shared<BallSortModule>());
    sources.builtIns.push_back(std::make_shared<JigsawPuzzleModule>());
    sources.builtIns.push_back(std::make_shared<MemoryMatchModule>());
    sources.builtIns.push_back(std::make_shared<Match3Module>());
    sources.builtIns.push_back(std::make_shared<NumberConnectModule>());
    sources.builtIns.push_back(std::make_shared<ChimpMemoryModule>());
    sources.builtIns.push_back(std::make_shared<SimonSequenceModule>());
    sources.builtIns.push_back(std::make_shared<HangmanModule>());
    // Three ChineseIdiomModule instances, each from a different configuration; they must report
    // distinct ids, or GameRegistry throws DuplicateGameModuleError.
    sources.builtIns.push_back(std::make_shared<ChineseIdiomModule>(ChineseIdiomModule::idiomChain()));
    sources.builtIns.push_back(std::make_shared<ChineseIdiomModule>(ChineseIdiomModule::idiomGuess()));
    sources.builtIns.push_back(std::make_shared<ChineseIdiomModule>(ChineseIdiomModule::poetryFill()));
    sources.builtIns.push_back(std::make_shared<GomokuModule>());
    sources.builtIns.push_back(std::make_shared<GoBadukModule>());
    sources.builtIns.push_back(std::make_shared<MancalaModule>());
    sources.builtIns.push_back(std::make_shared<BattleshipModule>());
    sources.builtIns.push_back(std::make_shared<ReversiModule>());
    sources.builtIns.push_back(std::make_shared<MahjongSolitaireModule>());
    sources.builtIns.push_back(std::make_shared<XiangqiModule>());
    sources.builtIns.push_back(std::make_shared<SnakeModule>());
    sources.builtIns.push_back(std::make_shared<FallingBlocksModule>());
    sources.builtIns.push_back(std::make_shared<DouDizhuModule>());
    sources.builtIns.push_back(std::make_shared<RunFastModule>());
    sources.builtIns.push_back(std::make_shared<BigTwoModule>());
    sources.builtIns.push_back(std::make_shared<ChessModule>());
    sources.builtIns.push_back(std::make_shared<CheckersModule>());
    sources.builtIns.push_back(std::make_shared<FourInARowModule>());
    sources.builtIns.push_back(std::make_shared<TicTacToeModule>());
    sources.builtIns.push_back(std::make_shared<LudoModule>());
    sources.builtIns.push_back(std::make_shared<DominoesModule>());
    sources.builtIns.push_back(std::make_shared<ScrewPuzzleModule>());
    sources.builtIns.push_back(std::make_shared<ParkingJamModule>());
    sources.builtIns.push_back(std::make_shared<TexasHoldemModule>());
    sources.builtIns.push_back(std::make_shared<WarCardModule>());
    sources.builtIns.push_back(std::make_shared<UnoModule>());
    sources.builtIns.push_back(std::make_shared<TractorModule>());
    sources.builtIns.push_back(std::make_shared<AirHockeyModule>());
    sources.builtIns.push_back(std::make_shared<PongModule>());
    sources.builtIns.push_back(std::make_shared<SpaceShooterModule>());
    sources.builtIns.push_back(std::make_shared<BrickBreakerModule>());
    sources.builtIns.push_back(std::make_shared<FlyingBirdModule>());
    sources.builtIns.push_back(std::make_shared<DinoRunModule>());
    sources.builtIns.push_back(std::make_shared<PlatformJumpModule>());
    sources.builtIns.push_back(std::make_shared<MiniRacingModule>());
    sources.builtIns.push_back(std::make_shared<FruitSliceModule>());
    sources.builtIns.push_back(std::make_shared<TowerStackModule>());
    sources.builtIns.push_back(std::make_shared<BubbleShooterModule>());
    sources.builtIns.push_back(std::make_shared<FruitMergeModule>());
    sources.builtIns.push_back(std::make_shared<GoldMinerModule>());
    sources.builtIns.push_back(std::make_shared<ReactionTestModule>());
    sources.builtIns.push_back(std::make_shared<TapBattleModule>());
    sources.builtIns.push_back(std::make_shared<WhackAMoleModule>());
    sources.builtIns.push_back(std::make_shared<SolitaireModule>());
    sources.builtIns.push_back(std::make_shared<SpiderSolitaireModule>());
    sources.builtIns.push_back(std::make_shared<EightBallModule>());
    sources.builtIns.push_back(std::make_shared<MiniGolfModule>());
    sources.builtIns.push_back(std::make_shared<BowlingModule>());
    sources.builtIns.push_back(std::make_shared<BasketballShotModule>());
    sources.builtIns.push_back(std::make_shared<PenaltyKickModule>());
    // Family variants join as the phase lists B to F, in that order.
    sources.phaseLists.push_back(phaseBGameModules());
    sources.phaseLists.push_back(phaseCGameModules());
    sources.phaseLists.push_back(phaseDGameModules());
    sources.phaseLists.push_back(phaseEGameModules());
    sources.phaseLists.push_back(phaseFGameModules());
    return sources;
}

// Works in three passes, gathering candidates, removing disabled ids, then adding remote games,
// and each pass keeps its input order.
std::vector<GameModulePtr> composeGameModules(const GameModuleSources& sources,
                                              const RemoteCatalogSnapshot& snapshot,
                                              const RemoteGameModuleFactory& factory) {
    // The allowlist set is static and built once, while the disabled set is rebuilt from each
    // snapshot passed in.
    static const QSet<QString> allowlist(familyAllowlist().cbegin(), familyAllowlist().cend());
    const QSet<QString> disabled(snapshot.disabledIds.cbegin(), snapshot.disabledIds.cend());

    std::vector<GameModulePtr> candidates = inBuiltInOrder(sources.builtIns);
    // A phase module whose id is not allowlisted is dropped without notice; an allowlisted id
    // present in two phases is kept twice here, so GameRegistry would throw on it.
    for (const auto& phase : sources.phaseLists) {
        for (const auto& module : phase) {
            if (allowlist.contains(module->metadata().id)) {
                candidates.push_back(module);
            }
        }
    }

    std::vector<GameModulePtr> modules;
    // Reserves room for every candidate plus every remote game, the largest possible result.
    modules.reserve(candidates.size() + static_cast<std::size_t>(snapshot.games.size()));
    QSet<QString> present;
    // Modules are moved out of candidates, leaving null pointers behind; candidates is not read
    // again after this loop.
    for (auto& module : candidates) {
        const QString& id = module->metadata().id;
        if (!disabled.contains(id)) {
            // present records each kept id so a remote game cannot add a second module under a
            // shipped id.
            present.insert(id);
            modules.push_back(std::move(module));
        }
    }

    for (const RemoteGameSpec& spec : snapshot.games) {
        // A remote game is skipped when disabled, when its id is already present from a shipped
        // module or an earlier remote entry, or when the factory is empty; two remote specs with
        // the same id yield at most one module.
        if (disabled.contains(spec.id) || present.contains(spec.id) || !factory) {
            continue;
        }
        GameModulePtr module;
        // Only exceptions derived from std::exception are caught here; a throw and a null return
        // both leave module null and add nothing.
        try {
            module = factory(spec);
        } catch (const std::exception&) {
            // A specification the factory cannot build is skipped like an
            // unknown family: outside data never takes the catalog down.
        }
        if (module) {
            // The id is recorded only after a successful build, so a later spec with the same id
            // still gets its turn with the factory.
            present.insert(spec.id);
            modules.push_back(std::move(module));
        }
    }
    return modules;
}

// Creates fresh shipped modules on every call; with the default empty factory no remote games are
// added.
GameRegistry buildGameRegistry(const RemoteCatalogSnapshot& snapshot, const RemoteGameModuleFactory& factory) {
    return GameRegistry(composeGameModules(shippedGameModules(), snapshot, factory));
}

}  // namespace tolvaren
