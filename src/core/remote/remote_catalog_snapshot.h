#pragma once

#include "core/remote/remote_game_spec.h"

#include <QList>
#include <QStringList>

namespace tolvaren {

// The remote catalog state. A default-constructed snapshot is the empty
// catalog (version 0, nothing disabled, no games).
struct RemoteCatalogSnapshot {
    qint64 version = 0;
    QStringList disabledIds;      // game ids the registry leaves out
    QList<RemoteGameSpec> games;  // in document order, duplicates kept
};

}  // namespace tolvaren
