/*
 * Builds the default records that the action and party view and PNG tests share. Each function
 * fills only the fields those tests read, and its arguments let a test pick the mode, goal or lane
 * count while the colours and icons stay fixed.
 */
#pragma once

// Records of the party duel, tower defense and wave shooter families for the
// view and picture tests.

#include "games/families/action/tower_defense_game.h"
#include "games/families/action/wave_shooter_game.h"
#include "games/families/party/party_duel_game.h"
#include "games/families/party/party_prompts.h"

namespace tolvaren::testing {

inline PartyDuelConfig duelRecord(PartyMode mode = PartyMode::splitDuel2P) {
    PartyDuelConfig config;
    config.mode = mode;
    // The split duel races to 25 points and every other mode to 10; the view tests' 24 and 25 key
    // presses rely on the 25.
    config.targetPoints = mode == PartyMode::splitDuel2P ? 25 : 10;
    config.p1Color = 0xFF6366F1;
    config.p2Color = 0xFFF43F5E;
    config.icon = "sync_alt_rounded";
    config.prompts = partyPrompts();
    return config;
}

inline TowerDefenseConfig towerRecord(int targetScore = 800, int lanes = 5) {
    TowerDefenseConfig config;
    config.lanes = lanes;
    config.targetScore = targetScore;
    config.accentColor = 0xFF0EA5E9;
    config.icon = "castle_rounded";
    return config;
}

inline WaveShooterConfig waveRecord(int targetScore = 800, int lanes = 5) {
    WaveShooterConfig config;
    config.lanes = lanes;
    config.targetScore = targetScore;
    // 320 ms is the period the view and PNG tests pass to timerInterval for one wave shooter step.
    config.tickMs = 320;
    config.accentColor = 0xFF6366F1;
    config.icon = "rocket_launch_rounded";
    return config;
}

}  // namespace tolvaren::testing
