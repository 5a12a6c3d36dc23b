#pragma once

#include <QString>

namespace tolvaren {

// The day's challenge: which game, on which local calendar day, with which seed.
struct DailyChallengeDescriptor {
    QString dateKey;  // yyyy-MM-dd
    QString gameId;
    int seed = 1;     // 1 .. 2147483647, never 0

    friend bool operator==(const DailyChallengeDescriptor&, const DailyChallengeDescriptor&) = default;
};

}  // namespace tolvaren
