#pragma once

#include "core/registry/game_module.h"
#include "games/families/action/tower_defense_engine.h"
#include "games/families/action/wave_shooter_engine.h"
#include "games/families/party/party_duel_engine.h"
#include "games/families/phase_variants.h"

#include <variant>
#include <vector>

namespace tolvaren {

// The action and party family variants (wave shooter, tower defense, party
// duel in both of its modes), 100 modules in catalog order, built once from
// the variant table in the game resources and kept for the life of the
// application. Places 1 to 50 are action games, 51 to 100 party games.
const std::vector<GameModulePtr>& phaseFGameModules();

// The record a phase F variant's view plays with, one alternative per family.
using PhaseFConfig = std::variant<WaveShooterConfig, TowerDefenseConfig, PartyDuelConfig>;

// Every variant's record, in list order, read anew from the variant table.
std::vector<PhaseVariantConfig<PhaseFConfig>> phaseFConfigs();

}  // namespace tolvaren
