#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace tolvaren {

class SqlConnection;

// Recomputes every achievement's progress from the statistics after a
// finished match and unlocks those that reached their target. Runs on the
// database worker inside the caller's job; a failing statement throws and
// leaves the rows of the definitions before it written.
class AchievementEvaluator {
public:
    static void evaluate(SqlConnection& connection, const std::string& gameId, std::int64_t score,
                         std::chrono::system_clock::time_point now);
};

}  // namespace tolvaren
