#pragma once

#include <QString>

namespace tolvaren {

// One game of the remote catalog.
struct RemoteGameSpec {
    QString id;  // trimmed, never empty in a snapshot
};

}  // namespace tolvaren
