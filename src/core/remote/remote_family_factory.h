#pragma once

#include "core/remote/remote_family_values.h"
#include "core/remote/remote_game_spec.h"
#include "games/families/family_game_module.h"

#include <nlohmann/json.hpp>

#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

namespace tolvaren {

struct BallRallyConfig;
struct BrainGridConfig;
struct CardTableConfig;
struct ClusterPopConfig;
struct DiceBoardConfig;
struct DropMergeConfig;
struct LaneDodgeConfig;
struct LaunchBrickConfig;
struct LightsToggleConfig;
struct LogicGridConfig;
struct MazePathConfig;
struct PartyDuelConfig;
struct QuizTriviaConfig;
struct StrategyBoardConfig;
struct TargetAimConfig;
struct TimingTapConfig;
struct TowerDefenseConfig;
struct TripleTileConfig;
struct TubeSortConfig;
struct WaveShooterConfig;
struct WordGuessConfig;

// What a remote game's builder keeps: the "config" object, its family's
// fields, and the values fixed once per game (the accent colours, the icon,
// the mode and the maze size). Every other field is read again each time a
// view is built.
struct RemoteFamilySettings {
    std::shared_ptr<const nlohmann::ordered_json> config;
    const RemoteFamilyFields* fields = nullptr;
    quint32 accent1 = kRemoteDefaultAccentA;
    quint32 accent2 = kRemoteDefaultAccentB;
    QString icon;
    int mode = 0;  // index into the family's mode names; 0 without modes
    int mazeSize = 0;

    RemoteFamilyReader reader() const { return RemoteFamilyReader(*config, *fields); }
};

// The ball rally serve speed of a remote "ballSpeed" of 1, in court units per
// second.
inline constexpr double kRemoteBallSpeedUnit = 240.0;

// Turns a game of the remote catalog into a family game module.
class RemoteFamilyFactory {
public:
    // The module of the spec, or null when its family has no view here.
    static std::shared_ptr<FamilyGameModule> buildModule(const RemoteGameSpec& spec);

    // The icon for an alias text; "star_rounded" for any unknown one.
    static QString resolveIcon(const QString& name);

    // The builder of the spec's family view, or none for a family this
    // application has no view of.
    static std::optional<FamilyGameModule::ViewBuilder> buildViewBuilder(const RemoteGameSpec& spec);

    // The values a builder keeps; none for a family name that is not one of
    // the remote catalog's families.
    static std::optional<RemoteFamilySettings> settingsOf(const RemoteGameSpec& spec);
};

// The configuration records the builders hand to the family views, read
// from the settings (exposed for the tests).
ClusterPopConfig remoteClusterPopConfig(const RemoteFamilySettings& settings);
TripleTileConfig remoteTripleTileConfig(const RemoteFamilySettings& settings);
TubeSortConfig remoteTubeSortConfig(const RemoteFamilySettings& settings);
DropMergeConfig remoteDropMergeConfig(const RemoteFamilySettings& settings);
LaunchBrickConfig remoteLaunchBrickConfig(const RemoteFamilySettings& settings);
MazePathConfig remoteMazePathConfig(const RemoteFamilySettings& settings);
LightsToggleConfig remoteLightsToggleConfig(const RemoteFamilySettings& settings);
LogicGridConfig remoteLogicGridConfig(const RemoteFamilySettings& settings);
LaneDodgeConfig remoteLaneDodgeConfig(const RemoteFamilySettings& settings);
TimingTapConfig remoteTimingTapConfig(const RemoteFamilySettings& settings);
// ballSpeed: the remote value (0.6..2.0) is a factor of kRemoteBallSpeedUnit
// court units per second; the view scales the result by the level.
BallRallyConfig remoteBallRallyConfig(const RemoteFamilySettings& settings);
TargetAimConfig remoteTargetAimConfig(const RemoteFamilySettings& settings);
DiceBoardConfig remoteDiceBoardConfig(const RemoteFamilySettings& settings);
StrategyBoardConfig remoteStrategyBoardConfig(const RemoteFamilySettings& settings);
CardTableConfig remoteCardTableConfig(const RemoteFamilySettings& settings);
BrainGridConfig remoteBrainGridConfig(const RemoteFamilySettings& settings);
QuizTriviaConfig remoteQuizTriviaConfig(const RemoteFamilySettings& settings);
WordGuessConfig remoteWordGuessConfig(const RemoteFamilySettings& settings);
WaveShooterConfig remoteWaveShooterConfig(const RemoteFamilySettings& settings);
TowerDefenseConfig remoteTowerDefenseConfig(const RemoteFamilySettings& settings);
PartyDuelConfig remotePartyDuelConfig(const RemoteFamilySettings& settings);

}  // namespace tolvaren
