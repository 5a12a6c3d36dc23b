#pragma once

#include "core/registry/game_registry.h"
#include "core/remote/remote_catalog_snapshot.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace tolvaren {

// Turns a remote game specification into a module, or null when its family
// is unknown.
using RemoteGameModuleFactory = std::function<GameModulePtr(const RemoteGameSpec& spec)>;

// The registration order of the 69 built-in games.
const QStringList& builtInGameOrder();
// The 181 family variant ids offered in the catalog.
const QStringList& familyAllowlist();

// The modules that make up the catalog before the remote catalog applies.
struct GameModuleSources {
    std::vector<GameModulePtr> builtIns;                  // any order
    std::vector<std::vector<GameModulePtr>> phaseLists;  // family variants, phase B to F
};

// The modules that exist in this build.
GameModuleSources shippedGameModules();

// The catalog's module list: built-ins in registration order, then the
// allowlisted family variants in phase order, minus every disabled id, plus
// each remote game whose id is neither disabled nor present and that the
// factory can build (an empty factory builds none; a factory that throws
// builds none for that game). A built-in id missing
// from the registration order throws std::logic_error.
std::vector<GameModulePtr> composeGameModules(const GameModuleSources& sources,
                                              const RemoteCatalogSnapshot& snapshot,
                                              const RemoteGameModuleFactory& factory);

// The registry of the shipped modules under the given remote catalog. Throws
// DuplicateGameModuleError on a repeated built-in or family id.
GameRegistry buildGameRegistry(const RemoteCatalogSnapshot& snapshot,
                               const RemoteGameModuleFactory& factory = {});

}  // namespace tolvaren
